/*
 * Moves items in and out of the equipment slots, wears out the weapon and armour in use, and works
 * out the player's speed, armour and attack from what is worn. Those figures are cached by
 * RecalcStats, so a change to the weapon or armour slots has to be followed by it, and the change
 * event is pushed after that so that subscribers find the new figures. Moves between storages go
 * through StoragesModule, where the equipment is one storage among others.
 */
#include "rules/items/EquipmentModule.h"

#include "core/Host.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/statistics/StatisticModule.h"

namespace ConcreteSharedLogic {

namespace {

/// A hit costs the armour one point of durability for each this much damage, or part of it.
constexpr float DamagePerWear = 5;

int SlotOf(EquipType type) {
    return static_cast<int>(type);
}

// Does not stop at 0 itself; callers check afterwards for a durability that is no longer above it.
void Wear(GameItemsStack& stack, int points) {
    stack.Internal().SetDurability(stack.Durability() - points);
}

}  // namespace

void EquipmentModule::DropUnknownIds(StoredStates& states) {
    // A stored state may come without a storage, so the pointer is tested as well.
    if (const EquipmentModuleState* equipment = states.Find<EquipmentModule>(); equipment && equipment->Equips)
        equipment->Equips->ClearUnknownItems();
}

void EquipmentModule::AfterSetState() {
    // This generator decides which piece of armour takes each point of wear in ProccedDamage.
    _rnd = Rng(Host().NextSeed());
    RecalcStats();
    // Marks the items without recording them, so loading a state does not count them as obtained.
    MarkAllCollected();
}

void EquipmentModule::RecordObtained(std::string_view item, int count) {
    SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::Get, item, count);
}

void EquipmentModule::AddListener(const Owner& owner, std::function<void()> action) {
    State.Equips->AddListener(owner, std::move(action));
}

void EquipmentModule::RemoveListener(const Owner& owner) {
    State.Equips->RemoveListener(owner);
}

void EquipmentModule::InvokeChange() {
    State.Equips->InvokeChange();
}

// Pushes no event; each caller pushes its own. An empty source slot is allowed: the swap then
// takes off what was worn, and no Equip is counted.
void EquipmentModule::PutOn(int inventorySource, int slotIndex, EquipType type) {
    auto& storages = SharedLogic.Get<StoragesModule>();
    const StackPtr source = storages.GetAt(inventorySource, slotIndex);
    // Read before the swap, after which the source slot holds what was worn until then.
    const std::string id = source->IsEmpty() ? "" : source->ItemId();
    storages.Swap(inventorySource, EquipModuleStorageIndex, slotIndex, SlotOf(type));
    RecalcStats();
    if (!id.empty())
        SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::Equip, id, 1);
}

void EquipmentModule::EquipWeapon(int inventorySource, int slotIndex) {
    PutOn(inventorySource, slotIndex, EquipType::weapon);
    SharedLogic.EventManager.PushEvent(WeaponChangeEvent{});
}

void EquipmentModule::EquipArmor(int inventorySource, int slotIndex, EquipType type) {
    PutOn(inventorySource, slotIndex, type);
    SharedLogic.EventManager.PushEvent(ArmorChangeEvent{});
}

void EquipmentModule::EquipBug(int inventorySource, int slotIndex) {
    // Within the player's inventory, a bag can be put on from the pocket slots only.
    if (inventorySource == PlayerInventoryModule::PlayerInventoryId && slotIndex >= PlayerInventoryModule::PocketSize)
        return;
    const StackPtr source = SharedLogic.Get<StoragesModule>().GetAt(inventorySource, slotIndex);
    const auto* newBag = source->ItemAs<BagDef>();
    // An empty source means taking the bag off; anything else that is not a bag is ignored.
    if (!newBag && !source->IsEmpty())
        return;
    // A worn bag can go only if the inventory allows it, and a replacement must be strictly
    // larger: with 10 worn, another 10 is refused and 15 is accepted. Without a worn bag neither
    // check applies.
    if (const auto* worn = GetEquip(EquipType::bag)->ItemAs<BagDef>()) {
        if (!SharedLogic.Get<PlayerInventoryModule>().CanRemoveBug() || (newBag && newBag->Capacity <= worn->Capacity))
            return;
    }
    PutOn(inventorySource, slotIndex, EquipType::bag);
    SharedLogic.EventManager.PushEvent(BugChangeEvent{});
}

// An empty slot passes, so the fast slot can be cleared by swapping with one. Callers check before
// they swap, so nothing has moved when this throws.
void EquipmentModule::RequireFastUsable(int inventorySource, int slotIndex) {
    const StackPtr stack = SharedLogic.Get<StoragesModule>().GetAt(inventorySource, slotIndex);
    if (!stack->IsEmpty() && !stack->ItemAs<IUsable>())
        throw std::invalid_argument("try to set incombatible to fast usage slot game item");
}

