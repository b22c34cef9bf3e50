#pragma once

#include "rules/Rules.h"

namespace ConcreteSharedLogic {

struct DailyRewardsState {
    uint8_t LastRewardDayGetted = 0;  ///< the calendar's day, 1 to 31; 0 before the first reward
    int64_t LastTimeRewardGetted = 0;

    static auto Members(auto& r) { return std::tie(r.LastRewardDayGetted, r.LastTimeRewardGetted); }
};

struct ProVersionState {
    bool StartGiftSended = false;

    static auto Members(auto& r) { return std::tie(r.StartGiftSended); }
};

}  // namespace ConcreteSharedLogic
