/*
 * Energy is computed on demand: the state holds an amount and a start time, and RefreshEnergy
 * turns the time since then into points. SpendEnergy and the two time queries refresh first, so
 * they work from an up-to-date amount. The advert rewards add through BuyEnergy and keep their own
 * window start and count.
 */
#include "rules/travel/EnergyModule.h"

#include <algorithm>

#include "base/Log.h"
#include "core/SharedTime.h"
#include "rules/statistics/StatisticModule.h"

namespace ConcreteSharedLogic {

namespace {

/// Spending from this much or more starts the regeneration clock.
constexpr int FullEnergy = 100;

}  // namespace

// With a 300,000 ms period, 600,000 ms after the start gives 599,999 / 300,000 = 1 point; one
// millisecond later gives 2.
int EnergyModule::RefreshEnergy() {
    const int stored = State.CurrentEnergy.Value();
    if (stored >= State.MaxEnergy)
        return State.MaxEnergy;

    // A period counts only once its end lies strictly in the past.
    const int64_t start = State.StartEnergyRefreshTime;
    const int64_t periods =
        std::min<int64_t>((SharedTime::GetTimestamp() - start - 1) / State.TimeToGetEnergy, State.MaxEnergy);
    if (periods <= 0)
        return stored;
    SetCurrentEnergy(static_cast<int>(std::min<int64_t>(stored + periods, State.MaxEnergy)));
    // Advancing by whole periods keeps the part already waited towards the next point. It must
    // follow SetCurrentEnergy, which may have set the start to now.
    State.StartEnergyRefreshTime = start + periods * State.TimeToGetEnergy;
    return State.CurrentEnergy.Value();
}

void EnergyModule::SetCurrentEnergy(int energy) {
    // Tests the amount before the change, so it has to precede SetValue.
    if (State.CurrentEnergy.Value() >= FullEnergy)
        State.StartEnergyRefreshTime = SharedTime::GetTimestamp();
    State.CurrentEnergy.SetValue(energy);
}

bool EnergyModule::SpendEnergy(int energy) {
    if (energy == 0)
        return true;
    const int current = RefreshEnergy();
    // RefreshEnergy caps its answer without storing it, so a surplus above the maximum is dropped
    // here.
    State.CurrentEnergy.SetValue(current);
    if (current < energy)
        return false;
    SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::SpendEnergy, "energy", energy);
    SetCurrentEnergy(State.CurrentEnergy.Value() - energy);
    return true;
}

void EnergyModule::BuyEnergy(int energy) {
    const int64_t total = std::max<int64_t>(0, int64_t{State.CurrentEnergy.Value()} + energy);
    State.CurrentEnergy.SetValue(static_cast<int>(std::min<int64_t>(total, State.MaxEnergy)));
    if (total < State.MaxEnergy)
        State.StartEnergyRefreshTime = SharedTime::GetTimestamp();
}

float EnergyModule::GetTimeToRefreshAllEnergy() {
    const int64_t missing = State.MaxEnergy - RefreshEnergy();
    // With 3 points missing, 300 s a point and 60 s waited: 900 - 60 = 840. RefreshEnergy has to
    // run first, because it moves the start.
    const int64_t seconds =
        State.TimeToGetEnergy * missing / 1000 - (SharedTime::GetTimestamp() - State.StartEnergyRefreshTime) / 1000;
    return static_cast<float>(seconds);
}

int EnergyModule::GetTimeTillNextEnergy() {
    if (RefreshEnergy() == State.MaxEnergy)
        return 0;
    // Continuing that example, 840 % 300 = 240 s.
    return static_cast<int>(static_cast<int64_t>(GetTimeToRefreshAllEnergy()) % (State.TimeToGetEnergy / 1000));
}

bool EnergyModule::CanGetBuyEnergyReward() {
    const bool isNewWindow = IsTimeToResetEnergyRewardCount();
    Log::Info("CanGetBuyEnergyReward. EnergyRewardCount {0}. IsTimeToResetEnergyRewardCount {1}",
              State.EnergyRewardCount, isNewWindow);
    // Asking has a side effect: an expired window's count is cleared here.
    if (isNewWindow)
        ResetEnergyRewardCount();
    return State.EnergyRewardCount < MAX_ENERGY_REWARD_COUNT;
}

bool EnergyModule::IsTimeToResetEnergyRewardCount() const {
    return State.EnergyRewardTimerStart + ENERGY_REWARD_TIMER_MILLISECONDS < SharedTime::GetTimestamp();
}

void EnergyModule::AddEnergyReward(int energy) {
    BuyEnergy(energy);
    // The first reward opens the window, so the count is tested before it grows.
    if (State.EnergyRewardCount == 0)
        State.EnergyRewardTimerStart = SharedTime::GetTimestamp();
    ++State.EnergyRewardCount;
}

}  // namespace ConcreteSharedLogic
