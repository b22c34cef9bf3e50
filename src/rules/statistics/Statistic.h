#pragma once

#include "rules/statistics/ActionType.h"

namespace ConcreteSharedLogic {

/// The counters of one kind of action.
struct StatisticElement {
    StoredMap<int32_t, int32_t> StaticticItem;  ///< by the hash of the key text; 0 for none

    static auto Members(auto& r) { return std::tie(r.StaticticItem); }
};

struct Statistic {
    RecordMap<ActionType, StatisticElement> StatisticDictionary;
    StoredMap<ConcreteSharedLogic::TemporaryStats, int32_t> TemporaryStats;  ///< the hash of each remembered text

    static auto Members(auto& r) { return std::tie(r.StatisticDictionary, r.TemporaryStats); }
};

}  // namespace ConcreteSharedLogic
