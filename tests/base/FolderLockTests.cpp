#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(FolderLock, OneHolderAtATimeUntilItLetsGo) {
    const Testing::TemporaryFolder folder;
    std::optional<FolderLock> first = FolderLock::Take(folder.Path());
    ASSERT_TRUE(first);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "the lock is no file in the folder";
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
    }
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
