#pragma once

#include "base/EnumNames.h"
#include "shell/Shell.h"

namespace Core {

enum class EventNotificationType { EnergyRecovery, EndTravel, FoodChest, ResourcesRecovered };

constexpr auto EnumNames(EventNotificationType) {
    using enum EventNotificationType;
    return std::to_array<EnumEntry<EventNotificationType>>({{EnergyRecovery, "EnergyRecovery"},
                                                            {EndTravel, "EndTravel"},
                                                            {FoodChest, "FoodChest"},
                                                            {ResourcesRecovered, "ResourcesRecovered"}});
}

/// What is remembered of the last notification of one type. Times are seconds of the shared clock.
struct EventNotification {
    bool IsSended = false;
    int64_t CoolDownStartTime = 0;  ///< when it was due
    int64_t LastSendTime = 0;
    int32_t Timer = 0;

    void SetSended(int32_t timer);
    void SetCanceled() { *this = {}; }
    bool InCoolDown(int coolDown) const { return CoolDownStartTime >= GetCurrentTimestamp() - coolDown; }
    int64_t GetSecondsRemaining() const { return std::max<int64_t>(LastSendTime + Timer - GetCurrentTimestamp(), 0); }
    static int64_t GetCurrentTimestamp();
};

/// The records, which lie in the preferences, and the texts and cooldown of each type.
struct EventNotifications {
    static EventNotification Get(EventNotificationType type);
    static void Save(const EventNotification& record, EventNotificationType type);

    static int GetCoolDown(EventNotificationType type);
    static std::string GetTitle(EventNotificationType type);
    static std::string GetDesc(EventNotificationType type);
    /// The seconds of a `PushConfig` row.
    static int64_t GetOffset(std::string_view rowId);
};

}  // namespace Core
