#include <gtest/gtest.h>

#include <set>

#include "base/Files.h"
#include "base/Signal.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "support/OddFiles.h"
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

TEST(Files, ReadsOnlyRegularFilesUpToTheirLimitAndNeverWaits) {
    using enum Files::ReadOutcome;
    using Testing::OddFile;
    const Testing::TemporaryFolder folder;
    const auto path = folder.Path() / "file";
    constexpr size_t limit = 100;
    const struct {
        const char* what;
        std::function<void()> make;
        Files::ReadOutcome outcome;
    } cases[] = {
        {"a file of the limit", [&] { Files::WriteDurably(path, std::string(limit, 'a')); }, Read},
        {"nothing", [] {}, Missing},
        {"a link that leads nowhere", [&] { std::filesystem::create_symlink(folder.Path() / "gone", path); }, Missing},
        {"a named pipe", [&] { MakeOddFile(path, OddFile::Pipe, limit); }, NotAFile},
        {"a link to a device", [&] { MakeOddFile(path, OddFile::Device, limit); }, NotAFile},
        {"a folder", [&] { MakeOddFile(path, OddFile::Folder, limit); }, NotAFile},
        {"a file over the limit", [&] { MakeOddFile(path, OddFile::OverLarge, limit); }, TooLarge},
    };
    for (const auto& [what, make, outcome] : cases) {
        std::filesystem::remove_all(path);
        make();
        const Files::Reading<std::string> reading = Files::ReadTextAtMost(path, limit);
        EXPECT_EQ(reading.outcome, outcome) << what;
        EXPECT_EQ(reading.content.size(), outcome == Read ? limit : 0) << what;
    }
    // The reads that ask for no limit refuse what is no regular file.
    std::filesystem::remove_all(path);
    MakeOddFile(path, OddFile::Pipe, limit);
    EXPECT_THROW(Files::Read(path), std::system_error);
}

TEST(Files, AMissingFolderIsMadeAgainForTheOwnerAlone) {
    const Testing::TemporaryFolder folder;
    const auto path = folder.Path() / "data/game/save.bin";
    Files::WriteDurably(path, "new");
    EXPECT_EQ(Files::ReadText(path), "new");
    EXPECT_EQ(std::filesystem::status(path.parent_path()).permissions(), std::filesystem::perms::owner_all);
}

TEST(Files, ThePreviousFileIsKeptWholeBesideTheNewOne) {
    const Testing::TemporaryFolder folder;
    const auto path = folder.Path() / "save.bin", previous = folder.Path() / "save.bin.previous";
    const auto write = [&](std::string_view text) {
        Files::WriteDurablyKeepingPrevious(path, previous,
                                           std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    };
    write("first");
    EXPECT_FALSE(std::filesystem::exists(previous));
    write("second");
    write("third");
    EXPECT_EQ(Files::ReadText(path), "third");
    EXPECT_EQ(Files::ReadText(previous), "second");

    // The new file takes its place only after it is whole, so a step that fails leaves a whole file under each name,
    // or the last one under the previous name alone.
    using enum Files::WriteStep;
    const struct {
        Files::WriteStep step;
        std::optional<std::string> last, before;
    } cases[] = {
        {Open, "third", "second"},         {Write, "third", "second"},      {Sync, "third", "second"},
        {KeepPrevious, "third", "second"}, {Rename, std::nullopt, "third"}, {FolderSync, "fourth", "third"},
    };
    for (const auto& [failing, last, before] : cases) {
        const Files::WriteStep step = failing;
        Files::WriteDurably(previous, "second");
        Files::WriteDurably(path, "third");
        Files::FailWritesWhen([step](Files::WriteStep now) { return now == step; });
        EXPECT_THROW(write("fourth"), std::system_error) << static_cast<int>(step);
        Files::FailWritesWhen({});
        EXPECT_EQ(Files::ReadText(path), last) << static_cast<int>(step);
        EXPECT_EQ(Files::ReadText(previous), before) << static_cast<int>(step);
    }
    std::set<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        left.insert(entry.path());
    EXPECT_EQ(left, (std::set{path, previous})) << "no temporary file is left";
}

}  // namespace
}  // namespace Toolkit
