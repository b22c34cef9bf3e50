#pragma once

#include "core/ModuleBase.h"
#include "rules/travel/TravelStates.h"

namespace ConcreteSharedLogic {

/// The energy that pays for fast trips. It comes back one point a period, worked out whenever somebody asks.
class EnergyModule : public ModuleBase<Energy> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.EnergyModule";
    static constexpr int MAX_ENERGY_REWARD_COUNT = 5;
    static constexpr int64_t ENERGY_REWARD_TIMER_MILLISECONDS = 86'400'000;

    using ModuleBase::ModuleBase;

    int GetCurrentEnergy() { return RefreshEnergy(); }
    int GetMaxEnergy() const { return State.MaxEnergy; }
    /// Credits the periods that have passed and answers the energy.
    int RefreshEnergy();
    bool SpendEnergy(int energy);
    void BuyEnergy(int energy);
    void SetCurrentEnergy(int energy);

    /// Whole seconds; 0 or less when the energy is full.
    float GetTimeToRefreshAllEnergy();
    /// Whole seconds; 0 when the energy is full.
    int GetTimeTillNextEnergy();

    /// Adverts give energy only so many times within a day of the first.
    bool CanGetBuyEnergyReward();
    bool IsTimeToResetEnergyRewardCount() const;
    void ResetEnergyRewardCount() { State.EnergyRewardCount = 0; }
    void AddEnergyReward(int energy);
};

}  // namespace ConcreteSharedLogic
