#pragma once

#include "player/creatures/CreatureInput.h"
#include "player/movement/CharacterMover.h"
#include "player/movement/PlayerAutoHarvester.h"
#include "player/sound/ObjectSounds.h"
#include "shell/utilities/FiniteStateMachine.h"

namespace Core {

class CharacterAttacker;

/// The blow of a humanoid that has no figure of its own.
inline constexpr float DefaultBlowDamage = 8;

/// Hurts the player and sounds the blow. False when there is no player to hurt.
bool StrikePlayer(SceneObject& attacker, float damage);

/// A pirate. He stands about and patrols until he sees or hears the player, or is hit, and from then on hunts him.
/// While he is calm and far away he is frozen, and costs one distance a frame.
class HumanoidInput : public CreatureInput,
                      public IAutoHarvestInput,
                      public IHumanoidBehaviour,
                      public IClipEventHandler {
public:
    enum class States { Idle, Walk, Attack, Dead };

    struct IdleSettings {
        Senses _senses{0.5f, 12, 45};
        float _waitingTime = 20;  ///< seconds before he walks on
        MoveStyle _moveStyle = MoveStyle::Walk;
        Vec3 _lookAtOffset{0, 1, 0};
    };

    struct WalkSettings {
        Senses _senses{0.5f, 12, 60};
        float _walkRadius = 25;
        float _stoppingDistance = 2;
        float _maxWaitingTime = 1;  ///< seconds that he may be stuck
        MoveStyle _moveStyle = MoveStyle::Walk;
        Vec3 _lookAtOffset{0, 1, 0};
    };

    struct AttackSettings {
        float _stoppingDistance = 2;
        float _attackDistance = 2.5f;
        MoveStyle _moveStyle = MoveStyle::Run;
    };

    /// The enabled ones.
    static inline Global<std::vector<Ref<HumanoidInput>>> HumanoidEnemyList;

    HumanoidInput() { _waterHeight = 0; }

    void Listen() override { _isAgressive = true; }
    void SetAgression(bool isAgressive) { _isAgressive = isAgressive; }
    bool IsAgressive() const { return _isAgressive; }
    bool GetIsAgressive() const override { return _isAgressive; }
    bool IsCalm() const override { return !_isAgressive; }
    bool GetCanCrititcal() const { return !_isAgressive; }

    /// Does nothing while there is no machine.
    void ChangeState(States state);
    void SetDeadState() { ChangeState(States::Dead); }

    /// The blow of the attack animation.
    void MobAttackEvent();
    void OnClipEvent(std::string_view name) override;
    void ImpactSound(SoundType soundType) const;

    SceneObject& GetSelfTransform() const override { return Object(); }
    CharacterMover& GetCharacterMover() const { return *_charMover; }
    CharacterAttacker& GetCharacterAttacker() const;
    MoveStyleManager& GetMoveStyleManager() const { return Object().Require<MoveStyleManager>(); }
    /// Over the last frame, along his own axes.
    Vec3 GetLocalSpeed() const { return _localSpeed; }

    float _activateDistance = 50;
    IdleSettings _idleState;
    WalkSettings _waitState;
    AttackSettings _attackState;
    std::optional<FiniteStateMachine<HumanoidInput, States>> FSM;

protected:
    void OnEnable() override;
    void OnStart() override { StartRoutine(SetUp()); }
    void OnDisable() override;

private:
    void OnUpdate() override;
    Routine SetUp();

    Ref<CharacterMover> _charMover;
    bool _isAgressive = false;
    Vec3 _localSpeed;
    Vec3 _oldPos;
};

/// The tutorial's pirate, who waits for `IsActive`, runs up to the player and then stands and strikes.
class HumanoidTutorInput : public Component, public IHumanoidBehaviour, public IClipEventHandler {
public:
    enum class States { MoveToPlayer, AttackPlayer };

    bool IsCalm() const override { return false; }
    /// Does nothing while there is no machine.
    void ChangeState(States state);

    /// The blow of the attack animation.
    void MobAttackEvent();
    void OnClipEvent(std::string_view name) override;

    SceneObject& GetSelfTrans() const { return Object(); }
    SceneObject& GetPlayerTrans() const { return *Ref(CreatureInput::GetTargetTransform()); }
    CharacterMover& GetCharacterMover() const { return Object().Require<CharacterMover>(); }
    CharacterAttacker& GetCharacterAttacker() const;
    MoveStyleManager& GetMoveStyleManager() const { return Object().Require<MoveStyleManager>(); }
    NavAgent& GetAgent() const { return Object().Require<NavAgent>(); }
    DestinationFollower& GetFollower() const { return Object().Require<DestinationFollower>(); }

    bool IsActive = false;
    std::optional<FiniteStateMachine<HumanoidTutorInput, States>> FSM;

protected:
    void OnStart() override { StartRoutine(SetUp()); }

private:
    void OnUpdate() override;
    Routine SetUp();
};

/// The trader waves at a player who comes near and follows him with his eyes, and dances once he has left.
class TraderAI : public Component, public IAnimatorIKHandler {
public:
    void OnAnimatorIK() override;

    float _lookAtDistance = 10;
    float _lookAtSense = 5;

private:
    float _lookAtWeight = 0;
    bool _isPlayerNear = false;
};

}  // namespace Core
