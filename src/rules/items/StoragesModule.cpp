/*
 * Routes calls by storage id to the inventory, the equipment or a container of its own, and moves
 * stacks between any two of them. `GetById` resolves the id, and the plain calls just forward to
 * what it returns. The moves edit stacks directly, so they end with `InvokeChange` on the storages
 * they touched, once all slots are settled. Along the way they keep each stack's `CollectedCount`,
 * the part already recorded as obtained, so that an item carried off, put back and taken again is
 * not recorded twice.
 */
#include "rules/items/StoragesModule.h"

#include <limits>

#include "rules/definitions/Definitions.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/statistics/StatisticModule.h"

namespace ConcreteSharedLogic {

namespace {

/// Whether the storage is one that the player carries.
bool IsCarried(int storageId) {
    return storageId == PlayerInventoryModule::PlayerInventoryId ||
           storageId == EquipmentModule::EquipModuleStorageIndex;
}

// Units not yet recorded as obtained: a stack of 5 with a `CollectedCount` of 2 gives 3. An empty
// stack gives 0.
int UncollectedIn(const GameItemsStack& stack) {
    return stack.IsEmpty() ? 0 : stack.Count() - stack.CollectedCount;
}

/// A new stack with the same content, as the given storage keeps it.
StackPtr CopyFor(int storageId, const GameItemsStack& stack) {
    if (stack.IsEmpty())
        return std::make_shared<GameItemsStack>();
    auto copy = std::make_shared<GameItemsStack>(stack);
    // Whatever lies in a carried storage counts as collected in full. Back in a chest the stack
    // keeps that mark, so taking it out again records nothing.
    if (IsCarried(storageId))
        copy->Internal().SetCollectedCount(copy->Count());
    return copy;
}

}  // namespace

void StoragesModule::DropUnknownIds(StoredStates& states) {
    if (const StoragesModuleState* storages = states.Find<StoragesModule>())
        for (const auto& [id, storage] : storages->Storages)
            storage->ClearUnknownItems();
}

void StoragesModule::AfterSetState() {
    // They listen to storages, and must do so before any of them changes: the inventory for a bag that is moved, the
    // fabriques for what is put into them.
    SharedLogic.Get<PlayerInventoryModule>();
    SharedLogic.Get<FabriquesModule>();
}

// An id that is neither carried nor registered makes `at` throw `std::out_of_range`, and the
// forwarding calls below pass that on.
std::shared_ptr<IStorage> StoragesModule::GetById(int id) {
    if (!IsCarried(id))
        return State.Storages.at(id);
    // The modules live as long as the core, so their pointers own nothing.
    IStorage& module =
        id == PlayerInventoryModule::PlayerInventoryId ? GetPlayerInventory() : SharedLogic.Get<EquipmentModule>();
    // Aliasing constructor: the pointer is not null, yet its use count is 0 and it never deletes
    // the module.
    return {std::shared_ptr<void>(), &module};
}

IStorage& StoragesModule::GetPlayerInventory() {
    return SharedLogic.Get<PlayerInventoryModule>();
}

int StoragesModule::RegisterStorage(StoragesModuleState& storages, int capacity) {
    // Takes the lowest free id: with 2, 3 and 5 in use it gives 4. The bound keeps `++id` from
    // overflowing.
    for (int id = FirstContainerId; id < std::numeric_limits<int>::max(); ++id) {
        if (!Contains(storages, id)) {
            storages.Storages.emplace(id, GameItemStorage::CreateByCapacity(capacity));
            return id;
        }
    }
    return -1;
}

void StoragesModule::UnRegisterStorage(int id) {
    // An operation that still holds the pointer from `GetById` finishes on the detached storage.
    // An unknown id is ignored.
    State.Storages.erase(id);
}

bool StoragesModule::Contains(const StoragesModuleState& storages, int id) {
    return !IsCarried(id) && storages.Storages.contains(id);
}

bool StoragesModule::IsEmpty(int id) const {
    // The test for the id comes first because `at` would throw. It also makes the answer true for
    // ids 0 and 1, whatever they hold.
    return !Contains(id) || std::ranges::all_of(State.Storages.at(id)->Stacks, &GameItemsStack::IsEmpty);
}

void StoragesModule::Resize(int id, int newSize) {
    if (Contains(id))
        State.Storages.at(id)->Resize(newSize);
}

StackPtr StoragesModule::GetAt(int storageId, int index) {
    return GetById(storageId)->GetAt(index);
}

// The reference points into the storage and does not keep it alive, so it must not be used after
// the id is unregistered.
StackList& StoragesModule::GetAllElements(int storageId) {
    return GetById(storageId)->GetAllElements();
}

int StoragesModule::GetFreeStacksCount(int storageId) {
    return GetById(storageId)->GetFreeStacksCount();
}

int StoragesModule::Count(int storageId, std::string_view id) {
    return GetById(storageId)->Count(id);
}

int StoragesModule::Add(int storageId, std::string_view item, int count, uint8_t collectedCount, float durabilityMult) {
    return GetById(storageId)->Add(item, count, collectedCount, durabilityMult);
}

void StoragesModule::Remove(int storageId, std::string_view id, int count) {
    GetById(storageId)->Remove(id, count);
}

void StoragesModule::RemoveAt(int storageId, int index, bool silence) {
    GetById(storageId)->RemoveAt(index, silence);
}

void StoragesModule::RemoveOneAt(int storageId, int index) {
    GetById(storageId)->RemoveOneAt(index);
}

void StoragesModule::Separate(int storageId, int index) {
    GetById(storageId)->Separate(index);
}

void StoragesModule::SubscribeToChange(const Owner& owner, std::function<void()> onUpdate, int storageId) {
    GetById(storageId)->AddListener(owner, std::move(onUpdate));
}

void StoragesModule::UnsubscribeToChange(const Owner& owner, int storageId) {
    // `GetById` would throw for a container that is already gone, and listeners may well outlive
    // theirs.
    if (IsCarried(storageId) || Contains(storageId))
        GetById(storageId)->RemoveListener(owner);
}

// Works on the two old stack objects throughout. An exchange puts fresh copies in the slots, so
// `source` and `target` still show the former contents when the statistics are recorded.
void StoragesModule::Swap(int storageindexFrom, int storageIndexTo, int from, int to) {
    const std::shared_ptr<IStorage> sourceStorage = GetById(storageindexFrom);
    const std::shared_ptr<IStorage> targetStorage = GetById(storageIndexTo);
    const StackPtr source = sourceStorage->GetAt(from);
    const StackPtr target = targetStorage->GetAt(to);
    // The same slot twice. Poured into itself, a stack that is not full would gain and lose one
    // unit per turn and `Merge` would never end.
    if (source == target)
        return;

    if (!source->IsEmpty() && target->Holds(source->ItemId())) {
        Merge(*source, *target, IsCarried(storageIndexTo));
    } else {
        // Both slots are filled before anybody hears of it. A listener can lead to items being added, a quest's reward
        // for one, and they must not land in a slot that is only empty in passing.
        sourceStorage->GetAllElements().at(from) = CopyFor(storageindexFrom, *target);
        targetStorage->GetAllElements().at(to) = CopyFor(storageIndexTo, *source);
        if (target->IsEmpty())
            sourceStorage->RemoveAt(from);
        else if (source->IsEmpty())
            targetStorage->RemoveAt(to);
        // Only what enters a carried storage is recorded. A chest stack of 5 with 2 collected
        // records 3 when it lands in the inventory, and its copy there is marked 5 of 5.
        if (IsCarried(storageindexFrom))
            RecordObtained(target->ItemId(), UncollectedIn(*target));
        if (IsCarried(storageIndexTo))
            RecordObtained(source->ItemId(), UncollectedIn(*source));
    }
    sourceStorage->InvokeChange();
    targetStorage->InvokeChange();
}

// Moves one unit at a time until the source is empty or the target full, so that each unit takes
// its collected mark along. Collected units go first. The caller raises the change events.
void StoragesModule::Merge(GameItemsStack& source, GameItemsStack& target, bool targetIsCarried) {
    int obtained = 0;
    while (!source.IsEmpty() && !target.IsFilled()) {
        // Read before the unit is removed, as it describes the unit about to leave.
        const bool collected = source.CollectedCount > 0;
        target.Internal().Push(collected || targetIsCarried);
        source.Internal().RemoveOne();
        if (targetIsCarried && !collected)
            ++obtained;
    }
    RecordObtained(target.ItemId(), obtained);
}

void StoragesModule::RecordObtained(std::string_view item, int count) {
    // Callers pass counts unchecked; 0, as for an empty stack or one already recorded, leaves the
    // statistics alone.
    if (count > 0)
        SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::Get, item, count);
}

