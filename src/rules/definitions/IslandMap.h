#pragma once

#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "rules/SharedVector3.h"

namespace ConcreteSharedLogic {

/// One object that an island's map places.
struct IslandObjectConfig {
    int ObjectID = 0;  ///< saves know the object by this number, so it must stay the same
    SharedVector3 SpawnPosition;
    SharedVector3 SpawnRotation;  ///< Euler angles, degrees
    std::string ConfigID;         ///< a chest, harvestable or creature definition
    std::string DropID;           ///< a creature's loot
    bool IsActive = false;
    bool IsRenewable = false;
    int64_t TimeToRenew = 0;  ///< milliseconds

    /// Changes with the number and the definition, and with nothing else.
    int32_t ComputeHash() const;
};

/// Everything that is placed on one island.
struct IslandMap {
    using ObjectMap = tsl::ordered_map<int, IslandObjectConfig>;

    int32_t Hash = 0;  ///< `ComputeHash(Objects)`, as the map's author stored it
    ObjectMap Objects;

    static int32_t ComputeHash(const ObjectMap& spheres);
};

/// Reads the maps under "Def/IslandsMaps/", by scene name. A map that is missing or malformed raises.
class InslandsMapping {
public:
    /// Read once and kept for the run of the game.
    static const IslandMap& GetMap(const std::string& islandName);
    static IslandMap LoadMap(const std::string& islandName);
};

}  // namespace ConcreteSharedLogic
