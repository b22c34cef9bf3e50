#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "shop/promo/BannersConfig.h"

namespace Toolkit::CrossPromo {

/// Fetches the configuration document. Its download runs on the task runner that outlives scenes and holds the loader
/// while it runs, so keep it by `shared_ptr` and let its callback capture nothing that can die first.
class BannerConfigLoader : public std::enable_shared_from_this<BannerConfigLoader> {
public:
    BannerConfigLoader(std::string configUrl, bool useLocalConfig, std::string localConfig);

    /// Answers with true once a document has been read. With the local configuration that happens inside the call;
    /// an empty address answers false at once, without a request.
    void Load(std::function<void(bool)> loadCallback);
    void StartLoading(std::string downloadURL);
    void SendCallback(bool value) const;

    /// The document read last.
    const std::optional<BannersConfig>& Config() const { return _config; }

private:
    static Routine Download(std::shared_ptr<BannerConfigLoader> self, std::string url);

    std::string _serverConfigUrl;
    bool _useLocalConfig;
    std::string _localConfigPath;
    std::optional<BannersConfig> _config;
    std::function<void(bool)> _loadCallback;
};

/// Brings the cached pictures up to the configuration, one download at a time: all of them when its version is new,
/// otherwise only those that are not cached. The version is stored only once every picture has come, so a failed
/// download is tried again in the next run.
class BannerLoader : public std::enable_shared_from_this<BannerLoader> {
public:
    BannerLoader(std::shared_ptr<BannerConfigLoader> configLoader, std::string serverIP);

    /// Runs the pass once; the callback comes at its end, however the downloads went.
    void Load(std::function<void()> completeUpdateCallback);
    /// Whether its picture can be used in this run.
    bool IsBannerLoaded(std::string_view ID) const;
    /// No banner of the configuration, active or not, has the id.
    bool IsBannerUnused(std::string_view bannerID) const;
    /// Once the pass is over, deletes the cached pictures of banners that left the configuration.
    void CleanUnused() const;

    const std::optional<BannersConfig>& Config() const { return _configLoader->Config(); }
    bool IsLoadComplete() const { return _isLoadComplete; }

private:
    static Routine Update(std::shared_ptr<BannerLoader> self);
    static Routine DownloadBanner(std::shared_ptr<BannerLoader> self, BannerInfo banner);

    std::shared_ptr<BannerConfigLoader> _configLoader;
    std::string _serverIP;
    std::map<std::string, bool, std::less<>> _loadResults;
    std::function<void()> _completeUpdateCallback;
    bool _started = false;
    bool _isLoadComplete = false;
};

}  // namespace Toolkit::CrossPromo
