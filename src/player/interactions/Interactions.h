#pragma once

#include "player/interactions/AbstractInteraction.h"
#include "rules/definitions/DefinitionEnums.h"

namespace Engine {
class Collider;
}

namespace Core {

/// Takes a harvestable out of the scene when it is used up.
class IDestoryable {
public:
    virtual void DestroyThis() = 0;

protected:
    ~IDestoryable() = default;
};

/// What build mode may delete.
class IRemovable {
public:
    virtual void Remove() = 0;

protected:
    ~IRemovable() = default;
};

/// A building piece, which has levels.
class IUpgradable {
public:
    virtual int ActualLevel() const = 0;

protected:
    ~IUpgradable() = default;
};

/// A loose resource, extracted when the player's hand reaches it.
class PickupInteraction : public AbstractInteraction, public IDestoryable {
public:
    /// After every pick-up.
    static inline Global<Signal<>> OnTutorPickup;

    PickupInteraction() { _currentIconInteraction = IconInteractionType::PickUp; }

    void Run(SceneObject& interactor) override;
    void Pickup();
    void DestroyThis() override;

    /// With none, the whole object goes.
    std::vector<Ref<SceneObject>> _objectsToDestroy;
    std::vector<Ref<Collider>> _collidersToDeactivate;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Opens the trader's panel.
class TraderInteraction : public AbstractInteraction {
public:
    void Run(SceneObject& interactor) override;
};

/// Raises an event with the interactor, for a scene to bind.
class UseEventInteraction : public AbstractInteraction {
public:
    void Run(SceneObject& interactor) override { _useAction(interactor); }

    Signal<SceneObject&> _useAction;
};

/// Removes its object's `IRemovable` without further ado.
class RemoveInteraction : public AbstractInteraction {
public:
    RemoveInteraction() { _interactionType = InteractionType::Destroy; }

    void Run(SceneObject& interactor) override;
};

/// Only tells whether its building piece could be upgraded: nothing is spent or built.
class UpgradeInteraction : public AbstractInteraction {
public:
    void Run(SceneObject& interactor) override;
    bool CanInteract(InteractionType type) const override;
    void DestroyThis() { Object().Destroy(); }

    BuildType _buildType = BuildType::None;
};

}  // namespace Core
