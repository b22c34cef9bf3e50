#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Signal.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "support/TestSupport.h"

namespace Toolkit {
namespace {

TEST(Format, FillsPlaceholdersAndCopiesWhatIsMalformed) {
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{1}{0}{1}", "a", uint8_t{65}), "65a65"},
        {Format("{0:00}:{1:00}", 123, 4), "123:04"},
        {Format("{0} {1} {2}", 5.0f, 0.1f, true), "5 0.1 True"},
        {Format("{0:0.0} {1:F1} {2:0.##} {3:0}", 1.25f, 1.15f, 2.5, -0.4), "1.3 1.2 2.5 0"},
        {Format("{0}", int64_t{9007199254740993}), "9007199254740993"},
        {Format("{{{0}}}", 1), "{1}"},
        {Format("{1} {x} { {0", 1), "{1} {x} { {0"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Utf8, CasesAndCutsWholeLetters) {
    EXPECT_EQ(Utf8::ToUpper("ação плот"), "AÇÃO ПЛОТ");
    EXPECT_EQ(Utf8::Prefix("плот", 2), "пл");
    EXPECT_EQ(Utf8::Decode("a\xD0"), U"a\uFFFD");
}

TEST(Signal, DeliversASnapshotAndSkipsDeadOwners) {
    auto signal = std::make_unique<Signal<int>>();
    auto doomed = std::make_unique<Owner>();
    std::string calls;
    signal->Add([&](int) {
        calls += 'a';
        signal->Add([&](int) { calls += 'x'; });
        doomed.reset();
        signal.reset();
    });
    signal->Add(*doomed, [&](int) { calls += 'b'; });
    signal->Add([&](int value) { calls += std::to_string(value); });
    (*signal)(7);
    EXPECT_EQ(calls, "a7");
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNamesAreNeverReused) {
    const Testing::TemporaryFolder folder;
    const auto path = folder.Path() / "save.bin";
    EXPECT_FALSE(Files::Read(path));
    Files::WriteDurably(path, "old");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));

    std::filesystem::create_directory(folder.Path() / "save.bin.tmp");
    EXPECT_THROW(Files::WriteDurably(path, "new"), std::system_error);
    std::filesystem::remove(folder.Path() / "save.bin.tmp");

    const auto first = Files::SetAside(path, "damaged");
    Files::WriteDurably(path, "new");
    const auto second = Files::SetAside(path, "damaged");
    EXPECT_EQ(Files::ReadText(first), "old");
    EXPECT_EQ(Files::ReadText(second), "new");
}

}  // namespace
}  // namespace Toolkit
