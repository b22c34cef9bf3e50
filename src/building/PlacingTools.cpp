/*
 * Holds the free placing preview, which needs no anchor, and the grid and layout helpers for
 * developers. Each frame the preview moves to where the camera looks, tests its boxes there and
 * records the outcome as a stability of 0 or 100. That number drives the preview's colours, and a
 * touch builds only after the test has passed.
 */
#include "building/PlacingTools.h"

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace Core {

// The boxes take their pose from `placeTrans`, not from their own objects. With no boxes, any spot
// counts as free.
bool PlaceParameters::CheckVolume(const SceneObject& placeTrans) const {
    for (const Ref<BoxCollider>& box : _colliders) {
        const Vec3 center = placeTrans.Position() + placeTrans.Rotation() * box->Center();
        if (Physics::CheckBox(center, box->Size() * 0.5f, placeTrans.Rotation(), _checkLayers, Triggers::Ignore))
            return false;
    }
    return true;
}

void PrePlacing::OnUpdate() {
    _stability = 0;
    const SceneObject& camera = Ref(Camera::Main())->Object();
    const Quat rotation = Euler(0, camera.EulerAngles().y, 0);
    const Ray view{camera.Position(), camera.Forward()};
    _hit = Physics::Raycast(view, _placeDistance, _placingLayers, Triggers::Ignore);
    if (!_hit) {
        MoveToNewPos(view.origin + view.direction * _placeDistance, rotation);
        return;
    }
    // Moved before the test, because `CheckVolume` reads the object's pose.
    MoveToNewPos(_hit->point + _place.GetOffsetPos(), rotation);
    if (!_place.CheckVolume(Object()))
        return;
    _stability = 100;
    const auto& touches = Input::Touches();
    // Only the frame in which the first touch begins counts, so holding a finger down places one
    // copy.
    if (!touches.empty() && touches.front().phase == TouchPhase::Began)
        Build();
}

void PrePlacing::Build() {
    SceneObject* raft = SceneObject::FindWithTag("MainRaft");
    _nextPlacingLevel.Instantiate(
        raft, [this](SceneObject& copy) { copy.SetPose(_selfTrans->Position(), _selfTrans->Rotation()); });
}

void PrePlaceColor::OnUpdate() {
    if (!_prePlacing)
        return;
    for (const PreBuildColorUnit& unit : _colorUnits)
        unit.ShowIfCan(_prePlacing->GetStability());
}

glm::ivec3 Grid::GetIdx(Vec3 world) const {
    // Floor rather than a bare cast, which would round towards zero: with cells of 2 from 0, a
    // point at -1 gives -0.5 and so cell -1, not 0. The result is not limited to the grid's size.
    const Vec3 cells = glm::floor((world - StartPoint) / CellSize());
    return glm::ivec3(cells);
}

Vec3 Grid::GetWorldPositionFrom(glm::ivec3 index) const {
    return StartPoint + CellSize() * Vec3(index) + OffsetToCenter();
}

void GridVisual::DrawGizmos() const {
    const Vec3 origin = Object().Position() + _gridModel.StartPoint;
    const Vec3 start = _gridModel.GetWorldPositionFrom(_gridModel.GetIdx(origin));
    for (int x = 0; x < _gridModel.X; ++x)
        for (int y = 0; y < _gridModel.Y; ++y)
            for (int z = 0; z < _gridModel.Z; ++z)
                DebugDraw::WireBox(start + _gridModel.CellSize() * Vec3(x, y, z), _gridModel.CellSize(), _color);
}

void BuildingPlace::Generate() {
    // The old cells go first, so generating again replaces them.
    const std::vector<SceneObject*> children = Object().Children();
    for (SceneObject* child : children)
        child->DestroyNow();
    const Vec3 origin = Object().Position();
    for (int j = 0; j < _width; ++j) {
        for (int i = 0; i < _height; ++i) {
            SceneObject& cell = Object().AddChild(Format("Cell_{0}_{1}", i, j));
            // `_height` runs along the right axis and `_width` along the forward one: with
            // segments of 2, "Cell_3_1" stands 6 to the right and 2 forward.
            cell.SetPosition(origin + Axis::Right * (static_cast<float>(i) * _segmentSize.x) +
                             Axis::Forward * (static_cast<float>(j) * _segmentSize.z));
            cell.Add<BoxCollider>(_segmentSize);
        }
    }
}

void BuildingPlace::DrawGizmos() const {
    if (!_isDrawGizmos)
        return;
    for (const SceneObject* cell : Object().Children())
        DebugDraw::WireBox(cell->Position(), _segmentSize, Color::Hex(0xFF0000));
}

void SimpleRotator::OnStart() {
    const auto tilt = [] { return Random::Range(-0.1f, 0.1f); };
    Object().SetLocalEulerAngles(Object().LocalEulerAngles() + Vec3(tilt(), tilt(), tilt()));
}

}  // namespace Core
