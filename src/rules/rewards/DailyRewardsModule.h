#pragma once

#include "core/ModuleBase.h"
#include "rules/rewards/RewardStates.h"

namespace ConcreteSharedLogic {

/// The monthly reward calendar. Within a UTC month its days are taken in order, one on each date and never ahead of
/// the date; the next month starts again at day 1. Rewards go to the mailbox. Waits are in milliseconds.
class DailyRewardsModule : public ModuleBase<DailyRewardsState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.DailyRewardsModule";
    using ModuleBase::ModuleBase;

    /// A day past any calendar's starts the month afresh.
    static void DropUnknownIds(StoredStates& states);

    /// Until midnight once a reward was taken today; otherwise 0.
    int64_t TimeToNextReward() const;
    /// The least wait for a day, if every day before it is taken on time.
    int64_t TimeToGetReward(uint8_t rewardDay) const;
    bool IsRewardGetted(uint8_t rewardDay) const;
    bool CanGetReward(uint8_t rewardDay) const;
    /// Answers whether the reward was given.
    bool GetReward(uint8_t rewardDay);

private:
    bool IsLastRewardOfThisMonth() const;
};

}  // namespace ConcreteSharedLogic
