/*
 * Runs a promotion from download to report: the configuration is loaded, then the pictures, then a
 * banner is drawn by weight, put on the view and counted. The director owns the loaders, the
 * display and the statistics channel, and the display shares the loaders with it. Presses travel
 * back from the view through callbacks that hold the director weakly, so a late press or download
 * finds it gone and does nothing. Subscribers hear of the load, the show and the close, including
 * failed loads and shows.
 */
#include "shop/promo/PromoDirector.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/promo/BannersCache.h"
#include "shop/promo/PromoStatistic.h"

namespace Toolkit::CrossPromo::UI {

// Either button may be missing from the layout; its press is then simply not wired.
void BannerView::OnCreate() {
    if (_clickButton)
        _clickButton->OnClick.Add(*this, [this] { Click(); });
    if (_closeButton)
        _closeButton->OnClick.Add(*this, [this] {
            PlayClickSound();
            Close();
        });
}

// Returns the view itself so that `BannerDisplay::Show` can chain the two callbacks onto the same
// call.
BannerView& BannerView::Show(SpritePtr sprite, const BannerInfo& info) {
    SetActiveView(true);
    SetView(std::move(sprite), info);
    return *this;
}

// The banner is kept by copy, since presses come long after the caller's record may be gone. Until
// it is set, click and close callbacks are not called.
void BannerView::SetView(SpritePtr sprite, const BannerInfo& info) {
    _bannerImage->SetSprite(std::move(sprite));
    _banner = info;
}

void BannerView::SetActiveView(bool isActive) {
    _bannerRoot->SetActive(isActive);
}

SpritePtr BannerView::GetSprite() const {
    return _bannerImage ? _bannerImage->GetSprite() : nullptr;
}

BannerView& BannerView::OnClick(Callback callback) {
    _clickCallback = std::move(callback);
    return *this;
}

BannerView& BannerView::OnClose(Callback callback) {
    _closeCallback = std::move(callback);
    return *this;
}

void BannerView::OnClickRecieved() const {
    // The callback is copied before the call, so it may install a new one on this view without
    // destroying the function that is still running.
    if (const Callback callback = _clickCallback; callback && _banner)
        callback(*_banner);
}

// Hides first and notifies afterwards, so a close callback that shows another banner does not have
// it hidden again.
void BannerView::Close() {
    SetActiveView(false);
    OnCloseRecieved();
}

void BannerView::OnCloseRecieved() const {
    if (const Callback callback = _closeCallback; callback && _banner)
        callback(*_banner);
}

}  // namespace Toolkit::CrossPromo::UI

