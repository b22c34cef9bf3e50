/*
 * Leaving the game turns the remaining times of the game's modules into notifications, and
 * starting or resuming it withdraws them. Event types pass through a saved record that enforces
 * their cooldown. The daily reward goes straight to the sender without a record.
 */
#include "shell/push/NotifyController.h"

#include "core/SharedTime.h"
#include "engine/platform/Application.h"
#include "rules/definitions/Definitions.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/rewards/DailyRewardsModule.h"
#include "rules/shop/ShopModule.h"
#include "rules/time/TimeModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"
#include "shell/push/PushNotification.h"

namespace Core {

namespace {

constexpr Color32 Accent{255, 0, 0, 255};
constexpr int Hour = 3600;

}  // namespace

// Looks up the food chest's row and the time threshold once, for later pauses. A missing threshold
// row throws before anything is cancelled. Records outlive the process, so those of an earlier run
// are cleared here.
void NotifyController::OnStart() {
    _foodEventShopRes =
        Definitions::Get<ShopResource>([](const ShopResource& row) { return row.id == FOOD_EVENT_SHOP_RES_ID; });
    TIME_SINCE_START_TO_SHOW_EVENT_NOTIF = EventNotifications::GetOffset("TIME_SINCE_START_TO_SHOW_EVENT_NOTIF");
    CancelAllEventNotifs();
}

void NotifyController::OnApplicationPause(bool paused) {
    if (paused)
        SendAllEventNotifs();
    else
        CancelAllEventNotifs();
}

// The record is saved with the due time that the next cooldown check reads. With a `time` of 900
// for EndTravel, notification 101 is due 900 seconds from now.
void NotifyController::SendEventNotif(EventNotificationType type, int64_t time) {
    EventNotification record = EventNotifications::Get(type);
    if (record.InCoolDown(EventNotifications::GetCoolDown(type)))
        return;
    record.SetSended(static_cast<int32_t>(time));
    EventNotifications::Save(record, type);
    PushNotificationManager::IPush().SendNotif(GetEventNotifID(type), time, EventNotifications::GetTitle(type),
                                               EventNotifications::GetDesc(type), Accent);
}

// Emptying the record also sets its due time back to 0, so the cooldown no longer holds the type
// back on the next pause.
void NotifyController::CancelEventNotif(EventNotificationType type) {
    EventNotification record = EventNotifications::Get(type);
    if (!record.IsSended)
        return;
    record.SetCanceled();
    EventNotifications::Save(record, type);
    PushNotificationManager::IPush().CancelNotif(GetEventNotifID(type));
}

void NotifyController::SendAllEventNotifs() {
    // The order matters: Instance is asked for only once HasInstance has confirmed it, and the
    // modules read below need the initialized logic.
    if (!*SharedTime::Synced || !EngineSharedLogic::HasInstance() || !EngineSharedLogic::Instance()->IsInitialized())
        return;
    // Milliseconds against seconds. Below the threshold only the timer notifications are held
    // back; renewal and daily reward are still tried.
    if (GetModule<TimeModule>().GetTimeSinceStart() / 1000 >= TIME_SINCE_START_TO_SHOW_EVENT_NOTIF)
        SendTimerNotifs();
    SendRenewalNotif();
    SendDailyRewardNotif();
}

void NotifyController::CancelAllEventNotifs() {
    for (const auto& entry : EnumNames(EventNotificationType{}))
        CancelEventNotif(entry.value);
    // The loop clears the saved records; this also removes what has none, such as the daily
    // reward.
    PushNotificationManager::IPush().CancelAll();
}

void NotifyController::SendTimerNotifs() {
    const auto send = [this](EventNotificationType type, int64_t seconds) {
        // With nothing left to wait for, neither a notification nor a record is made. A raft with
        // 90500 ms to go passes 90, while one with under 1000 ms passes 0 and is dropped here.
        if (seconds > 0)
            SendEventNotif(type, seconds);
    };
    send(EventNotificationType::EnergyRecovery,
         static_cast<int64_t>(GetModule<EnergyModule>().GetTimeToRefreshAllEnergy()));
    if (const auto& raft = GetModule<RaftTravelModule>(); raft.GetIsTravel() && !raft.GetIsFastTravel())
        send(EventNotificationType::EndTravel, raft.GetRemainedTravelTimeInMS() / 1000);
    if (_foodEventShopRes)
        send(EventNotificationType::FoodChest, GetModule<ShopModule>().GetTimeLeft(*_foodEventShopRes));
}

// Only the keys of the timestamps are used: one renewable object that is present on the home
// island and not alive is enough. The delay is drawn from 14400 to 21600 seconds, whatever the
// timestamps say.
void NotifyController::SendRenewalNotif() {
    const auto home = GetModule<IslandObjectsModule>().GetIslandInfo(SceneNames::HomeScene);
    if (home && std::ranges::any_of(home->RenewableObjectsTimestamps, [&](const auto& renewable) {
            const auto object = home->Objects.find(renewable.first);
            return object != home->Objects.end() && !object->second->IsAlive;
        }))
        SendEventNotif(EventNotificationType::ResourcesRecovered, Random::Range(4 * Hour, 6 * Hour));
}

void NotifyController::SendDailyRewardNotif() {
    // Lies clear of the event ids, which start at 100, so neither replaces the other. A wait of
    // 3600000 ms and a draw of 1800 make it due in 5400 seconds.
    constexpr int Id = 1000;
    if (const int64_t wait = GetModule<DailyRewardsModule>().TimeToNextReward(); wait > 0)
        PushNotificationManager::IPush().SendNotif(Id, wait / 1000 + Random::Range(0, 2 * Hour),
                                                   Localize("push_daily_reward_title"),
                                                   Localize("push_daily_reward_desc"), Accent);
}

}  // namespace Core
