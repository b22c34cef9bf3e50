/*
 * Changes the player's health, hunger and thirst, and pushes events about it. Both kinds of damage
 * end in `SetHealthAfterDamage`, where running out of health refills all three stats, so that a
 * death ends with full ones. Eating and drinking look the item up among the consumables, add what
 * its row gives and, for water, hand back an empty flask.
 */
#include "rules/player/PlayerStatsModule.h"

#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/tutorial/TutorialModule.h"

namespace ConcreteSharedLogic {

namespace {

constexpr float TutorialHealthFloor = 20;

/// True when the stat has run out.
bool AddDownToZero(SafeFloat& stat, float value) {
    // The value is added, so a drain is negative: 3 and -5 give 0 and true. Each further drain at
    // zero answers true again, so the caller's event repeats.
    stat.SetValue(std::max(0.0f, stat.Value() + value));
    return stat.Value() == 0;
}

void AddUpToFull(SafeFloat& stat, int value) {
    stat.SetValue(std::min(stat.Value() + static_cast<float>(value), PlayerStatsModule::MaxValue));
}

const Consumables& ConsumableOf(std::string_view id) {
    const auto* consumable = Definitions::Get<Consumables>(id);
    if (!consumable)
        throw std::invalid_argument(std::string(id) + " cannot be eaten or drunk");
    return *consumable;
}

}  // namespace

void PlayerStatsModule::MakeDefaultStateProtected() {
    State = {};
    Refill();
}

void PlayerStatsModule::AfterSetState() {
    // A state loaded with no health left would otherwise start the player dead. Hunger and thirst
    // are filled along with the health.
    if (GetHealth() <= 0)
        Refill();
}

void PlayerStatsModule::Refill() {
    State.Hunger.SetValue(MaxValue);
    State.Thirst.SetValue(MaxValue);
    State.Health.SetValue(MaxValue);
    SharedLogic.EventManager.PushEvent(PlayerStatsHealthChangedEvent{});
}

float PlayerStatsModule::GetHealth() const {
    return State.Health.Value();
}

float PlayerStatsModule::GetHunger() const {
    return State.Hunger.Value();
}

float PlayerStatsModule::GetThirst() const {
    return State.Thirst.Value();
}

void PlayerStatsModule::ChangeName(const std::string& name) {
    State.Name = name;
    SharedLogic.EventManager.PushEvent(PlayerStatsNameChangedEvent{});
}

void PlayerStatsModule::AddHunger(float value) {
    if (AddDownToZero(State.Hunger, value))
        SharedLogic.EventManager.PushEvent(PlayerStatsStarvedEvent{});
}

void PlayerStatsModule::AddThirst(float value) {
    if (AddDownToZero(State.Thirst, value))
        SharedLogic.EventManager.PushEvent(PlayerStatsDehydratedEvent{});
}

bool PlayerStatsModule::ProceedDamage(float dmg) {
    const float taken = SharedLogic.Get<EquipmentModule>().ProccedDamage(dmg);
    const float health = GetHealth() - taken;
    // Until the tutorial is completed this damage cannot kill: with 30 health and 25 taken, the
    // health becomes 20, not 5.
    const bool isProtected = !SharedLogic.Get<TutorialModule>().IsTutorialCompleted();
    return SetHealthAfterDamage(isProtected ? std::max(health, TutorialHealthFloor) : health);
}

bool PlayerStatsModule::ProceedCrystalDamage(float dmg) {
    // Passes by both the equipment and the tutorial's floor, so this damage can kill during the
    // tutorial too.
    return SetHealthAfterDamage(GetHealth() - dmg);
}

bool PlayerStatsModule::SetHealthAfterDamage(float health) {
    State.Health.SetValue(health);
    SharedLogic.EventManager.PushEvent(PlayerStatsHealthChangedEvent{});
    if (GetHealth() > 0)
        return false;
    // Refilled before the death is announced, so whoever hears of it already finds full stats. The
    // answer, not the health, tells the caller that the player died.
    Refill();
    SharedLogic.EventManager.PushEvent(PlayerStatsDieEvent{});
    return true;
}

void PlayerStatsModule::UseConsumables(int inventorySource, int slotIndex) {
    auto& storages = SharedLogic.Get<StoragesModule>();
    const StackPtr stack = storages.GetAt(inventorySource, slotIndex);
    // The id is the definition's, not the stack's, so it does not depend on the stack after
    // `RemoveOneAt`. An item that is no consumable raises here, before anything is removed or
    // counted.
    const std::string& id = ConsumableOf(stack->ItemId()).Id;
    // Eating straight out of a chest is also obtaining the food.
    if (storages.Contains(inventorySource) && stack->CollectedCount == 0)
        SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::Get, id, 1);
    storages.RemoveOneAt(inventorySource, slotIndex);
    UseConsumables(id);
    CheckBottle(id, inventorySource);
}

void PlayerStatsModule::UseConsumables(std::string_view item) {
    const Consumables& consumable = ConsumableOf(item);
    AddUpToFull(State.Health, consumable.Health);
    SharedLogic.EventManager.PushEvent(PlayerStatsHealthChangedEvent{});
    AddUpToFull(State.Hunger, consumable.Hunger);
    AddUpToFull(State.Thirst, consumable.Thirst);
    SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::Use, consumable.Id, 1);
}

void PlayerStatsModule::UseConsumableFromFastUsage(std::string_view id) {
    // Takes nothing out of a storage: it only applies the effects and puts the flask into the
    // player's inventory.
    UseConsumables(id);
    CheckBottle(id, PlayerInventoryModule::PlayerInventoryId);
}

void PlayerStatsModule::CheckBottle(std::string_view id, int inventorySource) {
    if (id != "food_water")
        return;
    // The slots of the equipment and of a fabrique each have a purpose, and a factory even hides one of them.
    const bool hasNoPlace = inventorySource == EquipmentModule::EquipModuleStorageIndex ||
                            (inventorySource != PlayerInventoryModule::PlayerInventoryId &&
                             SharedLogic.Get<FabriquesModule>().IsFabriqueStorage(inventorySource));
    // Water drunk from a chest leaves its flask in that chest; from an equipment or fabrique slot
    // the flask goes to the player's inventory.
    SharedLogic.Get<StoragesModule>().Add(hasNoPlace ? PlayerInventoryModule::PlayerInventoryId : inventorySource,
                                          "res_empty_flask", 1);
}

}  // namespace ConcreteSharedLogic
