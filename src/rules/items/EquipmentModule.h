#pragma once

#include "base/Rng.h"
#include "core/ModuleBase.h"
#include "rules/items/CarriedStorage.h"
#include "rules/items/ItemStates.h"

namespace ConcreteSharedLogic {

/// What the player wears and holds, one slot for each `EquipType`, and the stats that follow from it. Attacks wear the
/// weapon and hits the armour; what reaches durability 0 is destroyed.
///
/// Equipping exchanges a slot of any storage with an equipment slot, so an empty source slot takes the thing off.
class EquipmentModule : public ModuleBase<EquipmentModuleState>, public CarriedStorage {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.EquipmentModule";
    static constexpr int DefaultSpeed = 80;
    static constexpr std::string_view EmptyWeapon = "weapon_hand";
    static constexpr int EquipModuleStorageIndex = 1;
    static constexpr float DamageReducer = 0.05f;
    static constexpr std::array EquipKeys = {EquipType::helm,   EquipType::shirt,    EquipType::pants, EquipType::boots,
                                             EquipType::weapon, EquipType::fastslot, EquipType::bag};

    using ModuleBase::ModuleBase;

    /// Items that the game data does not have are left out.
    static void DropUnknownIds(StoredStates& states);

    void AddListener(const Owner& owner, std::function<void()> action) override;
    void RemoveListener(const Owner& owner) override;
    void InvokeChange() override;

    void EquipWeapon(int inventorySource, int slotIndex);
    void EquipArmor(int inventorySource, int slotIndex, EquipType type);
    /// Changes the bag, but only while the worn one is empty and only for a larger one.
    void EquipBug(int inventorySource, int slotIndex);
    /// Takes a tool or a consumable; anything else raises.
    void EquipFastUsageSlot(int inventorySource, int slotIndex);
    /// The other direction: a stack of the same item receives the fast slot's units.
    void SwapFastUsageSlot(int inventorySource, int slotIndex);
    /// Uses a consumable, or else exchanges the fast slot with the hands.
    void UseFastUsageSlot();
    /// Destroys what the slot holds.
    void DeleteSlotitem(EquipType type);

    void ProccedAttack();
    void ProceedInteract(int durabilityCost);
    void CheckMainWeaponForBroken();
    /// Wears the armour and answers the damage that gets through.
    float ProccedDamage(float damage);

    void RecalcStats();
    int GetPlayerSpeedStat() const { return _speed - DefaultSpeed; }
    float NormalizedSpeed() const { return static_cast<float>(GetPlayerSpeedStat()) / DefaultSpeed; }
    float GetAttackStat() const { return _attack; }
    float GetAttackSpeedStat() const { return _attackSpeed; }
    int GetArmorStat() const { return _armor; }

    static const ToolsGameItem* DefaultWeapon();
    /// The bare hand while the weapon slot is empty.
    const ToolsGameItem* GetWeaponInfo() const;
    float GetMainWeaponDurabilityNormalized() const;
    bool IsWeaponEquiped(std::string_view id) const;
    bool IsWeaponInFastSlot(std::string_view id) const;
    bool IsBugEquiped(std::string_view id) const;
    bool IsEquiped(std::string_view id) const;

    /// Never null, but often empty.
    StackPtr GetEquip(EquipType type) const { return State.GetEquip(type); }
    const EquipmentModuleState& GetInfo() const { return State; }
    /// Movement cheats are applied by the player's controller; the stats stay honest.
    void SetCheatingMovement() {}

protected:
    void AfterSetState() override;
    GameItemStorage& Slots() override { return *State.Equips; }
    void RecordObtained(std::string_view item, int count) override;

private:
    void PutOn(int inventorySource, int slotIndex, EquipType type);
    void RequireFastUsable(int inventorySource, int slotIndex);
    void ExchangeHandsWithFastSlot();
    static bool HoldsWeapon(const GameItemsStack& slot, std::string_view id);
    const ArmorDef* ArmorIn(EquipType type) const;

    int _speed = DefaultSpeed;
    float _attack = 0;
    float _attackSpeed = 0;  ///< attacks a second
    int _armor = 0;
    Rng _rnd;
};

}  // namespace ConcreteSharedLogic
