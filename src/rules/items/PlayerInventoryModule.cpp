/*
 * Presents the saved item storage as the player's inventory and keeps its length in step with the
 * worn bag. Slots 0 to 9 are the pockets and the rest belong to the bag. The storage's signals are
 * passed on as this module's own signal and as game events. A bag change arrives as an event and
 * leads to `OnBugChange`, which `GetBagElements` also calls when it is asked earlier.
 */
#include "rules/items/PlayerInventoryModule.h"

#include "rules/definitions/Definitions.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/ItemsUsingModule.h"
#include "rules/statistics/StatisticModule.h"

namespace ConcreteSharedLogic {

void PlayerInventoryModule::DropUnknownIds(StoredStates& states) {
    if (const PlayInventoryInfo* inventory = states.Find<PlayerInventoryModule>(); inventory && inventory->Items)
        inventory->Items->ClearUnknownItems();
}

void PlayerInventoryModule::AfterSetState() {
    GameItemStorage& items = *State.Items;
    items.FillUp();

    SharedLogic.EventManager.SubscribeTo(this, &PlayerInventoryModule::BugChangedHandler);
    // The signals belong to the storage object inside `State`, so they are connected once the
    // state is set, and before `OnBugChange`, whose change signal then reaches this module's
    // listeners.
    items.OnStorageChange.Add(*this, [this] { OnStorageChange(); });
    items.OnItemRemoved.Add(*this, [this](const std::string& id, int count) {
        SharedLogic.EventManager.PushEvent(PlayerInventoryItemRemovedEvent{id, count});
    });
    items.OnItemAdd.Add(*this, [this](const std::string& id, int count) {
        SharedLogic.EventManager.PushEvent(PlayerInventoryItemAddEvent{id, count});
    });

    OnBugChange();
    MarkAllCollected();
}

int PlayerInventoryModule::Add(std::string_view item, int count, int collectedCount, float durabilityMult) {
    // The item must lie in a slot first, because `UseItem` takes a slot index.
    const int added = CarriedStorage::Add(item, count, collectedCount, durabilityMult);
    if (added > 0 && Definitions::Get<BagDef>(item) && !WornBag())
        SharedLogic.Get<ItemsUsingModule>().UseItem(PlayerInventoryId, GetIndexOf(item));
    return added;
}

void PlayerInventoryModule::RecordObtained(std::string_view item, int count) {
    SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::Get, item, count);
}

void PlayerInventoryModule::AddListener(const Owner& owner, std::function<void()> action) {
    OnStorageChange.Add(owner, std::move(action));
}

void PlayerInventoryModule::RemoveListener(const Owner& owner) {
    OnStorageChange.Remove(owner);
}

void PlayerInventoryModule::InvokeChange() {
    OnStorageChange();
}

StackList PlayerInventoryModule::GetPocketElements() {
    const StackList& all = GetAllElements();
    // Copies the pointers, not the stacks: changes to a stack show through, but a stack put into a
    // slot later does not. There must be at least ten slots.
    return {all.begin(), all.begin() + PocketSize};
}

std::optional<StackList> PlayerInventoryModule::GetBagElements() {
    const BagDef* bag = WornBag();
    if (!bag)
        return std::nullopt;
    // A screen that hears of the swap asks before the bag's own event has arrived.
    if (GetAllElements().size() == PocketSize && bag->Capacity > 0)
        OnBugChange();
    const StackList& all = GetAllElements();
    return StackList(all.begin() + PocketSize, all.end());
}

int PlayerInventoryModule::GetBugSize() {
    const std::optional<StackList> bag = GetBagElements();
    return bag ? static_cast<int>(bag->size()) : 0;
}

bool PlayerInventoryModule::CanRemoveBug() {
    const std::optional<StackList> bag = GetBagElements();
    if (!bag)
        throw std::logic_error("no bag is worn");
    // True for a bag without slots as well.
    return std::ranges::all_of(*bag, &GameItemsStack::IsEmpty);
}

int PlayerInventoryModule::GetIndexOf(std::string_view id) {
    const StackList& all = GetAllElements();
    const auto found = std::ranges::find_if(all, [&](const StackPtr& stack) { return stack->Holds(id); });
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

bool PlayerInventoryModule::AnyStackLessOrEqual(std::string_view itemId, int productValue) {
    return std::ranges::any_of(GetAllElements(), [&](const StackPtr& stack) {
        // Empty slots do not count as holding 0: for a limit of 5, stacks of 3 and 12 answer true,
        // and no stack at all answers false.
        return stack->Holds(itemId) && stack->Count() <= productValue;
    });
}

void PlayerInventoryModule::OnBugChange() {
    GameItemStorage& items = *State.Items;
    const BagDef* bag = WornBag();
    if (!bag && items.MaxCapacity == PocketSize)
        return;
    // A bag of capacity 8 gives 18 slots. Taking it off cuts back to 10 and destroys what slots 10
    // to 17 hold, so `CanRemoveBug` tells beforehand whether anything would be lost.
    items.Resize(PocketSize + (bag ? std::max(0, bag->Capacity) : 0));
    // Needed after growing, since `Resize` adds no slots; listeners are told only once the row is
    // complete.
    items.FillUp();
    items.InvokeChange();
}

void PlayerInventoryModule::BugChangedHandler(const BugChangeEvent& /*event*/) {
    OnBugChange();
}

const BagDef* PlayerInventoryModule::WornBag() {
    return SharedLogic.Get<EquipmentModule>().GetEquip(EquipType::bag)->ItemAs<BagDef>();
}

}  // namespace ConcreteSharedLogic
