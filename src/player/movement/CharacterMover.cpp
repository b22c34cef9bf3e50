/*
 * Turns a move input and a look point into the animation and facing of a full body and, for a
 * player, its motion. Callers store the inputs through SetMoveInputs; the update moves the
 * player's controller, and the animator's IK callback hands the same inputs to CharacterMoving,
 * which sets parameters and gaze and then turns the body. A separate manager writes the move style
 * to the Sneak parameter, and a negative value there slows the player's walk.
 */
#include "player/movement/CharacterMover.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "player/controls/CustomInput.h"
#include "player/movement/FirstPersonControl.h"
#include "rules/items/EquipmentModule.h"
#include "shell/boot/EngineSharedLogic.h"

namespace Core {

using AnimContainParam::ContainsParam;

CharacterMoving::CharacterMoving(Animator& anim, const MoveStats& moveStats, const Moving& movingParams)
    : _movingParams(movingParams),
      _anim(anim),
      _moveStats(moveStats),
      _containState(ContainsParam(anim, movingParams.State)),
      _containRot(ContainsParam(anim, movingParams.Rot)),
      _containIsRot(ContainsParam(anim, movingParams.IsRot)) {}

void CharacterMoving::Move(SceneObject& body, Vec3 target, Vec2 moveAxis, float state, bool isSimpleRot,
                           float deltaTime) {
    const float damping = 1 / _moveStats.AnimSens;
    _anim->SetFloat(_movingParams.Vertical, moveAxis.y, damping, deltaTime);
    _anim->SetFloat(_movingParams.Horizontal, moveAxis.x, damping, deltaTime);
    if (_containState)
        _anim->SetFloat(_movingParams.State, state, damping, deltaTime);
    _anim->SetLookAtWeight(_moveStats.IKWeight, _moveStats.IKBodyWeight, _moveStats.IKHeadWeight,
                           _moveStats.IKEyesWeight, _moveStats.IKClamp);
    _anim->SetLookAtPosition(target);
    Rot(body, target, !isSimpleRot && moveAxis == Vec2(), deltaTime);
}

void CharacterMoving::Rot(SceneObject& body, Vec3 target, bool isRot, float deltaTime) {
    Vec3 angles = body.EulerAngles();
    const Vec3 heading = Flat(target - body.Position());
    // A target straight above or below has no heading, so the body's own yaw is used and the stray
    // comes out as zero.
    const float facing = SqrLength(heading) > 1e-6f ? ToEuler(LookRotation(heading)).y : angles.y;
    const float stray = DeltaAngle(facing, angles.y);
    if (_containRot)
        _anim->SetFloat(_movingParams.Rot, stray < 0 ? 1 : -1, 1 / _moveStats.AnimSens, deltaTime);

    const float step = _moveStats.AnimSens * deltaTime;
    if (!isRot) {
        angles.y = LerpAngle(angles.y, facing, step);
        body.SetEulerAngles(angles);
    } else if (std::abs(stray) > _moveStats.RotationLuft) {
        _isRotation = true;
    }
    if (!_isRotation)
        return;
    // A turn in place starts beyond RotationLuft and lasts until the step reaches the stray in
    // radians: with AnimSens 7 and a frame of 0.02 s the step is 0.14, so a turn begun past 60
    // degrees ends at about 8.
    _isRotation = step < std::abs(stray) * DegToRad;
    if (_containIsRot)
        _anim->SetBool(_movingParams.IsRot, isRot && _isRotation);
}

void CharacterMover::OnCreate() {
    _anim = Object().Require<Animator>();
    _charContr = Object().Get<CharacterController>();
    _humanoidInput = Object().Get<IHumanoidBehaviour>();
    // CharacterMoving copies the stats and the parameter ids, so later changes to either don't
    // reach it.
    _moving.emplace(*_anim, Object().Require<CharacterStats>().MoveStats, _animatorParams);
    IsPlayer = IsPlayerChecker::IsPlayerComponent(*this);
}

void CharacterMover::SetMoveInputs(Vec2 moveInput, Vec3 targetPos, bool isSimpleRot) {
    _moveInput = moveInput;
    _targetPos = targetPos;
    _isSimpleRot = isSimpleRot;
    if (IsPlayer || !_humanoidInput || !_humanoidInput->IsCalm())
        return;
    // Each call of GetMoveDelta resets the sampler's base, so a second call in the same frame,
    // with the body unmoved, would measure zero.
    if (const Vec3 delta = GetMoveDelta(); glm::length(delta) > 0.5f)
        _targetPos = Object().Position() + delta + Axis::Up * 1.5f;
}

void CharacterMover::OnAnimatorIK() {
    if (IsPlayer && _charContr)
        _charContr->Move(Physics::Gravity * Time::DeltaTime());
    _moving.value().Move(Object(), _targetPos, _moveInput, _state, _isSimpleRot, Time::DeltaTime());
}

void CharacterMover::OnUpdate() {
    if (!IsPlayer || !_charContr || !_anim->IsEnabled())
        return;
    // A stat of 100 gives 5 units a second, or 2.8 while sneaking.
    const float speed = static_cast<float>(GetModule<EquipmentModule>().GetPlayerSpeedStat()) / 20;
    const bool sneaks = ContainsParam(*_anim, AnimatorHashes::Sneak) && _anim->GetFloat(AnimatorHashes::Sneak) < 0;
    const Vec3 direction = Object().TransformDirection({_moveInput.x, 0, _moveInput.y});
    _charContr->Move(direction * speed * (sneaks ? CrouchSpeedShare : 1) * Time::DeltaTime());
}

void MoveStyleManager::OnCreate() {
    _anim = Object().Get<Animator>();
    _containSneak = _anim && ContainsParam(*_anim, AnimatorHashes::Sneak);
}

void MoveStyleManager::OnUpdate() {
    // Walk is the zero point: Crouch gives -1 and Run 1, and the mover's update relies on that
    // sign.
    const auto style = static_cast<float>(static_cast<int>(_moveStyle) - static_cast<int>(MoveStyle::Walk));
    if (_containSneak)
        _anim->SetFloat(AnimatorHashes::Sneak, style, 1 / _sens, Time::DeltaTime());
}

void MoveStyleManager::SetStyleToRun() {
    _moveStyle = MoveStyle::Run;
    // The HUD takes a release as a toggle, so it is sent only to a player who is not running already.
    const auto* control = Object().Root().Get<FirstPersonControl>();
    if (control && control->CurrentMoveStyle() != FirstPersonControl::MoveStyle::Run)
        CustomButton::Named("Sit").Release();
}

}  // namespace Core
