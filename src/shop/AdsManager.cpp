/*
 * Takes rewarded adverts from loading to reward, through whichever service is set. A load waits a
 * second, asks the service, and comes back through OnAdLoaded or OnAdFailedToLoad, which answer
 * the waiting callbacks. A showing stores its handler in `_showCallBack`, and OnShowComplete
 * clears the loaded mark and runs that handler. Initialisation has to finish first, since until
 * then no load is accepted and no placement counts as ready.
 */
#include "shop/AdsManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rules/economy/MoneyModule.h"
#include "rules/owner/SharedLogicOwner.h"
#include "rules/travel/EnergyModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"

namespace Core {

using ShowResult = IRewardedAdsService::ShowResult;

// The placeholder service

void PlaceholderAdsService::Initialize(const std::string& /*gameId*/, AdsManager& listener) {
    _listener = listener;
    listener.OnInitializationComplete();
}

void PlaceholderAdsService::Load(const std::string& placementId) {
    if (_listener)
        _listener->OnAdLoaded(placementId);
}

void PlaceholderAdsService::Show(const std::string& placementId) {
    SimpleUI::Instance()->GetOrCreate<AdPlaceholder>().Play(placementId, _listener);
}

void AdPlaceholder::Play(std::string placementId, Ref<AdsManager> listener) {
    _placementId = std::move(placementId);
    _listener = std::move(listener);
    _finished = false;
    SimpleUI::Instance()->Show<AdPlaceholder>();
    // GetOrCreate may hand back a panel used before; without the clear, one click would play the
    // sound once for each past showing.
    _skipButton->OnClick.Clear();
    _skipButton->OnClick.Add(*this, [this] {
        PlayClickSound();
        Finish(ShowResult::Skipped);
    });
    StartRoutine(CountDown());
}

// Shows 5, 4, 3, 2 and 1, a second apart, and completes a second after the 1. A skip stops it on
// the way.
Routine AdPlaceholder::CountDown() {
    for (int left = CountdownSeconds; left > 0; --left) {
        _countdown->SetText(Format("{0}", left));
        co_await Engine::Seconds{1};
    }
    Finish(ShowResult::Completed);
}

void AdPlaceholder::Finish(ShowResult result) {
    // The skip and the end of the countdown both come here, and the first one wins. The flag
    // starts out true, so nothing is reported before a Play.
    if (std::exchange(_finished, true))
        return;
    StopAllRoutines();
    SimpleUI::Instance()->Hide<AdPlaceholder>();
    if (_listener)
        _listener->OnShowComplete(_placementId, result);
}

// The manager

void AdsManager::OnAwake() {
    // The manager keeps its own pointer, so a later change of `Service` does not reach it.
    _service = *Service;
    _service->Initialize(GameId, *this);
}

// A placement that was never loaded has no entry and counts as not ready.
bool AdsManager::IsReady(const std::string& adType) const {
    const auto loaded = _loaded.find(adType);
    return _initialized && loaded != _loaded.end() && loaded->second;
}

void AdsManager::OnInitializationComplete() {
    _initialized = true;
}

void AdsManager::OnInitializationFailed(const std::string& error) {
    Log::Error("Failed to initialize ad {0}", error);
    StartRoutine(InitializeLater());
}

// A failure reported again starts another wait, so the tries go on, a second after each failure,
// without a limit.
Routine AdsManager::InitializeLater() {
    co_await Engine::Seconds{1};
    _service->Initialize(GameId, *this);
}

void AdsManager::Load(const std::string& placementId, std::function<void(bool)> onLoaded) {
    if (!_initialized) {
        if (onLoaded)
            onLoaded(false);
        return;
    }
    Log::Info("Loading ad {0}", placementId);
    // Overlapping loads of one placement share this list: the first answer calls them all, and a
    // later one finds it empty.
    auto& waiting = _loadCompletionSource[placementId];
    if (onLoaded)
        waiting.push_back(std::move(onLoaded));
    StartRoutine(LoadLater(placementId));
}

// The id is taken by value because the routine lives on after the caller's string may be gone.
Routine AdsManager::LoadLater(std::string placementId) {
    co_await Engine::Seconds{1};
    _service->Load(placementId);
}

void AdsManager::Complete(const std::string& placementId, bool loaded) {
    const auto waiting = _loadCompletionSource.find(placementId);
    if (waiting == _loadCompletionSource.end())
        return;
    // The list is emptied before the calls run, so a callback that loads again queues for the next
    // answer and does not change the vector being walked.
    const std::vector<std::function<void(bool)>> calls = std::exchange(waiting->second, {});
    for (const std::function<void(bool)>& call : calls)
        call(loaded);
}

void AdsManager::OnAdLoaded(const std::string& placementId) {
    Log::Info("Ad {0} loaded", placementId);
    _loaded[placementId] = true;
    Complete(placementId, true);
}

void AdsManager::OnAdFailedToLoad(const std::string& placementId, const std::string& error,
                                  const std::string& message) {
    Log::Info("Fail Loading ad {0} {1} {2}", placementId, error, message);
    Complete(placementId, false);
    // The callers have already heard false, so this retry carries no callback. It repeats after
    // each failure until a load succeeds.
    Load(placementId);
}

// Checks readiness, then the connection, then stores what the result will do, and asks the service
// last, because the service may answer at once. When no advert is ready, it returns without
// running the action.
void AdsManager::ShowRewardedAd(VideoReward rewardType, const std::string& adType, std::function<void()> afterAction,
                                const std::string& shopId) {
    Log::Info("try showing {0}", adType);
    if (!IsReady(adType)) {
        Log::Info("try showing {0} - not ready", adType);
        return;
    }
    const SharedLogicOwner& owner = EngineSharedLogic::Instance()->CoreOwner();
    if (owner.IsServerMode() && owner.GetConnectionState() != Networking::ConnectionState::Connected) {
        // The dialog may outlive the manager, so its callback holds a tested reference. It starts
        // again from the readiness check, as the advert or the connection may have changed
        // meanwhile.
        const Ref<AdsManager> self = this;
        NoInternetDialog::Show([self, rewardType, adType, afterAction, shopId] {
            if (self)
                self->ShowRewardedAd(rewardType, adType, afterAction, shopId);
        });
        return;
    }
    switch (rewardType) {
    case VideoReward::Coin: _showCallBack = [this](ShowResult result) { HandleShowResultCoin(result); }; break;
    case VideoReward::Energy: _showCallBack = [this](ShowResult result) { HandleShowResultEnergy(result); }; break;
    case VideoReward::Shop:
        // Kept apart from the handler, which runs it only after a completed advert.
        _actionAfterAd = std::move(afterAction);
        _showCallBack = [this](ShowResult result) { HandleShowResultShop(result); };
        break;
    case VideoReward::Resurect: break;
    default: throw std::out_of_range("rewardType");
    }
    _service->Show(adType);
}

void AdsManager::ShowAdForRespawn(std::function<void()> afterAction) {
    if (!IsReady("respawn")) {
        if (afterAction)
            afterAction();
        return;
    }
    // An unknown result reaches neither analytics call but still runs the action.
    _showCallBack = [afterAction](ShowResult result) {
        if (result == ShowResult::Skipped)
            AnalManager::AdDeathSkipped(PlayerLevel(), SceneNames::CurrentScene());
        else if (result == ShowResult::Completed)
            AnalManager::AdDeathFinished(PlayerLevel(), SceneNames::CurrentScene());
        if (afterAction)
            afterAction();
    };
    _service->Show("respawn");
}

void AdsManager::OnShowComplete(const std::string& placementId, ShowResult result) {
    // A showing uses up its load, so the placement is not ready until the next OnAdLoaded.
    _loaded[placementId] = false;
    Log::Info("Show ad result {0}", static_cast<int>(result));
    // Runs a copy, because a handler may start another showing, which would replace
    // `_showCallBack` during the call.
    if (const ResultHandler handler = _showCallBack)
        handler(result);
}

void AdsManager::OnShowFailure(const std::string& placementId, bool notReady, const std::string& message) {
    Log::Info("Fail Showing ad {0} {1} {2}", placementId, notReady ? "NOT_READY" : "INTERNAL_ERROR", message);
    // A failed showing leaves nothing loaded, or the respawn advert could fail for ever.
    _loaded[placementId] = false;
    // After an internal error the placement stays unloaded until someone calls Load again.
    if (notReady)
        Load(placementId);
}

// Only a completed showing earns the reward. A skip is refused silently, and an unknown result is
// logged as well.
bool AdsManager::CheckResult(ShowResult result) {
    switch (result) {
    case ShowResult::Completed: return true;
    case ShowResult::Skipped: return false;
    case ShowResult::Unknown: Log::Error("Show rewarded video failed"); return false;
    default: throw std::out_of_range("result");
    }
}

void AdsManager::HandleShowResultCoin(ShowResult result) {
    if (CheckResult(result))
        GetModule<MoneyModule>().AddMoney(static_cast<uint32_t>(_coinRewardCount));
}

void AdsManager::HandleShowResultEnergy(ShowResult result) {
    if (!CheckResult(result))
        return;
    auto& energy = GetModule<EnergyModule>();
    energy.AddEnergyReward(_energyRewardCount);
    AnalManager::AdShowForEnergy(PlayerLevel());
    AnalManager::OnFastTravelForAds(_energyRewardCount, energy.GetCurrentEnergy());
}

void AdsManager::HandleShowResultShop(ShowResult result) {
    if (!CheckResult(result))
        return;
    // Copied for the same reason as the show handler: the action may begin another shop showing.
    if (const std::function<void()> action = _actionAfterAd)
        action();
}

}  // namespace Core
