/*
 * Fills the settings window from the stored settings and connects its controls to handlers that
 * write back through `SettingsController`. `OnStart` sets the sound and frame rate toggles and the
 * language list silently before wiring them, so showing their state does not count as a change by
 * the player. Quality steps change only the edited value, and `Exit` applies it as the window is
 * hidden. The frame rate lock is stored at once, with a notice that it needs a restart.
 */
#include "shell/settings/SettingsUI.h"

#include "core/network/SocialManager.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "shell/settings/SettingsController.h"

namespace Core {

namespace {

/// The developer's look at the device and account ids is not translated.
constexpr const char* PlayerInfoTitle = "INFO";

// Indexed by quality level, from lowest to highest, so `HighestQuality` must not exceed 5, the
// last index here.
constexpr const char* LocalizeLabels[] = {"ultra_low_key", "low_key",        "medium_key",
                                          "high_key",      "ultra_high_key", "unbelivable_key"};

// Quality is kept as a float, so it is rounded first and then held within the levels: -1.2 rounds
// to -1 and becomes 0.
int NearestLevel(float quality) {
    return std::clamp(RoundToInt(quality), 0, SettingsController::HighestQuality);
}

void SetForNextStart(SettingsType type, bool value) {
    SettingsController::SetSettingsByTypeAsBool(type, value);
    YesNoDialog::Show(Localize("warning_key"), Localize("changes_apply_after_game_restart"), Localize("ok_key"));
}

/// The control and the window die together, so the handler needs no owner; the sound must play even after that.
template <typename... Args, typename Handler>
void Wire(Signal<Args...>& signal, Handler handler) {
    // Drops whatever was connected before, so a control that is wired again still has one handler
    // and one click sound.
    signal.Clear();
    signal.Add(handler);
    signal.Add([](Args...) { PlayClickSound(); });
}

}  // namespace

void SettingsUI::OnStart() {
    Wire(_graphicBetter->OnClick, [this] { GraphicsLevel(+1); });
    Wire(_graphicLower->OnClick, [this] { GraphicsLevel(-1); });

    // The setting is a level while the toggle means muted, so a level under 1 shows as on.
    // `SetSound` maps the other way: on stores 0 and off stores 1.
    _soundToggle->SetOnSilently(SettingsController::GetSettingsByType(SettingsType::SoundLevel) < 1);
    Wire(_soundToggle->OnValueChanged, SetSound);
    if (_musicToggle)
        Wire(_musicToggle->OnValueChanged, SetMusic);
    _60FpsLockToggle->SetOnSilently(SettingsController::GetSettingsByTypeAsBool(SettingsType::FpsLock));
    Wire(_60FpsLockToggle->OnValueChanged, SetFpsLock);

    Wire(_resetProgress->OnClick, ResetProgress);
    Wire(_exitButton->OnClick, [this] { Exit(); });
    Wire(_background->OnClick, [this] { Exit(); });

    // The options go in before the value, which is an index into them. `DropDownHandler` casts the
    // same index back to a `LanguageType`.
    _languageDropDown->SetOptions(_languages);
    _languageDropDown->SetValueSilently(static_cast<int>(GameLocalization::AppliedLanguage()));
    GameLocalization::ChangeLanguage(GameLocalization::AppliedLanguage());
    // The quality title holds text that was already translated, so it has to be looked up again,
    // and only after the language has changed.
    Wire(_languageDropDown->OnValueChanged, [this](int value) {
        DropDownHandler(value);
        UpdateGraphicsTitle();
    });
    SetGraphics();

    for (const Ref<Button>& button : {_rulesButton, _agreementButton})
        Wire(button->OnClick, [] { Application::OpenUrl(Application::Build().privacyPolicyUrl); });
    Wire(_supportButton->OnClick, SendEmail);
    Wire(_blogButton->OnClick, [] {
        AnalManager::OnFBClick();
        Application::OpenUrl(Application::Build().socialPageUrl);
    });
}

// Until the tutorial is complete, the window moves itself behind no sibling on each late update,
// but gives way while the waiting pop-up is the last one.
void SettingsUI::OnLateUpdate() {
    // The tutorial keeps putting its blocker on top.
    if (!GetModule<TutorialModule>().IsTutorialCompleted() &&
        !SimpleUI::Instance()->IsLastActiveSibling(ScreenNames.WaitingPopUp))
        Object().SetAsLastSibling();
}

// Counts from the edited quality and not the applied one, so several presses add up before
// anything is applied. At level 0 a step of -1 gives -1, which is dropped and leaves both the
// setting and the title as they were.
void SettingsUI::GraphicsLevel(int counter) {
    const int level = NearestLevel(SettingsController::GetEditedQuality()) + counter;
    if (level < 0 || level > SettingsController::HighestQuality)
        return;
    SettingsController::SetSettingsByType(SettingsType::GlobalSettings, static_cast<float>(level));
    UpdateGraphicsTitle(level);
}

void SettingsUI::UpdateGraphicsTitle() {
    UpdateGraphicsTitle(NearestLevel(SettingsController::GetEditedQuality()));
}

void SettingsUI::UpdateGraphicsTitle(int currentLevel) {
    Log::Info("current graphics level {0}", currentLevel);
    // The clamp keeps a level passed in from outside the range from reading past the table.
    _graphicsTitle->SetText(Localize(LocalizeLabels[std::clamp(currentLevel, 0, SettingsController::HighestQuality)]));
    // The arrows stop at the ends, and look it.
    _graphicLower->SetInteractable(currentLevel > 0);
    _graphicBetter->SetInteractable(currentLevel < SettingsController::HighestQuality);
}

void SettingsUI::SetGraphics() {
    UpdateGraphicsTitle(NearestLevel(SettingsController::GetSettingsByType(SettingsType::GlobalSettings)));
    Log::Info(_graphicsTitle->Text());
}

void SettingsUI::SetSound(bool value) {
    SettingsController::SetSettingsByType(SettingsType::SoundLevel, value ? 0 : 1);
    SettingsController::ApplySoundSettings();
}

void SettingsUI::SetFpsLock(bool value) {
    SetForNextStart(SettingsType::FpsLock, value);
}

void SettingsUI::SetPostProcess(bool value) {
    SetForNextStart(SettingsType::Postprocessing, value);
}

void SettingsUI::DropDownHandler(int value) {
    SettingsController::SetSettingsByType(SettingsType::LanguageNumber, static_cast<float>(value));
    GameLocalization::ChangeLanguage(static_cast<GameLocalization::LanguageType>(value));
}

void SettingsUI::ResetProgress() {
    EngineSharedLogic::Instance()->DeleteSave();
}

void SettingsUI::SendEmail() {
    // A build without a support address opens nothing. Subject and body are escaped because spaces
    // and ampersands would break up the link.
    if (const std::string& address = Application::Build().supportEmail; !address.empty())
        Application::OpenUrl(Format("mailto:{0}?subject={1}&body={2}", address, MyEscapeURL("Wrackholt help request "),
                                    MyEscapeURL("Describe your problem here.")));
}

void SettingsUI::ShowPlayerInfo() {
    ISocialNetwork& social = **SocialManager::ISocial;
    // The account id is asked for only when signed in; otherwise the dialog shows that field
    // empty.
    const std::string account = social.IsAuthenticated() ? social.GetId() : "";
    YesNoDialog::Show(PlayerInfoTitle, Format("deviceGUID:{0}\n SocialID: {1}\n", Application::DeviceId(), account),
                      "OK");
}

void SettingsUI::Exit() {
    SettingsController::ApplySettings();
    // Hidden and not destroyed, so the wiring is still there at the next opening, when `OnEnable`
    // refreshes the title.
    Object().SetActive(false);
}

// In a mailto link a + stands for itself and not for a space, so one that comes out of the
// escaping is turned into %20: "help+request" becomes "help%20request".
std::string SettingsUI::MyEscapeURL(std::string_view url) {
    return Replace(EscapeUrl(url), "+", "%20");
}

}  // namespace Core
