#pragma once

#include "player/interactions/AbstractInteraction.h"
#include "rules/definitions/DefinitionEnums.h"
#include "rules/islands/IslandObjectState.h"

namespace Core {

/// Opens a container: a chest, a workshop, a broken workshop's repair, a dead creature, the player's corpse. An island
/// chest takes time to open the first time, during which the crosshair must stay on it. Its owner fills the fields.
class BoxInteraction : public AbstractInteraction {
public:
    BoxInteraction() { _currentIconInteraction = IconInteractionType::BoxOpen; }

    void Run(SceneObject& interactor) override;
    void SetSelected(bool isSelected) override;

    /// Makes it an island chest, whose record is shared with the rules.
    void SetObjectToSave(int index, int sphere, std::shared_ptr<IslandObject> objec);
    void SaveCurrentObject();
    bool AlreadyInteracted() const { return _currentObject && _currentObject->AlreadyInteracted; }

    int Id = -1;  ///< of the storage, or of the workshop
    ConcreteSharedLogic::FurnitureType FurnitureType = ConcreteSharedLogic::FurnitureType::box;
    std::string _boxNameKey;          ///< the title's key; for an island chest, its definition's id
    std::function<void()> EndAction;  ///< after a timed opening
    bool WasInteracted = false;

private:
    void OpenWorkshop() const;
    void OpenStorage() const;
    void SendToMail() const;
    void OpenInTime(void (BoxInteraction::*open)() const);

    int _index = 0;
    int _sphereId = 0;
    std::shared_ptr<IslandObject> _currentObject;
};

}  // namespace Core
