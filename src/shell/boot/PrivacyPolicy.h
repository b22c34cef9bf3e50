#pragma once

#include "shell/Shell.h"

namespace Core {

/// What the player must accept before the game starts. A new version is asked about again.
struct AgreementConfig {
    int Version = 0;
    std::string Agreement;

    static AgreementConfig FromJson(std::string_view text);
};

/// The accepted version, in the preferences.
class ConfigurationVerify {
public:
    constexpr explicit ConfigurationVerify(std::string_view key) : _key(key) {}

    bool HasVersion() const;
    int GetVersion() const;
    void SetVersion(int value) const;
    bool CompareVersion(int compared) const { return HasVersion() && GetVersion() == compared; }
    void CleanVersion() const;

private:
    std::string_view _key;
};

class IPrivacyPolicyView {
public:
    virtual ~IPrivacyPolicyView() = default;

    virtual void Show(const AgreementConfig& config) = 0;
    virtual void OnAgree(std::function<void()> agreeCallback) = 0;
};

/// The agreement with its toggle and button. Its texts are fixed, since no language has been chosen yet.
class PrivacyPolicyView : public Component, public IPrivacyPolicyView {
public:
    void Show(const AgreementConfig& config) override;
    void OnAgree(std::function<void()> agreeCallback) override { _agreeCallback = std::move(agreeCallback); }
    void OnAgreeCallbackRecieved() const;
    void SetActiveView(bool isActive) { _viewObj->SetActive(isActive); }
    const std::string& GetText() const { return _config.Agreement; }
    static std::string GetAgreeToggleText() { return "I agree"; }

    Ref<Label> _text;
    Ref<Toggle> _agreeToggle;
    Ref<Button> _acceptBtn;
    Ref<SceneObject> _viewObj;
    Ref<Label> _agreeBtnText;

private:
    void OnCreate() override;

    std::function<void()> _agreeCallback;
    AgreementConfig _config;
};

/// Asks for consent unless this version has it, and then goes on to the boot scene.
class PrivacyPolicyDirector {
public:
    static constexpr ConfigurationVerify _verify{"PrivacyPolicyVersion"};

    PrivacyPolicyDirector();

    void Initialize(std::string agreementPath) { _agreementPath = std::move(agreementPath); }
    void Initialize(AgreementConfig agreementConfig) { _agreementConfig = std::move(agreementConfig); }
    void Subscribe(std::function<void(bool)> callback) { _callback = std::move(callback); }
    void LoadAndShow();
    static void CleanAgreenmentVersion() { _verify.CleanVersion(); }
    /// Whether the stored consent is for the agreement that this director has loaded.
    bool IsCurrentVersionAgreed() const {
        return _agreementConfig.Version != 0 && _verify.CompareVersion(_agreementConfig.Version);
    }

private:
    void CheckVersion();
    void ShowAgreement();
    void SendCallback(bool isSuccess);

    std::string _agreementPath;
    AgreementConfig _agreementConfig;
    Ref<IPrivacyPolicyView> _view;
    std::function<void(bool)> _callback;
};

/// The first scene's component.
class PrivacyPolicyController : public Component {
public:
    /// Whatever version it was given for.
    static bool IsAgreementConfirmed() { return PrivacyPolicyDirector::_verify.HasVersion(); }
    static void CleanAgreenmentVersion() { PrivacyPolicyDirector::CleanAgreenmentVersion(); }
    /// Consent for this very version, unlike `IsAgreementConfirmed`.
    bool IsCurrentVersionAgreed() const { return _director && _director->IsCurrentVersionAgreed(); }

    /// Raised with true when consent is found or given.
    Signal<bool> OnAgreement;

private:
    void OnCreate() override { _director = std::make_unique<PrivacyPolicyDirector>(); }
    void OnStart() override;

    std::unique_ptr<PrivacyPolicyDirector> _director;
};

}  // namespace Core
