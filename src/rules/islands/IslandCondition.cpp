/*
 * Builds a condition from one configuration row and appends it to the group; RefreshTimer is
 * overwritten each time, so the last row's cooldown holds.
 */
#include "rules/islands/IslandCondition.h"

namespace ConcreteSharedLogic {

void IslandCondition::AddToList(const ConditionConfig& row) {
    const Condition condition{ParseEnum<ActionType>(row.ConditionType),
                              ParseEnum<ConfigUtils::CompareType>(row.CompareType),
                              ParseEnum<TemporaryStats>(row.TemporaryType), row.Counter, row.ItemId};
    RefreshTimer = row.ConditionCooldown;
    Conditions.push_back(condition);
}

}  // namespace ConcreteSharedLogic