// Stackable items are added to the target and the source shrinks by what was accepted: of 10 with
// room for 6, 4 stay. Single items go through `Swap` into a free slot, which copies the whole
// stack and so keeps its wear.
void StoragesModule::AddFrom(int fromIndex, int toIndex, int indexOfStack) {
    const std::shared_ptr<IStorage> source = GetById(fromIndex);
    const std::shared_ptr<IStorage> target = GetById(toIndex);
    const StackPtr stack = source->GetAt(indexOfStack);
    if (stack->IsEmpty())
        return;

    if (stack->Item()->StackSize > 1) {
        const int added = target->Add(stack->ItemId(), stack->Count(), stack->CollectedCount);
        // Nothing fitted, so nothing changed and no listener is told.
        if (added == 0)
            return;
        stack->Internal().RemoveCount(static_cast<uint8_t>(added));
        if (stack->IsEmpty())
            source->RemoveAt(indexOfStack);
    } else {
        const int free = target->GetFreeStackIndex();
        if (free < 0)
            return;
        Swap(fromIndex, toIndex, indexOfStack, free);
    }
    source->InvokeChange();
}

void StoragesModule::TakeAllFromToPlayerInventory(int storgaindex) {
    // Taking from the inventory into itself could report a move on every pass, and the loop below
    // would not end.
    if (storgaindex == PlayerInventoryModule::PlayerInventoryId)
        return;
    const std::shared_ptr<IStorage> source = GetById(storgaindex);
    // Again and again, because the inventory can grow on the way.
    for (bool moved = true; moved;) {
        moved = false;
        // The size is read anew each time, and a pass that moves nothing ends the outer loop.
        for (int index = 0; index < std::ssize(source->GetAllElements()); ++index)
            moved |= TakeToPlayerInventory(source->GetAt(index));
    }
    source->InvokeChange();
}

