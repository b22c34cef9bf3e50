/*
 * Asks for consent to a versioned agreement and remembers the accepted version in the preferences.
 * The controller makes the director, which reads the agreement and compares its version with the
 * stored one. On a match it goes straight on to the loading scene; otherwise the view is shown,
 * and its button stores the version and takes the same way out.
 */
#include "shell/boot/PrivacyPolicy.h"

#include <nlohmann/json.hpp>

#include "base/DamagedFile.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "shell/boot/SceneNames.h"

namespace Core {

AgreementConfig AgreementConfig::FromJson(std::string_view text) {
    const auto json = nlohmann::ordered_json::parse(text);
    // The text may hold a backslash followed by n or t as two plain characters; these become a
    // real line break or tab.
    return {json.at("Version"), Replace(Replace(json.at("Agreement").get<std::string>(), "\\n", "\n"), "\\t", "\t")};
}

bool ConfigurationVerify::HasVersion() const {
    return Preferences::Has(_key);
}

int ConfigurationVerify::GetVersion() const {
    return Preferences::GetInt(_key);
}

void ConfigurationVerify::SetVersion(int value) const {
    Preferences::SetInt(_key, value);
}

void ConfigurationVerify::CleanVersion() const {
    Preferences::Delete(_key);
}

void PrivacyPolicyView::OnCreate() {
    _agreeToggle->OnValueChanged.Add(*this, [this](bool on) { _acceptBtn->SetInteractable(on); });
    _acceptBtn->OnClick.Add(*this, [this] {
        SetActiveView(false);
        OnAgreeCallbackRecieved();
    });
}

void PrivacyPolicyView::Show(const AgreementConfig& config) {
    _config = config;
    _text->SetText(GetText());
    _agreeBtnText->SetText(GetAgreeToggleText());
    _acceptBtn->SetInteractable(false);
    _agreeToggle->SetOn(false);
    SetActiveView(true);
}

void PrivacyPolicyView::OnAgreeCallbackRecieved() const {
    if (_agreeCallback)
        _agreeCallback();
}

PrivacyPolicyDirector::PrivacyPolicyDirector() : _view(SceneObject::FindFirst<IPrivacyPolicyView>()) {}

void PrivacyPolicyDirector::LoadAndShow() {
    const std::string text = Resources::LoadText(_agreementPath);
    // Malformed JSON and a missing or mistyped field both end up here, as the library's exceptions
    // share this base class.
    try {
        Initialize(AgreementConfig::FromJson(text));
    } catch (const nlohmann::json::exception& error) {
        throw DamagedFile(_agreementPath + ".json",
                          Format("The agreement {0} cannot be read: {1}", _agreementPath, error.what()));
    }
    CheckVersion();
}

void PrivacyPolicyDirector::CheckVersion() {
    if (_verify.CompareVersion(_agreementConfig.Version)) {
        SendCallback(true);
        return;
    }
    // The old consent goes before the question is put. With 2 stored and 3 loaded, quitting at the
    // prompt leaves no version at all, so HasVersion is false too.
    CleanAgreenmentVersion();
    ShowAgreement();
}

void PrivacyPolicyDirector::ShowAgreement() {
    _view->OnAgree([this] {
        // Stored before the callback, so that a listener which asks for the current consent
        // already finds it.
        _verify.SetVersion(_agreementConfig.Version);
        SendCallback(true);
    });
    _view->Show(_agreementConfig);
}

void PrivacyPolicyDirector::SendCallback(bool isSuccess) {
    if (_callback)
        _callback(isSuccess);
    Scenes::Load(SceneNames::LoadingScene);
}

void PrivacyPolicyController::OnStart() {
    _director->Initialize("Configs/PrivacyPolicy");
    // Subscribed first, because LoadAndShow calls back before it returns when consent is already
    // stored.
    _director->Subscribe([this](bool confirmed) { OnAgreement(confirmed); });
    _director->LoadAndShow();
}

}  // namespace Core
