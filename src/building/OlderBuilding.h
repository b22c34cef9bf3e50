#pragma once

#include "building/PreBuilding.h"

namespace Core {

class Building;
class Destroying;

/// The stability rule of the older building path, as a component of its own.
class Stability : public Component {
public:
    void CalculateStability(bool destroyIfLowStability);
    void DestroyIfLowStability();
    void Remove();

    float GetStability() const { return _stability; }
    float GetMinStability() const { return _minStability; }
    void SetStability(float stability) { _stability = stability; }
    bool GetIsPreBuild() const { return _isPrebuild; }
    SceneObject* GetParent() const { return _parentTrans.Get(); }
    const std::string& GetPath() const { return _path; }
    void SetBuildID(int id) { _buildID = id; }
    int GetBuildID() const { return _buildID; }

    std::string _path;
    int _buildID = 0;
    bool _isImmortal = false;  ///< a fixed support: always `GroundStability`
    bool _isPrebuild = false;  ///< a preview: never a support, never moved under one
    float _minStability = 15;
    float _stabilityGain = 0.5f;
    float _rayLength = 0.25f;
    LayerMask _buildingLayers = 0;
    std::vector<Ref<SceneObject>> _anchorTrans;
    std::vector<Vec3> _stabilityDirections;
    float _stability = 0;
    Ref<SceneObject> _parentTrans;
    Ref<Building> _mainBuilder;

protected:
    void OnStart() override;
};

/// The placement rule of the older preview, which tests its boxes at their full size.
struct BuildParameters : PreBuildingUnit::BuildParameters {
    BuildParameters() { _halfExtentShare = 0.5f; }
};

/// The older preview: it follows the view, snaps to anchors and builds itself on release of "Build" once it stands
/// at least as firmly as its minimum.
class PreBuilding : public Component {
public:
    SceneObject* FindNearestAnchor(const RaycastHit& hit, const BuildParameters* rule);
    void MoveToNewPos(Vec3 position, Quat rotation) { _selfTrans->SetPose(position, rotation); }
    void Build();

    static constexpr size_t MaxCandidates = 10;

    Template<> _nextBuildingLevel;
    std::vector<BuildParameters> _builds;
    LayerMask _buildingLayers = 0;
    float _buildDistance = 30;
    float _buildWidth = 0.25f;
    int _deltaRot = 90;
    Ref<Building> _mainBuilder;
    Ref<Stability> _stability;
    Ref<SceneObject> _selfTrans;
    std::optional<RaycastHit> _hit;
    Ref<SceneObject> _parentTransform;
    std::optional<size_t> _actualBuild;

protected:
    void OnEnable() override { _selfTrans = Object(); }
    void OnStart() override;

private:
    void OnUpdate() override;
    Routine SettleAfterFrame(Ref<SceneObject> built);
};

/// The older build menu, which loads its previews from "Builds/PreBuilds/".
class BuildingManager : public Component {
public:
    void GetFound(bool state) { Choose(state, "FoundWoodPreBuild"); }
    void GetColumn(bool state) { Choose(state, "ColumnWoodPreBuild"); }
    void GetStair(bool state) { Choose(state, "StairWoodPreBuild"); }
    void GetWall(bool state) { Choose(state, "WallFabrickPreBuild"); }
    void GetWallWindow(bool state) { Choose(state, "WallFabrickWindowPreBuild"); }
    void GetWallDoor(bool state) { Choose(state, "WallFabrickDoorPreBuild"); }
    void GetHalfWall(bool state) { Choose(state, "HalfWallFabrickPreBuild"); }
    void InstantiateObject(const std::string& path);
    void DestroyActual();
    void RemoveAll() { DestroyActual(); }
    void SetStartBuild();

    std::string _defaultPath = "Builds/PreBuilds/";
    Ref<SceneObject> _actualObject;

protected:
    void OnEnable() override { SetStartBuild(); }
    void OnDisable() override { DestroyActual(); }

private:
    void Choose(bool state, std::string name);
    Routine GetAfterFrame(bool state, std::string name);
};

/// The root of a building. Its presence in a scene is what tells the HUD that building is possible there.
class Building : public Component {
public:
    /// Every piece below looks for support again, the firmest first.
    void CalcStability();
};

/// The older HUD's build button, which only finds the building.
class Buildbutton : public Component {
public:
    Ref<Building> _builder;

protected:
    void OnStart() override { _builder = SceneObject::FindFirst<Building>(); }
};

/// Takes a piece away with an effect, once.
class Destroying : public Component {
public:
    void Destroy();

    Template<> _destroyPref;
    float _destroyObjLifeTime = 5;  ///< seconds
    Ref<Stability> _stability;

protected:
    void OnStart() override { _stability = Object().Get<Stability>(); }

private:
    bool _destroyAfterFrame = false;  ///< the destruction has begun
};

/// Swaps a piece for the template of its next level, keeping what rests on it.
class Upgrading : public Component {
public:
    void UpgradeBuild();
    void ReplaceChildren();

    Template<> _nextLevelObject;
    Ref<SceneObject> _nextLevelObjectTemp;

private:
    Routine Swap();
};

class UpgradingManager : public Component {};

/// Blends its own body in over a second, then switches its object off.
class PretyBuilder : public Component {
protected:
    void OnStart() override { StartRoutine(Blend()); }

private:
    Routine Blend();
};

}  // namespace Core
