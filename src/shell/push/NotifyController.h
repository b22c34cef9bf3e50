#pragma once

#include "shell/push/EventNotifications.h"
#include "shell/singletons/SingletonBehaviour.h"

namespace ConcreteSharedLogic {
struct ShopResource;
}

namespace Core {

/// Schedules the notifications that call the player back when the game is left, and cancels them on return. It needs
/// the server's clock, so in the local mode it schedules nothing.
class NotifyController : public SingletonBehaviour<NotifyController> {
public:
    static constexpr std::string_view TypeName = "NotifyController";
    static constexpr std::string_view FOOD_EVENT_SHOP_RES_ID = "ShopAppChestFood";

    static int GetEventNotifID(EventNotificationType type) { return static_cast<int>(type) + 100; }

    /// Due in `time` seconds. Skipped while the type cools down.
    void SendEventNotif(EventNotificationType type, int64_t time);
    void CancelEventNotif(EventNotificationType type);
    void SendAllEventNotifs();
    void CancelAllEventNotifs();

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void SendTimerNotifs();
    void SendRenewalNotif();
    void SendDailyRewardNotif();

    int64_t TIME_SINCE_START_TO_SHOW_EVENT_NOTIF = 0;  ///< seconds
    const ShopResource* _foodEventShopRes = nullptr;
};

}  // namespace Core
