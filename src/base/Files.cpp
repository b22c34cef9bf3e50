#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/Global.h"
#include "base/Text.h"

namespace Toolkit::Files {

namespace {

Global<std::function<bool(WriteStep)>> failWhen;

/// Whether a test fails this step; errno then tells why.
bool Fails(WriteStep step) {
    if (!*failWhen || !(*failWhen)(step))
        return false;
    errno = EIO;
    return true;
}

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path) {
    const int error = errno;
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
std::optional<Container> ReadAs(const std::filesystem::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.Number() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        Fail("open", path);
    }
    Container content;
    typename Container::value_type block[1 << 16];
    for (ssize_t count; (count = ::read(file.Number(), block, sizeof block)) != 0;) {
        if (count > 0)
            content.insert(content.end(), block, block + count);
        else if (errno != EINTR)
            Fail("read", path);
    }
    return content;
}

void WriteSynced(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.Number() < 0 || Fails(WriteStep::Open))
        Fail("create", path);
    while (!bytes.empty()) {
        const bool fails = Fails(WriteStep::Write);
        const ssize_t count = ::write(file.Number(), bytes.data(), fails ? bytes.size() / 2 : bytes.size());
        if (fails) {
            errno = EIO;
            Fail("write", path);
        }
        if (count >= 0)
            bytes = bytes.subspan(static_cast<size_t>(count));
        else if (errno != EINTR)
            Fail("write", path);
    }
    if (::fsync(file.Number()) != 0 || Fails(WriteStep::Sync))
        Fail("sync", path);
}

}  // namespace

std::optional<Bytes> Read(const std::filesystem::path& path) {
    return ReadAs<Bytes>(path);
}

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    return ReadAs<std::string>(path);
}

void WriteDurably(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    try {
        WriteSynced(temporary, bytes);
        if (Fails(WriteStep::Rename) || std::rename(temporary.c_str(), path.c_str()) != 0)
            Fail("replace", path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const Descriptor entries(folder, O_RDONLY | O_DIRECTORY);
    if (entries.Number() < 0 || ::fsync(entries.Number()) != 0 || Fails(WriteStep::FolderSync))
        Fail("sync", folder);
}

void WriteDurably(const std::filesystem::path& path, std::string_view text) {
    WriteDurably(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void FailWritesWhen(std::function<bool(WriteStep)> fail) {
    failWhen = std::move(fail);
}

std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view label) {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = Format("{0}.{1}-{2}", path.string(), label, number);
        if (!std::filesystem::exists(aside)) {
            std::filesystem::rename(path, aside);
            return aside;
        }
    }
}

}  // namespace Toolkit::Files
