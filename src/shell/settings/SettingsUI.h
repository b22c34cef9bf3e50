#pragma once

#include "shell/Shell.h"
#include "shell/screens/ScreenNames.h"

namespace Core {

/// The settings window. What it edits is applied when it closes; only sound and language change at once.
class SettingsUI : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.SettingsUI;

    /// Steps the edited quality up or down, as far as there are levels.
    void GraphicsLevel(int counter);
    /// From the edited quality.
    void UpdateGraphicsTitle();
    void UpdateGraphicsTitle(int currentLevel);
    /// From the applied quality.
    void SetGraphics();

    /// On means muted.
    static void SetSound(bool value);
    /// The game has no music apart from its other sound.
    static void SetMusic(bool /*value*/) {}
    static void SetFpsLock(bool value);
    static void SetPostProcess(bool value);
    static void DropDownHandler(int value);
    /// Asks nothing: the layout keeps the button behind a question.
    static void ResetProgress();
    static void SendEmail();
    static void ShowPlayerInfo();
    void Exit();

    static std::string MyEscapeURL(std::string_view url);

    Ref<Button> _graphicBetter, _graphicLower;
    Ref<Label> _graphicsTitle;
    Ref<Button> _rulesButton, _supportButton, _agreementButton, _blogButton;
    Ref<Toggle> _soundToggle, _60FpsLockToggle;
    Ref<Toggle> _musicToggle;  ///< may be none
    Ref<Button> _exitButton, _resetProgress, _background;
    Ref<Dropdown> _languageDropDown;
    std::vector<std::string> _languages;  ///< in the order of `LanguageType`

private:
    void OnEnable() override { UpdateGraphicsTitle(); }
    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace Core