void StoragesModule::TakeAllFromConcreteStackToPlayerInventory(int storgaindex, int stackIndex) {
    if (storgaindex == PlayerInventoryModule::PlayerInventoryId)
        return;
    const std::shared_ptr<IStorage> source = GetById(storgaindex);
    const StackPtr stack = source->GetAt(stackIndex);
    if (stack->IsEmpty())
        return;
    TakeToPlayerInventory(stack);
    source->InvokeChange();
}

// Returns whether anything moved, which drives the loop in `TakeAllFromToPlayerInventory`. It
// changes the source stack without telling the source's listeners; the callers do that. It records
// no statistics itself but hands the collected count to the inventory.
bool StoragesModule::TakeToPlayerInventory(const StackPtr& stack) {
    if (stack->IsEmpty())
        return false;
    IStorage& inventory = GetPlayerInventory();
    if (stack->Item()->StackSize > 1) {
        const int added = inventory.Add(stack->ItemId(), stack->Count(), stack->CollectedCount);
        stack->Internal().RemoveCount(static_cast<uint8_t>(added));
        return added > 0;
    }

    // Not by adding, which would make a worn tool new.
    const int free = inventory.GetFreeStackIndex();
    if (free < 0)
        return false;
    // Copied first, since the id, wear and collected mark are still needed once the item has left
    // its stack.
    const GameItemsStack taken = *stack;
    stack->Internal().RemoveOne();
    inventory.SetAt(free, taken.ItemId(), 1, taken.CollectedCount > 0 ? 1 : 0, taken.Durability());
    return true;
}

}  // namespace ConcreteSharedLogic
