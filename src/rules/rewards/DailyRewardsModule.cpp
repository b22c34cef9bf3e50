/*
 * Decides which calendar day can be claimed, mails its reward and remembers the claim. The stored
 * day and time are the whole state: the waits and answers are worked out from them and the current
 * time, so a new month needs no reset. GetReward is the step that advances them.
 */
#include "rules/rewards/DailyRewardsModule.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/Host.h"
#include "core/SharedTime.h"
#include "rules/definitions/Definitions.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"

namespace ConcreteSharedLogic {

namespace {

/// A countdown that shows zero may still have this much to run.
constexpr int64_t SlackMs = 1000;

// The year counts as well, so a reward from the same month a year ago does not match.
bool SameMonth(const DateTime& one, const DateTime& other) {
    return one.Year == other.Year && one.Month == other.Month;
}

}  // namespace

bool DailyRewardsModule::IsLastRewardOfThisMonth() const {
    return SameMonth(SharedTime::GetDateTime(), SharedTime::DateTimeFromMs(State.LastTimeRewardGetted));
}

// If a reward was taken today and it is now 18:00, the wait is 24 less 18 hours, that is 6 hours.
int64_t DailyRewardsModule::TimeToNextReward() const {
    const DateTime now = SharedTime::GetDateTime();
    const DateTime last = SharedTime::DateTimeFromMs(State.LastTimeRewardGetted);
    const bool takenToday = SameMonth(now, last) && now.Day == last.Day;
    return takenToday ? SharedTime::MsPerDay - now.MillisecondOfDay : 0;
}

// If day 4 was taken today and it is 18:00, the next day is 5, so day 6 is 6 hours plus one day
// away: 30 hours.
int64_t DailyRewardsModule::TimeToGetReward(uint8_t rewardDay) const {
    if (IsRewardGetted(rewardDay))
        return 0;
    const int nextDay = 1 + (IsLastRewardOfThisMonth() ? State.LastRewardDayGetted : 0);
    return TimeToNextReward() + (rewardDay - nextDay) * SharedTime::MsPerDay;
}

// One stored day covers all those before it, because days are taken in order.
bool DailyRewardsModule::IsRewardGetted(uint8_t rewardDay) const {
    return rewardDay != 0 && IsLastRewardOfThisMonth() && State.LastRewardDayGetted >= rewardDay;
}

// The slack alone would open day 6 in the last second of the 5th; the check against the date
// refuses it.
bool DailyRewardsModule::CanGetReward(uint8_t rewardDay) const {
    return !IsRewardGetted(rewardDay) && TimeToGetReward(rewardDay) <= SlackMs &&
           rewardDay <= SharedTime::GetDateTime().Day && (IsLastRewardOfThisMonth() || rewardDay == 1);
}

bool DailyRewardsModule::GetReward(uint8_t rewardDay) {
    if (!CanGetReward(rewardDay))
        return false;
    const auto* config =
        Definitions::Get<DailyRewardConfig>([=](const DailyRewardConfig& row) { return row.Day == rewardDay; });
    // This throws before anything is mailed or stored, so the claim is unchanged.
    if (!config)
        throw std::out_of_range(Format("the game data has no daily reward for day {0}", rewardDay));

    for (const auto& [itemId, count] : config->Reward)
        SharedLogic.Get<MailStorageModule>().AddItem(itemId, count, "DailyReward", false,
                                                     MailStorageModule::ThirtyDays);
    Host().DayilyRewardGet(rewardDay, {config->Reward.begin(), config->Reward.end()},
                           SharedLogic.Get<ExperienceModule>().GetLvl());
    State = {.LastRewardDayGetted = rewardDay, .LastTimeRewardGetted = SharedTime::GetTimestamp()};
    return true;
}

// A stored day of 200 from this month would make all its days count as taken. Day 31 still passes.
void DailyRewardsModule::DropUnknownIds(StoredStates& states) {
    DailyRewardsState* rewards = states.Find<DailyRewardsModule>();
    if (!rewards || rewards->LastRewardDayGetted <= 31)
        return;
    Log::Warning("The save holds the daily reward of day {0}, which no month has; the month starts afresh",
                 int{rewards->LastRewardDayGetted});
    *rewards = {};
}

}  // namespace ConcreteSharedLogic
