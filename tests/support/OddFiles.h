#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Testing {

/// What can stand where a program looks for a plain file of its own.
enum class OddFile { Pipe, Device, Folder, OverLarge };

inline const char* NameOf(OddFile odd) {
    constexpr const char* names[] = {"a named pipe", "a link to a device", "a folder", "an over-large file"};
    return names[static_cast<int>(odd)];
}

/// Puts one at `path`; an over-large file is `limit` bytes and one more, of which none is written.
inline void MakeOddFile(const std::filesystem::path& path, OddFile odd, size_t limit) {
    switch (odd) {
    case OddFile::Pipe:
        if (::mkfifo(path.c_str(), 0600) != 0)
            throw std::runtime_error("no named pipe can be made here");
        break;
    case OddFile::Device: std::filesystem::create_symlink("/dev/zero", path); break;
    case OddFile::Folder: std::filesystem::create_directory(path); break;
    case OddFile::OverLarge:
        std::ofstream(path).put('\x80');
        std::filesystem::resize_file(path, limit + 1);
        break;
    }
}

/// What it is now, told apart as `MakeOddFile` makes them.
inline std::filesystem::file_type KindAt(const std::filesystem::path& path) {
    return std::filesystem::symlink_status(path).type();
}

}  // namespace Testing
