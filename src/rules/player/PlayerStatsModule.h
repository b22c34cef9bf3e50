#pragma once

#include "core/ModuleBase.h"
#include "rules/player/PlayerStates.h"

namespace ConcreteSharedLogic {

/// Health, hunger and thirst, each from 0 to 100 with 100 the best, and the player's name. The player is never left
/// dead in the state: a death refills the stats and lives on only as `PlayerStatsDieEvent`.
class PlayerStatsModule : public ModuleBase<PlayerStats> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.PlayerStatsModule";
    static constexpr float MaxValue = 100;

    using ModuleBase::ModuleBase;

    float GetHealth() const;
    float GetHunger() const;
    float GetThirst() const;
    bool IsStarved() const { return GetHunger() == 0; }
    bool IsDehydrated() const { return GetThirst() == 0; }
    std::string GetName() const { return State.Name; }
    void ChangeName(const std::string& name);

    void AddHunger(float value);
    void AddThirst(float value);
    /// A hit, which armour softens and which cannot kill during the tutorial. True when the player died.
    bool ProceedDamage(float dmg);
    /// Damage that nothing softens: hunger and thirst. True when the player died.
    bool ProceedCrystalDamage(float dmg);

    /// Eats or drinks one unit out of a slot of any storage.
    void UseConsumables(int inventorySource, int slotIndex);
    /// Applies a consumable without taking it from anywhere.
    void UseConsumables(std::string_view item);
    void UseConsumableFromFastUsage(std::string_view id);
    /// Water leaves its flask behind.
    void CheckBottle(std::string_view id, int inventorySource);

    /// Fills the three stats and keeps the name.
    void Refill();
    void Reset() { MakeDefaultStateProtected(); }

protected:
    void MakeDefaultStateProtected() override;
    void AfterSetState() override;

private:
    bool SetHealthAfterDamage(float health);
};

}  // namespace ConcreteSharedLogic
