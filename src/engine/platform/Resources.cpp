/*
 * Maps a resource path and extension to a file in the resource folder and reads it. Loading,
 * searching and listing all go through FileOf, which refuses paths that lead out of the folder. A
 * missing file becomes a DamagedFile in LoadText and LoadBytes, an empty optional in FindText and
 * an empty list in List.
 */
#include "engine/platform/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "base/DamagedFile.h"
#include "base/Text.h"
#include "engine/platform/Application.h"

namespace Engine::Resources {

namespace {

template <typename T>
T Required(std::optional<T> content, std::string_view path, std::string_view extension) {
    if (!content)
        throw DamagedFile(Format("{0}{1}", path, extension), Format("The resource {0}{1} is missing", path, extension));
    return std::move(*content);
}

}  // namespace

DamagedFile Damaged(std::string_view path, std::string_view extension, std::string_view problem) {
    const std::string file = Format("{0}{1}", path, extension);
    return {file, Format("The resource {0} is damaged: {1}", file, problem)};
}

std::filesystem::path FindFolder() {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    // Climbs until only the root is left, which is not searched itself. From /opt/game/bin/ it
    // tries there, then /opt/game and /opt. Without a base path the loop does not run and the
    // error follows.
    for (std::filesystem::path folder = base ? base.get() : ""; folder.has_relative_path();
         folder = folder.parent_path())
        if (std::filesystem::is_directory(folder / "resources"))
            return folder / "resources";
    throw std::runtime_error("There is no folder \"resources\" beside or above the program");
}

std::filesystem::path FileOf(std::string_view path, std::string_view extension) {
    // Backslashes are turned first, so that the check below sees each ".." as a part of its own.
    const std::filesystem::path relative = Replace(path, "\\", "/").append(extension);
    // Joining an absolute path would discard the resource folder. Whole parts are compared, so a
    // name like "a..b" passes.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end())
        throw std::invalid_argument(Format("\"{0}\" is not a resource path", path));
    const std::filesystem::path& folder = Application::Settings().resourceFolder;
    return (folder.empty() ? FindFolder() : folder) / relative;
}

bool Exists(std::string_view path, std::string_view extension) {
    return std::filesystem::exists(FileOf(path, extension));
}

std::optional<std::string> FindText(std::string_view path, std::string_view extension) {
    return Files::ReadText(FileOf(path, extension));
}

std::string LoadText(std::string_view path, std::string_view extension) {
    return Required(FindText(path, extension), path, extension);
}

Bytes LoadBytes(std::string_view path, std::string_view extension) {
    return Required(Files::Read(FileOf(path, extension)), path, extension);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    // With an error code, a folder that is missing gives an empty list instead of an exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(FileOf(folder, ""), missing))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().stem());
    // The file system lists entries in no particular order.
    std::ranges::sort(names);
    return names;
}

}  // namespace Engine::Resources
