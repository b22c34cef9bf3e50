/*
 * Holds one table of texts for the whole program and looks keys up in it. Initialize builds a new
 * table aside, swaps it in and then signals the change, upon which enabled labels look their keys
 * up again.
 */
#include "shell/localization/GameLocalization.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "base/DamagedFile.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "shell/settings/SettingsController.h"

namespace Core {

namespace {

using Table = std::unordered_map<std::string, std::string>;

Global<std::optional<Table>> localizationMap;

}  // namespace

std::string GameLocalization::Localize(std::string_view key) {
    if (!IsInitialized()) {
        Initialize(AppliedLanguage());
        Log::Warning("Localization is not initializaed! {0}", key);
        return {};
    }
    const Table& table = **localizationMap;
    const auto found = table.find(std::string(key));
    // A text that is present but empty counts as missing, so the key shows up in its place.
    return found == table.end() || found->second.empty() ? std::string(key) : found->second;
}

void GameLocalization::Initialize(LanguageType language) {
    const std::string path = Format("{0}/{1}", RESOURCE_PATH, NameOf(language));
    const auto text = Resources::FindText(path);
    if (!text)
        throw DamagedFile(path + ".json", Format("Localization at path {0} not founded", path));
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*text);
        if (!document.is_object())
            throw std::invalid_argument("not an object of texts");
    } catch (const std::exception& error) {
        throw DamagedFile(path + ".json", Format("Localization at path {0} cannot be read: {1}", path, error.what()));
    }
    // Filled aside, so that a failure above leaves the old table in use. Entries that are not
    // strings are skipped, and a backslash followed by n in a text becomes a line break.
    Table table;
    for (const auto& entry : document.items())
        if (entry.value().is_string())
            table[entry.key()] = Replace(entry.value().get_ref<const std::string&>(), "\\n", "\n");
    // Must come before the signal, since the listeners read the table at once.
    localizationMap = std::move(table);
    (*OnLocalizationChanged)();
}

bool GameLocalization::IsInitialized() {
    return localizationMap->has_value();
}

GameLocalization::LanguageType GameLocalization::GetDefaultLanguage() {
    return TryParseEnum<LanguageType>(Application::Device().Language()).value_or(LanguageType::en);
}

GameLocalization::LanguageType GameLocalization::AppliedLanguage() {
    const float number = SettingsController::GetSettingsByType(SettingsType::LanguageNumber);
    // The setting is a float, cut down to a whole number after clamping: 1 gives es, 2.7 gives pt
    // and 9 gives ru. The upper bound relies on ru being the last language.
    return static_cast<LanguageType>(std::clamp(number, 0.0f, static_cast<float>(LanguageType::ru)));
}

}  // namespace Core
