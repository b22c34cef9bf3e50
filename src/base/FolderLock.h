#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace Toolkit {

/// A folder held by one process at a time, for as long as the lock lives: an exclusive lock on the folder itself, so
/// that nothing that stands in it, a file, a folder or a link of any name, can keep the lock from being taken or
/// taken twice. The system lets go of it however the process ends, so a killed holder never keeps the next one out,
/// and the programs that the holder starts do not inherit it.
///
/// While it lives, the writes of `Files` in the folder or below it first make sure that the folder that stands at its
/// path is the one held: one that was removed and made again is made again and locked before anything is written in
/// it, and a write that cannot lock it writes nothing and raises `std::system_error`, saying why. Usable from any
/// thread.
class FolderLock {
public:
    /// None when another holder has the folder; this asks once and never waits. A folder that cannot be locked for
    /// any other reason (it is missing or cannot be opened, or its file system keeps no locks) is held without a lock
    /// for now, which is logged: reading it goes on, and each write tries to lock it again and fails when it cannot.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

    /// For `Files`, before anything is written in `folder`: when a lock holds it or a folder above it, makes sure that
    /// it holds the one at that path now, making it again when it is missing. Answers a descriptor of `folder` when
    /// it is the held one, for the caller to close, and -1 otherwise. Raises when the held folder cannot be locked.
    static int PrepareWriting(const std::filesystem::path& folder);

private:
    struct Hold;

    explicit FolderLock(std::unique_ptr<Hold> hold);

    std::unique_ptr<Hold> _hold;
};

}  // namespace Toolkit
