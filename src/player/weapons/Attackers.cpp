/*
 * Drives the attack and use animations and turns their clip events into signals. The setters only
 * store flags; `PushFlags` writes them to the animator, on update for the player's arms and in the
 * IK pass for a full body. When a clip raises its event, `OnClipEvent` leads to the method that
 * clears the flag and raises the signal.
 */
#include "player/weapons/Attackers.h"

#include "player/movement/CharacterMover.h"
#include "player/movement/FirstPersonControl.h"

namespace Core {

using AnimContainParam::ContainsParam;

CharacterAttack::CharacterAttack(Animator& anim)
    : _anim(anim),
      _containIsUse(ContainsParam(anim, AnimatorHashes::IsUse)),
      _containUseID(ContainsParam(anim, AnimatorHashes::UseID)) {}

void CharacterAttack::Attacking(bool isAttack, float attackID) const {
    _anim->SetBool(AnimatorHashes::isAttack, isAttack);
    _anim->SetFloat(AnimatorHashes::AttackID, attackID);
}

void CharacterAttack::Using(bool isUse, int useID) const {
    if (_containIsUse)
        _anim->SetBool(AnimatorHashes::IsUse, isUse);
    if (_containUseID)
        _anim->SetInteger(AnimatorHashes::UseID, useID);
}

void CharacterAttack::Impacting() const {
    _anim->SetTrigger(AnimatorHashes::Impact);
}

void Attacker::OnCreate() {
    _anim = Object().Require<Animator>();
    _attack = CharacterAttack(*_anim);
}

void Attacker::PushFlags() const {
    _attack.Using(_isUse, _useID);
    _attack.Attacking(_isAttack, static_cast<float>(_attackID));
}

void Attacker::PickUpInteraction() {
    // Written straight to the animator, not through `PushFlags`; the clip's own event resets it in
    // `PickUp`.
    _anim->SetBool(AnimatorHashes::PickUp, true);
}

void Attacker::OnClipEvent(std::string_view name) {
    // A clip that is fading into the death animation can still raise its event.
    if (!IsEnabled())
        return;
    if (name == "SendEvent")
        SendEvent();
    else if (name == "UseEvent")
        UseEvent();
    else if (name == "PickUp")
        PickUp();
}

void Attacker::SendEvent() {
    // Cleared before the signal, so that a listener can ask for another blow without having its
    // flag wiped.
    _isAttack = false;
    OnAttack();
    StandUp();
}

void Attacker::UseEvent() {
    _isUse = false;
    OnUse();
}

void Attacker::PickUp() {
    _anim->SetBool(AnimatorHashes::PickUp, false);
    OnPickUp();
}

void FPCharacterAttacker::StandUp() {
    Object().Require<FirstPersonControl>().SetMoveStyleRun();
}

void CharacterAttacker::StandUp() {
    if (auto* style = Object().Get<MoveStyleManager>())
        style->SetStyleToRun();
}

void CharacterAttacker::OnCreate() {
    Attacker::OnCreate();
    // If either parameter is missing, neither hand's goal is updated.
    _containWeights =
        ContainsParam(*_anim, AnimatorHashes::RHWeight) && ContainsParam(*_anim, AnimatorHashes::LHWeight);
    SceneObject& head = *Ref(_anim->GetBoneTransform(Bone::Head));
    _right = {head.AddChild("RightHandDot"), head.AddChild("RightHandHipDot")};
    _left = {head.AddChild("LeftHandDot"), head.AddChild("LeftHandHipDot")};
}

void CharacterAttacker::OnAnimatorIK() {
    PushFlags();
    Reach(_right, AnimatorHashes::RHWeight);
    Reach(_left, AnimatorHashes::LHWeight);
}

void CharacterAttacker::Reach(Hand& hand, AnimatorId freedom) {
    // Covers a share of the remaining gap: at speed 3 and a frame of 0.02 that is 6%, so from 0
    // towards 1 it goes 0.06, then 0.1164.
    hand.weight = Lerp(hand.weight, hand.targetWeight, _changeWeightSpeed * Time::DeltaTime());
    // The animator's parameter takes weight away: at 0.25, a hand weight of 0.8 gives a goal of
    // 0.6, and at 1 it gives none.
    if (_containWeights)
        hand.goal = {(1 - _anim->GetFloat(freedom)) * hand.weight, hand.dot->Position(), hand.dot->Rotation(),
                     hand.hipDot->Position()};
}

void CharacterAttacker::SetHandPos(Vec3 handPos, Vec3 handRot, Vec3 handHipPos, float weight, bool isRightHand) {
    Hand& hand = isRightHand ? _right : _left;
    hand.targetWeight = weight;
    SetGoalPos(*hand.dot, handPos, handRot);
    SetHipPos(*hand.hipDot, handHipPos);
}

void CharacterAttacker::SetGoalPos(SceneObject& handDotTrans, Vec3 handPos, Vec3 handRot) {
    SetHipPos(handDotTrans, handPos);
    handDotTrans.SetLocalEulerAngles(handRot);
}

void CharacterAttacker::SetHipPos(SceneObject& handHipDotTrans, Vec3 hipPos) {
    // Cancels the parent's scale, taken as uniform since only x is read: under a scale of 2, an
    // offset of 0.1 is stored as 0.05.
    handHipDotTrans.SetLocalPosition(hipPos / handHipDotTrans.Parent()->WorldScale().x);
}

}  // namespace Core
