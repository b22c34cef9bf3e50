/*
 * Connects settings widgets to `SettingsController`: a slider writes its value there as it moves,
 * a button applies the settings, and a limiter switches its components on or off by quality each
 * time the controller signals an update.
 */
#include "shell/settings/SettingsControls.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace Core {

void SettingsElement::OnStart() {
    // Cleared before the stored value is loaded, so that loading cannot reach an old handler,
    // write the value back and click.
    _slider->OnValueChanged.Clear();
    _slider->SetValue(SettingsController::GetSettingsByType(_type));
    _slider->OnValueChanged.Add(*this, [this](float value) {
        SettingsController::SetSettingsByType(_type, value);
        PlayClickSound();
    });
}

void SettingsApply::OnStart() {
    const Ref<Button> button = Object().GetInParents<Button>();
    button->OnClick.Clear();
    button->OnClick.Add(SettingsController::ApplySettings);
}

void SettingsLimiter::UpdateSettings() {
    const float quality = SettingsController::GetSettingsByType(SettingsType::GlobalSettings);
    for (const SettingObj& entry : counter)
        entry.Component->SetEnabled(quality >= static_cast<float>(entry.SettingsLevel));
}

void SettingsLimiter::OnEnable() {
    SettingsController::onSettingsUpdated->Add(*this, [this] { UpdateSettings(); });
}

void SettingsLimiter::OnDisable() {
    SettingsController::onSettingsUpdated->Remove(*this);
}

}  // namespace Core
