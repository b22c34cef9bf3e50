#pragma once

#include "building/PreBuilding.h"

namespace Core {

/// The volume that a placed object needs.
struct PlaceParameters {
    /// Whether the boxes, turned and moved with `placeTrans`, are clear of obstacles.
    bool CheckVolume(const SceneObject& placeTrans) const;
    Vec3 GetOffsetPos() const { return _offsetPos; }

    LayerMask _checkLayers = 0;
    Vec3 _offsetPos{0};  ///< on the world's axes
    std::vector<Ref<BoxCollider>> _colliders;
};

/// A free placing preview: it follows the view and sets a copy of `_nextPlacingLevel` down on a free spot when the
/// screen is touched, on the raft when there is one.
class PrePlacing : public Component {
public:
    float GetStability() const { return _stability; }
    void MoveToNewPos(Vec3 position, Quat rotation) { _selfTrans->SetPose(position, rotation); }
    void Build();

    Template<> _nextPlacingLevel;
    PlaceParameters _place;
    LayerMask _placingLayers = 0;
    float _placeDistance = 30;
    float _stability = 0;  ///< 100 on a free spot
    Ref<SceneObject> _selfTrans;
    std::optional<RaycastHit> _hit;

protected:
    void OnEnable() override { _selfTrans = Object(); }
    void OnDisable() override { _selfTrans = nullptr; }

private:
    void OnUpdate() override;
};

/// The colours of a placing preview by its stability.
class PrePlaceColor : public Component {
public:
    std::vector<PreBuildColorUnit> _colorUnits;
    Ref<PrePlacing> _prePlacing;

protected:
    void OnStart() override { _prePlacing = Object().Get<PrePlacing>(); }

private:
    void OnUpdate() override;
};

/// A box of cells in the world.
struct Grid {
    /// The cell that holds the point; a point on a border belongs to the cell that starts there.
    glm::ivec3 GetIdx(Vec3 world) const;
    /// The centre of a cell.
    Vec3 GetWorldPositionFrom(glm::ivec3 index) const;
    /// The centre of the cell that holds the point.
    Vec3 GetWorldPositionFrom(Vec3 world) const { return GetWorldPositionFrom(GetIdx(world)); }
    Vec3 OffsetToCenter() const { return CellSize() * 0.5f; }
    Vec3 CellSize() const { return {CellSizeX, CellSizeY, CellSizeZ}; }

    int X = 0;
    int Y = 0;
    int Z = 0;
    float CellSizeX = 1;
    float CellSizeY = 1;
    float CellSizeZ = 1;
    Vec3 StartPoint{0};  ///< the corner of cell (0, 0, 0)
};

/// Shows a grid's cells to developers.
class GridVisual : public Component {
public:
    bool IsCorrectGrid(int id) const { return id == _id; }
    const Grid& GetGrid() const { return _gridModel; }
    void DrawGizmos() const;

    int _id = 0;
    Grid _gridModel;
    Color _color = Color::Hex(0xFF0000);
};

/// Fills an area with cells that have box colliders, for developers laying out a building place.
class BuildingPlace : public Component {
public:
    void Generate();
    void DrawGizmos() const;

    int _width = 20;
    int _height = 20;
    Vec3 _segmentSize{2, 2, 2};
    bool _isDrawGizmos = false;
};

/// Tilts its object very slightly, at random.
class SimpleRotator : public Component {
protected:
    void OnStart() override;
};

class IconSender : public Component {};

}  // namespace Core
