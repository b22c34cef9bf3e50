/*
 * Finds a creature for the player to look at and passes a point on it to the component that steers
 * the view. The base class fixes the sequence of each update: toggle, search, look call. Its two
 * subclasses supply the point to test, the suitability rule, the look offset and the receiver.
 * Their OnStart sets `_eye`, which must be there before an active search measures distances.
 */
#include "player/weapons/TargetFinders.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "player/controls/CustomInput.h"
#include "player/movement/PlayerInput.h"
#include "player/stats/AbstractMob.h"
#include "shell/utilities/Utils.h"

namespace Core {

void TargetFinder::OnEnable() {
    _tempTargetTrans = SceneObject::Create("TargetFinderTempTarget");
}

// Leaves `_isActive` as it was, so a finder that was on is still on when it is enabled again.
void TargetFinder::OnDisable() {
    if (_tempTargetTrans)
        _tempTargetTrans->Destroy();
}

void TargetFinder::OnUpdate() {
    if (CustomButton::Named(_aimingButtonName).GetButtonDown())
        _isActive = !_isActive;
    _targetTrans = nullptr;
    if (const AbstractMob* mob = _isActive ? Search() : nullptr) {
        // The look point lies off the creature's origin, so a helper object is moved there and
        // handed on in the creature's place.
        _tempTargetTrans->SetPosition(mob->Object().Position() + LookOffset(*mob));
        _targetTrans = _tempTargetTrans;
    }
    // Also runs with null, so the receiver hears in the same frame that the search failed or was
    // switched off.
    LookAt(_targetTrans.Get());
}

const AbstractMob* TargetFinder::Search() const {
    const AbstractMob* best = nullptr;
    float bestDistance = Infinity;
    for (const Ref<AbstractMob>& mob : *AbstractMob::AbstractMobs) {
        if ((best && best->IsAgressive() && !mob->IsAgressive()) || !mob->CanBeDamaged())
            continue;
        const Vec3 point = TestPoint(*mob);
        const float distance = Distance(point, _eye->Position());
        // The distance checks come first because `IsSuitable` may cast a ray. The comparison is
        // strict, so of two equally near creatures the earlier one stays.
        if (IsTargetNearer(distance, bestDistance) && IsInRadius(distance) && IsSuitable(*mob, point, distance)) {
            best = mob.Get();
            bestDistance = distance;
        }
    }
    return best;
}

bool TargetFinder::MeetsBorder(Vec3 heading, float distance) const {
    return Physics::Raycast({_eye->Position(), Normalized(heading)}, distance, _borderLayers, Triggers::Ignore)
        .has_value();
}

bool TargetFinder::IsInView(Vec3 point) const {
    return InFOV::IsInFOVInAngles(_eye->Position(), _eye->Forward(), point, _inFOVAngle);
}

void FPTargetFinder::OnStart() {
    _eye = Object().Require<FirstPersonControl>().CameraParent();
}

Vec3 FPTargetFinder::TestPoint(const AbstractMob& mob) const {
    return mob.GetRangedAimPoint().Position();
}

// With the default radius of 3, an aggressive creature 2.5 behind the eye passes the first test,
// while one at 4 must be in view. Both still need the ray to meet something.
bool FPTargetFinder::IsSuitable(const AbstractMob& mob, Vec3 point, float distance) const {
    return (IsInView(point) || (mob.IsAgressive() && distance <= _notInFOVAgressiveRadius)) &&
           IsTargetAvailable(point - _eye->Position(), distance);
}

Vec3 FPTargetFinder::LookOffset(const AbstractMob& mob) const {
    return mob.IsHuman() ? _humanoidLookAtOffset : _animalLookAtOffset;
}

void FPTargetFinder::LookAt(SceneObject* target) {
    Object().Require<FirstPersonControl>().SetLookAtTarget(target);
}

void PlayerTargetFinder::OnStart() {
    _eye = Object().Require<Animator>().GetBoneTransform(Bone::Head);
}

Vec3 PlayerTargetFinder::TestPoint(const AbstractMob& mob) const {
    return mob.Object().Position() + Axis::Up;
}

bool PlayerTargetFinder::IsSuitable(const AbstractMob&, Vec3 point, float distance) const {
    return IsInView(point) && !MeetsBorder(point - _eye->Position(), distance);
}

Vec3 PlayerTargetFinder::LookOffset(const AbstractMob& mob) const {
    return Axis::Up * (mob.IsHuman() ? 1.2f : 0.4f);
}

void PlayerTargetFinder::LookAt(SceneObject* target) {
    Object().Require<PlayerInput>().SetLookAtTarget(target);
}

}  // namespace Core
