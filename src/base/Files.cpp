#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

#include "base/FolderLock.h"
#include "base/Global.h"
#include "base/Log.h"
#include "base/Text.h"

namespace Toolkit::Files {

namespace {

/// Far above any file that the program reads whole, and far below what would exhaust the memory.
constexpr size_t LargestFile = size_t{256} << 20;

struct FailureHook {
    std::function<bool(WriteStep)> when;
    int error = EIO;
};

Global<FailureHook> failure;

/// Whether a test fails this step; errno then tells why.
bool Fails(WriteStep step) {
    if (!failure->when || !failure->when(step))
        return false;
    errno = failure->error;
    return true;
}

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), Format("cannot {0} {1}", action, path.string()));
}

class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const std::filesystem::path& path, int flags) : Descriptor(AT_FDCWD, path.c_str(), flags) {}
    /// Of `name` in the folder of `folder`, or of a path where that is AT_FDCWD.
    Descriptor(int folder, const char* name, int flags) : _number(::openat(folder, name, flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (_number >= 0)
            ::close(_number);
    }

    int Number() const { return _number; }

private:
    int _number;
};

/// Reads the file `name` in `folder`; `path` names it in failures.
template <typename Container>
Reading<Container> ReadAs(int folder, const char* name, const std::filesystem::path& path, size_t limit) {
    // Opening a named pipe waits for a writer unless it does not block; a regular file reads the same either way.
    const Descriptor file(folder, name, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (file.Number() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {ReadOutcome::Missing, {}};
        // A socket cannot be opened at all.
        if (errno == ENXIO)
            return {ReadOutcome::NotAFile, {}};
        Fail("open", path);
    }
    struct stat status {};
    if (::fstat(file.Number(), &status) != 0)
        Fail("read", path);
    if (!S_ISREG(status.st_mode))
        return {ReadOutcome::NotAFile, {}};
    if (static_cast<uint64_t>(status.st_size) > limit)
        return {ReadOutcome::TooLarge, {}};

    Reading<Container> reading{ReadOutcome::Read, {}};
    Container& content = reading.content;
    content.reserve(static_cast<size_t>(status.st_size));
    typename Container::value_type block[1 << 16];
    for (ssize_t count; (count = ::read(file.Number(), block, sizeof block)) != 0;) {
        if (count > 0)
            content.insert(content.end(), block, block + count);
        else if (errno != EINTR)
            Fail("read", path);
        // It may grow while it is read.
        if (content.size() > limit)
            return {ReadOutcome::TooLarge, {}};
    }
    return reading;
}

template <typename Container>
Reading<Container> ReadAs(const std::filesystem::path& path, size_t limit) {
    return ReadAs<Container>(AT_FDCWD, path.c_str(), path, limit);
}

template <typename Container>
std::optional<Container> ReadAny(const std::filesystem::path& path) {
    Reading<Container> reading = ReadAs<Container>(path, LargestFile);
    switch (reading.outcome) {
    case ReadOutcome::Read: return std::move(reading.content);
    case ReadOutcome::Missing: return std::nullopt;
    case ReadOutcome::NotAFile: Fail("read what is no regular file:", path, EINVAL);
    case ReadOutcome::TooLarge: Fail("read a file this large:", path, EFBIG);
    }
    return std::nullopt;
}

void SyncFolder(int entries, const std::filesystem::path& folder) {
    if (entries < 0 || ::fsync(entries) != 0 || Fails(WriteStep::FolderSync))
        Fail("sync", folder);
}

void SyncFolder(const Descriptor& entries, const std::filesystem::path& folder) {
    SyncFolder(entries.Number(), folder);
}

void SyncFolder(const std::filesystem::path& folder) {
    SyncFolder(Descriptor(folder, O_RDONLY | O_DIRECTORY), folder);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// The folder to write in, made when it is missing, and locked again when it lies in one that a `FolderLock` holds.
/// The descriptor is none when it cannot be opened.
Descriptor WritableFolder(const std::filesystem::path& folder) {
    if (const int held = FolderLock::PrepareWriting(folder); held >= 0)
        return Descriptor(held);
    MakeFolder(folder);
    return Descriptor(folder, O_RDONLY | O_DIRECTORY);
}

/// The first "<name>.<label>-<n>" that is free in the folder, or, given `same`, the first that holds those bytes
/// already, whichever comes first.
std::string AsideName(int entries, const std::filesystem::path& path, std::string_view label,
                      const Bytes* same = nullptr) {
    for (int number = 1;; ++number) {
        std::string aside = Format("{0}.{1}-{2}", path.filename().string(), label, number);
        // A link there counts, even one that leads nowhere.
        struct stat status {};
        if (::fstatat(entries, aside.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                Fail("set aside", path);
            return aside;
        }
        if (same && S_ISREG(status.st_mode) && static_cast<uint64_t>(status.st_size) == same->size() &&
            ReadAs<Bytes>(entries, aside.c_str(), path, LargestFile).content == *same)
            return aside;
    }
}

/// Makes room for a new file under the temporary name `path`. What stands there was left by a write that stopped, and
/// goes; what cannot go so, such as a folder, is set aside, so that it never stands in the way of a write.
void ClearTemporary(const Descriptor& folder, const std::filesystem::path& path) {
    const std::string name = path.filename();
    if (::unlinkat(folder.Number(), name.c_str(), 0) == 0 || errno == ENOENT)
        return;
    Log::Warning("{0} stood in the way of a write, and is kept as {1}", path.string(),
                 SetAsideIn(folder.Number(), path, "stray"));
}

/// Writes a new file at the temporary name `path`, reached through its folder. Whatever stood there is cleared first,
/// so that a stale name never leads the write into another file.
void WriteSynced(const Descriptor& folder, const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    const std::string name = path.filename();
    ClearTemporary(folder, path);
    const Descriptor file(folder.Number(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL);
    if (file.Number() < 0 || Fails(WriteStep::Open))
        Fail("create", path);
    while (!bytes.empty()) {
        const bool fails = Fails(WriteStep::Write);
        const ssize_t count = ::write(file.Number(), bytes.data(), fails ? bytes.size() / 2 : bytes.size());
        if (fails)
            Fail("write", path, failure->error);
        if (count >= 0)
            bytes = bytes.subspan(static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("write", path);
    }
    if (::fsync(file.Number()) != 0 || Fails(WriteStep::Sync))
        Fail("sync", path);
}

/// Gives the file `name` a second name, `kept`, by a link, or by a copy where the file system has no links. Answers
/// false when there is no file to keep.
bool KeepUnderSecondName(const Descriptor& folder, const std::string& name, const std::string& kept,
                         const std::filesystem::path& path) {
    ClearTemporary(folder, FolderOf(path) / kept);
    if (!Fails(WriteStep::LinkPrevious) &&
        ::linkat(folder.Number(), name.c_str(), folder.Number(), kept.c_str(), 0) == 0)
        return true;
    switch (errno) {
    case ENOENT: return false;
    case EPERM:
    case EMLINK:
    case EOPNOTSUPP:
    case ENOSYS:
    case EXDEV: break;
    default: Fail("keep", path);
    }
    const Reading<Bytes> old = ReadAs<Bytes>(folder.Number(), name.c_str(), path, LargestFile);
    if (old.outcome != ReadOutcome::Read)
        return false;
    WriteSynced(folder, FolderOf(path) / kept, old.content);
    return true;
}

/// Writes a new file in the place of the one at `path`, keeping that one as `previous` when it is given.
void Replace(const std::filesystem::path& path, const std::filesystem::path* previous, std::span<const uint8_t> bytes) {
    const std::filesystem::path folder = FolderOf(path);
    if (previous && FolderOf(*previous) != folder)
        throw std::invalid_argument(Format("{0} is not beside {1}", previous->string(), path.string()));
    const Descriptor entries = WritableFolder(folder);
    if (entries.Number() < 0)
        Fail("open the folder", folder);
    const std::string name = path.filename(), temporary = name + ".tmp";
    const std::string kept = previous ? previous->filename().string() + ".tmp" : std::string();
    bool keeps = false;
    try {
        WriteSynced(entries, folder / temporary, bytes);
        keeps = previous && KeepUnderSecondName(entries, name, kept, path);
        if (Fails(WriteStep::Rename) ||
            ::renameat(entries.Number(), temporary.c_str(), entries.Number(), name.c_str()) != 0)
            Fail("replace", path);
    } catch (const std::system_error&) {
        ::unlinkat(entries.Number(), temporary.c_str(), 0);
        if (previous)
            ::unlinkat(entries.Number(), kept.c_str(), 0);
        throw;
    }
    // The new file is in place: a failure here leaves the one before the old under `previous`, and is no failure to
    // write.
    if (keeps && (Fails(WriteStep::KeepPrevious) ||
                  ::renameat(entries.Number(), kept.c_str(), entries.Number(), previous->filename().c_str()) != 0)) {
        Log::Warning("{0} keeps the file before the last, as it cannot take the last: {1}", previous->string(),
                     std::strerror(errno));
        ::unlinkat(entries.Number(), kept.c_str(), 0);
    }
    SyncFolder(entries, folder);
}

/// Takes up the old file's second name, "<previous>.tmp", whose status is `old`.
void TakeUpSecondName(const Descriptor& entries, const std::filesystem::path& path,
                      const std::filesystem::path& previous, const struct stat& old,
                      const std::function<Verdict(const std::filesystem::path&)>& judge) {
    const std::filesystem::path folder = FolderOf(path), kept = previous.string() + ".tmp";
    const std::string name = path.filename(), keptName = kept.filename();
    struct stat last {};
    bool same = ::fstatat(entries.Number(), name.c_str(), &last, 0) == 0 && last.st_dev == old.st_dev &&
                last.st_ino == old.st_ino;
    if (!same && S_ISREG(last.st_mode) && last.st_size == old.st_size) {
        const Reading<Bytes> lastBytes = ReadAs<Bytes>(entries.Number(), name.c_str(), path, LargestFile);
        same = lastBytes.outcome == ReadOutcome::Read &&
               ReadAs<Bytes>(entries.Number(), keptName.c_str(), kept, LargestFile).content == lastBytes.content;
    }
    if (same) {
        Log::Info("{0} is the file that {1} still is, as the write stopped before it replaced it", kept.string(),
                  path.filename().string());
    } else {
        switch (judge(kept)) {
        case Verdict::NotWhole: Log::Warning("{0} was cut short as the write stopped, and goes", kept.string()); break;
        case Verdict::Unread:
            Log::Warning("{0} is too large to be read, and is kept as {1}", kept.string(),
                         SetAsideIn(entries.Number(), kept, "stray"));
            return;
        case Verdict::Whole:
            if (::renameat(entries.Number(), keptName.c_str(), entries.Number(), previous.filename().c_str()) != 0)
                Fail("keep", kept);
            SyncFolder(entries, folder);
            Log::Info("{0} takes the place of {1}, as the write that stopped had replaced {2} already", kept.string(),
                      previous.filename().string(), path.filename().string());
            return;
        }
    }
    if (::unlinkat(entries.Number(), keptName.c_str(), 0) != 0)
        Fail("delete", kept);
    SyncFolder(entries, folder);
}

/// Takes up the new file that a write left under its temporary name, "<path>.tmp", when it is a plain file.
void TakeUpWritten(const Descriptor& entries, const std::filesystem::path& path,
                   const std::function<Verdict(const std::filesystem::path&)>& judge) {
    const std::filesystem::path folder = FolderOf(path), written = path.string() + ".tmp";
    const std::string name = path.filename(), writtenName = written.filename();
    struct stat status {};
    if (::fstatat(entries.Number(), writtenName.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
        return;
    switch (judge(written)) {
    case Verdict::NotWhole:
        Log::Warning("{0} was cut short as the write stopped, and goes", written.string());
        if (::unlinkat(entries.Number(), writtenName.c_str(), 0) != 0)
            Fail("delete", written);
        SyncFolder(entries, folder);
        return;
    case Verdict::Unread:
        Log::Warning("{0} is too large to be read, and is kept as {1}", written.string(),
                     SetAsideIn(entries.Number(), written, "stray"));
        return;
    case Verdict::Whole: break;
    }
    if (judge(path) == Verdict::Whole) {
        Log::Warning(
            "{0} is whole, but the write stopped before it replaced {1}, which is whole too: it is kept as {2}",
            written.string(), name, SetAsideIn(entries.Number(), written, "stray"));
        return;
    }
    if (::fstatat(entries.Number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        Log::Warning("{0} is not whole, and is kept as {1}", path.string(),
                     SetAsideIn(entries.Number(), path, "damaged"));
    if (::renameat(entries.Number(), writtenName.c_str(), entries.Number(), name.c_str()) != 0)
        Fail("keep", written);
    SyncFolder(entries, folder);
    Log::Warning("{0} takes the place of {1}: it is whole, and the write that stopped had not yet replaced {1}",
                 written.string(), name);
}

}  // namespace

Reading<Bytes> ReadAtMost(const std::filesystem::path& path, size_t limit) {
    return ReadAs<Bytes>(path, limit);
}

Reading<std::string> ReadTextAtMost(const std::filesystem::path& path, size_t limit) {
    return ReadAs<std::string>(path, limit);
}

std::optional<Bytes> Read(const std::filesystem::path& path) {
    return ReadAny<Bytes>(path);
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    return ReadAny<std::string>(path);
}

void WriteDurably(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    Replace(path, nullptr, bytes);
}

void WriteDurably(const std::filesystem::path& path, std::string_view text) {
    WriteDurably(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void WriteDurablyKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                                 std::span<const uint8_t> bytes) {
    Replace(path, &previous, bytes);
}

// Each folder is known to the one above it before the next is made in it.
void MakeFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0)
        return;
    const std::filesystem::path above = FolderOf(folder);
    if (above != folder)
        MakeFolder(above);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        Fail("make the folder", folder);
    SyncFolder(above);
}

void FailWritesWhen(std::function<bool(WriteStep)> fail, int error) {
    failure = {std::move(fail), error};
}

WriteFailure FailureOf(std::error_code error) {
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
        error == std::error_code(EDQUOT, std::generic_category()))
        return WriteFailure::NoSpace;
    if (error == std::errc::resource_unavailable_try_again)
        return WriteFailure::Held;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system)
        return WriteFailure::NotAllowed;
    return WriteFailure::Other;
}

namespace {

void RequireOpen(const Descriptor& entries, const std::filesystem::path& folder) {
    if (entries.Number() < 0)
        Fail("open the folder", folder);
}

}  // namespace

std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view label) {
    const Descriptor entries = WritableFolder(FolderOf(path));
    RequireOpen(entries, FolderOf(path));
    return FolderOf(path) / SetAsideIn(entries.Number(), path, label);
}

std::string SetAsideIn(int folder, const std::filesystem::path& path, std::string_view label) {
    const std::string aside = AsideName(folder, path, label);
    if (::renameat(folder, path.filename().c_str(), folder, aside.c_str()) != 0)
        Fail("set aside", path);
    SyncFolder(folder, FolderOf(path));
    return aside;
}

std::filesystem::path CopyAside(const std::filesystem::path& path, std::string_view label) {
    const std::optional<Bytes> bytes = Read(path);
    if (!bytes)
        Fail("copy what is not there:", path, ENOENT);
    const Descriptor entries = WritableFolder(FolderOf(path));
    RequireOpen(entries, FolderOf(path));
    const std::string name = AsideName(entries.Number(), path, label, &*bytes);
    std::filesystem::path aside = FolderOf(path) / name;
    struct stat status {};
    if (::fstatat(entries.Number(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        WriteDurably(aside, *bytes);
    return aside;
}

void FinishKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                           const std::function<Verdict(const std::filesystem::path&)>& judge) {
    const std::filesystem::path folder = FolderOf(path), kept = previous.string() + ".tmp",
                                written = path.string() + ".tmp";
    // Only a plain file is one that the write left: anything else is cleared out of the way at the next write.
    struct stat old {};
    struct stat fresh {};
    const bool keeps = ::lstat(kept.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (!keeps && !(::lstat(written.c_str(), &fresh) == 0 && S_ISREG(fresh.st_mode)))
        return;
    const Descriptor entries = WritableFolder(folder);
    RequireOpen(entries, folder);
    if (keeps)
        TakeUpSecondName(entries, path, previous, old, judge);
    TakeUpWritten(entries, path, judge);
}

void Remove(const std::filesystem::path& path) {
    const Descriptor entries = WritableFolder(FolderOf(path));
    RequireOpen(entries, FolderOf(path));
    if (Fails(WriteStep::Remove))
        Fail("delete", path);
    if (::unlinkat(entries.Number(), path.filename().c_str(), 0) == 0)
        SyncFolder(entries, FolderOf(path));
    else if (errno != ENOENT && errno != ENOTDIR)
        Fail("delete", path);
}

}  // namespace Toolkit::Files
