#pragma once

#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// One island that comes and goes on the world map.
struct RandomGenIsland {
    StoredText Name;        ///< the island's id
    int32_t LifeTime = 0;   ///< seconds on the map
    int64_t StartTime = 0;  ///< 0 if it never started
    bool IsActive = false;
    int64_t RefreshTimer = 0;  ///< seconds away before it may start again
    bool ForceDeactivate = false;

    static auto Members(auto& r) {
        return std::tie(r.Name, r.LifeTime, r.StartTime, r.IsActive, r.RefreshTimer, r.ForceDeactivate);
    }
};

struct RandomIslands {
    RecordMap<int32_t, RandomGenIsland> AllRandomIslands;  ///< numbered from 0 in order of registration

    static auto Members(auto& r) { return std::tie(r.AllRandomIslands); }
};

}  // namespace ConcreteSharedLogic
