#pragma once

#include "player/stats/Damageable.h"
#include "shell/utilities/PropertyContainer.h"

namespace Core {

/// Named values on an object, which its template fills.
class GameStats : public Component, public PropertyContainer {
public:
    struct StatsContainer {
        std::string ID;
        std::string Value;
    };

    void SetProperty(const std::string& key, Property value) override;
    /// Raises: there are no such values in the game data.
    void FetchConfigValues();

    Signal<const std::string&> OnValueChanged;
    bool _useConfig = false;
    std::string _gameID;
    std::vector<StatsContainer> _defaultStats;

protected:
    void OnCreate() override;
};

/// Health that belongs to the object and is not saved. Every hit at or below zero raises `OnDie`.
class MobStats : public Component, public IStatsable {
public:
    void ProceedDamage(float value, SceneObject* sender) override;

    float _health = 0;
    Signal<> OnDie;
    Signal<> OnDamage;
};

/// Counts a tool's hits, and yields nothing by itself.
class Extracter : public Component, public IExtractable {
public:
    void Extract() override;

    int _chopCount = 4;
    Signal<> OnDamage;
    Signal<> OnDie;
};

/// A component that keeps the `GameStats` of its object at hand.
class GameStatsUser : public Component {
protected:
    void OnCreate() override { _gameStats = Object().Get<GameStats>(); }

    Ref<GameStats> _gameStats;
};

// Armour and wear are the business of `EquipmentModule`; these four have no effect on play.

class ArmorReceiver : public Component, public IArmorable {
public:
    float GetDamage(float) const override { return 0; }

    float _damageReducer = 0.05f;
};

class AnimalArmorReceiver : public GameStatsUser, public IArmorable {
public:
    float GetDamage(float) const override { return -1; }
};

class ArmorSender : public GameStatsUser {};

class DurabilityManager : public GameStatsUser {
public:
    void ReduceDurability(float) {}

    Signal<> OnReduced;
    Signal<> OnBroken;
};

}  // namespace Core
