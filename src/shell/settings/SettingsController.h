#pragma once

#include "base/EnumNames.h"
#include "shell/Shell.h"

namespace Core {

/// A member's name is its key in the preferences.
enum class SettingsType { GlobalSettings, Sensetivity, SoundLevel, LanguageNumber, Postprocessing, FpsLock };

constexpr auto EnumNames(SettingsType) {
    using enum SettingsType;
    return std::to_array<EnumEntry<SettingsType>>({{GlobalSettings, "GlobalSettings"},
                                                   {Sensetivity, "Sensetivity"},
                                                   {SoundLevel, "SoundLevel"},
                                                   {LanguageNumber, "LanguageNumber"},
                                                   {Postprocessing, "Postprocessing"},
                                                   {FpsLock, "FpsLock"}});
}

/// The player's settings. Each has an edited value, which the setters change, and an applied one, which the getters
/// answer; `ApplySettings` copies the first to the second.
class SettingsController {
public:
    using SettingsType = Core::SettingsType;

    struct SettingsPreset {
        int Quality;
        int Sensetivity;
        float SoundLevel;
    };

    static constexpr SettingsPreset presets[] = {{0, 5, 1}, {2, 5, 1}, {5, 5, 1}};
    static constexpr int counterOfFullHDPixels = 1920 * 1080;
    static constexpr int HighestQuality = 5;

    /// The language is applied at once, and all the other settings with it.
    static void SetSettingsByType(SettingsType type, float level);
    static void SetSettingsByTypeAsBool(SettingsType type, bool level);
    /// Each raises for a setting of the other's kind.
    static float GetSettingsByType(SettingsType type);
    static bool GetSettingsByTypeAsBool(SettingsType type);
    static float GetEditedQuality();

    /// Also saves the game.
    static void ApplySettings();
    static void ApplySoundSettings();
    static void UpdateQualityLevel();
    static void UpdateVolumeLevel();
    static void UpdateVolumeLevel(float level);
    static void OnSettingsUpdated();

    /// On the very first start, chooses the preset that suits the machine.
    static void SetDeafultOptions();
    /// 0 to 3.
    static int CheckAndroidDevicePower();

    static inline Global<Signal<>> onSettingsUpdated;
};

}  // namespace Core
