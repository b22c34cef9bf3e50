/*
 * Finds the project by climbing from the running executable, and ties a temporary folder's life to
 * an object.
 */
#include <cstdlib>
#include <stdexcept>

#include "support/TestSupport.h"

namespace Testing {

std::filesystem::path ProjectFolder() {
    auto folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    // The root has no relative path, so the climb ends there when no folder holds the file.
    while (folder.has_relative_path() && !std::filesystem::exists(folder / "CMakePresets.json"))
        folder = folder.parent_path();
    return folder;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "wrackholt-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder");
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Testing
