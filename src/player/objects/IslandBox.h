#pragma once

#include "player/objects/IIslandObject.h"

namespace ConcreteSharedLogic {
struct IslandChests;
}

namespace Core {

class ChestVFX;

/// A chest on an island. Its storage is filled when it first appears, and is kept for as long as the island's record.
/// The object needs a `BoxInteraction`, and a `ChestVFX` if anything is to happen after the first opening.
class IslandBox : public Component, public IslandGeneration::IIslandObject {
public:
    void SetState(const IslandObjectConfig& data, std::shared_ptr<IslandObject> objec) override;
    void RegisterDeath();

private:
    int FilledStorage() const;
    void Store() const;
    void AfterFirstOpening();

    Ref<ChestVFX> _chestVFX;
    int _inventoryId = -1;
    int _index = 0;
    const IslandChests* _def = nullptr;
    std::shared_ptr<IslandObject> _currentObject;
};

}  // namespace Core
