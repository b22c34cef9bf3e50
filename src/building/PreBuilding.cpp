/*
 * Drives the building preview and decides where it snaps and which way it faces. Each frame a ray
 * from the camera picks a placement rule by the tag it hits, and the nearest anchor with a turn
 * that leaves the piece's boxes clear takes the piece; otherwise the piece floats along the view.
 * Fitting is tested by really moving the piece and turning the anchor, so both must be restored
 * after each trial. The colour component then reads the resulting parent and stability.
 */
#include "building/PreBuilding.h"

#include "building/BuildUnit.h"
#include "engine/render/Camera.h"

namespace Core {

namespace {

SceneObject& MainCamera() {
    return Ref(Camera::Main())->Object();
}

}  // namespace

// The shorter way round, from 0 to 180: a camera at 350 and an anchor at 10 give 340, then -20,
// and so 20.
float YawGap(float cameraYaw, float anchorYaw) {
    float gap = Repeat(cameraYaw - anchorYaw, 360);
    if (gap > 180)
        gap -= 360;
    return std::abs(gap);
}

void PreBuildingUnit::BuildParameters::MoveAnchorToPosition(const SceneObject& anchorTrans,
                                                            SceneObject& buildTrans) const {
    buildTrans.SetPose(anchorTrans.Position() + anchorTrans.Rotation() * _offsetPos,
                       Euler(anchorTrans.EulerAngles() + _offsetRot));
}

bool PreBuildingUnit::BuildParameters::CheckVolume() const {
    // Each box is tested where its own object stands now, so the piece must be moved to the trial
    // pose first. A share of 0.5 tests the full box, and a smaller one leaves a margin at its
    // faces.
    for (const Ref<BoxCollider>& box : _colliders) {
        const SceneObject& object = box->Object();
        const Vec3 center = object.Position() + object.Rotation() * box->Center();
        if (Physics::CheckBox(center, box->Size() * _halfExtentShare, object.Rotation(), _checkLayers,
                              Triggers::Ignore))
            return false;
    }
    return true;
}

bool PreBuildingUnit::BuildParameters::GetOptimalAnchorAngle(SceneObject& anchorTrans, SceneObject& buildTrans,
                                                             const SceneObject& camTrans, Vec3& optimalAnchorAngle,
                                                             int deltaRot, bool isInverse) const {
    // A step of zero or less would never bring the loop below to its end.
    if (deltaRot <= 0)
        throw std::invalid_argument(Format("{0} turns its anchors by {1} degrees", buildTrans.Name(), deltaRot));
    const Vec3 piecePosition = buildTrans.Position();
    const Quat pieceRotation = buildTrans.Rotation();
    const Quat anchorRotation = anchorTrans.Rotation();
    const float cameraYaw = camTrans.EulerAngles().y;

    std::optional<float> best;
    // A step of 90 tries four turns. The gap is measured from the anchor's yaw, before the rule's
    // own rotation offset; on a tie the earlier turn stays. When no turn is clear,
    // `optimalAnchorAngle` keeps the caller's value.
    for (int turn = 0; turn < 360; turn += deltaRot) {
        MoveAnchorToPosition(anchorTrans, buildTrans);
        const Vec3 angles = anchorTrans.EulerAngles();
        const float gap = YawGap(cameraYaw, angles.y);
        if (CheckVolume() && (!best || (isInverse ? gap > *best : gap < *best))) {
            best = gap;
            optimalAnchorAngle = angles;
        }
        anchorTrans.SetEulerAngles(angles + Vec3(0, static_cast<float>(deltaRot), 0));
    }

    // Undoes the trials, so the next candidate starts from the same piece pose and the scene's
    // anchor stays as it was.
    anchorTrans.SetRotation(anchorRotation);
    buildTrans.SetPose(piecePosition, pieceRotation);
    return best.has_value();
}

void PreBuildingUnit::UpdatePosition(StabilityUnit& stability, const AbstractStability& abstractStability,
                                     SceneObject& buildElement, std::span<const Ref<PermanentRotation>> rotations) {
    // Cleared each frame, so a piece that finds no anchor counts as floating and carries no
    // stability from the last one.
    stability.SetNullParent();
    stability.SetStability(0);
    SceneObject& camera = MainCamera();
    const Ray view{camera.Position(), camera.Forward()};

    Vec3 target = view.origin + view.direction * _buildDistance;
    _hit = Physics::Raycast(view, _buildDistance, _placingLayer, Triggers::Ignore);
    if (_hit) {
        const std::string& tag = _hit->object->Tag();
        // When no tag matches, the rule from an earlier frame stays selected.
        for (size_t rule = 0; rule < _builds.size(); ++rule) {
            if (_builds[rule]._anchorTag == tag) {
                _actualBuild = rule;
                break;
            }
        }
        const BuildParameters* build = _actualBuild ? &_builds.at(*_actualBuild) : nullptr;
        // An anchor is found only when there is a rule, so `build` is not null inside this branch.
        if (SceneObject* anchor = FindNearestAnchor(*_hit, build, buildElement)) {
            stability.CalculateStability(abstractStability, buildElement);
            Vec3 choice = anchor->EulerAngles();
            build->GetOptimalAnchorAngle(*anchor, buildElement, camera, choice, _deltaRot, _inverseRotation);
            // Only the piece should keep the chosen turn; the anchor belongs to a standing object
            // and gets its own rotation back.
            const Quat own = anchor->Rotation();
            anchor->SetEulerAngles(choice);
            build->MoveAnchorToPosition(*anchor, buildElement);
            anchor->SetRotation(own);
            _parentTransform = anchor->Parent();
            for (const Ref<PermanentRotation>& rotation : rotations)
                rotation->SetAngle();
            return;
        }
        // Something was hit but no anchor fits, so the piece floats at that point instead of at
        // the end of the view.
        target = _hit->point;
    }
    MoveToNewPos(target, Euler(_rotationOffset + Vec3(0, camera.EulerAngles().y, 0)), buildElement);
}

SceneObject* PreBuildingUnit::FindNearestAnchor(const RaycastHit& hit, const BuildParameters* build,
                                                SceneObject& buildElement) {
    const std::vector<Collider*> candidates =
        Physics::OverlapSphere(hit.point, _buildWidth, _buildingLayers, Triggers::Ignore, MaxCandidates);
    return build ? build->NearestAnchor(candidates, hit.point, buildElement, _deltaRot, _inverseRotation) : nullptr;
}

SceneObject* PreBuildingUnit::BuildParameters::NearestAnchor(std::span<Collider* const> candidates, Vec3 point,
                                                             SceneObject& buildTrans, int deltaRot,
                                                             bool isInverse) const {
    const SceneObject& camera = MainCamera();
    SceneObject* nearest = nullptr;
    float nearestDistance = Infinity;
    for (Collider* candidate : candidates) {
        if (!CheckAnchor(*candidate))
            continue;
        SceneObject& anchor = candidate->Object();
        Vec3 angles = anchor.EulerAngles();
        // Only whether some turn fits matters here; the angles are dropped, and the caller works
        // them out again for the winner.
        if (!GetOptimalAnchorAngle(anchor, buildTrans, camera, angles, deltaRot, isInverse))
            continue;
        // Measured from the anchor's position, not its collider's surface; at equal distances the
        // earlier candidate stays.
        const float distance = Distance(anchor.Position(), point);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &anchor;
        }
    }
    return nearest;
}

void PreBuildColorUnit::Hide() const {
    if (_colorObject)
        _colorObject->SetActive(false);
}

void PreBuildColorUnit::ShowIfCan(float stability) const {
    // Both bounds count, so with ranges of 0 to 50 and 50 to 100 a stability of 50 shows both
    // objects.
    if (_colorObject)
        _colorObject->SetActive(_minStability <= stability && stability <= _maxStability);
}

void PreBuildColor::OnStart() {
    _buildUnit = Object().Get<BuildUnit>();
}

void PreBuildColor::OnUpdate() {
    if (!_buildUnit)
        return;
    const StabilityUnit& support = _buildUnit->GetStabilityUnit();
    // Floating depends on the parent, not the number: a supported piece with a stability of 0
    // still shows the colour whose range holds 0.
    const bool isFloating = support.GetParent() == nullptr;
    if (_blueUnit)
        _blueUnit->SetActive(isFloating);
    for (const PreBuildColorUnit& unit : _colorUnits) {
        if (isFloating)
            unit.Hide();
        else
            unit.ShowIfCan(_buildUnit->GetStability());
    }
}

}  // namespace Core
