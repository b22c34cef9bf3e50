/*
 * Drives the start banner and hands its picture and link to the in-game one. `BannerController`
 * owns a `PromoDirector`, updates it each frame and gets load, show and close back as callbacks.
 * After a load or a show it looks up `BannerControllerRuntime` and gives it the current picture
 * and URL; a failure or a close asks to leave the scene. The runtime banner keeps itself across
 * scenes and stays hidden until `Show`.
 */
#include "shop/promo/BannerController.h"

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/boot/PrivacyPolicy.h"
#include "shell/boot/SceneNames.h"
#include "shop/promo/BannersCache.h"

namespace Toolkit::CrossPromo {

void BannerController::OnCreate() {
    _privacyPolicyController = SceneObject::FindFirst<PrivacyPolicyController>();
}

void BannerController::OnStart() {
    Init();
    if (PrivacyPolicyController::IsAgreementConfirmed()) {
        _promoDirector->LoadAndShow();
        return;
    }
    _promoDirector->LoadPromo();
    if (!_privacyPolicyController)
        return;
    // The handler needs its own id to unsubscribe, but that id exists only once `Add` returns; the
    // shared holder is filled then and read when the event fires.
    auto listener = std::make_shared<ListenerId>();
    *listener = _privacyPolicyController->OnAgreement.Add(*this, [this, listener](bool) {
        if (_privacyPolicyController)
            _privacyPolicyController->OnAgreement.Remove(*listener);
        StartRoutine(ShowWhenLoaded());
    });
}

void BannerController::OnUpdate() {
    if (_promoDirector)
        _promoDirector->Update();
}

void BannerController::Init() {
    _promoDirector = std::make_shared<PromoDirector>(TEST_MODE, BannerConfig::ConfigUrl(),
                                                     std::string(LOCAL_CONFIG_PATH), BannerConfig::StatsServerId(),
                                                     BannerConfig::StatsServerPort(), BannerConfig::ServerCDN() + "/");
    // The downloads may end after this scene: a handler that finds the controller gone does nothing.
    const Ref<BannerController> self(this);
    _promoDirector->_loadConfigCallback = [self](bool isSuccess) {
        if (self)
            self->OnLoad(isSuccess);
    };
    _promoDirector->_closeCallback = [self] {
        if (self)
            self->OnClose();
    };
    _promoDirector->_showCallback = [self](bool isSuccess) {
        if (self)
            self->OnShow(isSuccess);
    };
}

void BannerController::OnLoad(bool isSuccess) {
    // `OnShow` starts this too, so the in-game banner can be set up twice; the later call replaces
    // the earlier picture and link.
    StartRoutine(SetUpRuntime());
    (*OnBannerLoad)(isSuccess);
    if (!isSuccess)
        LeaveScene();
}

void BannerController::OnShow(bool isSuccess) {
    StartRoutine(SetUpRuntime());
    (*OnBannerShow)(isSuccess);
    if (!isSuccess)
        LeaveScene();
}

void BannerController::OnClose() {
    (*OnBannerClosed)();
    LeaveScene();
}

void BannerController::LeaveScene() {
    // A failed load, a failed show and a close can all end up here; the flag lets just the first
    // permitted request load the scene.
    if (_sceneRequested || !_privacyPolicyController || !_privacyPolicyController->IsCurrentVersionAgreed())
        return;
    _sceneRequested = true;
    Scenes::Load(SceneNames::LoadingScene);
}

Routine BannerController::ShowWhenLoaded() {
    while (!_promoDirector->BannersLoaded)
        co_await NextFrame{};
    _promoDirector->ShowBanner();
}

Routine BannerController::SetUpRuntime() {
    co_await NextFrame{};
    co_await NextFrame{};
    BannerControllerRuntime* runtime = SceneObject::FindFirst<BannerControllerRuntime>();
    if (!runtime)
        co_return;
    // Inactive views count too. Without a view a null picture is passed, which `Init` accepts.
    const auto* view = Object().GetInChildren<UI::BannerView>(Search::IncludeInactive);
    runtime->Init(view ? view->GetSprite() : nullptr, _promoDirector->GetURL());
}

void BannerControllerRuntime::OnCreate() {
    _mainButton->OnClick.Add(*this, [this] { ShowAdd(); });
    if (_closeButton)
        _closeButton->OnClickFixed.Add(*this, [this] {
            PlayClickSound();
            Hide();
        });
}

void BannerControllerRuntime::OnDisable() {
    // Another banner may have taken the slot since, and this one must not clear it.
    if (*Instance && Instance->Id() == Id())
        Instance = nullptr;
}

void BannerControllerRuntime::Init(SpritePtr sprite, std::string URL) {
    showCount = Preferences::GetInt(ShowCountKey);
    // Without a picture this banner doesn't claim the slot, and `ShowAdd` does nothing while the
    // slot is empty.
    if (sprite)
        Instance = this;
    Object().KeepAcrossScenes();
    Hide();
    // The text "null" stands for no link; `Show` and `ShowAdd` both compare with it.
    _path = URL.empty() ? "null" : std::move(URL);
    _mainImage->SetSprite(std::move(sprite));
    // The press stays wired in `OnCreate`; the listeners that code may have added go.
    _mainButton->OnClick.Clear();
    _mainButton->OnClick.Add(*this, [this] { ShowAdd(); });
}

void BannerControllerRuntime::Show() {
    // A count of 0 skips the draw, so the first showing isn't left to chance. Later a draw of 0.20
    // passes and one of 0.50 returns. The count is kept in the preferences, so it carries over
    // between runs.
    if (showCount > 0 && Random::Value() > ShowChance)
        return;
    ++showCount;
    Preferences::SetInt(ShowCountKey, showCount);
    if (_path != "null" && _mainImage->GetSprite())
        _rootGO->SetActive(true);
}

void BannerControllerRuntime::ShowAdd() {
    if (!*Instance)
        return;
    if (_path != "null") {
        if (IsWebLink(_path))
            Application::OpenUrl(_path);
        else
            Log::Warning("The banner's link {0} is not a web address", _path);
    }
    Hide();
}

void BannerControllerRuntime::Hide() {
    _rootGO->SetActive(false);
}

}  // namespace Toolkit::CrossPromo
