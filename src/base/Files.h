#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Toolkit {

using Bytes = std::vector<uint8_t>;

/// Whole-file reads and writes. Failures raise `std::system_error` with the path in its message.
namespace Files {

/// What a read of a whole file found at its path.
enum class ReadOutcome {
    Read,      ///< a regular file, read whole
    Missing,   ///< nothing, or a link that leads nowhere
    NotAFile,  ///< a folder, a named pipe, a device or a socket, which is not read
    TooLarge,  ///< a regular file larger than the limit, which is not read
};

template <typename Container>
struct Reading {
    ReadOutcome outcome = ReadOutcome::Missing;
    Container content;  ///< empty unless `outcome` is `Read`
};

/// Reads a regular file of at most `limit` bytes, following links. It never waits for a writer or a device, and it
/// never holds more than the limit: whatever is not a regular file is only looked at. Any other failure (no right to
/// read, the device's error) raises.
Reading<Bytes> ReadAtMost(const std::filesystem::path& path, size_t limit);
Reading<std::string> ReadTextAtMost(const std::filesystem::path& path, size_t limit);

/// None when there is no such file. Anything but a regular file, or one larger than any the program keeps, raises.
std::optional<Bytes> Read(const std::filesystem::path& path);
std::optional<std::string> ReadText(const std::filesystem::path& path);

/// Replaces the file so that, whenever the program or the machine stops, it is either the old one or the new one:
/// temporary file, sync, rename, folder sync. Only its owner may read it. A missing folder is made again, for the
/// owner alone, and locked again first where a `FolderLock` holds it. Every name is reached through the one folder
/// that was opened, so the write lands in that folder, whatever happens to its path meanwhile. What stands at a
/// temporary name ("<name>.tmp") is what a stopped write left, and goes; what cannot, such as a folder, is set aside
/// as "<name>.tmp.stray-<n>" and logged, so that nothing there blocks the write.
void WriteDurably(const std::filesystem::path& path, std::span<const uint8_t> bytes);
void WriteDurably(const std::filesystem::path& path, std::string_view text);

/// `WriteDurably`, keeping the file that it replaces under the name `previous` beside it, in place of the one kept
/// there before. The new file is written and synced first; the old one then gets a second name, "<previous>.tmp", by
/// a hard link, or by a synced copy where the file system has no links; the new file is renamed over `path`, and that
/// second name over `previous`. So whenever the program or the machine stops, `path` is a whole file, the old or the
/// new one, and `previous` is whole too, the one before the old or the old one; `FinishKeepingPrevious` takes up what
/// the stop left under the second name. Where there is no file at `path`
/// yet, `previous` stays as it is. After the write each name has its own file, so damage to one leaves the other; a
/// failure to take the old file as `previous` once the new one is in place is logged, and leaves the one before.
void WriteDurablyKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                                 std::span<const uint8_t> bytes);

/// The steps of the durable writes, in their order, and the durable removal. Only `WriteDurablyKeepingPrevious` takes
/// the two that keep the previous file: the second name of the old file, and its rename to `previous`.
enum class WriteStep { Open, Write, Sync, LinkPrevious, Rename, KeepPrevious, FolderSync, Remove };

/// For tests: while set, it is asked before each step of a durable write, and a true answer makes that step fail as
/// the system would, with `error`. A failed write has written half of what was left. Each run of the game clears it.
void FailWritesWhen(std::function<bool(WriteStep)> fail, int error = EIO);

/// Why a write failed, in the terms that the player is told.
enum class WriteFailure {
    NoSpace,     ///< the device or the user's share of it is full
    NotAllowed,  ///< the folder is read-only, or the program may not write there
    Held,        ///< another process holds the folder (`FolderLock`)
    Other,       ///< the device's error, or anything else
};
WriteFailure FailureOf(std::error_code error);

/// Makes the folder and those above it that are missing, for the owner alone, so that they last.
void MakeFolder(const std::filesystem::path& folder);

/// Renames the file to "<name>.<label>-<n>" with the first number that is free, and answers that path. It writes in
/// the folder as `WriteDurably` does, and syncs it, so that the new name lasts before anything that follows.
std::filesystem::path SetAside(const std::filesystem::path& path, std::string_view label);
/// `SetAside` of the file `path` in the folder open as `folder`, for one that holds the folder already; answers the
/// new name.
std::string SetAsideIn(int folder, const std::filesystem::path& path, std::string_view label);
/// Writes a copy of the file, durably, under the name that `SetAside` would give it, and answers that path. The file
/// itself stays where it is. Where one of those names holds the same bytes already, that one is the copy: the same
/// damaged file found again and again is kept once.
std::filesystem::path CopyAside(const std::filesystem::path& path, std::string_view label);

/// What the owner of the files finds one of them to hold.
enum class Verdict {
    Whole,     ///< a whole file, as the owner's version or a newer one writes it
    NotWhole,  ///< read and found cut short or damaged, or not there
    Unread,    ///< larger than any such file, and so not read
};

/// Takes up what a `WriteDurablyKeepingPrevious` that stopped left under its temporary names, so that no whole file is
/// ever deleted unread; `judge` reads them. The old file's second name, "<previous>.tmp": where it is still the file at
/// `path`, or holds its bytes, the write stopped before the new file took its place, and the second name goes. Else
/// the new file is in place, and the old one takes the place of `previous` as the write would have done, when it is
/// whole. The new file, "<path>.tmp", written whole before the stop, takes the place of `path` where no whole file
/// stands there, as after a first write whose change of name the machine's stop undid; what stood there is set aside
/// as "<name>.damaged-<n>" first. Beside a whole file it is kept as "<name>.tmp.stray-<n>". What a stop cut short goes;
/// what is too large to be read is kept as a stray too. Anything but a plain file is left for the next write to clear
/// out of its way.
void FinishKeepingPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                           const std::function<Verdict(const std::filesystem::path&)>& judge);

/// Deletes the file, when there is one, and syncs its folder, so that the deletion lasts before anything that follows.
void Remove(const std::filesystem::path& path);

}  // namespace Files

}  // namespace Toolkit
