#pragma once

#include "player/stats/Damageable.h"

namespace Core {

/// Ties the player object to the rules of health, hunger and thirst, and plays out its death.
class SharedLogicPlayerStats : public Component, public IStatsable {
public:
    /// The enabled one.
    static inline Global<Ref<SharedLogicPlayerStats>> PlayerStats;

    void ProceedDamage(float value, SceneObject* sender) override;
    void AddHunger(float value);
    void AddThirst(float value);
    void ResetStats();
    float GetHealth() const;
    float GetHunger() const;
    float GetThirst() const;

    bool IsDied() const { return _isDied; }
    /// Records the death and saves; after the animation, fades out and opens the death window.
    void HeroDie() { StartRoutine(Die()); }

    Signal<> OnDie;
    Signal<> OnStarved;
    Signal<> OnDehydrated;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Die();

    bool _isDied = false;
};

/// Once the tutorial is over, makes the player hungry and thirsty, and hurts one who is starving or parched.
class StatsTicker : public Component {
public:
    // Steps are seconds.
    float _hungerTimeStep = 15;
    float _hungerValueStep = 1;
    float _thirstTimeStep = 15;
    float _thirstValueStep = 1;
    float _damageTimeStep = 10;
    float _damageOnDegyDrated = 1;
    float _damageOnStarved = 1;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    float _hungerTimer = 0;
    float _thirstTime = 0;
    float _damageTime = 0;
};

/// What weapons and creatures hit on the player. It needs a `SharedLogicPlayerStats` beside it.
class DamageReceiver : public Component, public IDamageable {
public:
    void Damage(float value, SceneObject* sender) override;
    bool CanBeDamaged() const override { return !Object().Require<SharedLogicPlayerStats>().IsDied(); }
    bool CanBeCritical() const override { return false; }

    /// After a hit that the player survives.
    Signal<> OnHurt;
};

/// Takes no damage from senders with a tag.
class MobDamageReceiver : public DamageReceiver {
public:
    void Damage(float value, SceneObject* sender) override;

    std::string _ignoredTag;
};

/// The player's level, and the experience gained within it.
class SharedLogicXP : public Component {
public:
    void ChangeXP();
    void LevelUp() { OnLevelUp(); }
    int GetLevel() const { return _level; }
    float GetXP() const { return _experience; }
    /// The share of the level that is done; 1 at the highest.
    float GetInhXP() const { return _inherentXP; }
    void GetAlotExpDebug();

    Signal<> OnXPUpdate;
    Signal<> OnLevelUp;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _experience = 0;
    float _inherentXP = 0;
    int _level = 0;
};

/// Looks for the player's `SharedLogicXP` once a second until it has it.
class XPReceiver : public Component {
public:
    SharedLogicXP* Found() const { return _sharedLogicXP.Get(); }

    int _experienceReason = 0;

protected:
    void OnStart() override { StartRoutine(FindPlayer()); }

private:
    Routine FindPlayer();

    Ref<SharedLogicXP> _sharedLogicXP;
};

}  // namespace Core
