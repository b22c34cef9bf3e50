#pragma once

#include "shop/promo/PromoDirector.h"

namespace Core {
class PrivacyPolicyController;
}

namespace Toolkit::CrossPromo {

/// The start banner of the consent scene. It loads the configuration and the pictures at once, and shows a banner
/// once the player has agreed to the privacy terms. It leaves for the boot scene on a failure or when the banner is
/// closed, but only when consent for the current agreement is stored, so that no failure can skip the agreement.
class BannerController : public Component {
public:
    static constexpr bool TEST_MODE = false;
    static constexpr std::string_view LOCAL_CONFIG_PATH = "Configs\\CrossPromo\\TestBannerConfig";

    /// For other code; nothing in the game listens.
    static inline Global<Signal<bool>> OnBannerShow;
    static inline Global<Signal<bool>> OnBannerLoad;
    static inline Global<Signal<>> OnBannerClosed;

    /// None before the component has started.
    PromoDirector* Director() const { return _promoDirector.get(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Init();
    void OnLoad(bool isSuccess);
    void OnShow(bool isSuccess);
    void OnClose();
    void LeaveScene();
    Routine ShowWhenLoaded();
    Routine SetUpRuntime();

    std::shared_ptr<PromoDirector> _promoDirector;
    Ref<PrivacyPolicyController> _privacyPolicyController;
    bool _sceneRequested = false;
};

/// The in-game banner, which survives scene loads and shows the picture of the start banner last shown, at most about
/// one time in three after the first. Pressing it opens the banner's link.
class BannerControllerRuntime : public Component {
public:
    static constexpr std::string_view ShowCountKey = "ShowCount";
    static constexpr float ShowChance = 0.3333f;

    /// The live in-game banner; none until one has been set up with a picture.
    static inline Global<Ref<BannerControllerRuntime>> Instance;

    void Init(SpritePtr sprite, std::string URL);
    /// The death pop-up asks for it.
    void Show();
    /// The banner was pressed.
    void ShowAdd();
    void Hide();

    const std::string& Path() const { return _path; }

    Ref<Image> _mainImage;
    Ref<Button> _mainButton;
    Ref<Button> _closeButton;
    Ref<SceneObject> _rootGO;
    std::string _path = "null";
    int showCount = 0;

private:
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace Toolkit::CrossPromo
