#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

/// A folder held by one process at a time, for as long as the lock lives: an exclusive lock on the file "lock" in it.
/// The system lets go of it however the process ends, so a killed holder never keeps the next one out, and the
/// programs that the holder starts do not inherit it. A folder in which no lock file can be made, such as a read-only
/// one that has none yet, is taken without one, since nothing can be written there anyway.
class FolderLock {
public:
    /// None when another holder has it; this asks once and never waits.
    static std::optional<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int file) : _file(file) {}

    int _file = -1;  ///< none without a lock file
};

}  // namespace Engine
