/*
 * Drives the player's first-person body each frame: it turns the body and the camera's pivot,
 * walks and falls, tells the animator the speed, and reads the attack button. The turn comes
 * first, so the walk follows the yaw set in the same frame. In auto-harvest mode the pivot offset
 * and the reported speed come from other sources and the attack button is left unread, while
 * turning towards a look target works as before.
 */
#include "player/movement/FirstPersonControl.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "player/controls/CustomInput.h"
#include "player/weapons/Attackers.h"
#include "rules/items/EquipmentModule.h"
#include "shell/boot/EngineSharedLogic.h"

namespace Core {

void AttackInput::SetInputs(bool& isAttack) {
    isAttack = _isAttack = CustomButton::Named(_attackInput).GetButton();
}

void FirstPersonControl::OnStart() {
    _aIPath = Object().Get<NavAgent>();
    _anim = Object().Get<Animator>();
    _characterController = Object().Get<CharacterController>();
    _characterAttacker = Object().Get<FPCharacterAttacker>();
    // The rest position is kept before an offset is applied; Look adds the crouch or harvest
    // offset to it each frame, so offsets don't pile up.
    _startCameraPos = _cameraParent->LocalPosition();
    _currentMoveStyle = MoveStyle::Run;

    Camera& camera = *Ref(Camera::Main());
    camera.nearClipPlane *= 0.1f;
    camera.farClipPlane *= 0.5f;
    camera.Object().SetPose(_cameraParent->Position(), _cameraParent->Rotation());
    camera.Object().SetParent(_cameraParent.Get());
}

void FirstPersonControl::OnUpdate() {
    Look();
    Move();
    _anim->SetFloat(AnimatorHashes::MoveDelta, GetAnimatorMoveDelta());
    // In the other mode PlayerAutoHarvester sets the attack input itself, and reading the button
    // here would overwrite it.
    if (_currentControlType == ControlType::Player)
        Attack();
}

void FirstPersonControl::Look() {
    SceneObject& pivot = *_cameraParent;
    pivot.SetLocalPosition(
        Lerp(pivot.LocalPosition(), _startCameraPos + GetCameraOffset(), GetCameraPositionInterpolationCoeff()));

    const Vec3 body = Object().LocalEulerAngles();
    const float pitch = pivot.LocalEulerAngles().x;
    const float targetPitch =
        _currentTarget ? GetXAngleForTarget(*_currentTarget) : pitch - CustomAxis::ValueOf(_mouseVertInput);
    const float targetYaw =
        _currentTarget ? GetYAngleForTarget(*_currentTarget) : body.y + CustomAxis::ValueOf(_mouseHorInput);

    // At 0.02 s and a sensitivity of 20 this is 0.4, so 10 degrees of look input turn the body by
    // 4 in that frame.
    const float t = Time::DeltaTime() * _lookSens;
    Object().SetEulerAngles({body.x, LerpAngle(body.y, targetYaw, t), 0});
    pivot.SetEulerAngles({BlendPitch(pitch, targetPitch, t, _minLimit, _maxLimit), body.y, 0});
}

void FirstPersonControl::Move() {
    // Cleared before the lock check, so a locked player reports no direction instead of the last
    // one.
    _moveDirection = {};
    if (*IsLockMove)
        return;
    const Vec3 input{CustomAxis::ValueOf(_moveHorInput), 0, CustomAxis::ValueOf(_moveVertInput)};
    _moveDirection = Object().TransformDirection(glm::clamp(input, -1.f, 1.f));
    _characterController->Move(_moveDirection * Time::DeltaTime() * GetResultSpeed());
    _characterController->Move(Physics::Gravity * Time::DeltaTime());
}

void FirstPersonControl::Attack() {
    bool isAttack = false;
    _attack.SetInputs(isAttack);
    _characterAttacker->SetAttackInputs(isAttack);
    _anim->SetFloat(AnimatorHashes::AttackSpeed, GetModule<EquipmentModule>().GetAttackSpeedStat());
}

float FirstPersonControl::GetResultSpeed() const {
    const float bonus = static_cast<float>(GetModule<EquipmentModule>().GetPlayerSpeedStat()) / 15;
    // The bonus isn't cut by crouching: with a stat of 30 and a speed of 10, standing gives 12 and
    // crouching 2 + 5.6 = 7.6.
    return bonus + _speed * (_currentMoveStyle == MoveStyle::Crouch ? CrouchSpeedShare : 1);
}

float FirstPersonControl::GetYAngleForTarget(const SceneObject& target) const {
    const Vec3 heading = Flat(target.Position() - Object().Position());
    return SqrLength(heading) > 1e-6f ? ToEuler(LookRotation(heading)).y : Object().LocalEulerAngles().y;
}

float FirstPersonControl::GetXAngleForTarget(const SceneObject& target) const {
    return ToEuler(LookRotation(target.Position() - _cameraParent->Position())).x;
}

Vec3 FirstPersonControl::GetCameraOffset() const {
    if (_currentControlType == ControlType::AutoHarvester)
        return _autoHarvestOffset;
    return _currentMoveStyle == MoveStyle::Crouch ? _crouchOffset : Vec3();
}

float FirstPersonControl::GetAnimatorMoveDelta() {
    return glm::length(_currentControlType == ControlType::AutoHarvester ? _aIPath->Velocity() : GetMoveDelta());
}

}  // namespace Core
