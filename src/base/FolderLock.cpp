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
#include "base/Global.h"
#include "base/Log.h"
#include "base/Text.h"

namespace Toolkit {

namespace {

/// `Unkept`: the file system keeps no lock of that kind.
enum class Locking { Locked, HeldElsewhere, Unkept, Failed };

/// What asking for a lock came to, with the system's error where it was not taken.
struct Outcome {
    Locking locking = Locking::Locked;
    int error = 0;
};

struct Refusal {
    std::function<bool(FolderLock::Place)> when;
    int error = ENOLCK;
};

Global<Refusal> refusal;

[[noreturn]] void Fail(int error, std::string_view format, const std::filesystem::path& folder) {
    throw std::system_error(error, std::generic_category(), Format(format, folder.string()));
}

/// Asks the system for one of the two locks, never waiting.
Outcome Ask(FolderLock::Place place, int descriptor) {
    int result = 0;
    if (refusal->when && refusal->when(place)) {
        errno = refusal->error;
        result = -1;
    } else if (place == FolderLock::Place::Folder) {
        while ((result = flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
    } else {
        // A lock of the open file, not of the process: closing another descriptor of it lets go of nothing, and a
        // second holder in the same process is refused as one in another process is. A network file system hands
        // these to its server, as it does not a folder's lock.
        struct flock whole {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        while ((result = fcntl(descriptor, F_OFD_SETLK, &whole)) != 0 && errno == EINTR) {
        }
    }
    if (result == 0)
        return {};
    const int error = errno;
    switch (error) {
    case EWOULDBLOCK:
    case EACCES: return {Locking::HeldElsewhere, error};
    // Only these are the file system's own refusal of every lock of the kind.
    case ENOLCK:
    case EOPNOTSUPP:
    case ENOSYS: return {Locking::Unkept, error};
    default: return {Locking::Failed, error};
    }
}

/// Closes the descriptor and answers `outcome`.
Outcome Closed(int descriptor, Outcome outcome) {
    close(descriptor);
    return outcome;
}

bool IsFileOf(int descriptor, const struct stat& status) {
    struct stat held {};
    return descriptor >= 0 && fstat(descriptor, &held) == 0 && held.st_dev == status.st_dev &&
           held.st_ino == status.st_ino;
}

/// Whether something that is no regular file stands at the lock file's name in the folder of `entries`.
bool NoFileAtItsName(int entries) {
    struct stat status {};
    return fstatat(entries, FolderLock::FileName, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode);
}

/// Sets aside what stands at the lock file's name in `folder`, open as `entries`, as `Files::SetAside` does.
void SetAsideStray(int entries, const std::filesystem::path& folder) {
    try {
        Log::Warning("What stood at the place of the lock file is set aside as {0}",
                     Files::SetAsideIn(entries, folder / FolderLock::FileName, "stray"));
    } catch (const std::system_error& error) {
        Log::Warning("What stands at the place of the lock file cannot be set aside: {0}", error.what());
    }
}

/// Opens the lock file in `folder`, open as `entries`, making it when it is missing, and locks it into `locked`.
/// Whatever stands at its name and is no regular file, a folder, a link or a pipe, is set aside first. A regular file
/// that cannot be opened stays, for it may be the lock of another machine that shares the folder.
Outcome LockFileIn(int entries, const std::filesystem::path& folder, int& locked) {
    for (bool first = true;; first = false) {
        if (NoFileAtItsName(entries))
            SetAsideStray(entries, folder);
        const int opened = openat(entries, FolderLock::FileName,
                                  O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        // Opened, it may still be no regular file.
        const int error = opened < 0 ? errno : EINVAL;
        struct stat status {};
        if (opened >= 0 && fstat(opened, &status) == 0 && S_ISREG(status.st_mode)) {
            const Outcome outcome = Ask(FolderLock::Place::File, opened);
            if (outcome.locking != Locking::Locked)
                return Closed(opened, outcome);
            locked = opened;
            return outcome;
        }
        if (opened >= 0)
            close(opened);
        // It may have changed between the look and the opening.
        if (!first || !NoFileAtItsName(entries))
            return {Locking::Failed, error};
    }
}

}  // namespace

/// One held folder, where moving its lock leaves it.
struct FolderLock::Hold {
    std::filesystem::path folder;
    int descriptor = -1;  ///< of the folder that is held, locked or in a file system that keeps no such lock
    int file = -1;        ///< of the lock file that is locked
    int folderError = 0;  ///< why the folder's own lock is not kept, when it is not
    int fileError = 0;    ///< why the lock file's is not kept, when it is not

    static inline std::mutex guard;
    static inline std::vector<Hold*> all;  ///< every lock that lives, under `guard`

    explicit Hold(std::filesystem::path held) : folder(std::move(held)) {}
    Hold(const Hold&) = delete;
    ~Hold() {
        for (const int held : {descriptor, file})
            if (held >= 0)
                close(held);
    }

    /// Locks the folder that stands at the path now and the lock file in it, in place of those held, or changes
    /// nothing. `Unkept` when neither lock is kept there. Where the folder's own lock is taken and the lock file's
    /// fails, the folder is held by the one, and the other is tried again before each write.
    Outcome Lock() {
        const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened < 0)
            return {Locking::Failed, errno};
        const Outcome own = Ask(Place::Folder, opened);
        if (own.locking == Locking::HeldElsewhere || own.locking == Locking::Failed)
            return Closed(opened, own);
        int lockFile = -1;
        const Outcome file = LockFileIn(opened, folder, lockFile);
        if (file.locking == Locking::HeldElsewhere)
            return Closed(opened, file);
        if (descriptor >= 0)
            close(descriptor);
        descriptor = opened;
        folderError = own.locking == Locking::Unkept ? own.error : 0;
        ReplaceFile(lockFile, file.locking == Locking::Unkept ? file.error : 0);
        if (file.locking == Locking::Failed)
            return file;
        return {folderError && fileError ? Locking::Unkept : Locking::Locked, fileError};
    }

    void ReplaceFile(int lockFile, int error) {
        if (file >= 0)
            close(file);
        file = lockFile;
        fileError = error;
    }

    /// Whether the lock file that stands in the held folder is the one locked, or the folder keeps no lock in it.
    bool HoldsItsFile() const {
        struct stat now {};
        return fileError || (fstatat(descriptor, FileName, &now, AT_SYMLINK_NOFOLLOW) == 0 && IsFileOf(file, now));
    }

    /// Says in the log what the folder's locks cannot keep out.
    void LogUnkept() const {
        if (folderError && fileError)
            Log::Warning("The folder {0} cannot be locked, so another process that uses it is not kept out: {1}",
                         folder.string(), std::strerror(fileError));
        else if (fileError)
            Log::Warning(
                "The lock file in {0} cannot be locked, so a process on another machine that shares the folder "
                "is not kept out: {1}",
                folder.string(), std::strerror(fileError));
        else if (folderError)
            Log::Info("The folder {0} keeps no lock of its own, so its lock file alone keeps others out: {1}",
                      folder.string(), std::strerror(folderError));
    }

    /// Makes sure that the folder and the lock file at their paths are the ones held, making them again when they have
    /// gone.
    void Renew() {
        struct stat now {};
        if (stat(folder.c_str(), &now) != 0) {
            if (errno != ENOENT)
                Fail(errno, "cannot reach {0}", folder);
            Files::MakeFolder(folder);
        } else if (IsFileOf(descriptor, now)) {
            if (!HoldsItsFile())
                RenewFile();
            return;
        }
        const Outcome outcome = Lock();
        switch (outcome.locking) {
        case Locking::Locked:
            Log::Warning("The folder {0} is locked anew before anything is written in it", folder.string());
            LogUnkept();
            return;
        case Locking::Unkept: LogUnkept(); return;
        case Locking::HeldElsewhere: Fail(EWOULDBLOCK, "cannot write in {0}, which another process holds", folder);
        case Locking::Failed: Fail(outcome.error, "cannot lock {0} to write in it", folder);
        }
    }

    /// Locks the lock file that stands in the held folder now, in place of the one held.
    void RenewFile() {
        int lockFile = -1;
        const Outcome outcome = LockFileIn(descriptor, folder, lockFile);
        switch (outcome.locking) {
        case Locking::Locked:
            ReplaceFile(lockFile, 0);
            Log::Warning("The lock file in {0} is locked anew before anything is written in the folder",
                         folder.string());
            return;
        case Locking::Unkept:
            ReplaceFile(-1, outcome.error);
            LogUnkept();
            return;
        case Locking::HeldElsewhere: Fail(EWOULDBLOCK, "cannot write in {0}, which another process holds", folder);
        case Locking::Failed: Fail(outcome.error, "cannot lock the lock file in {0} to write in it", folder);
        }
    }
};

FolderLock::FolderLock(std::unique_ptr<Hold> hold) : _hold(std::move(hold)) {
    const std::lock_guard lock(Hold::guard);
    Hold::all.push_back(_hold.get());
}

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
    auto hold = std::make_unique<Hold>(folder);
    const Outcome outcome = hold->Lock();
    switch (outcome.locking) {
    case Locking::Locked:
    case Locking::Unkept: hold->LogUnkept(); break;
    case Locking::HeldElsewhere: return std::nullopt;
    case Locking::Failed:
        Log::Warning("The folder {0} cannot be locked, so nothing is written in it until it can be: {1}",
                     folder.string(), std::strerror(outcome.error));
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

void FolderLock::RefuseLocksWhen(std::function<bool(Place)> refuse, int error) {
    refusal = {std::move(refuse), error};
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _hold(std::move(other._hold)) {}

FolderLock::~FolderLock() {
    if (!_hold)
        return;
    const std::lock_guard lock(Hold::guard);
    std::erase(Hold::all, _hold.get());
    _hold.reset();
}

}  // namespace Toolkit
