#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Toolkit {

using Bytes = std::vector<uint8_t>;

/// Whole-file reads and writes. Failures raise `std::system_error` with the path in its message.
namespace Files {

/// None when there is no such file.
std::optional<Bytes> Read(const std::filesystem::path& path);
std::optional<std::string> ReadText(const std::filesystem::path& path);

/// Replaces the file so that, whenever the program or the machine stops, it is either the old one or the new one:
/// temporary file, sync, rename, folder sync. Only its owner may read it.
void WriteDurably(const std::filesystem::path& path, std::span<const uint8_t> bytes);
void WriteDurably(const std::filesystem::path& path, std::string_view text);

/// The steps of `WriteDurably`, in their order.
enum class WriteStep { Open, Write, Sync, Rename, FolderSync };

/// For tests: while set, it is asked before each step of a durable write, and a true answer makes that step fail as
/// the system would, with EIO. A failed write has written half of what was left. Each run of the game clears it.
void FailWritesWhen(std::function<bool(WriteStep)> fail);

/// Renames the file to "<name>.<label>-<n>" with the first number that is free, and answers that path.
std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view label);

}  // namespace Files

}  // namespace Toolkit
