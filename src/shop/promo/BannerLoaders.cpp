/*
 * Downloads the banner configuration, then the pictures it names into the cache. `BannerLoader`
 * reads the document through the `BannerConfigLoader` it was given, so the configuration has to be
 * loaded before the picture pass starts; with none, the pass has no banners. Downloads run as
 * coroutines on the shared task runner, waiting frame by frame and reporting through callbacks. A
 * failed picture is logged and recorded as false, so it doesn't stop the rest.
 */
#include "shop/promo/BannerLoaders.h"

#include "engine/net/WebRequest.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"
#include "shell/singletons/StaticTaskRunner.h"
#include "shop/promo/BannersCache.h"

namespace Toolkit::CrossPromo {

namespace {

// Applies per request, not per pass: pictures come one after another, so several slow ones add up.
constexpr std::chrono::seconds DownloadTimeout{20};

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

BannerConfigLoader::BannerConfigLoader(std::string configUrl, bool useLocalConfig, std::string localConfig)
    : _serverConfigUrl(std::move(configUrl)),
      _useLocalConfig(useLocalConfig),
      _localConfigPath(std::move(localConfig)) {}

void BannerConfigLoader::Load(std::function<void(bool)> loadCallback) {
    _loadCallback = std::move(loadCallback);
    if (!_useLocalConfig) {
        StartLoading(_serverConfigUrl);
        return;
    }
    // The resource path is written with backslashes.
    const std::optional<std::string> text = Resources::FindText(Replace(_localConfigPath, "\\", "/"));
    // Dropped first, so a missing resource doesn't leave the document of an earlier call.
    _config.reset();
    if (text)
        _config = BannersConfig::FromJson(*text);
    SendCallback(true);
}

void BannerConfigLoader::StartLoading(std::string downloadURL) {
    if (downloadURL.empty()) {
        Log::Info("Banners config not loaded: there is no content server");
        SendCallback(false);
        return;
    }
    StaticTaskRunner::DoRoutine(Download(shared_from_this(), std::move(downloadURL)));
}

void BannerConfigLoader::SendCallback(bool value) const {
    // Called through a copy, because the callback may call `Load` again, which overwrites
    // `_loadCallback`.
    if (const auto callback = _loadCallback)
        callback(value);
}

// Static, with the loader passed by value: the coroutine frame holds that pointer while suspended.
Routine BannerConfigLoader::Download(std::shared_ptr<BannerConfigLoader> self, std::string url) {
    Engine::WebRequest request(url, {.maxBytes = BannerLimits::MaxConfigBytes, .timeout = DownloadTimeout});
    while (!request.IsDone())
        co_await NextFrame{};
    if (request.Failed()) {
        Log::Info("Banners config not loaded{0} {1}", TrueFalse(request.IsNetworkError()),
                  TrueFalse(request.IsHttpError()));
        self->SendCallback(false);
        co_return;
    }
    Log::Info("Banners config loaded!");
    // The callback runs after the `try`, so an exception of its own isn't logged as a bad
    // document. If parsing throws, `_config` keeps its earlier value.
    bool read = false;
    try {
        self->_config = BannersConfig::FromJson(request.Body());
        read = true;
    } catch (const std::exception& error) {
        Log::Info("Can't get banners config: {0}", error.what());
    }
    self->SendCallback(read);
}

BannerLoader::BannerLoader(std::shared_ptr<BannerConfigLoader> configLoader, std::string serverIP)
    : _configLoader(std::move(configLoader)), _serverIP(std::move(serverIP)) {}

void BannerLoader::Load(std::function<void()> completeUpdateCallback) {
    _completeUpdateCallback = std::move(completeUpdateCallback);
    // A second call replaces the callback but starts no second pass.
    if (_started)
        return;
    _started = true;
    StaticTaskRunner::DoRoutine(Update(shared_from_this()));
}

bool BannerLoader::IsBannerLoaded(std::string_view ID) const {
    const auto result = _loadResults.find(ID);
    return result != _loadResults.end() && result->second;
}

bool BannerLoader::IsBannerUnused(std::string_view bannerID) const {
    if (!Config())
        return true;
    const auto& banners = Config()->Banners;
    return std::none_of(banners.begin(), banners.end(),
                        [bannerID](const BannerInfo& banner) { return banner.Banner_ID == bannerID; });
}

void BannerLoader::CleanUnused() const {
    if (!_isLoadComplete)
        return;
    for (const std::string& id : BannersCache::GetCachedFilesNames())
        if (IsBannerUnused(id))
            BannersCache::RemoveImageFromCache(id);
}

Routine BannerLoader::Update(std::shared_ptr<BannerLoader> self) {
    // A copy, because the loader's document could be replaced while this coroutine waits for a
    // download.
    const BannersConfig config = self->Config().value_or(BannersConfig{});
    const bool cachedFirst = ConfigurationVerify::CompareVersion(config.Version, config.Application_ID);
    bool allFetched = true;
    for (const BannerInfo& banner : config.Banners) {
        // An id has one result in a run; a second banner of that id is left out.
        if (self->_loadResults.contains(banner.Banner_ID))
            continue;
        if (!IsValidBannerId(banner.Banner_ID)) {
            Log::Warning("Banner \"{0}\" is left out: its id is not a short name of letters and digits",
                         banner.Banner_ID);
            // Refused rather than failed: it cannot hold up the version.
            self->_loadResults[banner.Banner_ID] = false;
            continue;
        }
        // A matching version lets a cached picture stand. Under a new version the cache isn't
        // consulted, as the picture may have changed under the same id.
        if (cachedFirst && BannersCache::IsImageCached(banner.Banner_ID)) {
            self->_loadResults[banner.Banner_ID] = true;
            continue;
        }
        co_await DownloadBanner(self, banner);
        allFetched = allFetched && self->_loadResults[banner.Banner_ID];
    }
    // Suppose a new version lists A, B and A again. A arrives, B fails and the second A is
    // skipped, so `allFetched` is false and the version isn't saved; the next run fetches both
    // again.
    if (!cachedFirst && allFetched)
        ConfigurationVerify::SaveConfiguration(config.Version, config.Application_ID);
    // Set before the callback, which may call `CleanUnused` and would otherwise find it doing
    // nothing.
    self->_isLoadComplete = true;
    if (const auto callback = self->_completeUpdateCallback)
        callback();
}

Routine BannerLoader::DownloadBanner(std::shared_ptr<BannerLoader> self, BannerInfo banner) {
    const std::string url = WebLoadingConstants::GetLoadFileURL(self->_serverIP, banner.Banner_File);
    Log::Info("Start load banner :{0}", banner.Banner_ID);
    Engine::WebRequest request(url, {.maxBytes = BannerLimits::MaxImageBytes, .timeout = DownloadTimeout});
    while (!request.IsDone())
        co_await NextFrame{};
    // Stays false for a failed request, an undecodable picture and a failed cache write alike. No
    // branch returns early, because `Update` reads the result right after the await.
    bool loaded = false;
    if (request.Failed()) {
        Log::Warning("Banner {0} download failed: {1}", banner.Banner_ID, request.Error());
    } else if (const auto texture = Engine::Texture::Decode(request.Body(), BannerLimits::MaxImageSide)) {
        // An exception that escaped here would end `Update` before its callback.
        try {
            BannersCache::CacheImage(banner.Banner_ID, *texture);
            loaded = true;
        } catch (const std::exception& error) {
            Log::Warning("Banner {0} download failed: {1}", banner.Banner_ID, error.what());
        }
    } else {
        Log::Warning("Banner {0} download failed: no banner texture", banner.Banner_ID);
    }
    self->_loadResults[banner.Banner_ID] = loaded;
}

}  // namespace Toolkit::CrossPromo
