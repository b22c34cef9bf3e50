/*
 * Runs the sign-in button for the platform account and the window that lets the player pick one of
 * two saves. A click signs out or starts signing in, and the answer arrives later in
 * OnAuthenticated. CanSave on the core owner ties the parts together: it is cleared before the
 * account changes, and set again when signing in fails or the player keeps the device's save. The
 * window also formats each save's level and time for comparison.
 */
#include "shop/SocialButton.h"

#include <chrono>

#include "core/network/SocialManager.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rules/owner/SharedLogicOwner.h"
#include "rules/player/ExperienceModule.h"
#include "screens/hud/SmallWindows.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneLoader.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "shop/ShopCommon.h"

namespace Core {

namespace {

SharedLogicOwner& CoreOwner() {
    return EngineSharedLogic::Instance()->CoreOwner();
}

ISocialNetwork& Social() {
    return **SocialManager::ISocial;
}

// Each call shows the window again, so the result of a sign-in appears even if the window was
// closed in the meantime.
WaitingPopUp& Waiting() {
    SimpleUI& screens = *SimpleUI::Instance();
    WaitingPopUp& window = screens.GetOrCreate<WaitingPopUp>();
    screens.Show<WaitingPopUp>();
    return window;
}

}  // namespace

// Sign-in button

void SocialButton::OnStart() {
    _connectButton->OnClick.Add(*this, [this] {
        OnClick();
        PlayClickSound();
    });
}

void SocialButton::OnEnable() {
    // First, since hiding the button ends its listeners.
    GameLocalization::OnLocalizationChanged->Add(*this, [this] { UpdateInfo(); });
    UpdateInfo();
}

void SocialButton::OnDisable() {
    GameLocalization::OnLocalizationChanged->Remove(*this);
}

void SocialButton::UpdateInfo() {
    if (!CoreOwner().IsServerMode()) {
        // Deactivating the object leads to OnDisable, which removes the language listener added
        // just before.
        Object().SetActive(false);
        return;
    }
    const bool signedIn = Social().IsAuthenticated();
    _socialConnectedText->SetText(Localize(signedIn ? SocialConnected : SocialDisconnected));
    _userLabelText->SetText(signedIn ? Social().GetUserName() : "");
}

void SocialButton::OnClick() {
    if (CoreOwner().GetConnectionState() != Networking::ConnectionState::Connected) {
        // The dialog is handed the same click to repeat, so a retry checks the connection afresh.
        // The reference covers a button destroyed while the dialog is open.
        NoInternetDialog::Show([self = Ref<SocialButton>(this)] {
            if (self)
                self->OnClick();
        });
        return;
    }
    if (Social().IsAuthenticated()) {
        Log::Info("SignOut");
        // Signing out leaves CanSave off; SaveDifferenceGP turns it on again when the player keeps
        // the device's save.
        CoreOwner().CanSave = false;
        Social().SignOut();
        Preferences::SetInt(SharedLogicOwner::IsSocialConnected, 0);
        CoreOwner().ProceedSocialSignOut();
        UpdateInfo();
        return;
    }
    Log::Info("Authenticate");
    Waiting().ShowAndWait();
    // Comes before CanSave is cleared, so that the progress up to this click is stored while
    // saving is still allowed.
    EngineSharedLogic::Instance()->Save();
    CoreOwner().CanSave = false;
    AnalManager::OnGPClick();
    Social().Authenticate([self = Ref<SocialButton>(this)](bool success) {
        if (self)
            self->OnAuthenticated(success);
    });
}

void SocialButton::OnAuthenticated(bool success) {
    Log::Info(" GP Auth result is {0}", success);
    if (success) {
        Waiting().PositiveReslut("ConnectionCompleted_key");
        Preferences::SetInt(SharedLogicOwner::IsSocialConnected, 1);
        CoreOwner().ProceedSocialConnection();
        AnalManager::OnGPSuccess();
    } else {
        Waiting().NegativeResult("ConnectionError_key");
        Preferences::SetInt(SharedLogicOwner::IsSocialConnected, 0);
        // Nothing has changed hands after a failure, so saving resumes. On success CanSave stays
        // off.
        CoreOwner().CanSave = true;
    }
    UpdateInfo();
}

// Save choice

void SaveDifferenceGP::ShowInformation(SharedLogicCore& phoneData, SharedLogicCore& serverData, bool connectionToGP) {
    SaveDifferenceGP& window = Templates::Load(TemplatePath).Instantiate().Require<SaveDifferenceGP>();
    // The window outlives scene changes, so it stays until one of its buttons destroys it.
    window.Object().KeepAcrossScenes();
    window.Setup(phoneData, serverData, connectionToGP);
}

// The flag changes only the wording: true names the second save as the account's, false as the
// device's. The first save is titled as the current progress either way.
void SaveDifferenceGP::Setup(SharedLogicCore& phoneData, SharedLogicCore& serverData, bool connectionToGP) {
    const std::string deviceTitle = Localize("current_progress_title_key") + " \n";
    const std::string format = LocalizeLines("save_level_data_info");
    const std::string otherTitle =
        Localize(connectionToGP ? "gp_progress_title_key" : "device_progress_title_key") + " \n";
    _onPhoneSaveInfo->SetText(GetSaveInfoText(phoneData, deviceTitle, format));
    _onServerSaveInfo->SetText(GetSaveInfoText(serverData, otherTitle, format));
    _chooseSaveInfoTitle->SetText(
        Localize(connectionToGP ? "choose_save_info_gp_to_device_key" : "choose_save_info_device_to_gp_key"));
    _setPhoneSaveBtnTextMesh->SetText(
        Localize(connectionToGP ? "save_progress_to_gp_key" : "save_progress_to_device_key"));
    _setServerSaveBtnTextMesh->SetText(
        Localize(connectionToGP ? "load_progress_from_gp_key" : "load_progress_from_device_key"));
    SetupButtons();
}

std::string SaveDifferenceGP::GetSaveInfoText(SharedLogicCore& data, const std::string& progressTitle,
                                              const std::string& progressDescriptionFormat) {
    auto& experience = data.Get<ExperienceModule>();
    const int64_t stamp = experience.GetLastTimestamp();
    // A stamp of 0 means that no time was recorded, and the default stamp is shown instead. The
    // format receives the level as {0} and the time as {1}.
    return progressTitle +
           Format(progressDescriptionFormat, experience.GetLvl(), FormatTime(stamp == 0 ? _defaultTimeStamp : stamp));
}

std::string SaveDifferenceGP::FormatTime(int64_t milliseconds) {
    using namespace std::chrono;
    // From the first day of year 1 to the first of 1970.
    constexpr int64_t DaysBefore1970 = 719'162;
    // For 63686941939938 this gives day 737117, which is 17955 days after the start of 1970, or
    // 2019-02-28. The remaining 33139938 milliseconds are 9:12. No time zone is applied.
    const int64_t days = milliseconds / 86'400'000;
    const int64_t inDay = milliseconds % 86'400'000;
    const year_month_day date{sys_days{} + std::chrono::days{days - DaysBefore1970}};
    const int hour = static_cast<int>(inDay / 3'600'000);
    const int minute = static_cast<int>(inDay / 60'000 % 60);
    const int y = static_cast<int>(date.year());
    const int m = static_cast<int>(static_cast<unsigned>(date.month()));
    const int d = static_cast<int>(static_cast<unsigned>(date.day()));
    switch (GameLocalization::AppliedLanguage()) {
    case GameLocalization::LanguageType::en:
        // Maps the hour to a 12-hour clock: 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
        return Format("{0}/{1}/{2} {3}:{4:00} {5}", m, d, y, (hour + 11) % 12 + 1, minute, hour < 12 ? "AM" : "PM");
    case GameLocalization::LanguageType::ru: return Format("{0:00}.{1:00}.{2} {3}:{4:00}", d, m, y, hour, minute);
    case GameLocalization::LanguageType::pt: return Format("{0:00}/{1:00}/{2} {3:00}:{4:00}", d, m, y, hour, minute);
    default: return Format("{0}/{1}/{2} {3}:{4:00}", d, m, y, hour, minute);
    }
}

void SaveDifferenceGP::SetupButtons() {
    // Cleared first, so a repeated setup leaves one listener on each button.
    _setServerSave->OnClick.Clear();
    _setServerSave->OnClick.Add(*this, [this] {
        // A full reload would not remove a window kept across scenes, so it is destroyed first.
        // CanSave is not turned on here.
        Object().Destroy();
        SceneLoader::FullReload();
    });
    _setPhoneSave->OnClick.Clear();
    _setPhoneSave->OnClick.Add(*this, [this] {
        CoreOwner().CanSave = true;
        Object().Destroy();
    });
}

}  // namespace Core
