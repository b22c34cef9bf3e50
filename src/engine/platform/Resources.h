#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"

/// The files under resources/. A resource path has no extension: "Def/Export" with ".json" is Def/Export.json.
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

/// The sorted names, without folder and extension, of such files directly in `folder`.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Engine::Resources
