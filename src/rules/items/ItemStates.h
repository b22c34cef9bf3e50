#pragma once

#include "rules/items/EquipType.h"
#include "rules/items/GameItemStorage.h"

namespace ConcreteSharedLogic {

/// The player's inventory: ten pockets, then the slots of the worn bag.
struct PlayInventoryInfo {
    std::shared_ptr<GameItemStorage> Items = GameItemStorage::CreateByCapacity(10);

    static auto Members(auto& r) { return std::tie(r.Items); }
};

/// What the player wears and holds: one slot for each `EquipType`.
struct EquipmentModuleState {
    std::shared_ptr<GameItemStorage> Equips = GameItemStorage::CreateByCapacity(EquipSlotCount);

    static auto Members(auto& r) { return std::tie(r.Equips); }

    void OnLoaded() const {
        if (Equips) {
            Equips->MaxCapacity = EquipSlotCount;
            Equips->Stacks.resize(EquipSlotCount);
        }
    }

    const std::shared_ptr<GameItemsStack>& GetEquip(EquipType type) const {
        return Equips->Stacks.at(static_cast<size_t>(type));
    }
};

/// Every other storage of the game: chests, fabriques, loot and the corpse.
struct StoragesModuleState {
    RecordMap<int32_t, GameItemStorage> Storages;  ///< by storage id, from 2

    static auto Members(auto& r) { return std::tie(r.Storages); }
};

}  // namespace ConcreteSharedLogic