// Unlike PutOn, this stores no Equip statistic and leaves the cached figures alone.
void EquipmentModule::EquipFastUsageSlot(int inventorySource, int slotIndex) {
    RequireFastUsable(inventorySource, slotIndex);
    SharedLogic.Get<StoragesModule>().Swap(inventorySource, EquipModuleStorageIndex, slotIndex,
                                           SlotOf(EquipType::fastslot));
    SharedLogic.EventManager.PushEvent(FastUsageSlotChangeEvent{});
}

// The same exchange as EquipFastUsageSlot, but with the fast slot as the first side of the swap.
void EquipmentModule::SwapFastUsageSlot(int inventorySource, int slotIndex) {
    RequireFastUsable(inventorySource, slotIndex);
    SharedLogic.Get<StoragesModule>().Swap(EquipModuleStorageIndex, inventorySource, SlotOf(EquipType::fastslot),
                                           slotIndex);
    SharedLogic.EventManager.PushEvent(FastUsageSlotChangeEvent{});
}

// Both slots lie in the equipment storage, so it is passed twice. The weapon in hand changes,
// hence the new figures; the events are left to the caller.
void EquipmentModule::ExchangeHandsWithFastSlot() {
    SharedLogic.Get<StoragesModule>().Swap(EquipModuleStorageIndex, EquipModuleStorageIndex, SlotOf(EquipType::weapon),
                                           SlotOf(EquipType::fastslot));
    RecalcStats();
}

// What happens depends on the fast slot: if empty, it takes the weapon from the hands; a tool
// changes places with the weapon; food is eaten, one unit at a time.
void EquipmentModule::UseFastUsageSlot() {
    const StackPtr stack = GetEquip(EquipType::fastslot);
    if (stack->IsEmpty()) {
        if (GetEquip(EquipType::weapon)->IsEmpty())
            return;
        ExchangeHandsWithFastSlot();
        SharedLogic.EventManager.PushEvent(FastUsageSlotChangeEvent{});
        SharedLogic.EventManager.PushEvent(WeaponChangeEvent{});
        return;
    }

    if (stack->ItemAs<ToolsGameItem>()) {
        ExchangeHandsWithFastSlot();
        SharedLogic.EventManager.PushEvent(WeaponChangeEvent{});
    } else if (const auto* food = stack->ItemAs<Consumables>()) {
        SharedLogic.Get<PlayerStatsModule>().UseConsumableFromFastUsage(food->Id);
        // Taking a unit from the stack does not clear the slot, so the slot is removed once the
        // last unit is gone. A stack of 3 becomes 2 and stays.
        stack->Internal().RemoveOne();
        if (stack->IsEmpty())
            RemoveAt(SlotOf(EquipType::fastslot));
    }
    SharedLogic.EventManager.PushEvent(FastUsageSlotChangeEvent{});
}

void EquipmentModule::DeleteSlotitem(EquipType type) {
    // The enum is stored in a byte, so a cast can produce a value beyond the last slot.
    if (type > EquipType::bag)
        throw std::logic_error("The method or operation is not implemented.");
    // A bag that the inventory cannot spare stays on, without an error or an event.
    if (type == EquipType::bag && !SharedLogic.Get<PlayerInventoryModule>().CanRemoveBug())
        return;

    RemoveAt(SlotOf(type));
    RecalcStats();
    if (type == EquipType::weapon)
        SharedLogic.EventManager.PushEvent(WeaponChangeEvent{});
    else if (type == EquipType::fastslot)
        SharedLogic.EventManager.PushEvent(FastUsageSlotChangeEvent{});
    else if (type == EquipType::bag)
        SharedLogic.EventManager.PushEvent(BugChangeEvent{});
    else
        SharedLogic.EventManager.PushEvent(ArmorChangeEvent{});
}

void EquipmentModule::ProccedAttack() {
    ProceedInteract(1);
}

void EquipmentModule::ProceedInteract(int durabilityCost) {
    const StackPtr weapon = GetEquip(EquipType::weapon);
    // Bare hands do not wear out.
    if (weapon->IsEmpty())
        return;
    Wear(*weapon, durabilityCost);
    CheckMainWeaponForBroken();
}

void EquipmentModule::CheckMainWeaponForBroken() {
    const StackPtr weapon = GetEquip(EquipType::weapon);
    // A weapon with 1 point left that pays a cost of 1 is at 0 and breaks.
    if (weapon->IsEmpty() || weapon->Durability() > 0)
        return;
    // Pushed while the slot is still filled, because the id is read from the stack. DeleteSlotitem
    // then updates the figures and pushes the weapon change.
    SharedLogic.EventManager.PushEvent(SomethingBrokenEvent{weapon->ItemId()});
    DeleteSlotitem(EquipType::weapon);
}

