/*
 * Keeps one JSON record per notification type in the preferences and supplies the type's texts and
 * cooldown from a table indexed by the enum's value. A caller reads a record with Get, alters the
 * copy with SetSended or SetCanceled and must hand it to Save, or the change is lost.
 */
#include "shell/push/EventNotifications.h"

#include <nlohmann/json.hpp>

#include "core/SharedTime.h"
#include "engine/platform/Preferences.h"
#include "rules/definitions/Definitions.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

namespace {

// Rows stand in the order of EventNotificationType, whose value is the index: ResourcesRecovered
// is 3 and takes the last row. A new type needs its row at the same place, as the index is not
// checked against the table's length.
constexpr struct {
    std::string_view cooldownRow;
    std::string_view keyStem;
} Kinds[] = {
    {"push_event_EnergyRecovery", "push_energy_recovery"},
    {"push_event_EndTravel", "push_end_travel"},
    {"push_event_FoodChest", "push_food_chest"},
    {"push_island_renewal", "push_island_renewal"},
};

std::string KeyOf(EventNotificationType type) {
    return "notif_" + NameOf(type);
}

std::string TextOf(EventNotificationType type, std::string_view suffix) {
    return IsDefined(type) ? Localize(std::string(Kinds[static_cast<int>(type)].keyStem).append(suffix)) : " ";
}

}  // namespace

// Sent at 1000 with a timer of 600, the record is due at 1600. A cooldown of 60 counts from that
// due time, so InCoolDown holds through 1660.
void EventNotification::SetSended(int32_t timer) {
    const int64_t now = GetCurrentTimestamp();
    *this = {true, now + timer, now, timer};
}

int64_t EventNotification::GetCurrentTimestamp() {
    return SharedTime::GetTimestamp() / 1000;
}

// A type never saved parses as "{}" and gets the default of each field. Broken JSON or a field of
// the wrong type throws, and the whole record then counts as empty.
EventNotification EventNotifications::Get(EventNotificationType type) {
    try {
        const auto json = nlohmann::ordered_json::parse(Preferences::GetString(KeyOf(type), "{}"));
        return {json.value("IsSended", false), json.value("CoolDownStartTime", int64_t{0}),
                json.value("LastSendTime", int64_t{0}), json.value("Timer", 0)};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void EventNotifications::Save(const EventNotification& record, EventNotificationType type) {
    const nlohmann::ordered_json json{{"IsSended", record.IsSended},
                                      {"CoolDownStartTime", record.CoolDownStartTime},
                                      {"LastSendTime", record.LastSendTime},
                                      {"Timer", record.Timer}};
    Preferences::SetString(KeyOf(type), json.dump());
}

int EventNotifications::GetCoolDown(EventNotificationType type) {
    return IsDefined(type) ? static_cast<int>(GetOffset(Kinds[static_cast<int>(type)].cooldownRow)) : 60;
}

std::string EventNotifications::GetTitle(EventNotificationType type) {
    return TextOf(type, "_title");
}

std::string EventNotifications::GetDesc(EventNotificationType type) {
    return TextOf(type, "_desc");
}

int64_t EventNotifications::GetOffset(std::string_view rowId) {
    const auto* row = Definitions::Get<PushConfig>([&](const PushConfig& each) { return each.Id == rowId; });
    if (!row)
        throw std::runtime_error(Format("The game data has no PushConfig \"{0}\"", rowId));
    return row->Offset;
}

}  // namespace Core
