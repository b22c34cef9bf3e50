/*
 * Gives creatures their senses and their means of moving: it finds the player, draws walkable
 * points and steers the path agent through a marker object. States place the marker with
 * SetDestination and remove it with ClearDestination, while KeepPace matches speed, animation and
 * position.
 */
#include "player/creatures/CreatureInput.h"

#include "engine/platform/Application.h"
#include "player/movement/AnimatorUtilities.h"
#include "player/stats/Damageable.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/utilities/Utils.h"

namespace Core {

SceneObject* CreatureInput::GetTargetTransform() {
    // One cached reference serves all creatures, and the search by tag runs only while it is
    // empty.
    if (!*_targetTrans)
        _targetTrans = SceneObject::FindWithTag(IsPlayerChecker::PlayerTag);
    return _targetTrans->Get();
}

IDamageable* CreatureInput::Damageable() {
    const SceneObject* player = GetTargetTransform();
    return player ? player->GetInChildren<IDamageable>() : nullptr;
}

bool CreatureInput::IsTutorialCompleted() {
    return GetModule<TutorialModule>().IsTutorialCompleted();
}

void CreatureInput::OnCreate() {
    _anim = Object().GetInChildren<Animator>(Search::IncludeInactive);
    _agent = Object().Get<NavAgent>();
    _follower = Object().Get<DestinationFollower>();
}

void CreatureInput::SetSpeeds(float walkSpeed, float runSpeed) {
    _walkSpeed = walkSpeed;
    _runSpeed = runSpeed;
}

bool CreatureInput::FindEnemy(float minCathRadius, float maxCatchRadius, float FOVAngle) const {
    const SceneObject* player = GetTargetTransform();
    if (!player)
        return false;
    const float distance = DistanceTo(player->Position());
    // With the default senses a player 2 away is noticed even from behind, one at 8 only in view,
    // and one at 12 not at all.
    return distance < minCathRadius ||
           (distance < maxCatchRadius && InFOV::IsInFOVInAngles(Object(), *player, FOVAngle));
}

bool CreatureInput::Notices(const Senses& senses) const {
    return FindEnemy(senses._minCatchRadius, senses._maxCatchRadius, senses._FOVAngle);
}

std::optional<Vec3> CreatureInput::GetRandomNavPoint(float radius) const {
    const Vec3 point = Navigation::Nearest(Object().Position() + Random::InsideUnitSphere() * radius);
    // The height is tested after snapping: with water at 12.25, a point at 12 is refused.
    return point.y < _waterHeight ? std::nullopt : std::optional(point);
}

void CreatureInput::SetDestination(Vec3 point) {
    if (!_destination) {
        _destination = SceneObject::Create("DestTrans");
        _follower->target = _destination;
    }
    _destination->SetPosition(point);
}

void CreatureInput::ClearDestination() {
    // The field is emptied first, so a second call does nothing.
    if (const Ref<SceneObject> destination = std::exchange(_destination, nullptr))
        destination->Destroy();
}

void CreatureInput::KeepPace(bool running) const {
    _agent->maxSpeed = running ? _runSpeed : _walkSpeed;
    // Uses the speed set just above: a factor of 1.5 at speed 4 gives 6.
    _anim->SetFloat(AnimatorHashes::MoveSpeed, (running ? _runKoef : _walkKoef) * _agent->maxSpeed);
    Object().SetPosition(Navigation::Nearest(Object().Position()));
}

void StuckTimer::Update(Vec3 velocity, float slowest) {
    // A single frame at or above `slowest` starts the count again.
    _seconds = glm::length(velocity) < slowest ? _seconds + Time::DeltaTime() : 0;
}

}  // namespace Core
