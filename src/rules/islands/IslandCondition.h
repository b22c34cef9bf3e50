#pragma once

#include "rules/definitions/Configs.h"
#include "rules/statistics/ActionType.h"
#include "rules/statistics/ConfigUtils.h"

namespace ConcreteSharedLogic {

/// One test that decides whether a random island may appear.
struct Condition {
    ActionType ConditionType = ActionType::None;
    ConfigUtils::CompareType CompareType = ConfigUtils::CompareType::None;
    TemporaryStats TemporaryTypes = TemporaryStats::None;
    int Counter = 0;
    std::string CompareId;
};

/// A group of conditions that must all hold, and the islands it then lets appear.
struct IslandCondition {
    std::string ConditionId;
    int RefreshTimer = 0;  ///< seconds
    std::vector<Condition> Conditions;
    std::vector<std::string> IslandPool;

    /// Appends the row's condition and takes over its cooldown.
    void AddToList(const ConditionConfig& row);
};

}  // namespace ConcreteSharedLogic
