#pragma once

#include "building/BuildUnit.h"
#include "player/interactions/AbstractInteraction.h"
#include "rules/definitions/NamedDefinitions.h"

namespace Core {

class UpgradeUnitUI;
class DeleteUnitUI;
class FurnUnit;

/// Raises a built piece one level on release of "Build", when the player can pay.
class BuildUpgradeInteraction : public AbstractInteraction {
public:
    void Run(SceneObject& interactor) override;
    void SetSelected(bool isSelected) override;

    ConcreteSharedLogic::BuildType _buildType = ConcreteSharedLogic::BuildType::None;
    const BuildItem* _buildItem = nullptr;
    Ref<UpgradeUnitUI> _upgradeUnitUI;

protected:
    void OnEnable() override;
};

/// Takes a piece away on release of "Delete", unless furniture stands on it.
class BuildRemoveInteraction : public AbstractInteraction {
public:
    void Run(SceneObject& interactor) override;
    void SetSelected(bool isSelected) override;

    ConcreteSharedLogic::BuildType _buildType = ConcreteSharedLogic::BuildType::None;
    const BuildItem* _buildItem = nullptr;
    Ref<DeleteUnitUI> _deleteUnitUI;

protected:
    void OnEnable() override;
};

/// Takes placed furniture back into the inventory on release of "Delete".
class FurnRemoveInteraction : public AbstractInteraction {
public:
    void Run(SceneObject& interactor) override;
    void SetSelected(bool isSelected) override;

    Ref<DeleteUnitUI> _deleteUnitUI;
    Ref<FurnUnit> _furnUnit;

protected:
    void OnEnable() override;
};

/// An older form that does both for scene wiring, and nothing when run. It selects and shows the next level as the
/// upgrade does.
class BuildInteraction : public BuildUpgradeInteraction {
public:
    void Run(SceneObject&) override {}
    void Upgrade();
    void Remove();
    void DestroyThis() { Object().Destroy(); }
};

/// The definition of a kind at a level: the first in the game data; null when there is none.
const BuildItem* BuildItemOf(ConcreteSharedLogic::BuildType type, int level);

}  // namespace Core
