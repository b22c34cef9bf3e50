#pragma once

#include "shell/settings/SettingsController.h"

namespace Core {

/// Binds a slider to a setting.
class SettingsElement : public Component {
public:
    Ref<Slider> _slider;
    SettingsType _type = SettingsType::Sensetivity;

private:
    void OnStart() override;
};

/// Makes the nearest button, on its object or above, apply the settings.
class SettingsApply : public Component {
    void OnStart() override;
};

/// Enables each of some components only from a quality level on.
class SettingsLimiter : public Component {
public:
    struct SettingObj {
        Ref<Engine::Component> Component;
        int SettingsLevel = 0;
    };

    void UpdateSettings();

    std::vector<SettingObj> counter;

private:
    void OnCreate() override { UpdateSettings(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Core
