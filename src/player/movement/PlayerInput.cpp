/*
 * Turns the player's axes, or a bot's navigation velocity, into inputs for the full-body mover and
 * attacker, and poses a camera at the head. The player's look is held in a marker object: each
 * frame it is rotated by the look axes or towards a look target and placed at an offset from the
 * tracked object, and its position becomes the look point. A bot looks at the player's chest and
 * heads for it.
 */
#include "player/movement/PlayerInput.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "player/controls/CustomInput.h"
#include "player/weapons/Attackers.h"
#include "shell/settings/SettingsController.h"

namespace Core {

void FPCamera::Init(SceneObject& originTrans, SceneObject& camTrans) {
    _originTrans = originTrans;
    _mainCam = camTrans.Get<Camera>();
}

void FPCamera::PosChange() const {
    _mainCam->cullingMask = _camLayers;
    const Vec3 head = _originTrans->EulerAngles();
    // The offset is taken in the head's own axes, and the roll is dropped so a tilted head doesn't
    // tilt the horizon.
    _mainCam->Object().SetPose(_originTrans->Position() + _originTrans->TransformDirection(_camOffset),
                               Euler(head.x, head.y, 0));
}

void CameraMover::OnStart() {
    auto& animator = Object().Require<Animator>();
    animator.alwaysPose = true;
    _firstPersonCamera.Init(*Ref(animator.GetBoneTransform(Bone::Head)), Ref(Camera::Main())->Object());
}

void MovingInput::Init(SceneObject& headTrans) {
    _headTrans = headTrans;
    _targetTrans = SceneObject::Create("CharTarget");
    _targetTrans->SetRotation(headTrans.Root().Rotation());
    _newTargetAngle = {};
}

void MovingInput::SetInputs(Vec2& moveInput) const {
    moveInput = glm::clamp(Vec2(CustomAxis::ValueOf(_moveHorInput), CustomAxis::ValueOf(_moveVertInput)), -1.f, 1.f);
}

void MovingInput::SetInputs(Vec2& moveInput, Vec3& targetPos, float deltaTime) {
    SetInputs(moveInput);
    const Vec3 head = _headTrans->Position();
    const Vec3 from = _lookAtTrans ? _newTargetAngle : _targetTrans->LocalEulerAngles();
    const Vec3 turn{-CustomAxis::ValueOf(_mouseVertInput), CustomAxis::ValueOf(_mouseHorInput), 0};
    // Free look adds to the present angles and is then scaled by t as well: an axis of 2, a
    // sensitivity of 3 and a t of 0.2 turn the yaw by 1.2 degrees.
    const Vec3 to = _lookAtTrans ? ToEuler(LookRotation(_lookAtTrans->Position() - head)) : from + turn * _targetSens;

    const float t = _lookAtTargetSens * deltaTime;
    _newTargetAngle.x = BlendPitch(from.x, to.x, t, _minLimit, _maxLimit);
    _newTargetAngle.y = LerpAngle(from.y, to.y, t);
    _targetTrans->SetLocalEulerAngles(_newTargetAngle);
    // The marker must be rotated first, since the offset is turned by its new angles.
    targetPos = head + _targetTrans->TransformDirection(_targetOffset);
    _targetTrans->SetPosition(targetPos);
}

void MovingInput::UpdateSettings() {
    _targetSens = SettingsController::GetSettingsByType(SettingsType::Sensetivity);
}

void MovingInput::FollowSettings() {
    // The callback holds the this pointer, so the object must stay in place while registered.
    // Registering doesn't read the current setting; that waits for the event or a call of
    // UpdateSettings.
    SettingsController::onSettingsUpdated->Add(_listener, [this] { UpdateSettings(); });
}

void MovingInput::StopFollowingSettings() {
    SettingsController::onSettingsUpdated->Remove(_listener);
}

void PlayerInput::OnStart() {
    _charContr = Object().Get<CharacterController>();
    _charMover = Object().Get<CharacterMover>();
    _charAttacker = Object().Get<CharacterAttacker>();
    _headTrans = Object().Require<Animator>().GetBoneTransform(Bone::Head);
    _firstPersonMoving.Init(Object());
}

void PlayerInput::SetLookAtTarget(SceneObject* target) {
    _target = target;
    _firstPersonMoving.SetLookAtTarget(target);
}

void PlayerInput::OnUpdate() {
    Vec2 move;
    Vec3 lookPoint;
    _firstPersonMoving.SetInputs(move, lookPoint, Time::DeltaTime());
    _charMover->SetMoveInputs(*IsLockMove ? Vec2() : move, lookPoint, true);

    // The capsule leans forward as the head looks down.
    Vec3 center = _charContr->Center();
    // A pitch from -80 to 80 maps to -0.3 to 0.3; DeltaAngle turns a slight upward look of 350
    // into -10, which gives about -0.04.
    center.z = Lerp(-0.3f, 0.3f, (DeltaAngle(0, _headTrans->EulerAngles().x) + 80) / 160);
    _charContr->SetCenter(center);

    bool isAttack = false;
    _attack.SetInputs(isAttack);
    _charAttacker->SetAttackInputs(isAttack);
}

void BotInput::OnStart() {
    _charMover = Object().Get<CharacterMover>();
    _charAttacker = Object().Get<CharacterAttacker>();
    _navMeshAgent = Object().Get<NavAgent>();
    _targetTrans =
        Ref(SceneObject::FindWithTag(IsPlayerChecker::PlayerTag))->Require<Animator>().GetBoneTransform(Bone::Chest);
}

void BotInput::OnUpdate() {
    _navMeshAgent->destination = _targetTrans->Position();
    // The mover takes sideways and forward parts relative to the body, so the world velocity is
    // converted; it isn't scaled to 1.
    const Vec3 velocity = Object().InverseTransformDirection(_navMeshAgent->Velocity());
    _charMover->SetMoveInputs({velocity.x, velocity.z}, _targetTrans->Position(), true);
    _charAttacker->SetAttackInputs(false);
}

}  // namespace Core
