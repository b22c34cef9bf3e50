#pragma once

#include "engine/animation/Animator.h"
#include "shell/Shell.h"

namespace Core {

/// Writes the attack and use flags to an animator. "IsUse" and "UseID" are optional.
class CharacterAttack {
public:
    CharacterAttack() = default;
    explicit CharacterAttack(Animator& anim);

    void Attacking(bool isAttack, float attackID) const;
    void Using(bool isUse, int useID) const;
    void Impacting() const;

private:
    Ref<Animator> _anim;
    bool _containIsUse = false;
    bool _containUseID = false;
};

using FPCharacterAttack = CharacterAttack;

/// Times attacks by animation. While a flag is set the animator plays its clip; at the clip's event the flag is cleared
/// and the held tool is told to strike. Whoever wants another blow sets the flag again.
class Attacker : public Component, public IClipEventHandler {
public:
    void SetAttackInputs(bool isAttack) { _isAttack = isAttack; }
    void SetAttackID(int attackID) { _attackID = attackID; }
    void SetUseInputs(bool isUse) { _isUse = isUse; }
    void SetUseID(int useID) { _useID = useID; }
    void PickUpInteraction();
    void GetImpact() const { _attack.Impacting(); }

    // The clip events.
    void SendEvent();
    void UseEvent();
    void PickUp();
    void OnClipEvent(std::string_view name) override;

    Signal<> OnAttack;
    Signal<> OnUse;
    Signal<> OnPickUp;

protected:
    void OnCreate() override;
    void PushFlags() const;

    Ref<Animator> _anim;

private:
    /// An attack ends crouching.
    virtual void StandUp() = 0;

    CharacterAttack _attack;
    bool _isAttack = false;
    int _attackID = 0;
    bool _isUse = false;
    int _useID = 0;
};

/// On the player's arms.
class FPCharacterAttacker : public Attacker {
private:
    void OnUpdate() override { PushFlags(); }
    void StandUp() override;
};

/// On a full body. It also keeps a goal for each hand, relative to the head; our rigs have no solver that reads them.
class CharacterAttacker : public Attacker, public IAnimatorIKHandler {
public:
    struct HandGoal {
        float weight = 0;
        Vec3 position;
        Quat rotation = NoRotation;
        Vec3 elbowHint;
    };

    SceneObject* GetRHDot() const { return _right.dot.Get(); }
    SceneObject* GetLHDot() const { return _left.dot.Get(); }
    const HandGoal& GetHandGoal(bool isRightHand) const { return (isRightHand ? _right : _left).goal; }

    void SetHandPos(Vec3 handPos, Vec3 handRot, Vec3 handHipPos, float weight, bool isRightHand);
    static void SetGoalPos(SceneObject& handDotTrans, Vec3 handPos, Vec3 handRot);
    static void SetHipPos(SceneObject& handHipDotTrans, Vec3 hipPos);

    void OnAnimatorIK() override;

protected:
    void OnCreate() override;

private:
    static constexpr float _changeWeightSpeed = 3;

    struct Hand {
        Ref<SceneObject> dot;
        Ref<SceneObject> hipDot;
        float weight = 0;
        float targetWeight = 0;
        HandGoal goal;
    };

    void StandUp() override;
    void Reach(Hand& hand, AnimatorId freedom);

    Hand _right;
    Hand _left;
    bool _containWeights = false;
};

}  // namespace Core
