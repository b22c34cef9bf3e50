#pragma once

#include <map>

#include "shell/screens/ScreenNames.h"
#include "shell/singletons/SingletonBehaviour.h"

namespace Core {

class AdsManager;

/// A rewarded-video service as the game sees it. It answers through the manager's callbacks, at once or later, and
/// always on the main thread.
class IRewardedAdsService {
public:
    enum class ShowResult { Completed, Skipped, Unknown };

    virtual ~IRewardedAdsService() = default;
    virtual void Initialize(const std::string& gameId, AdsManager& listener) = 0;
    virtual void Load(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId) = 0;
};

/// The service of a build that shows no adverts: it is ready at once, and each showing is a local panel that says so,
/// counts down a few seconds and can be skipped.
class PlaceholderAdsService : public IRewardedAdsService {
public:
    void Initialize(const std::string& gameId, AdsManager& listener) override;
    void Load(const std::string& placementId) override;
    void Show(const std::string& placementId) override;

private:
    Ref<AdsManager> _listener;
};

/// The local panel of `PlaceholderAdsService`.
class AdPlaceholder : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.AdPlaceholder;
    static constexpr int CountdownSeconds = 5;

    void Play(std::string placementId, Ref<AdsManager> listener);

    Ref<Label> _countdown;
    Ref<Button> _skipButton;

private:
    Routine CountDown();
    void Finish(IRewardedAdsService::ShowResult result);

    std::string _placementId;
    Ref<AdsManager> _listener;
    bool _finished = true;
};

/// Rewarded adverts for three placements: "energy" refills 15 energy, "shop" runs the caller's grant and "respawn"
/// revives. A placement must be loaded before each showing.
class AdsManager : public SingletonBehaviour<AdsManager> {
public:
    static constexpr std::string_view TypeName = "AdsManager";
    enum class VideoReward { Coin, Energy, Shop, Resurect };

    /// The service that the next manager starts with. Tests put their own here.
    static inline Global<std::shared_ptr<IRewardedAdsService>> Service{
        []() -> std::shared_ptr<IRewardedAdsService> { return std::make_shared<PlaceholderAdsService>(); }};

    bool IsReady(const std::string& adType) const;
    /// Calls back with whether an advert of the placement loaded; at once with false before initialisation.
    void Load(const std::string& placementId, std::function<void(bool)> onLoaded = {});
    void ShowRewardedAd(VideoReward rewardType, const std::string& adType, std::function<void()> afterAction,
                        const std::string& shopId = {});
    /// Runs the action after the advert, whatever its end, or at once when none is ready.
    void ShowAdForRespawn(std::function<void()> afterAction);

    // The service's callbacks.
    void OnInitializationComplete();
    void OnInitializationFailed(const std::string& error);
    void OnAdLoaded(const std::string& placementId);
    void OnAdFailedToLoad(const std::string& placementId, const std::string& error, const std::string& message);
    void OnShowComplete(const std::string& placementId, IRewardedAdsService::ShowResult result);
    /// `notReady` is the service's error that the advert was not loaded.
    void OnShowFailure(const std::string& placementId, bool notReady, const std::string& message);

    std::string GameId = "wrackholt";
    int _energyRewardCount = 15;
    int _coinRewardCount = 5;

protected:
    void OnAwake() override;

private:
    using ResultHandler = std::function<void(IRewardedAdsService::ShowResult)>;

    Routine LoadLater(std::string placementId);
    Routine InitializeLater();
    void Complete(const std::string& placementId, bool loaded);
    void HandleShowResultCoin(IRewardedAdsService::ShowResult result);
    void HandleShowResultEnergy(IRewardedAdsService::ShowResult result);
    void HandleShowResultShop(IRewardedAdsService::ShowResult result);
    static bool CheckResult(IRewardedAdsService::ShowResult result);

    std::shared_ptr<IRewardedAdsService> _service;
    bool _initialized = false;
    std::map<std::string, bool, std::less<>> _loaded;
    /// One list of waiting loads for each placement.
    std::map<std::string, std::vector<std::function<void(bool)>>, std::less<>> _loadCompletionSource;
    ResultHandler _showCallBack;
    std::function<void()> _actionAfterAd;
};

}  // namespace Core
