/*
 * Sends the use of a container down a path chosen by its furniture type: a workshop's panel or
 * repair trade, a transfer to the mail storage, or the storage panel. Mail boxes and island chests
 * go through a timed opening first, whose callback does the work, marks the shared island record
 * and saves it, so that a later use skips the wait. `Id`, `FurnitureType` and, for the timed
 * cases, the record must be set before `Run`.
 */
#include "player/interactions/BoxInteraction.h"

#include "player/PlayerHooks.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/BrokenFabriquesModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsInteractionResolver.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/statistics/StatisticModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"

namespace Core {

void BoxInteraction::Run(SceneObject&) {
    using enum ConcreteSharedLogic::FurnitureType;
    // Storage 0 is the player's own.
    if (Id < 0 || (Id == 0 && FurnitureType == box)) {
        Log::Error("Try to use non inited box interaction");
        return;
    }
    // The order of the branches matters: a plain box without a record, or one whose record is
    // already marked, falls through to the last one and opens at once. A mail box already marked
    // matches none of them, so nothing opens.
    if (FurnitureType == oven || FurnitureType == factory)
        OpenWorkshop();
    else if (FurnitureType == mailStorageBox && !AlreadyInteracted())
        OpenInTime(&BoxInteraction::SendToMail);
    else if (FurnitureType == box && _currentObject && !AlreadyInteracted())
        OpenInTime(&BoxInteraction::OpenStorage);
    else if (FurnitureType == box)
        OpenStorage();
    // Set as soon as the use is accepted, even if a timed opening is then broken off; the island
    // record is marked when the opening finishes.
    WasInteracted = true;
}

void BoxInteraction::OpenWorkshop() const {
    const auto workshop = GetModule<FabriquesModule>().GetConcreteFabriqueinfo(Id);
    if (workshop->StateOfFabrique == FabriqueState::Normal) {
        playerHooks->ShowWithFabrique(Id);
        return;
    }
    // The repair is the row that produces this workshop's `FactoryId`, while the trade is found by
    // the workshop's own `Id`.
    const auto* repair =
        Definitions::Get<PreBuilds>([&](const PreBuilds& row) { return row.ProductID == workshop->FactoryId; });
    if (!repair)
        throw std::out_of_range(Format("There is no repair for {0}", workshop->FactoryId));
    playerHooks->ShowWithTrade(GetModule<BrokenFabriquesModule>().GetTradeIdByFabrique(Id), repair->Id);
}

void BoxInteraction::OpenStorage() const {
    playerHooks->ShowWithOtherStorage(Id, _boxNameKey);
}

void BoxInteraction::SendToMail() const {
    // The transfer comes before the clearing below, which would otherwise leave nothing to send.
    GetModule<IslandObjectsInteractionResolver>().DropFromObjectStorageToMailStorage(Id);
    // Emptied but kept: the island's record still names the storage, and a freed id would go to another container.
    StoragesModule& storages = GetModule<StoragesModule>();
    for (int slot = 0; slot < std::ssize(storages.GetAllElements(Id)); ++slot)
        if (!storages.GetAt(Id, slot)->IsEmpty())
            storages.RemoveAt(Id, slot, true);
}

void BoxInteraction::OpenInTime(void (BoxInteraction::*open)() const) {
    const auto* chest = Definitions::Get<IslandChests>([&](const IslandChests& row) { return row.Id == _boxNameKey; });
    if (!chest)
        throw std::out_of_range(Format("There is no chest {0}", _boxNameKey));
    // Runs later, when the box may have been destroyed; `self` then reads as none and nothing is
    // opened, saved or counted.
    const auto finish = [self = Ref(this), open] {
        if (!self)
            return;
        (self.Get()->*open)();
        self->SaveCurrentObject();
        GetModule<StatisticModule>().StoreStatitic(ActionType::Interact, self->_boxNameKey, 1);
        // Called last and through a copy, so an action that replaces `EndAction` or destroys the
        // box does not pull away the function being run.
        if (const auto endAction = self->EndAction)
            endAction();
    };
    playerHooks->StartLongInteraction(finish, chest->InteractionTime);
}

void BoxInteraction::SetSelected(bool isSelected) {
    AbstractInteraction::SetSelected(isSelected);
    if (!isSelected)
        playerHooks->StopLongInteraction();
}

void BoxInteraction::SetObjectToSave(int index, int sphere, std::shared_ptr<IslandObject> objec) {
    _index = index;
    _sphereId = sphere;
    _currentObject = std::move(objec);
}

// Throws without a record, so `SetObjectToSave` has to come before a timed opening can finish.
void BoxInteraction::SaveCurrentObject() {
    if (!_currentObject)
        throw std::logic_error("Object on box is null, nothing to save");
    _currentObject->AlreadyInteracted = true;
    GetModule<IslandObjectsModule>().UpdateObjectInfo(SceneNames::CurrentScene(), _index, _currentObject, false);
}

}  // namespace Core
