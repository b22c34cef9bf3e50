/*
 * Keeps each setting under two preference keys, one for the edited value and one for the applied.
 * The setters write the edited key; applying copies it to the other and passes quality and volume
 * on to the engine. Listeners of `onSettingsUpdated` are told after an edit and after
 * `ApplySettings`. On the first start the edited values are filled from a preset and applied.
 */
#include "shell/settings/SettingsController.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Quality.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

namespace {

using enum SettingsType;

constexpr float DefaultQuality = 3;
constexpr float DefaultSensitivity = 5;

// `SoundLevel` is edited under "SoundLevel_preset" and applied under "SoundLevel".
std::string EditedKey(SettingsType type) {
    return NameOf(type) + "_preset";
}

// If the setting was never edited, `absent` is stored as its applied value, and from then on the
// getter's own default no longer counts.
void ApplyFloat(SettingsType type, float absent) {
    Preferences::SetFloat(NameOf(type), Preferences::GetFloat(EditedKey(type), absent));
}

int WholeQuality(float level) {
    // Clamped first, then cut to a whole number: 2.9 gives 2, 7 gives 5 and -1 gives 0.
    return static_cast<int>(std::clamp(level, 0.0f, static_cast<float>(SettingsController::HighestQuality)));
}

}  // namespace

void SettingsController::SetSettingsByType(SettingsType type, float level) {
    Preferences::SetFloat(EditedKey(type), level);
    // `ApplySettings` copies every edited value, so a change of language also applies other edits
    // still waiting.
    if (type == LanguageNumber)
        ApplySettings();
    OnSettingsUpdated();
}

void SettingsController::SetSettingsByTypeAsBool(SettingsType type, bool level) {
    Preferences::SetInt(EditedKey(type), level ? 1 : 0);
    OnSettingsUpdated();
}

float SettingsController::GetSettingsByType(SettingsType type) {
    const std::string key = NameOf(type);
    switch (type) {
    case GlobalSettings: return Preferences::GetFloat(key, DefaultQuality);
    case Sensetivity: return Preferences::GetFloat(key, DefaultSensitivity);
    case SoundLevel: return Preferences::GetFloat(key, 1);
    case LanguageNumber: return Preferences::GetFloat(key, static_cast<float>(GameLocalization::GetDefaultLanguage()));
    default: throw std::out_of_range("type: " + key + " is not a number");
    }
}

bool SettingsController::GetSettingsByTypeAsBool(SettingsType type) {
    if (type != Postprocessing && type != FpsLock)
        throw std::out_of_range("type: " + NameOf(type) + " is not a switch");
    return Preferences::GetInt(NameOf(type)) != 0;
}

float SettingsController::GetEditedQuality() {
    return Preferences::GetFloat(EditedKey(GlobalSettings), DefaultQuality);
}

void SettingsController::ApplySettings() {
    EngineSharedLogic::Instance()->Save();

    const int level = WholeQuality(GetEditedQuality());
    Log::Info(" level in settings = {0}", level);
    // Stored before the update, because `UpdateQualityLevel` reads the applied value, not the
    // edited one.
    Preferences::SetFloat(NameOf(GlobalSettings), static_cast<float>(level));
    UpdateQualityLevel();

    ApplyFloat(Sensetivity, DefaultSensitivity);
    ApplyFloat(LanguageNumber, 0);
    for (const SettingsType type : {Postprocessing, FpsLock})
        Preferences::SetInt(NameOf(type), Preferences::GetInt(EditedKey(type)));
    ApplySoundSettings();
    OnSettingsUpdated();
}

// Applies the volume alone: other edits stay waiting, and `onSettingsUpdated` is not raised.
void SettingsController::ApplySoundSettings() {
    ApplyFloat(SoundLevel, 0);
    UpdateVolumeLevel();
}

void SettingsController::UpdateQualityLevel() {
    Quality::SetLevel(WholeQuality(GetSettingsByType(GlobalSettings)));
}

void SettingsController::UpdateVolumeLevel() {
    UpdateVolumeLevel(GetSettingsByType(SoundLevel));
}

// Stores nothing, so the overload without an argument returns to the applied volume.
void SettingsController::UpdateVolumeLevel(float level) {
    Audio::SetMasterVolume(Clamp01(level));
    Audio::SetPlaylistVolume(Clamp01(level));
}

void SettingsController::OnSettingsUpdated() {
    (*onSettingsUpdated)();
}

void SettingsController::SetDeafultOptions() {
    constexpr std::string_view DoneKey = "IsQualityOverrided";
    if (Preferences::GetInt(DoneKey) == 1)
        return;
    // Power 2 picks the middle preset, with quality 2, and power 3 the last, with quality 5. The
    // clamp keeps the index inside the array.
    const SettingsPreset& preset = presets[std::clamp(CheckAndroidDevicePower() - 1, 0, 2)];
    SetSettingsByType(GlobalSettings, static_cast<float>(preset.Quality));
    SetSettingsByType(Sensetivity, static_cast<float>(preset.Sensetivity));
    SetSettingsByType(SoundLevel, preset.SoundLevel);
    // The language comes last because setting it applies everything; values set after it would
    // remain edits only.
    SetSettingsByType(LanguageNumber, static_cast<float>(GameLocalization::GetDefaultLanguage()));
    // Marked as done only at the end, so a start that fails earlier tries again next time.
    Preferences::SetInt(DoneKey, 1);
}

int SettingsController::CheckAndroidDevicePower() {
    // Whatever runs the game has OpenGL ES 3 and a recent system, which make two points. A large display makes the
    // third, but only with a GPU behind it.
    const Machine& machine = Application::Device();
    const glm::ivec2 display = machine.DisplaySize();
    // The display must be larger than Full HD: 1920 by 1080 gives 2, while 2560 by 1440 gives 3 if
    // the machine draws in hardware.
    return machine.DrawsInHardware() && display.x * display.y > counterOfFullHDPixels ? 3 : 2;
}

}  // namespace Core
