/*
 * Ties a chest on the map to a storage and to the record that remembers it. `SetState` finds or
 * fills the storage, hands its id to the `BoxInteraction` and saves the record. If the chest has a
 * glow and was not interacted with before, the opening comes back through `EndAction`, which ends
 * the glow and, for a single-use chest, saves its death and destroys it.
 */
#include "player/objects/IslandBox.h"

#include "player/interactions/BoxInteraction.h"
#include "player/objects/ChestVFX.h"
#include "rules/definitions/Definitions.h"
#include "rules/drops/DropModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/StoragesModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"

namespace Core {

namespace {

constexpr int FirstChestStorage = 2;

}  // namespace

void IslandBox::SetState(const IslandObjectConfig& data, std::shared_ptr<IslandObject> objec) {
    _def = Definitions::GetIIslandSpawnable(data.ConfigID)->AsKind<IslandChests>();
    if (!_def)
        throw std::runtime_error(data.ConfigID + " is not a chest");
    _index = data.ObjectID;
    _currentObject = objec;
    // An id below 2 means that the record has no chest storage yet, so 0 or 1 gets a new one with
    // rolled drops. An id of 2 or more is reused, which keeps the contents from being rolled
    // again.
    _inventoryId = objec->InventoryId < FirstChestStorage ? FilledStorage() : objec->InventoryId;
    objec->InventoryId = _inventoryId;

    auto& interaction = Object().Require<BoxInteraction>();
    interaction.FurnitureType = _def->DropToMailStorage ? FurnitureType::mailStorageBox : FurnitureType::box;
    interaction.Id = _inventoryId;
    interaction.SetObjectToSave(_index, _index, objec);
    interaction._boxNameKey = _def->GetId();
    Store();

    _chestVFX = Object().Get<ChestVFX>();
    if (_chestVFX && objec->AlreadyInteracted) {
        _chestVFX->DisableEffect();
    } else if (_chestVFX) {
        _chestVFX->InitEffect(_def->VFX);
        interaction.EndAction = [self = Ref(this)] { self->AfterFirstOpening(); };
    }
    if (!objec->IsAlive)
        Object().Destroy();
}

void IslandBox::RegisterDeath() {
    // The record is shared and changed in place, so its other holders see the death too.
    _currentObject->AlreadyInteracted = true;
    _currentObject->IsAlive = false;
    Store();
}

// `_def` must be set before this runs, since it gives both the slot count and the drop table.
int IslandBox::FilledStorage() const {
    auto& storages = GetModule<StoragesModule>();
    const int id = storages.RegisterStorage(_def->Slots);
    for (const DropResultItem& item : GetModule<DropModule>().GetDrop(_def->DropTableID).Items)
        storages.Add(id, item.ID, item.Count, 0, item.DurabilityMult);
    return id;
}

void IslandBox::Store() const {
    GetModule<IslandObjectsModule>().UpdateObjectInfo(SceneNames::CurrentScene(), _index, _currentObject, false);
}

void IslandBox::AfterFirstOpening() {
    if (_chestVFX)
        _chestVFX->DisableEffect();
    if (_def->IsSingleUse) {
        RegisterDeath();
        Object().Destroy();
    }
}

}  // namespace Core
