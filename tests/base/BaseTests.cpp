#include <gtest/gtest.h>

#include <map>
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

    Files::FailWritesWhen([](Files::WriteStep step) { return step == Files::WriteStep::Write; });
    EXPECT_THROW(Files::WriteDurably(path, "new"), std::system_error);
    Files::FailWritesWhen({});
    EXPECT_EQ(Files::ReadText(path), "old");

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

TEST(Files, ACopyAsideOfBytesKeptAsideAlreadyIsThatCopy) {
    const Testing::TemporaryFolder folder;
    const auto path = folder.Path() / "save.bin";
    const auto copy = [&](std::string_view text) {
        Files::WriteDurably(path, text);
        return Files::CopyAside(path, "damaged").filename().string();
    };
    EXPECT_EQ(copy("damaged"), "save.bin.damaged-1");
    EXPECT_EQ(copy("damaged"), "save.bin.damaged-1");
    EXPECT_EQ(copy("damaged again"), "save.bin.damaged-2");
    EXPECT_EQ(copy("damaged"), "save.bin.damaged-1");
    // Of the same length, but other bytes.
    EXPECT_EQ(copy("Damaged"), "save.bin.damaged-3");
    EXPECT_EQ(Files::ReadText(folder.Path() / "save.bin.damaged-1"), "damaged");
    EXPECT_EQ(Files::ReadText(folder.Path() / "save.bin.damaged-3"), "Damaged");
}

/// Writes `text` in place of the file at `path`, keeping the old one as `previous`.
void WriteKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                          std::string_view text) {
    Files::WriteDurablyKeepingPrevious(path, previous,
                                       std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

/// The names in the folder.
std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(Files, ThePreviousFileIsKeptWholeBesideTheNewOne) {
    const Testing::TemporaryFolder folder;
    const auto path = folder.Path() / "save.bin", previous = folder.Path() / "save.bin.previous";
    const auto write = [&](std::string_view text) { WriteKeepingPrevious(path, previous, text); };
    write("first");
    EXPECT_FALSE(std::filesystem::exists(previous));
    write("second");
    write("third");
    EXPECT_EQ(Files::ReadText(path), "third");
    EXPECT_EQ(Files::ReadText(previous), "second");

    // The new file takes its place only after it is whole, and the old one is kept before that, so a step that fails
    // leaves a whole file under each name. Once the new one is in place, the write has not failed.
    using enum Files::WriteStep;
    const struct {
        Files::WriteStep step;
        int error;
        bool fails;
        std::string last, before;
    } cases[] = {
        {Open, EIO, true, "third", "second"},
        {Write, EIO, true, "third", "second"},
        {Sync, EIO, true, "third", "second"},
        {LinkPrevious, EIO, true, "third", "second"},
        {LinkPrevious, ENOSPC, true, "third", "second"},
        {Rename, EIO, true, "third", "second"},
        {KeepPrevious, EIO, false, "fourth", "second"},
        {FolderSync, EIO, true, "fourth", "third"},
        // A file system without hard links gets a copy.
        {LinkPrevious, EPERM, false, "fourth", "third"},
        {LinkPrevious, EOPNOTSUPP, false, "fourth", "third"},
    };
    for (const auto& [failing, error, fails, last, before] : cases) {
        const Files::WriteStep step = failing;
        SCOPED_TRACE(testing::Message() << static_cast<int>(step) << " " << error);
        Files::WriteDurably(previous, "second");
        Files::WriteDurably(path, "third");
        Files::FailWritesWhen([step](Files::WriteStep now) { return now == step; }, error);
        if (fails)
            EXPECT_THROW(write("fourth"), std::system_error);
        else
            write("fourth");
        Files::FailWritesWhen({});
        EXPECT_EQ(Files::ReadText(path), last);
        EXPECT_EQ(Files::ReadText(previous), before);
        EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"save.bin", "save.bin.previous"}))
            << "no temporary name is left";
        // Each is a file of its own.
        EXPECT_FALSE(std::filesystem::equivalent(path, previous));
    }

    // Where the copy that stands for a link fails, nothing of it is left.
    Files::WriteDurably(previous, "second");
    Files::WriteDurably(path, "third");
    Files::FailWritesWhen(
        [linked = false](Files::WriteStep now) mutable {
            linked = linked || now == LinkPrevious;
            return now == LinkPrevious || (linked && now == Write);
        },
        EPERM);
    EXPECT_THROW(write("fourth"), std::system_error);
    Files::FailWritesWhen({});
    EXPECT_EQ(Files::ReadText(path), "third");
    EXPECT_EQ(Files::ReadText(previous), "second");
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"save.bin", "save.bin.previous"}));
}

