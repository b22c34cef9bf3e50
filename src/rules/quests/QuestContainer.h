#pragma once

#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// How far the player is with one quest.
struct QuestContainerObj {
    int32_t QuestId = 0;  ///< the hash of its id
    bool IsCompleted = false;
    bool IsRewardTaken = false;
    bool IsTracked = false;
    bool IsTaken = false;
    bool IsSeen = false;
    StoredMap<int32_t, int32_t> StartCounters;  ///< by condition: the count from which progress is measured

    static auto Members(auto& r) {
        return std::tie(r.QuestId, r.IsCompleted, r.IsRewardTaken, r.IsTracked, r.IsTaken, r.IsSeen, r.StartCounters);
    }
};

struct QuestContainer {
    RecordList<QuestContainerObj> AllQuests;  ///< every quest that the game data ever held

    static auto Members(auto& r) { return std::tie(r.AllQuests); }
};

}  // namespace ConcreteSharedLogic
