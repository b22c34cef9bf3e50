/*
 * Finds a configuration by name; the folder prefix applies to resources alone, and a data-folder
 * name is used unchanged.
 */
#include "shell/utilities/StoredData.h"

#include "engine/platform/Application.h"

namespace Core {

std::optional<std::string> ReadConfigText(const std::string& name, bool fromResources) {
    constexpr std::string_view DEFAULT_PATH = "Configs/";
    return fromResources ? Resources::FindText(std::string(DEFAULT_PATH) + name)
                         : Files::ReadText(Application::DataFolder() / name);
}

}  // namespace Core
