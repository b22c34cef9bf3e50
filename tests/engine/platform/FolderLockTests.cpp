#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/platform/FolderLock.h"
#include "support/TestSupport.h"

extern char** environ;

namespace Engine {
namespace {

/// Another program that takes the same lock, as a second copy of the game would, and holds it until it is killed.
class OtherHolder {
public:
    explicit OtherHolder(const std::filesystem::path& folder) {
        const std::string lock = (folder / "lock").string(), taken = (folder / "taken").string();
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
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "lock"));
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

}  // namespace
}  // namespace Engine
