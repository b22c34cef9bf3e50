#pragma once

#include "rules/SharedVector3.h"

namespace ConcreteSharedLogic {

/// What has become of one placed resource, chest or creature.
struct IslandObject {
    int32_t Id = 0;  ///< its ObjectID in the island's map
    bool IsAlive = false;
    int32_t InventoryId = 0;                 ///< the storage of its contents or loot; anything below 2 is none
    std::optional<SharedVector3> DieCoords;  ///< where a killed creature lies
    bool AlreadyInteracted = false;
    int32_t Hash = 0;  ///< of its placement when it was registered

    static auto Members(auto& r) {
        return std::tie(r.Id, r.IsAlive, r.InventoryId, r.DieCoords, r.AlreadyInteracted, r.Hash);
    }

    static std::shared_ptr<IslandObject> CreateById(int32_t id, int32_t hash) {
        return std::make_shared<IslandObject>(IslandObject{.Id = id, .IsAlive = true, .InventoryId = -1, .Hash = hash});
    }
};

/// The objects of one island, by ObjectID.
struct IslandState {
    int32_t Hash = 0;  ///< of the island's map when this record was made
    RecordMap<int32_t, IslandObject> Objects;
    StoredMap<int32_t, int64_t> RenewableObjectsTimestamps;  ///< when each renewable object last died

    static auto Members(auto& r) { return std::tie(r.Hash, r.Objects, r.RenewableObjectsTimestamps); }

    static std::shared_ptr<IslandState> CreateByHash(int32_t hash) {
        return std::make_shared<IslandState>(IslandState{.Hash = hash});
    }
};

/// The player's latest death.
struct PlayerDieInfo {
    StoredText IslandName;
    Nilable<SharedVector3> DieCoords;
    int32_t InventoryId = 0;  ///< the corpse's storage; 0 until there is one
    int64_t TimeStamp = 0;
    bool NotFinished = false;  ///< the player has not yet chosen how to revive

    static auto Members(auto& r) {
        return std::tie(r.IslandName, r.DieCoords, r.InventoryId, r.TimeStamp, r.NotFinished);
    }
};

/// Islands go by their scene names here.
struct IslandObjectState {
    Nilable<SparseRecordMap<std::string, IslandState>> Info;  ///< a dropped island keeps its key
    StoredMap<std::string, int64_t> TimeStamps;               ///< when the player last left each island or died on it
    std::optional<std::string> CurrentIsland;                 ///< none on the world map
    std::shared_ptr<PlayerDieInfo> DieInfo;
    bool FirstIslandExited = false;

    static auto Members(auto& r) {
        return std::tie(r.Info, r.TimeStamps, r.CurrentIsland, r.DieInfo, r.FirstIslandExited);
    }
};

}  // namespace ConcreteSharedLogic