namespace Toolkit::CrossPromo {

BannerDisplay::BannerDisplay(Ref<UI::BannerView> view, std::shared_ptr<BannerConfigLoader> configLoader,
                             std::shared_ptr<BannerLoader> bannerLoader)
    : _view(std::move(view)), _configLoader(std::move(configLoader)), _bannerLoader(std::move(bannerLoader)) {}

// Returns a copy, empty as long as the loader holds no configuration.
std::vector<BannerInfo> BannerDisplay::Banners() const {
    return _configLoader->Config() ? _configLoader->Config()->Banners : std::vector<BannerInfo>{};
}

// Filters first and draws afterwards, so a banner that cannot be shown takes no share of the draw.
std::optional<BannerInfo> BannerDisplay::GetRandomBanner() const {
    std::vector<BannerInfo> candidates;
    for (const BannerInfo& banner : Banners())
        if (CanShowBanner(banner))
            candidates.push_back(banner);
    if (candidates.empty())
        return std::nullopt;
    // Both ends may be drawn.
    const float draw = static_cast<float>(Random::Generator().Next() % 10001) / 100;
    // The remainder runs from 0 to 10000, so the draw runs from 0.00 to 100.00 in steps of 0.01.
    return ChooseByWeight(std::move(candidates), draw);
}

std::optional<BannerInfo> BannerDisplay::ChooseByWeight(std::vector<BannerInfo> candidates, float draw) {
    if (candidates.empty())
        return std::nullopt;
    // Ascending order puts the heaviest last, where the fallback finds it. The stable sort keeps
    // equal weights in document order, so the same draw picks the same banner.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const BannerInfo& a, const BannerInfo& b) { return a.Percent < b.Percent; });
    float sum = 0;
    for (const BannerInfo& banner : candidates) {
        sum += static_cast<float>(banner.Percent);
        // Weights 50 and 20 are sorted to 20 and 50, with running sums 20 and 70. A draw of 15
        // picks the first; a draw of 20 picks the second, because the sum must exceed the draw. A
        // draw of 85 passes both sums and falls through to the last.
        if (sum > draw)
            return banner;
    }
    return candidates.back();
}

// The order goes from cheap to costly: the disk is asked only about banners that are active and
// loaded.
bool BannerDisplay::CanShowBanner(const BannerInfo& bannerData) const {
    return IsBannerActive(bannerData) && IsBannerLoaded(bannerData) && IsBannerCached(bannerData);
}

bool BannerDisplay::IsBannerLoaded(const BannerInfo& banner) const {
    return _bannerLoader->IsBannerLoaded(banner.Banner_ID);
}

bool BannerDisplay::IsBannerCached(const BannerInfo& banner) {
    return BannersCache::IsImageCached(banner.Banner_ID);
}

bool BannerDisplay::IsBannerInfoInvalid(const std::optional<BannerInfo>& banner) {
    return !banner || banner->Banner_ID.empty();
}

bool BannerDisplay::Show(const std::optional<BannerInfo>& banner, UI::BannerView::Callback clickCallback,
                         UI::BannerView::Callback closeCallback) const {
    if (IsBannerInfoInvalid(banner) || !_view)
        return false;
    const TextureData size = CachedTexturesData::GetTextureData(banner->Banner_ID);
    // The picture is read before the view is touched, so a failure leaves whatever is on screen as
    // it was.
    SpritePtr sprite = BannersCache::GetSprite(banner->Banner_ID, size);
    if (!sprite)
        return false;
    Show(std::move(sprite), *banner, std::move(clickCallback), std::move(closeCallback));
    return true;
}

// Needs a live view, which the other overload has checked. Both callbacks are replaced on each
// show, so those of an earlier banner cannot fire for this one.
void BannerDisplay::Show(SpritePtr sprite, const BannerInfo& banner, UI::BannerView::Callback clickCallback,
                         UI::BannerView::Callback closeCallback) const {
    _view->Show(std::move(sprite), banner).OnClick(std::move(clickCallback)).OnClose(std::move(closeCallback));
}

// Members are initialised in the order of their declaration, and `_configLoader` must come first
// because the banner loader and the display share it. The view is looked up once, here; without
// one, `Show` answers false.
PromoDirector::PromoDirector(bool useLocalConfig, std::string configURL, std::string localConfigPath,
                             const std::string& statServerIP, int statServerPort, std::string bannersServer)
    : _configLoader(
          std::make_shared<BannerConfigLoader>(std::move(configURL), useLocalConfig, std::move(localConfigPath))),
      _bannerLoader(std::make_shared<BannerLoader>(_configLoader, std::move(bannersServer))),
      _statistics(std::make_unique<Statistic::PromoStatistic>(statServerIP, statServerPort)),
      _display(std::make_unique<BannerDisplay>(Ref<UI::BannerView>(SceneObject::FindFirst<UI::BannerView>()),
                                               _configLoader, _bannerLoader)) {}

// Defined here, where `PromoStatistic` is a complete type; the header only declares it, and
// `unique_ptr` needs the full type to delete it.
PromoDirector::~PromoDirector() = default;

// Both steps capture a weak pointer, so a pending download does not keep the director alive. The
// director must already be held by a `shared_ptr` when this runs; otherwise the weak pointer is
// empty and the results are dropped.
void PromoDirector::Load(bool showAfterLoad) {
    LoadConfig([weak = weak_from_this(), showAfterLoad](bool isSuccess) {
        const auto self = weak.lock();
        if (!self)
            return;
        // Subscribers learn the result of the configuration alone, before any picture is
        // requested. After a failure nothing further happens, and the show callback is not called.
        self->SendLoadCallback(isSuccess);
        if (!isSuccess)
            return;
        self->LoadBanners([weak, showAfterLoad] {
            const auto self = weak.lock();
            if (!self)
                return;
            // Set before the banner is shown, so the show callback already sees it as true.
            self->BannersLoaded = true;
            if (showAfterLoad)
                self->ShowBanner();
        });
    });
}

void PromoDirector::LoadConfig(std::function<void(bool)> callback) {
    _configLoader->Load(std::move(callback));
}

void PromoDirector::LoadBanners(std::function<void()> callback) {
    _bannerLoader->Load(std::move(callback));
}

bool PromoDirector::ShowBanner() {
    const std::optional<BannerInfo> banner = _display->GetRandomBanner();
    const auto weak = weak_from_this();
    const bool shown = _display->Show(
        banner,
        [weak](const BannerInfo& clicked) {
            if (const auto self = weak.lock())
                self->OnClick(clicked);
        },
        [weak](const BannerInfo&) {
            if (const auto self = weak.lock())
                self->SendCloseCallback();
        });
    // Sent for a failed show as well, with false, so a subscriber waiting for the banner can go
    // on.
    SendShowCallback(shown);
    // Reading `*banner` is valid here because `Show` answers false when no banner was drawn.
    if (shown)
        Report(*banner, 1);
    _bannerLoader->CleanUnused();
    return shown;
}

void PromoDirector::OnClick(const BannerInfo& banner) {
    if (IsWebLink(banner.Banner_Link))
        Application::OpenUrl(banner.Banner_Link);
    else
        Log::Warning("Banner {0} has a link that is not a web address", banner.Banner_ID);
    // The press is counted even when the link was refused and nothing opened.
    Report(banner, 2);
}

void PromoDirector::Report(const BannerInfo& banner, int command) {
    // Without a configuration, the report carries version 0 and application id 0.
    const BannersConfig config = _configLoader->Config().value_or(BannersConfig{});
    _statistics->Send(config.Version, config.Application_ID, banner.Banner_ID,
                      static_cast<Statistic::PromoCommand>(command));
}

// The view keeps its banner after closing, so this still gives the link of the last one shown.
// Before the first show, or without a view, the answer is the text "null", not an empty string.
std::string PromoDirector::GetURL() const {
    const Ref<UI::BannerView>& view = _display->View();
    return view && view->Banner() ? view->Banner()->Banner_Link : "null";
}

void PromoDirector::SendLoadCallback(bool value) const {
    // Copied for the call, so a subscriber may replace its own subscription from inside it.
    if (const auto callback = _loadConfigCallback)
        callback(value);
}

void PromoDirector::SendShowCallback(bool value) const {
    if (const auto callback = _showCallback)
        callback(value);
}

void PromoDirector::SendCloseCallback() const {
    if (const auto callback = _closeCallback)
        callback();
}

// Meant to be called repeatedly: the connection settles in the background, and a call after the
// outcome was logged returns at once.
void PromoDirector::Update() {
    _statistics->Connect();
}

}  // namespace Toolkit::CrossPromo
