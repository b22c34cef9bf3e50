/*
 * Takes an exclusive flock on a folder's lock file and keeps the open descriptor in a movable
 * owner, whose destructor closes it and so lets the lock go. An empty optional means that another
 * holder has the folder, while an owner of -1 means that it is used unlocked, after a warning in
 * the log.
 */
#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/Log.h"

namespace Engine {

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / "lock";
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A lock file that is there already can be locked through a descriptor that only reads.
    if (file < 0 && (errno == EACCES || errno == EROFS))
        file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0) {
        Toolkit::Log::Warning("The data folder is used without a lock: {0}: {1}", path.string(), std::strerror(errno));
        return FolderLock(-1);
    }
    while (flock(file, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        // Closing may overwrite errno, so the reason is copied first.
        const int error = errno;
        close(file);
        if (error == EWOULDBLOCK)
            return std::nullopt;
        Toolkit::Log::Warning("The data folder is used without a lock: {0}: {1}", path.string(), std::strerror(error));
        return FolderLock(-1);
    }
    return FolderLock(file);
}

// The source is left with -1, so its destructor does not close the descriptor that moved here.
FolderLock::FolderLock(FolderLock&& other) noexcept : _file(std::exchange(other._file, -1)) {}

FolderLock::~FolderLock() {
    if (_file >= 0)
        close(_file);
}

}  // namespace Engine
