#pragma once

#include "engine/physics/Collider.h"
#include "player/creatures/CreatureInput.h"
#include "player/movement/PlayerAutoHarvester.h"
#include "shell/utilities/FiniteStateMachine.h"

namespace Core {

/// What both kinds of animal do while they are left alone: stand, and now and then stroll a few steps.
class AnimalInput : public CreatureInput {
public:
    struct WaitSettings {
        float _waitingTime = 20;  ///< seconds before it strolls
        float _stopSpeed = 7;     ///< the walk fades in the inverse of this, in seconds
        Senses _senses;
    };

    struct WalkSettings {
        float _walkRadius = 5;
        float _stoppingDistance = 1;
        float _maxWaitingTime = 1;    ///< seconds that it may be stuck
        float _jammingMagnitude = 1;  ///< the speed below which it is stuck
        Senses _senses;
    };

    struct DeadSettings {
        std::string _deadTriggerName = "IsDeath";
        Ref<Collider> _collider;
    };

    void Listen() override { _isAlarmed = true; }
    /// Flinches, and takes fright or offence.
    void SetDamage();

    /// Fleeing or attacking, or about to.
    bool IsAlarmed() const { return _isAlarmed; }
    void SetAlarmed(bool isAlarmed) { _isAlarmed = isAlarmed; }
    /// Tells the animator how much of a velocity points forward, up to `limit`.
    void ShowMotion(Vec3 velocity, float limit) const;

    WaitSettings _waitState;
    WalkSettings _walkState;
    DeadSettings _deadState;

private:
    bool _isAlarmed = false;
};

/// An animal that never attacks. When it notices or hears the player, or is hit, it bolts in any direction.
class SafetyInput : public AnimalInput {
public:
    enum class States { Wait, Walk, Flee, Dead };

    struct FleeSettings {
        float _runRadius = 50;
        float _stoppingDistance = 1;
        float _maxWaitingTime = 1;  ///< seconds that it may be stuck
    };

    void SetFleed(bool isFleed) { SetAlarmed(isFleed); }
    bool GetFleed() const { return IsAlarmed(); }
    bool FindEnemy(float minCathRadius, float maxCatchRadius, float FOVAngle) const override;
    /// Does nothing while there is no machine.
    void ChangeState(States state);
    void SetDeadState() { ChangeState(States::Dead); }

    bool _fearless = false;  ///< never notices the player, but still hears him
    FleeSettings _fleeState;
    std::optional<FiniteStateMachine<SafetyInput, States>> FSM;

private:
    void OnUpdate() override;
};

/// A predator. Once it has noticed or heard the player, or been hit, it chases and bites him until one of them is dead.
class UnSafetyInput : public AnimalInput, public IAutoHarvestInput, public IClipEventHandler {
public:
    enum class States { Wait, Walk, Attack, Dead };

    struct AttackSettings {
        float _stoppingDistance = 3;
        float _attackDistance = 4;
    };

    /// The enabled ones.
    static inline Global<std::vector<Ref<UnSafetyInput>>> UnSafetyEnemyList;

    UnSafetyInput() { _waterHeight = 12.25f; }

    void SetAgressive(bool isAgressive) { SetAlarmed(isAgressive); }
    bool IsAgressive() const { return IsAlarmed(); }
    bool GetIsAgressive() const override { return IsAlarmed(); }
    SceneObject& GetSelfTransform() const override { return Object(); }
    bool IsAnimal() const override { return true; }

    using AnimalInput::SetDamage;
    /// Of one bite.
    void SetDamage(float damage) { _damage = damage; }
    /// The bite. It lands wherever the player has gone since it began.
    void SendEvent();
    void OnClipEvent(std::string_view name) override;

    /// Does nothing while there is no machine.
    void ChangeState(States state);
    void SetDeadState() { ChangeState(States::Dead); }

    bool _patrolNearSpawn = false;  ///< has no effect: a stroll always starts from where the animal is
    AttackSettings _attackState;
    std::optional<FiniteStateMachine<UnSafetyInput, States>> FSM;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    float _damage = 1;
};

}  // namespace Core
