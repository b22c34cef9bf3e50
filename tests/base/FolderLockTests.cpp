#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "base/Files.h"
#include "base/FolderLock.h"
#include "support/OddFiles.h"
#include "support/TestSupport.h"

extern char** environ;

namespace Toolkit {
namespace {

/// Another program that takes the same lock, as a second copy of the game would, and holds it until it is killed.
class OtherHolder {
public:
    explicit OtherHolder(const std::filesystem::path& folder) {
        const std::string lock = folder.string(), taken = folder.string() + ".taken";
        const std::string script = "touch '" + taken + "'; exec sleep 60";
        // Only flock itself holds it, not the command that it runs, so that killing flock lets go of it.
        const char* arguments[] = {"flock", "--exclusive", "--nonblock",   "--close", lock.c_str(),
                                   "sh",    "-c",          script.c_str(), nullptr};
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        EXPECT_EQ(posix_spawnp(&_pid, "flock", nullptr, &attributes, const_cast<char**>(arguments), environ), 0);
        posix_spawnattr_destroy(&attributes);
        for (int i = 0; i < 500 && !std::filesystem::exists(taken); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(std::filesystem::exists(taken)) << "the other holder never took the lock";
    }
    OtherHolder(const OtherHolder&) = delete;
    ~OtherHolder() { Kill(); }

    void Kill() {
        if (_pid <= 0)
            return;
        // As kill -9 does, and with it the command that it ran.
        kill(-_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = 0;
    }

private:
    pid_t _pid = 0;
};

/// A process on another machine that shares the folder, as the folder's server sees it: it holds the lock file, and
/// the lock on the folder itself, which its own system keeps, is not seen here.
class OtherMachine {
public:
    explicit OtherMachine(const std::filesystem::path& folder)
        : _file(open((folder / FolderLock::FileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
    OtherMachine(const OtherMachine&) = delete;
    ~OtherMachine() { close(_file); }

    /// Whether it could take the lock file's lock, which it then holds.
    bool Lock() const {
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        return fcntl(_file, F_OFD_SETLK, &whole) == 0;
    }

private:
    int _file;
};

TEST(FolderLock, OneHolderAtATimeUntilItLetsGo) {
    const Testing::TemporaryFolder folder;
    std::optional<FolderLock> first = FolderLock::Take(folder.Path());
    ASSERT_TRUE(first);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "the folder holds nothing but the lock file";
    EXPECT_FALSE(FolderLock::Take(folder.Path())) << "a second holder in the same process";

    // Moving the lock keeps it held.
    std::optional<FolderLock> moved(std::move(*first));
    first.reset();
    EXPECT_FALSE(FolderLock::Take(folder.Path()));
    moved.reset();
    EXPECT_TRUE(FolderLock::Take(folder.Path()));
}

TEST(FolderLock, IsRefusedWhileAnotherProcessHoldsItAndFreeOnceThatIsKilled) {
    const Testing::TemporaryFolder folder;
    OtherHolder other(folder.Path());
    EXPECT_FALSE(FolderLock::Take(folder.Path()));
    other.Kill();
    EXPECT_TRUE(FolderLock::Take(folder.Path()));
}

TEST(FolderLock, AMachineThatSharesTheFolderIsKeptOutByTheLockFile) {
    const Testing::TemporaryFolder folder;
    std::optional<FolderLock> held = FolderLock::Take(folder.Path());
    ASSERT_TRUE(held);
    EXPECT_FALSE(OtherMachine(folder.Path()).Lock()) << "another machine takes the lock file of one that holds it";
    held.reset();

    std::optional<OtherMachine> other(folder.Path());
    ASSERT_TRUE(other->Lock());
    EXPECT_FALSE(FolderLock::Take(folder.Path())) << "taken while another machine holds it";
    other.reset();
    EXPECT_TRUE(FolderLock::Take(folder.Path()));
}

TEST(FolderLock, WhereTheFileSystemKeepsNoLocksTheFolderIsWrittenInAndOneHeldElsewhereIsRefused) {
    using Place = FolderLock::Place;
    const struct {
        const char* name;
        std::vector<Place> refused;  ///< the locks that the file system refuses with ENOLCK
        const char* held;            ///< by whom else the folder is held: "machine", "copy", or none
        bool taken;
        const char* logged;
    } cases[] = {
        {"no folder lock", {Place::Folder}, nullptr, true, "keeps no lock of its own"},
        {"no lock file", {Place::File}, nullptr, true, "on another machine that shares the folder is not kept out"},
        {"no locks at all",
         {Place::Folder, Place::File},
         nullptr,
         true,
         "another process that uses it is not kept out"},
        {"no folder lock, another machine", {Place::Folder}, "machine", false, nullptr},
        {"no lock file, another copy", {Place::File}, "copy", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Testing::TemporaryFolder folder;
        std::optional<OtherHolder> copy;
        std::optional<OtherMachine> machine;
        if (c.held && std::string_view(c.held) == "copy")
            copy.emplace(folder.Path());
        if (c.held && std::string_view(c.held) == "machine") {
            ASSERT_TRUE(machine.emplace(folder.Path()).Lock());
        }
        FolderLock::RefuseLocksWhen([&](Place place) { return std::ranges::count(c.refused, place) > 0; }, ENOLCK);
        const std::optional<FolderLock> lock = FolderLock::Take(folder.Path());
        EXPECT_EQ(lock.has_value(), c.taken);
        if (!lock)
            continue;
        EXPECT_EQ(Testing::CountLogged(c.logged), 1);
        // Each write asks again whether the folder is the one held, which the refusals must not end.
        Files::WriteDurably(folder.Path() / "preferences.json", "{}");
        Files::WriteDurablyKeepingPrevious(folder.Path() / "save.bin", folder.Path() / "save.bin.previous",
                                           std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("x"), 1));
        EXPECT_EQ(Files::ReadText(folder.Path() / "preferences.json"), "{}");
        EXPECT_EQ(Files::ReadText(folder.Path() / "save.bin"), "x");
        FolderLock::RefuseLocksWhen({}, ENOLCK);
    }
}

/// Lets the process open one more descriptor and no second, as when its share of them is used up, for the length of
/// its scope.
class OneMoreDescriptor {
public:
    OneMoreDescriptor() {
        getrlimit(RLIMIT_NOFILE, &_before);
        // Every number below the lowest that is free is taken.
        const int lowest = dup(0);
        close(lowest);
        const rlimit limit{static_cast<rlim_t>(lowest) + 1, _before.rlim_max};
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    OneMoreDescriptor(const OneMoreDescriptor&) = delete;
    ~OneMoreDescriptor() { setrlimit(RLIMIT_NOFILE, &_before); }

private:
    rlimit _before{};
};

// Only a file system's refusal of every lock means that it keeps none. A lock file that could not be opened at the
// start is tried again before each write, and is left where it stands, for it may be another machine's.
TEST(FolderLock, ALockFileThatCouldNotBeOpenedStaysAndIsLockedBeforeTheNextWrite) {
    const struct {
        const char* what;
        bool there;  ///< another machine's lock file stands in the folder at the start
        bool taken;  ///< and holds it by the time of the write
    } cases[] = {
        {"none there, and free at the write", false, false},
        {"none there, and another machine's at the write", false, true},
        {"another machine's there, free at the write", true, false},
        {"another machine's there and held at the write", true, true},
    };
    for (const auto& [what, there, taken] : cases) {
        SCOPED_TRACE(what);
        const Testing::TemporaryFolder folder;
        const auto save = folder.Path() / "save.bin", lockFile = folder.Path() / FolderLock::FileName;
        std::optional<OtherMachine> other;
        if (there)
            other.emplace(folder.Path());
        const auto before = there ? std::filesystem::hard_link_count(lockFile) : 0;
        const std::optional<FolderLock> lock = [&] {
            const OneMoreDescriptor used;
            return FolderLock::Take(folder.Path());
        }();
        ASSERT_TRUE(lock);
        EXPECT_FALSE(FolderLock::Take(folder.Path())) << "the folder's own lock is held";
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "lock.stray-1")) << "a lock file was set aside";
        if (there) {
            EXPECT_EQ(std::filesystem::hard_link_count(lockFile), before);
        }
        if (!other)
            other.emplace(folder.Path());
        if (taken) {
            ASSERT_TRUE(other->Lock());
            try {
                Files::WriteDurably(save, "first");
                ADD_FAILURE() << "a write in a folder that another machine holds";
            } catch (const std::system_error& error) {
                EXPECT_EQ(Files::FailureOf(error.code()), Files::WriteFailure::Held) << error.what();
            }
            EXPECT_FALSE(std::filesystem::exists(save));
        } else {
            Files::WriteDurably(save, "first");
            EXPECT_EQ(Files::ReadText(save), "first");
            EXPECT_FALSE(other->Lock()) << "the lock file is not held once the folder is written in";
        }
    }
}

TEST(FolderLock, IsNotKeptByAProgramThatTheHolderStarted) {
    const Testing::TemporaryFolder folder;
    std::optional<FolderLock> lock = FolderLock::Take(folder.Path());
    ASSERT_TRUE(lock);
    pid_t child = 0;
    const char* arguments[] = {"sleep", "60", nullptr};
    ASSERT_EQ(posix_spawnp(&child, "sleep", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
    lock.reset();
    EXPECT_TRUE(FolderLock::Take(folder.Path())) << "the program that the holder started kept the lock";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST(FolderLock, NothingThatStandsInTheFolderTurnsItOff) {
    using Testing::OddFile;
    const Testing::TemporaryFolder folder;
    const auto place = folder.Path() / "lock";
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"a folder", [&] { MakeOddFile(place, OddFile::Folder, 0); }},
        {"a link to another folder", [&] { std::filesystem::create_directory_symlink("/", place); }},
        {"a link that leads nowhere", [&] { std::filesystem::create_symlink(folder.Path() / "gone", place); }},
        {"a named pipe", [&] { MakeOddFile(place, OddFile::Pipe, 0); }},
        {"a file that another process locks", [&] { Files::WriteDurably(place, "old"); }},
    };
    for (const auto& [what, make] : cases) {
        std::filesystem::remove_all(place);
        make();
        std::optional<OtherHolder> onTheFile;
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(place)))
            onTheFile.emplace(place);
        const std::optional<FolderLock> first = FolderLock::Take(folder.Path());
        EXPECT_TRUE(first) << what;
        EXPECT_FALSE(FolderLock::Take(folder.Path())) << what;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(place))) << what;
        EXPECT_FALSE(OtherMachine(folder.Path()).Lock()) << what;
    }
}

TEST(FolderLock, ALockFileRemovedIsMadeAgainAndLockedBeforeAnythingIsWritten) {
    const Testing::TemporaryFolder folder;
    const auto save = folder.Path() / "save.bin", lockFile = folder.Path() / FolderLock::FileName;
    const std::optional<FolderLock> lock = FolderLock::Take(folder.Path());
    ASSERT_TRUE(lock);
    std::filesystem::remove(lockFile);
    Files::WriteDurably(save, "first");
    EXPECT_FALSE(OtherMachine(folder.Path()).Lock()) << "the lock file made again is not held";

    // Made again by another machine, which holds it: nothing is written, and the failure says why.
    std::filesystem::remove(lockFile);
    std::optional<OtherMachine> other(folder.Path());
    ASSERT_TRUE(other->Lock());
    try {
        Files::WriteDurably(save, "second");
        ADD_FAILURE() << "a write in a folder that another machine holds";
    } catch (const std::system_error& error) {
        EXPECT_EQ(Files::FailureOf(error.code()), Files::WriteFailure::Held) << error.what();
    }
    EXPECT_EQ(Files::ReadText(save), "first");
    other.reset();
    Files::WriteDurably(save, "third");
    EXPECT_EQ(Files::ReadText(save), "third");
}

TEST(FolderLock, AFolderMadeAgainIsLockedBeforeAnythingIsWrittenInIt) {
    const Testing::TemporaryFolder folder;
    const auto data = folder.Path() / "data", save = data / "save.bin";
    const std::optional<FolderLock> lock = FolderLock::Take(data);
    ASSERT_TRUE(lock) << "a folder that is missing is held, and locked once it is made";
    Files::WriteDurably(save, "first");

    // Removed while it is held, and made again by the next write, which locks it first.
    std::filesystem::remove_all(data);
    Files::WriteDurably(save, "second");
    EXPECT_EQ(Files::ReadText(save), "second");
    EXPECT_FALSE(FolderLock::Take(data)) << "the folder made again is not held";

    // Made again by another process, which holds it: nothing is written there, in any way, and the failure says why.
    std::filesystem::remove_all(data);
    std::filesystem::create_directory(data);
    std::optional<OtherHolder> other(data);
    const std::function<void()> writes[] = {
        [&] { Files::WriteDurably(save, "third"); },
        [&] {
            Files::WriteDurablyKeepingPrevious(save, data / "save.bin.previous",
                                               std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("x"), 1));
        },
        [&] { Files::WriteDurably(data / "Promo/banners/a.png", "picture"); },
        [&] { Files::SetAside(save, "damaged"); },
    };
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "a write in a folder that another process holds";
        } catch (const std::system_error& error) {
            EXPECT_EQ(Files::FailureOf(error.code()), Files::WriteFailure::Held) << error.what();
            EXPECT_NE(std::string(error.what()).find("another process holds"), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(data));

    // Once the other has gone, the next write takes the folder.
    other.reset();
    Files::WriteDurably(save, "fourth");
    EXPECT_EQ(Files::ReadText(save), "fourth");
    EXPECT_FALSE(FolderLock::Take(data));
}

}  // namespace
}  // namespace Toolkit
