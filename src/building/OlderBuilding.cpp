/*
 * Carries the older building path from menu choice to standing piece, upgrade and removal. A
 * choice becomes a preview that follows the camera, tries the anchors near the point it hits and,
 * when firm enough, instantiates the real piece, whose building settles a frame later. Stability
 * is passed along as a number, each piece taking a share of its support's, so removing one means
 * recalculating those under it in the hierarchy before judging which are too weak. Routines that
 * hold an object across a frame test it again before use.
 */
#include "building/OlderBuilding.h"

#include "building/BuildUnit.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Toggle.h"
#include "player/controls/CustomInput.h"

namespace Core {

// Stability

void Stability::OnStart() {
    _mainBuilder = SceneObject::FindFirst<Building>();
    // Leaves each of these colliders switched on, even one that was off before.
    for (Collider* collider : Object().GetAllInChildren<Collider>(Search::IncludeInactive)) {
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

void Stability::CalculateStability(bool destroyIfLowStability) {
    // A fixed support keeps its place in the hierarchy, needs no rays and returns before the check
    // that could destroy it.
    if (_isImmortal) {
        _parentTrans = Object().Parent();
        _stability = GroundStability;
        return;
    }
    const Support support = FindSupport(
        _anchorTrans, _stabilityDirections, _rayLength, _buildingLayers,
        [this](SceneObject& object) -> std::optional<float> {
            const auto* other = object.Get<Stability>();
            return other && other != this && !other->_isPrebuild ? std::optional(other->_stability) : std::nullopt;
        });
    _parentTrans = support.object;
    // With the default gain of 0.5, a support at 60 gives 30 and the next piece 15, which still
    // meets the default minimum; one further gives 7.5 and falls.
    _stability = support.stability * _stabilityGain;
    if (!_isPrebuild)
        HangUnder(Object(), _parentTrans.Get());
    if (destroyIfLowStability)
        DestroyIfLowStability();
}

void Stability::DestroyIfLowStability() {
    if (_stability >= _minStability)
        return;
    // `Destroying` calls back into `Remove`, so the pieces below are recalculated before the
    // object goes.
    if (auto* destroying = Object().Get<Destroying>())
        destroying->Destroy();
    else
        Object().Destroy();
}

void Stability::Remove() {
    std::vector<Ref<Stability>> pieces;
    for (Stability* piece : Object().GetAllInChildren<Stability>())
        pieces.emplace_back(piece);
    // One pass may read a support's old value, so there are as many passes as pieces. If C rests
    // on B and is listed before it, the first pass gives C a share of B's old stability, and the
    // second passes B's loss on.
    const size_t passes = pieces.size();
    // Zeroed before the passes, so a neighbour that still finds this piece gains nothing from it.
    _stability = 0;
    Object().SetParent(nullptr, Keep::WorldPose);
    for (size_t pass = 0; pass < passes; ++pass)
        for (const Ref<Stability>& piece : pieces)
            if (piece && piece.Get() != this)
                piece->CalculateStability(false);
    // Judged only after the last pass, on settled values. A fall here can remove further pieces,
    // hence the test of each reference.
    for (const Ref<Stability>& piece : pieces)
        if (piece && piece.Get() != this)
            piece->DestroyIfLowStability();
}

// The older preview

void PreBuilding::OnStart() {
    _mainBuilder = SceneObject::FindFirst<Building>();
    _stability = Object().Get<Stability>();
}

SceneObject* PreBuilding::FindNearestAnchor(const RaycastHit& hit, const BuildParameters* rule) {
    const std::vector<Collider*> candidates =
        Physics::OverlapSphere(hit.point, _buildWidth, _buildingLayers, Triggers::Ignore, MaxCandidates);
    return rule ? rule->NearestAnchor(candidates, hit.point, *_selfTrans, _deltaRot, false) : nullptr;
}

void PreBuilding::OnUpdate() {
    // Stays 0 on the early returns below, so a preview without an anchor never looks firm.
    if (_stability)
        _stability->_stability = 0;
    const SceneObject& camera = Ref(Camera::Main())->Object();
    const Ray view{camera.Position(), camera.Forward()};
    _hit = Physics::Raycast(view, _buildDistance, AllLayers, Triggers::Include);
    if (!_hit) {
        MoveToNewPos(view.origin + view.direction * _buildDistance, NoRotation);
        return;
    }
    // The first matching tag wins; when none matches, the rule chosen in an earlier frame stays in
    // force.
    for (size_t rule = 0; rule < _builds.size(); ++rule) {
        if (_builds[rule]._anchorTag == _hit->object->Tag()) {
            _actualBuild = rule;
            break;
        }
    }
    const BuildParameters* rule = _actualBuild ? &_builds.at(*_actualBuild) : nullptr;
    SceneObject* anchor = FindNearestAnchor(*_hit, rule);
    if (!anchor) {
        MoveToNewPos(_hit->point, NoRotation);
        return;
    }
    if (_stability)
        _stability->CalculateStability(false);
    Vec3 choice = anchor->EulerAngles();
    rule->GetOptimalAnchorAngle(*anchor, *_selfTrans, camera, choice, _deltaRot, false);
    // The rule reads the anchor's rotation, so the anchor is turned to the chosen angles just for
    // the move and then put back.
    const Quat own = anchor->Rotation();
    anchor->SetEulerAngles(choice);
    rule->MoveAnchorToPosition(*anchor, *_selfTrans);
    anchor->SetRotation(own);
    _parentTransform = anchor->Parent();
    if (_stability && _stability->GetStability() >= _stability->GetMinStability() &&
        CustomButton::Named("Build").GetButtonUp())
        Build();
}

void PreBuilding::Build() {
    SceneObject& built = _nextBuildingLevel.Instantiate(_selfTrans->Position(), _selfTrans->Rotation());
    HangUnder(built, _parentTransform.Get());
    if (auto* stability = built.Get<Stability>(); stability && _stability)
        stability->SetStability(_stability->GetStability());
    StartRoutine(SettleAfterFrame(built));
}

Routine PreBuilding::SettleAfterFrame(Ref<SceneObject> built) {
    co_await NextFrame{};
    if (!built)
        co_return;
    if (auto* building = built->GetInParents<Building>())
        building->CalcStability();
    else
        Log::Warning("{0} was built outside a building, so nothing settles it", built->Name());
}

// The older menu

void BuildingManager::Choose(bool state, std::string name) {
    StartRoutine(GetAfterFrame(state, std::move(name)));
}

Routine BuildingManager::GetAfterFrame(bool state, std::string name) {
    // Deselecting acts without the wait, while selecting waits a frame. When both come in one
    // frame, the old preview is gone before the new one appears, whichever call came first.
    if (!state) {
        DestroyActual();
        co_return;
    }
    co_await NextFrame{};
    InstantiateObject(name);
}

void BuildingManager::InstantiateObject(const std::string& path) {
    const Template<> preview = Templates::Find(_defaultPath + path);
    // Tested before `DestroyActual`, so an unknown name leaves the current preview alone.
    if (!preview)
        return;
    DestroyActual();
    _actualObject = preview.Instantiate();
}

void BuildingManager::DestroyActual() {
    if (_actualObject)
        _actualObject->Destroy();
    _actualObject = nullptr;
}

void BuildingManager::SetStartBuild() {
    if (!IsEnabled())
        return;
    // Raises the change again for toggles that are already on, which brings back the preview
    // destroyed when the menu was disabled.
    for (Toggle* toggle : Object().GetAllInChildren<Toggle>())
        if (toggle->IsOn())
            toggle->OnValueChanged(true);
}

// Buildings

void Building::CalcStability() {
    std::vector<BuildUnit*> pieces = Object().GetAllInChildren<BuildUnit>();
    // A piece takes its value from its support, so firmer pieces, nearer the ground, should be up
    // to date first.
    std::ranges::stable_sort(pieces, std::greater{}, &BuildUnit::GetStability);
    for (BuildUnit* piece : pieces)
        piece->CalculateStability();
}

void Destroying::Destroy() {
    // Removing a piece can bring down others that call this again; the second call does nothing.
    if (std::exchange(_destroyAfterFrame, true))
        return;
    if (_stability)
        _stability->Remove();
    if (_destroyPref)
        _destroyPref.Instantiate(Object().Position(), Object().Rotation()).DestroyAfter(_destroyObjLifeTime);
    Object().Destroy();
}

void Upgrading::UpgradeBuild() {
    StartRoutine(Swap());
}

Routine Upgrading::Swap() {
    _nextLevelObjectTemp = _nextLevelObject.Instantiate();
    co_await NextFrame{};
    if (!_nextLevelObjectTemp)
        co_return;
    _nextLevelObjectTemp->SetParent(Object().Parent(), Keep::LocalPose);
    _nextLevelObjectTemp->SetLocalPosition(Object().LocalPosition());
    _nextLevelObjectTemp->SetLocalRotation(Object().LocalRotation());
    co_await NextFrame{};
    if (!_nextLevelObjectTemp)
        co_return;
    auto* next = _nextLevelObjectTemp->Get<Stability>();
    if (auto* own = Object().Get<Stability>(); own && next)
        next->SetStability(own->GetStability());
    // Must precede the destruction, or the pieces resting on the old level would go with it.
    // Children without a `Stability` stay and go.
    ReplaceChildren();
    Object().Destroy();
}

void Upgrading::ReplaceChildren() {
    const std::vector<SceneObject*> children = Object().Children();
    for (SceneObject* child : children)
        if (!child->IsDoomed() && child->Get<Stability>())
            child->SetParent(_nextLevelObjectTemp.Get(), Keep::WorldPose);
}

Routine PretyBuilder::Blend() {
    auto* renderer = Object().Get<Renderer>();
    const MaterialPtr material = renderer ? renderer->OwnMaterial() : nullptr;
    for (float t = 0; t <= 1;) {
        // The last step may overshoot, say from 0.99 to 1.02, so the material gets the clamped
        // value.
        t += Time::DeltaTime();
        if (material)
            material->SetFloat("_preBuildBlend", Clamp01(t));
        co_await NextFrame{};
    }
    Object().SetActive(false);
}

}  // namespace Core
