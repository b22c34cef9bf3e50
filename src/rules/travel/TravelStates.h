#pragma once

#include "core/SafeValue.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

struct Energy {
    Nilable<SafeInt> CurrentEnergy{100};  ///< as of StartEnergyRefreshTime
    int32_t MaxEnergy = 100;
    int64_t TimeToGetEnergy = 300'000;  ///< milliseconds for one point
    int64_t StartEnergyRefreshTime = 0;
    int64_t EnergyRewardTimerStart = 0;  ///< the first advert reward of the current window
    int32_t EnergyRewardCount = 0;

    static auto Members(auto& r) {
        return std::tie(r.CurrentEnergy, r.MaxEnergy, r.TimeToGetEnergy, r.StartEnergyRefreshTime,
                        r.EnergyRewardTimerStart, r.EnergyRewardCount);
    }

    /// The period is divided by, in whole seconds too.
    void OnLoaded() {
        if (TimeToGetEnergy < 1000)
            TimeToGetEnergy = Energy().TimeToGetEnergy;
    }
};

/// The raft's trip, between island ids. The two are equal when it lies at an island.
struct RaftTravelPositions {
    StoredText From = "region1_home";
    StoredText To = "region1_home";
    int64_t StartTime = 0;
    bool IsFastTravel = false;

    static auto Members(auto& r) { return std::tie(r.From, r.To, r.StartTime, r.IsFastTravel); }
};

}  // namespace ConcreteSharedLogic