// Whatever stands at a name that a write takes for its own, a stopped write's leftover or not, the write goes through.
TEST(Files, NothingAtATemporaryNameBlocksAWrite) {
    using Testing::OddFile;
    const Testing::TemporaryFolder folder;
    const auto path = folder.Path() / "save.bin", previous = folder.Path() / "save.bin.previous";
    const auto preferences = folder.Path() / "preferences.json";
    const struct {
        const char* name;
        OddFile odd;
        bool keptAside;  ///< else it goes, as nothing of it is lost
    } cases[] = {
        {"save.bin.tmp", OddFile::Folder, true},           {"save.bin.previous.tmp", OddFile::Folder, true},
        {"preferences.json.tmp", OddFile::Folder, true},   {"save.bin.tmp", OddFile::Pipe, false},
        {"save.bin.previous.tmp", OddFile::Device, false},
    };
    for (const auto& [name, odd, keptAside] : cases) {
        SCOPED_TRACE(testing::Message() << name << ", " << NameOf(odd));
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove_all(entry.path());
        WriteKeepingPrevious(path, previous, "second");
        WriteKeepingPrevious(path, previous, "third");
        Files::WriteDurably(preferences, "{}");
        const auto stray = folder.Path() / name;
        MakeOddFile(stray, odd, 0);
        if (odd == OddFile::Folder)
            Files::WriteDurably(stray / "inside", "kept");

        const int warned = Testing::CountLogged("stood in the way of a write, and is kept as");
        WriteKeepingPrevious(path, previous, "fourth");
        Files::WriteDurably(preferences, "{\"a\": 1}");
        EXPECT_EQ(Files::ReadText(path), "fourth");
        EXPECT_EQ(Files::ReadText(previous), "third");
        EXPECT_EQ(Files::ReadText(preferences), "{\"a\": 1}");
        std::set<std::string> names{"save.bin", "save.bin.previous", "preferences.json"};
        if (keptAside)
            names.insert(std::string(name) + ".stray-1");
        EXPECT_EQ(Names(folder.Path()), names);
        EXPECT_EQ(Testing::CountLogged("stood in the way of a write, and is kept as") - warned, keptAside);
        if (keptAside) {
            EXPECT_EQ(Files::ReadText(folder.Path() / (std::string(name) + ".stray-1") / "inside"), "kept");
        }
    }
}

/// The text of the file, or none.
std::string TextAt(const std::filesystem::path& path) {
    return Files::ReadText(path).value_or("");
}

