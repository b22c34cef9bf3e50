#pragma once

#include "shell/Shell.h"

namespace SharedLogic {
class SharedLogicCore;
}

namespace Core {

/// The settings' link to a platform account, which reports in the waiting window. In the local mode, which the game
/// ships in, it hides itself.
class SocialButton : public Component {
public:
    static constexpr std::string_view SocialConnected = "gp_title_connected";
    static constexpr std::string_view SocialDisconnected = "gp_title_disconnected";

    void UpdateInfo();
    void OnClick();
    void OnAuthenticated(bool success);

    Ref<Button> _connectButton;
    Ref<Label> _socialConnectedText, _userLabelText;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Lets the player choose between the save on the device and the server's, when they differ after a sign-in or a
/// sign-out. Each call makes a new window.
class SaveDifferenceGP : public Component {
public:
    static constexpr std::string_view TemplatePath = "UI/YesNoDialog/SaveDifferenceGP";
    /// Milliseconds after the first day of year 1: 2019-02-28 09:12:19.938.
    static constexpr int64_t _defaultTimeStamp = 63'686'941'939'938;

    static void ShowInformation(SharedLogicCore& phoneData, SharedLogicCore& serverData, bool connectionToGP);
    void Setup(SharedLogicCore& phoneData, SharedLogicCore& serverData, bool connectionToGP);
    static std::string GetSaveInfoText(SharedLogicCore& data, const std::string& progressTitle,
                                       const std::string& progressDescriptionFormat);
    /// The short date and time of the player's language, for milliseconds after the first day of year 1.
    static std::string FormatTime(int64_t milliseconds);
    void SetupButtons();

    Ref<Label> _onPhoneSaveInfo, _onServerSaveInfo, _setPhoneSaveBtnTextMesh, _setServerSaveBtnTextMesh,
        _chooseSaveInfoTitle;
    Ref<Button> _setPhoneSave, _setServerSave;
};

}  // namespace Core
