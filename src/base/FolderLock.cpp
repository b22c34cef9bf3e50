#include "base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"

namespace Toolkit {

namespace {

enum class Locking { Locked, HeldElsewhere, Failed };

[[noreturn]] void Fail(int error, std::string_view format, const std::filesystem::path& folder) {
    throw std::system_error(error, std::generic_category(), Format(format, folder.string()));
}

}  // namespace

/// One held folder, where moving its lock leaves it.
struct FolderLock::Hold {
    std::filesystem::path folder;
    int descriptor = -1;  ///< of the folder that is locked; none while none is

    static inline std::mutex guard;
    static inline std::vector<Hold*> all;  ///< every lock that lives, under `guard`

    /// Locks the folder that stands at the path now, in place of the one held. errno tells why it failed.
    Locking Lock() {
        const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened < 0)
            return Locking::Failed;
        int result = 0;
        while ((result = flock(opened, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        if (result != 0) {
            const int error = errno;
            close(opened);
            errno = error;
            return error == EWOULDBLOCK ? Locking::HeldElsewhere : Locking::Failed;
        }
        if (descriptor >= 0)
            close(descriptor);
        descriptor = opened;
        return Locking::Locked;
    }

    /// Makes sure that the folder at the path is the one locked, making it again when it has gone.
    void Renew() {
        struct stat now {};
        if (stat(folder.c_str(), &now) != 0) {
            if (errno != ENOENT)
                Fail(errno, "cannot reach {0}", folder);
            Files::MakeFolder(folder);
        } else if (struct stat held{}; descriptor >= 0 && fstat(descriptor, &held) == 0 && held.st_dev == now.st_dev &&
                                       held.st_ino == now.st_ino) {
            return;
        }
        switch (Lock()) {
        case Locking::Locked:
            Log::Warning("The folder {0} is locked anew before anything is written in it", folder.string());
            return;
        case Locking::HeldElsewhere: Fail(EWOULDBLOCK, "cannot write in {0}, which another process holds", folder);
        case Locking::Failed: Fail(errno, "cannot lock {0} to write in it", folder);
        }
    }
};

FolderLock::FolderLock(std::unique_ptr<Hold> hold) : _hold(std::move(hold)) {
    const std::lock_guard lock(Hold::guard);
    Hold::all.push_back(_hold.get());
}

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    auto hold = std::make_unique<Hold>(Hold{.folder = folder});
    switch (hold->Lock()) {
    case Locking::Locked: break;
    case Locking::HeldElsewhere: return std::nullopt;
    case Locking::Failed:
        Log::Warning("The folder {0} cannot be locked, so nothing is written in it until it can be: {1}",
                     folder.string(), std::strerror(errno));
        break;
    }
    return FolderLock(std::move(hold));
}

int FolderLock::PrepareWriting(const std::filesystem::path& folder) {
    const std::lock_guard lock(Hold::guard);
    for (Hold* hold : Hold::all) {
        const std::filesystem::path below =
            folder.lexically_normal().lexically_relative(hold->folder.lexically_normal());
        if (below.empty() || *below.begin() == "..")
            continue;
        hold->Renew();
        if (below != ".")
            return -1;
        const int copy = fcntl(hold->descriptor, F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            Fail(errno, "cannot write in {0}", folder);
        return copy;
    }
    return -1;
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _hold(std::move(other._hold)) {}

FolderLock::~FolderLock() {
    if (!_hold)
        return;
    const std::lock_guard lock(Hold::guard);
    std::erase(Hold::all, _hold.get());
    if (_hold->descriptor >= 0)
        close(_hold->descriptor);
}

}  // namespace Toolkit
