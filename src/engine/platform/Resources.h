#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DamagedFile.h"
#include "base/Files.h"

/// The files under resources/. A resource path has no extension: "Def/Export" with ".json" is Def/Export.json.
///
/// The program comes with every one of them, so a file that is missing, or that its reader cannot use, is damage to
/// the installation and no fault of the player's, whenever it is read: it raises a `DamagedFile` that names it, which
/// ends the game on a notice (`OnDamagedFile`). Only a reader that may do without a file asks with `FindText`.
namespace Engine::Resources {

/// The folder "resources" beside the program, or beside the nearest folder above it that has one.
std::filesystem::path FindFolder();

/// Raises for a path that would leave the resource folder.
std::filesystem::path FileOf(std::string_view path, std::string_view extension);
bool Exists(std::string_view path, std::string_view extension);

/// None when it is missing.
std::optional<std::string> FindText(std::string_view path, std::string_view extension = ".json");
/// These two raise a `DamagedFile` when it is missing, since the program comes with it.
std::string LoadText(std::string_view path, std::string_view extension = ".json");
Toolkit::Bytes LoadBytes(std::string_view path, std::string_view extension);

/// The error for the file `path` + `extension`, which `problem` says what is wrong with.
Toolkit::DamagedFile Damaged(std::string_view path, std::string_view extension, std::string_view problem);

/// Runs `read`, which makes sense of the file `path` + `extension`: whatever it raises, a parse error or a missing
/// member, leaves as the `DamagedFile` of that file, unless it already names a damaged file of its own.
template <typename Read>
decltype(auto) Reading(std::string_view path, std::string_view extension, Read&& read) {
    try {
        return read();
    } catch (const Toolkit::DamagedFile&) {
        throw;
    } catch (const std::exception& error) {
        throw Damaged(path, extension, error.what());
    }
}

/// The sorted names, without folder and extension, of such files directly in `folder`.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Engine::Resources