// Returns the damage that is left for the player after armour. The armour is summed before any
// wear, so a piece that breaks under this hit still softens it in full.
float EquipmentModule::ProccedDamage(float damage) {
    StackList worn;
    int armor = 0;
    for (const EquipType type : EquipKeys) {
        if (const ArmorDef* piece = ArmorIn(type)) {
            worn.push_back(GetEquip(type));
            armor += piece->Armor;
        }
    }
    if (worn.empty())
        return damage;

    const auto isWhole = [](const StackPtr& piece) { return piece->Durability() > 0; };
    // A started step counts as a whole one: 12 damage gives 2.4, then 1.4, then 0.4, so 3 points.
    // Each point goes to a random worn piece, including one already at 0, and the loop ends early
    // once no piece has durability left.
    for (float wear = damage / DamagePerWear; wear > 0 && std::ranges::any_of(worn, isWhole); wear -= 1)
        Wear(*worn[_rnd.Range(0, static_cast<int>(worn.size()))], 1);

    // Pieces are removed only after all wear is dealt, so the list drawn from above stays the same
    // throughout the hit.
    for (const EquipType type : EquipKeys) {
        const ArmorDef* piece = ArmorIn(type);
        if (!piece || isWhole(GetEquip(type)))
            continue;
        RemoveAt(SlotOf(type));
        SharedLogic.EventManager.PushEvent(SomethingBrokenEvent{piece->Id});
        RecalcStats();
    }
    // Sent even when nothing broke, since durability may have changed.
    SharedLogic.EventManager.PushEvent(ArmorChangeEvent{});

    // Equal to damage / (1 + reduction). At a reduction of 1 half the damage gets through, at 3 a
    // quarter, so 20 becomes 5. More armour helps less and less and does not bring the damage to
    // 0.
    const float reduction = DamageReducer * static_cast<float>(armor);
    return damage * (1 - reduction / (reduction + 1));
}

// Starts again from the defaults each time, so calling it more often than needed does no harm.
void EquipmentModule::RecalcStats() {
    _speed = DefaultSpeed;
    _armor = 0;
    for (const EquipType type : EquipKeys) {
        if (const ArmorDef* piece = ArmorIn(type)) {
            _speed += piece->MoveSpeed;
            _armor += piece->Armor;
        }
    }
    // Empty hands still give the default weapon here. The zeros below are for a slot holding
    // something that is not a tool.
    const ToolsGameItem* weapon = GetWeaponInfo();
    _attackSpeed = weapon ? 1 / weapon->Ats : 0;
    _attack = weapon ? weapon->Damage : 0;
}

const ArmorDef* EquipmentModule::ArmorIn(EquipType type) const {
    return GetEquip(type)->ItemAs<ArmorDef>();
}

const ToolsGameItem* EquipmentModule::DefaultWeapon() {
    return Definitions::Get<ToolsGameItem>(EmptyWeapon);
}

const ToolsGameItem* EquipmentModule::GetWeaponInfo() const {
    const StackPtr weapon = GetEquip(EquipType::weapon);
    return weapon->IsEmpty() ? DefaultWeapon() : weapon->ItemAs<ToolsGameItem>();
}

float EquipmentModule::GetMainWeaponDurabilityNormalized() const {
    const StackPtr weapon = GetEquip(EquipType::weapon);
    const auto* tool = weapon->ItemAs<ToolsGameItem>();
    // A tool with 30 of 40 points gives 0.75; the casts prevent an integer division. Empty hands
    // and items that are not tools read as 1, fully intact.
    return tool ? static_cast<float>(weapon->Durability()) / static_cast<float>(tool->Durability) : 1;
}

bool EquipmentModule::IsWeaponEquiped(std::string_view id) const {
    return HoldsWeapon(*GetEquip(EquipType::weapon), id);
}

bool EquipmentModule::IsWeaponInFastSlot(std::string_view id) const {
    return HoldsWeapon(*GetEquip(EquipType::fastslot), id);
}

// An empty slot counts as holding EmptyWeapon, so asking for that id is how to ask whether the
// slot is free.
bool EquipmentModule::HoldsWeapon(const GameItemsStack& slot, std::string_view id) {
    return slot.IsEmpty() ? id == EmptyWeapon : slot.Holds(id);
}

bool EquipmentModule::IsBugEquiped(std::string_view id) const {
    return GetEquip(EquipType::bag)->Holds(id);
}

// Looks through the whole equipment storage, so an item in the fast slot counts too.
bool EquipmentModule::IsEquiped(std::string_view id) const {
    return State.Equips->Count(id) > 0;
}

}  // namespace ConcreteSharedLogic
