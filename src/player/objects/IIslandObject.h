#pragma once

#include "rules/definitions/IslandMap.h"
#include "rules/islands/IslandObjectState.h"
#include "shell/Shell.h"

namespace IslandGeneration {

using namespace Core;

/// What an island's map can place: a harvestable, a chest or a creature. It sits on the template's root.
class IIslandObject {
public:
    /// Called once, before the object's first frame, with its map entry and the record that it shares with the rules.
    virtual void SetState(const IslandObjectConfig& config, std::shared_ptr<IslandObject> objec) = 0;

protected:
    ~IIslandObject() = default;
};

}  // namespace IslandGeneration
