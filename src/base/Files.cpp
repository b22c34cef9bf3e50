#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "base/Global.h"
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
    Descriptor(const std::filesystem::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (_number >= 0)
            ::close(_number);
    }

    int Number() const { return _number; }

private:
    int _number;
};

template <typename Container>
Reading<Container> ReadAs(const std::filesystem::path& path, size_t limit) {
    // Opening a named pipe waits for a writer unless it does not block; a regular file reads the same either way.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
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

void SyncFolder(const std::filesystem::path& folder) {
    const Descriptor entries(folder, O_RDONLY | O_DIRECTORY);
    if (entries.Number() < 0 || ::fsync(entries.Number()) != 0 || Fails(WriteStep::FolderSync))
        Fail("sync", folder);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

void WriteSynced(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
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

/// Writes a new file in the place of the one at `path`, first giving that one the name `previous` when it is given.
void Replace(const std::filesystem::path& path, const std::filesystem::path* previous, std::span<const uint8_t> bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    MakeFolder(FolderOf(path));
    try {
        WriteSynced(temporary, bytes);
        if (previous &&
            (Fails(WriteStep::KeepPrevious) || (std::rename(path.c_str(), previous->c_str()) != 0 && errno != ENOENT)))
            Fail("keep", path);
        if (Fails(WriteStep::Rename) || std::rename(temporary.c_str(), path.c_str()) != 0)
            Fail("replace", path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolder(FolderOf(path));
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
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system)
        return WriteFailure::NotAllowed;
    return WriteFailure::Other;
}

namespace {

std::filesystem::path FreeAsideName(const std::filesystem::path& path, std::string_view label) {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = Format("{0}.{1}-{2}", path.string(), label, number);
        // A link there counts, even one that leads nowhere.
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside)))
            return aside;
    }
}

}  // namespace

std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view label) {
    std::filesystem::path aside = FreeAsideName(path, label);
    std::filesystem::rename(path, aside);
    return aside;
}

std::filesystem::path CopyAside(const std::filesystem::path& path, std::string_view label) {
    const std::optional<Bytes> bytes = Read(path);
    if (!bytes)
        Fail("copy what is not there:", path, ENOENT);
    std::filesystem::path aside = FreeAsideName(path, label);
    WriteDurably(aside, *bytes);
    return aside;
}

void Remove(const std::filesystem::path& path) {
    if (Fails(WriteStep::Remove))
        Fail("delete", path);
    if (::unlink(path.c_str()) == 0)
        SyncFolder(FolderOf(path));
    else if (errno != ENOENT && errno != ENOTDIR)
        Fail("delete", path);
}

}  // namespace Toolkit::Files
