#pragma once

#include "building/BuildUnit.h"
#include "rules/definitions/NamedDefinitions.h"

namespace Core {

class BuildUnitUI;

/// The building menu of build mode: one entry for each piece of level 1, the preview of the chosen kind, and its
/// placement on release of "Build" when it stands firmly enough and the player can pay. It also saves the built world.
class BuildManager : public Component {
public:
    /// The saves after every change of the built world: two frames later, on the core's owner, so that closing build
    /// mode meanwhile stops nothing.
    static void SaveAfterFrame();
    static void SaveBuilds();
    /// The template of a kind, as a name for `PieceTemplate`; empty for none.
    static std::string TemplateOf(ConcreteSharedLogic::BuildType type);

    void GetFound(bool state) { Choose(BuildType::Found, state); }
    void GetWall(bool state) { Choose(BuildType::Wall, state); }
    void GetWindow(bool state) { Choose(BuildType::Window, state); }
    void GetDoor(bool state) { Choose(BuildType::Door, state); }
    void GetColumn(bool state) { Choose(BuildType::Column, state); }
    void GetStair(bool state) { Choose(BuildType::Stair, state); }
    void GetHalfWall(bool state) { Choose(BuildType::HalfWall, state); }
    void GetBuild(bool state);
    void SetActualRes();
    void InstantiateObject(const std::string& path);
    void DestroyActual();
    void RemoveAll() { DestroyActual(); }
    void SetStartBuild();
    static void PlayGUISound();

    SceneObject* GetActual() const { return _actualObject.Get(); }

    Template<BuildUnitUI> _buildUnitWindow;
    Ref<SceneObject> _buildUnitParent;  ///< where the entries go
    ConcreteSharedLogic::BuildType _buildType = ConcreteSharedLogic::BuildType::None;
    Ref<SceneObject> _actualObject;
    std::vector<const BuildItem*> _buildItemsWithLevel1;
    ItemCountMap _actualResources;
    const BuildItem* _actualBuildItem = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override { DestroyActual(); }

private:
    void OnUpdate() override;
    void Choose(ConcreteSharedLogic::BuildType type, bool state);
    void BuildMenu();
    Routine GetAfterFrame(bool state, std::string name);

    bool _hasMenu = false;
};

}  // namespace Core
