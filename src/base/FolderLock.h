#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Toolkit {

/// A folder held by one process at a time, for as long as the lock lives, by two locks. One is an exclusive lock on
/// the folder itself, so that nothing that stands in it, a file, a folder or a link of any name, can keep the lock from
/// being taken or taken twice. A network file system keeps that one only on each machine, so the other is a record
/// lock on the file `FileName` in the folder, which such a file system keeps on its server: two machines that share
/// the folder are kept apart as two processes on one machine are. Whatever stands at that name and is no regular file
/// is set aside first; a regular file is never, for on a shared folder it may be the live lock of another machine. The
/// system lets go of both however the process ends, so a killed holder never keeps the next one out, and the programs
/// that the holder starts do not inherit them.
///
/// A file system may keep no locks at all, and refuse them (`ENOLCK`, `EOPNOTSUPP` or `ENOSYS`, as on some network
/// folders). A folder that it cannot lock, in one way or both, is held by what locks it can, and its writes go on; what
/// it cannot keep out is logged. Any other failure to take a lock is no such refusal: that lock is tried again before
/// each write, which fails while it cannot be taken.
///
/// While it lives, the writes of `Files` in the folder or below it first make sure that the folder and the lock file
/// that stand at their paths are the ones held: one that was removed and made again is made again and locked before
/// anything is written in it, and a write that cannot lock it, because another holds it now or the lock fails for any
/// other reason than that the file system keeps none, writes nothing and raises `std::system_error`, saying why. Usable
/// from any thread.
class FolderLock {
public:
    /// The name of the lock file in the folder.
    static constexpr const char* FileName = "lock";

    /// None when another holder has the folder; this asks once and never waits. A folder that cannot be locked for
    /// any other reason than that its file system keeps no locks (it is missing, or it or its lock file cannot be
    /// opened) is held by what lock could be taken for now, which is logged: reading it goes on, and each write tries
    /// to lock it again and fails when it cannot.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

    /// For `Files`, before anything is written in `folder`: when a lock holds it or a folder above it, makes sure that
    /// it holds the one at that path now, making it again when it is missing. Answers a descriptor of `folder` when
    /// it is the held one, for the caller to close, and -1 otherwise. Raises when the held folder cannot be locked.
    static int PrepareWriting(const std::filesystem::path& folder);

    /// The two locks: on the folder itself, and on the lock file in it.
    enum class Place { Folder, File };
    /// For tests: while set, it is asked before each lock is taken, and a true answer makes the system's call fail
    /// with `error`, as a file system that keeps no locks fails it. Each run of the game clears it.
    static void RefuseLocksWhen(std::function<bool(Place)> refuse, int error);

private:
    struct Hold;

    explicit FolderLock(std::unique_ptr<Hold> hold);

    std::unique_ptr<Hold> _hold;
};

}  // namespace Toolkit
