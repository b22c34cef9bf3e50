#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "shop/promo/BannerLoaders.h"

namespace Toolkit::CrossPromo::Statistic {
class PromoStatistic;
}

namespace Toolkit::CrossPromo::UI {

/// The start banner: a picture that opens its link when pressed, and a close button. The layout wires the presses to
/// `Click` and `Close`.
class BannerView : public Component {
public:
    using Callback = std::function<void(const BannerInfo&)>;

    /// Shows the picture and keeps the banner, so that `OnClick` and `OnClose` can follow.
    BannerView& Show(SpritePtr sprite, const BannerInfo& info);
    void SetView(SpritePtr sprite, const BannerInfo& info);
    void SetActiveView(bool isActive);
    SpritePtr GetSprite() const;
    BannerView& OnClick(Callback callback);
    BannerView& OnClose(Callback callback);

    void Click() const { OnClickRecieved(); }
    void OnClickRecieved() const;
    void Close();
    void OnCloseRecieved() const;

    /// None before the first show.
    const std::optional<BannerInfo>& Banner() const { return _banner; }

    Ref<Image> _bannerImage;
    Ref<SceneObject> _bannerRoot;
    Ref<Button> _clickButton;
    Ref<Button> _closeButton;

private:
    void OnCreate() override;

    std::optional<BannerInfo> _banner;
    Callback _clickCallback;
    Callback _closeCallback;
};

}  // namespace Toolkit::CrossPromo::UI

namespace Toolkit::CrossPromo {

/// Chooses a banner by weight and puts it on the view.
class BannerDisplay {
public:
    BannerDisplay(Ref<UI::BannerView> view, std::shared_ptr<BannerConfigLoader> configLoader,
                  std::shared_ptr<BannerLoader> bannerLoader);

    /// None when no banner can be shown.
    std::optional<BannerInfo> GetRandomBanner() const;
    /// Weights are not scaled to their total: the heaviest also takes what is left of 0 to 100, and banners beyond
    /// 100 are never reached. `draw` lies in [0, 100].
    static std::optional<BannerInfo> ChooseByWeight(std::vector<BannerInfo> candidates, float draw);

    bool CanShowBanner(const BannerInfo& bannerData) const;
    static bool IsBannerActive(const BannerInfo& banner) { return banner.Active && banner.Percent > 0; }
    bool IsBannerLoaded(const BannerInfo& banner) const;
    static bool IsBannerCached(const BannerInfo& banner);
    static bool IsBannerInfoInvalid(const std::optional<BannerInfo>& banner);

    /// False for no banner, a picture that cannot be read, or a view that is gone.
    bool Show(const std::optional<BannerInfo>& banner, UI::BannerView::Callback clickCallback,
              UI::BannerView::Callback closeCallback) const;
    void Show(SpritePtr sprite, const BannerInfo& banner, UI::BannerView::Callback clickCallback,
              UI::BannerView::Callback closeCallback) const;

    std::vector<BannerInfo> Banners() const;
    const Ref<UI::BannerView>& View() const { return _view; }

private:
    Ref<UI::BannerView> _view;
    std::shared_ptr<BannerConfigLoader> _configLoader;
    std::shared_ptr<BannerLoader> _bannerLoader;
};

/// Loads the configuration and the pictures, shows a banner and reports it. It is held by `shared_ptr`, since the
/// downloads that it starts may end after its owner: they then find it gone and do nothing.
class PromoDirector : public std::enable_shared_from_this<PromoDirector> {
public:
    PromoDirector(bool useLocalConfig, std::string configURL, std::string localConfigPath,
                  const std::string& statServerIP, int statServerPort, std::string bannersServer);
    ~PromoDirector();

    /// The configuration, then the pictures, then a banner.
    void LoadAndShow() { Load(true); }
    /// The configuration and the pictures.
    void LoadPromo() { Load(false); }
    /// Answers whether a banner was put on screen.
    bool ShowBanner();
    /// The link of the banner on the view, or "null".
    std::string GetURL() const;

    void LoadConfig(std::function<void(bool)> callback);
    void LoadBanners(std::function<void()> callback);
    void SubscribeOnLoad(std::function<void(bool)> callback) { _loadConfigCallback = std::move(callback); }
    void SubscribeOnShow(std::function<void(bool)> callback) { _showCallback = std::move(callback); }
    void SubscribeOnClose(std::function<void()> callback) { _closeCallback = std::move(callback); }
    void SendLoadCallback(bool value) const;
    void SendShowCallback(bool value) const;
    void SendCloseCallback() const;

    /// Lets the statistics channel report its connection.
    void Update();

    const BannerDisplay& Display() const { return *_display; }
    const BannerLoader& Loader() const { return *_bannerLoader; }

    bool BannersLoaded = false;
    std::function<void(bool)> _loadConfigCallback;
    std::function<void(bool)> _showCallback;
    std::function<void()> _closeCallback;

private:
    void Load(bool showAfterLoad);
    void OnClick(const BannerInfo& banner);
    void Report(const BannerInfo& banner, int command);

    std::shared_ptr<BannerConfigLoader> _configLoader;
    std::shared_ptr<BannerLoader> _bannerLoader;
    std::unique_ptr<Statistic::PromoStatistic> _statistics;
    std::unique_ptr<BannerDisplay> _display;
};

}  // namespace Toolkit::CrossPromo
