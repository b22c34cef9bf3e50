#pragma once

#include "engine/physics/Physics.h"
#include "player/movement/CharacterMover.h"
#include "player/weapons/Attackers.h"

namespace Core {

/// The target and the damage.
using AttackEvent = Signal<SceneObject&, float>;
using InteractEvent = Signal<SceneObject&>;

/// A tool or weapon in the hands of the player or a creature. While it is enabled it strikes at its holder's clip
/// events; the player's takes its figures from the worn weapon, and wears it.
class AbstractTool : public Component {
public:
    virtual void Use() {}
    virtual void Attack() { SetNewAttackID(); }

    Bone GetMainHand() const { return _mainHand; }
    void SetNewAttackID() const;
    void SetNewUseID() const;
    static void CallAttackToSl();
    static void CallInteractToSl(const SceneObject& target);
    static int GetDurabilityCost(const SceneObject& target);

    bool IsPlayer = false;
    Bone _mainHand = Bone::RightHand;
    int _attackID_min = 0;
    int _attackID_max = 0;  ///< included
    int _useID = 0;
    float _weight = 1;
    Vec3 _toolPos;  ///< in a creature's hand
    Vec3 _toolRot;

    AttackEvent OnAttack;  ///< for every damaging hit
    InteractEvent OnUse;   ///< before every extraction

    // Not set while negative.
    float OverridedDamage = -1;
    float OverridedGain = -1;
    float OverridedRange = -1;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Animator> _anim;          ///< the holder's
    Ref<SceneObject> _headTrans;  ///< where casts start
    Ref<CharacterMover> _charMover;

private:
    void BindToPlayer();
    void BindToCreature();

    Ref<Attacker> _attacker;
};

/// Hits, or extracts from, the first fitting thing that a sphere cast from the holder's head meets.
class MeleeWeapon : public AbstractTool {
public:
    void Attack() override;
    void Use() override;
    void SpawnImpact(Vec3 position, Vec3 direction) const;

    AttackStats _stats;
    std::string _swingSound;  ///< a sound group, or empty
    Template<> _impactParticles;
    float _particlesLifeTime = 5;
    float _state = 1;       ///< for a creature's "State"
    float _damageGain = 3;  ///< of a critical hit

protected:
    void OnEnable() override;

private:
    std::vector<RaycastHit> Sweep() const;

    int _deathLayer = -1;
};

/// The player's firearm. It picks the nearest creature in a cone every frame, and a shot hits it when nothing is in the
/// way. There is no ammunition.
class RangedWeapon : public AbstractTool {
public:
    void Attack() override;
    bool CanHit() const { return _canHit; }

    LayerMask _aimLayers = AllLayers;
    float _autoAimAngle = 10;
    Ref<SceneObject> _effectParent;  ///< the muzzle's particles

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    SceneObject* ChooseTarget() const;
    void AimAt(const SceneObject& aimPoint);
    void Flash();

    Ref<SceneObject> _closestTarget;
    bool _canHit = false;
};

/// A projectile that flies where it faces, sinks, and damages what it strikes.
class Bolt : public Component {
public:
    float GetDamage() const { return _minDamage; }

    float _minDamage = 0;
    float _maxDamage = 0;
    LayerMask _attackLayers = AllLayers;
    float _lifeTime = 5;
    float _speed = 100;  ///< metres a second; from its first frame on, metres a frame
    Vec3 _gravityForce{0, -0.1f, 0};
    Signal<> OnImpact;

protected:
    void OnStart() override { _speed *= Time::DeltaTime(); }

private:
    void OnLateUpdate() override;
};

}  // namespace Core