TEST(Files, AWriteEndedAfterAnyChangeOfNameLeavesBothNamesWhole) {
    const Testing::TemporaryFolder folder;
    const auto path = folder.Path() / "save.bin", previous = folder.Path() / "save.bin.previous";
    const auto stray = folder.Path() / "save.bin.tmp.stray-1";
    // As a kill or a power cut would: the write stops before the step, and cleans nothing up. A power cut may also
    // undo a change of name that the folder's sync had yet to make last, which leaves what a stop before it leaves.
    struct Ended {};
    using enum Files::WriteStep;
    // Each file written here is whole, and longer than what a copy that the end cut short holds.
    const auto judge = [](const std::filesystem::path& file) {
        return TextAt(file).size() >= 5 ? Files::Verdict::Whole : Files::Verdict::NotWhole;
    };
    const struct {
        Files::WriteStep before;
        bool first;               ///< the first write in an empty folder, else the third
        std::string last, kept;   ///< save.bin and save.bin.previous as the end leaves them; empty for none
        std::string taken, left;  ///< the two once the next start has taken up what the write left
        bool strays = false;      ///< the new file is whole beside the old one, and kept aside
        bool links = true;        ///< else the file system has no links, and the old file is copied
        int count = 1;            ///< the end comes before the step's count-th time
    } cases[] = {
        {LinkPrevious, false, "third", "second", "third", "second", true},   // the new file is written
        {Rename, false, "third", "second", "third", "second", true},         // and the old one has its second name
        {KeepPrevious, false, "fourth", "second", "fourth", "third"},        // and the new one is in place
        {FolderSync, false, "fourth", "third", "fourth", "third"},           // and the old one is the previous
        {Rename, false, "third", "second", "third", "second", true, false},  // the old one is copied
        {KeepPrevious, false, "fourth", "second", "fourth", "third", false, false},
        {Write, false, "third", "second", "third", "second", true, false, 2},  // the copy is cut short
        {Sync, false, "third", "second", "third", "second", true, false, 2},
        // A player's first save, with no old one to keep.
        {Write, true, "", "", "", ""},  // the new file is cut short
        {Sync, true, "", "", "fourth", ""},
        {Rename, true, "", "", "fourth", ""},
        {FolderSync, true, "fourth", "", "fourth", ""},
    };
    for (const auto& [before, first, last, kept, taken, left, strays, links, count] : cases) {
        const Files::WriteStep step = before;
        SCOPED_TRACE(testing::Message() << static_cast<int>(step) << (first ? " first" : "")
                                        << (links ? "" : " copied"));
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(entry.path());
        if (!first) {
            WriteKeepingPrevious(path, previous, "second");
            WriteKeepingPrevious(path, previous, "third");
        }
        Files::FailWritesWhen(
            [step, links = links, left = count](Files::WriteStep now) mutable {
                if (now == step && --left == 0)
                    throw Ended();
                return !links && now == LinkPrevious;
            },
            EPERM);
        EXPECT_THROW(WriteKeepingPrevious(path, previous, "fourth"), Ended);
        Files::FailWritesWhen({});
        EXPECT_EQ(TextAt(path), last);
        EXPECT_EQ(TextAt(previous), kept);

        // The next start takes up what the end left under the temporary names, before anything is written.
        Files::FinishKeepingPrevious(path, previous, judge);
        EXPECT_EQ(TextAt(path), taken);
        EXPECT_EQ(TextAt(previous), left);
        EXPECT_EQ(TextAt(stray), strays ? "fourth" : "");
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.bin.previous.tmp"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.bin.tmp"));

        // The next write passes over what the ended one left, and writes through no second name of another file.
        WriteKeepingPrevious(path, previous, "fifth");
        EXPECT_EQ(TextAt(path), "fifth");
        EXPECT_EQ(TextAt(previous), taken);
        std::set<std::string> names{"save.bin"};
        if (!taken.empty())
            names.insert("save.bin.previous");
        if (strays)
            names.insert(stray.filename().string());
        EXPECT_EQ(Names(folder.Path()), names);
    }
}

// A whole new file under the temporary name is never deleted unread: it takes the place of one that is not whole, and
// is kept beside one that is.
TEST(Files, AWholeFileThatAWriteLeftIsNeverDeletedUnread) {
    const Testing::TemporaryFolder folder;
    const auto path = folder.Path() / "save.bin", previous = folder.Path() / "save.bin.previous";
    const auto written = folder.Path() / "save.bin.tmp";
    const auto judge = [](const std::filesystem::path& file) {
        const std::string text = TextAt(file);
        return text.size() > 100           ? Files::Verdict::Unread
               : text.starts_with("whole") ? Files::Verdict::Whole
                                           : Files::Verdict::NotWhole;
    };
    const struct {
        const char* what;
        std::string last, left;  ///< save.bin, and save.bin.tmp as the write left it
        std::map<std::string, std::string> after;
    } cases[] = {
        {"alone", "", "whole new", {{"save.bin", "whole new"}}},
        {"beside a damaged file",
         "damaged",
         "whole new",
         {{"save.bin", "whole new"}, {"save.bin.damaged-1", "damaged"}}},
        {"beside a whole file",
         "whole old",
         "whole new",
         {{"save.bin", "whole old"}, {"save.bin.tmp.stray-1", "whole new"}}},
        {"cut short", "whole old", "who", {{"save.bin", "whole old"}}},
        {"too large to be read", "", std::string(101, 'w'), {{"save.bin.tmp.stray-1", std::string(101, 'w')}}},
    };
    for (const auto& [what, last, left, after] : cases) {
        SCOPED_TRACE(what);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(entry.path());
        if (!last.empty())
            Files::WriteDurably(path, last);
        Files::WriteDurably(written, left);
        Files::FinishKeepingPrevious(path, previous, judge);
        std::map<std::string, std::string> found;
        for (const std::string& name : Names(folder.Path()))
            found[name] = TextAt(folder.Path() / name);
        EXPECT_EQ(found, after);
    }
}

}  // namespace
}  // namespace Toolkit
