/*
 * Fills, drains, splits and resizes a row of item stacks and reports what changed through signals.
 * `Stacks` holds the slots and `MaxCapacity` the number there should be; the two may differ
 * between `Resize` and `FillUp`, so a caller that grows the storage needs both. Units enter and
 * leave through the stacks' internal interface, which notifies nobody, so the methods here raise
 * the signals themselves. They do so after their last change, because a listener may alter the
 * storage again.
 */
#include "rules/items/GameItemStorage.h"

#include <cmath>

#include "rules/definitions/Definitions.h"

namespace ConcreteSharedLogic {

namespace {

// The multiplier scales a new item's durability: 100 with 0.5 gives 50, and 200 with 2 is capped
// at 255. Items that do not wear get 0, as does a product that is infinite or not a number, since
// converting that to int would be undefined.
int DurabilityOf(const GameItem& item, float multiplier) {
    const auto* wearing = item.As<IDurabityble>();
    const float durability = wearing ? static_cast<float>(wearing->GetDurability()) * multiplier : 0;
    return std::isfinite(durability) ? static_cast<int>(std::clamp<float>(durability, 0, GameItemsStack::MaxDurability))
                                     : 0;
}

}  // namespace

std::shared_ptr<GameItemStorage> GameItemStorage::CreateByCapacity(int capacity) {
    auto storage = std::make_shared<GameItemStorage>();
    storage->MaxCapacity = capacity;
    storage->FillUp();
    return storage;
}

void GameItemStorage::OnLoaded() {
    // The stored capacity is only a number, so it must not decide how much is allocated.
    constexpr int MostMissingSlots = 64;
    const int stored = static_cast<int>(Stacks.size());
    // Slots that were really stored are kept whatever the number says: with 12 stored, a capacity
    // of 5 becomes 12 and one of 1000 becomes 64. With 80 stored the result is 80.
    MaxCapacity = std::clamp(MaxCapacity, stored, std::max(stored, MostMissingSlots));
    Stacks.IsNil = false;
    Stacks.resize(static_cast<size_t>(MaxCapacity));
    for (auto& stack : Stacks)
        if (!stack)
            stack = std::make_shared<GameItemsStack>();
}

void GameItemStorage::Resize(int newSize) {
    if (newSize < 0)
        throw std::out_of_range("newSize");
    MaxCapacity = newSize;
    // Only shrinking touches the list. No removal signal is raised for the units lost with the cut
    // slots.
    if (std::ssize(Stacks) > newSize)
        Stacks.resize(newSize);
}

void GameItemStorage::FillUp() {
    while (std::ssize(Stacks) < MaxCapacity)
        Stacks.push_back(std::make_shared<GameItemsStack>());
}

void GameItemStorage::ClearUnknownItems() {
    for (const StackPtr& stack : Stacks)
        stack->ClearIfUnknown();
}

void GameItemStorage::ClearAt(int index) {
    // The slot gets a new stack instead of having the old one cleared, so `RemoveAt` can still
    // read the id and count from the pointer it kept.
    Stacks.at(index) = std::make_shared<GameItemsStack>();
}

void GameItemStorage::SetAt(int index, std::string_view item, uint8_t count, uint8_t collectedCount, int durability) {
    const GameItem* definition = Definitions::Get<GameItem>(item);
    IGameItemStackInternal& stack = Stacks.at(index)->Internal();
    // The id comes first because `Add` looks up the item's stack size for each unit. `Add` counts
    // on from what the slot already holds and drops units beyond a full stack.
    stack.SetItemId(definition->Id);
    stack.SetDurability(durability);
    stack.Add(count, collectedCount);
    OnStorageChange();
}

void GameItemStorage::RemoveAt(int index, bool silence) {
    const StackPtr removed = GetAt(index);
    ClearAt(index);
    if (silence)
        return;
    OnItemRemoved(removed->ItemId(), removed->Count());
    OnStorageChange();
}

void GameItemStorage::RemoveOneAt(int index) {
    const StackPtr stack = GetAt(index);
    if (stack->Count() == 0)
        throw std::out_of_range("index");
    // Copied before the removal, because taking the last unit clears the stack and its id with it.
    const std::string id = stack->ItemId();
    stack->Internal().RemoveOne();
    OnItemRemoved(id, 1);
    OnStorageChange();
}

int GameItemStorage::Add(std::string_view item, int count, int collectedCount, float durabilityMult) {
    const GameItem* definition = Definitions::TryGet<GameItem>(item);
    if (!definition)
        throw std::invalid_argument("item " + std::string(item));

    int added = 0;
    // Both passes share `added`, so the second continues where the first stopped. With a stack
    // size of 20, adding 30 to a slot of 15 and two empty ones places 5, 20 and 5. The first
    // `collectedCount` units overall are marked as collected.
    const auto pour = [&](GameItemsStack& stack) {
        if (added >= count)
            return;
        if (stack.IsEmpty()) {
            // A stack can count as empty and still carry an id or a collected count, so it is
            // reset before it takes the new item. Topped-up stacks skip this and keep their
            // durability.
            stack.Internal().Clear();
            stack.Internal().SetItemId(definition->Id);
            stack.Internal().SetDurability(DurabilityOf(*definition, durabilityMult));
        }
        while (added < count && stack.Internal().Push(added < collectedCount))
            ++added;
    };
    if (definition->StackSize > 1)
        for (const StackPtr& stack : Stacks)
            if (stack->ItemId() == definition->Id)
                pour(*stack);
    for (const StackPtr& stack : Stacks)
        if (stack->IsEmpty())
            pour(*stack);

    // Raised after both loops, since a listener that resizes `Stacks` would invalidate a running
    // iteration.
    if (added > 0) {
        OnItemAdd(definition->Id, added);
        OnStorageChange();
    }
    return added;
}

void GameItemStorage::Remove(std::string_view id, int count) {
    if (Count(id) < count)
        throw std::out_of_range("id");

    // The most worn tools go first, and of anything else the smallest stacks.
    const auto rank = [](const GameItemsStack& stack) {
        return stack.Item()->Is<IDurabityble>() ? stack.Durability() : stack.Count();
    };
    // The choice is made anew for each unit. Removing 4 from stacks of 3 and 5 empties the first
    // and leaves 4 in the second; on a tie the lower slot goes first. The count check above
    // guarantees that `first` is found.
    for (int removed = 0; removed < count; ++removed) {
        GameItemsStack* first = nullptr;
        for (const StackPtr& stack : Stacks)
            if (stack->Holds(id) && (!first || rank(*stack) < rank(*first)))
                first = stack.get();
        first->Internal().RemoveOne();
    }
    OnStorageChange();
}

void GameItemStorage::Separate(int index) {
    const StackPtr source = GetAt(index);
    const int free = GetFreeStackIndex();
    if (free < 0 || source->Count() < 2)
        throw std::out_of_range("index");

    // Rounds down: of 7 units, 3 move and 4 stay. If 5 of the 7 were collected, 3 go along and
    // `RemoveCount` leaves 2, so the total is kept.
    const uint8_t half = source->Count() / 2;
    IGameItemStackInternal& target = GetAt(free)->Internal();
    target.Clear();
    target.SetItemId(source->ItemId());
    target.SetDurability(source->Durability());
    target.SetCount(half);
    target.SetCollectedCount(std::min(half, source->CollectedCount));
    source->Internal().RemoveCount(half);
    OnStorageChange();
}

int GameItemStorage::Count(std::string_view id) {
    int count = 0;
    for (const StackPtr& stack : Stacks)
        if (stack->Holds(id))
            count += stack->Count();
    return count;
}

int GameItemStorage::GetFreeStacksCount() {
    return static_cast<int>(std::ranges::count_if(Stacks, &GameItemsStack::IsEmpty));
}

int GameItemStorage::GetFreeStackIndex() {
    const auto free = std::ranges::find_if(Stacks, &GameItemsStack::IsEmpty);
    return free == Stacks.end() ? -1 : static_cast<int>(free - Stacks.begin());
}

int GameItemStorage::FreeCountFor(std::string_view id) {
    // With a stack size of 20, one empty slot and one holding 15 give room for 25.
    const int stackSize = std::min(Definitions::Get<GameItem>(id)->StackSize, GameItemsStack::MaxCount);
    int room = 0;
    for (const StackPtr& stack : Stacks) {
        if (stack->IsEmpty())
            room += stackSize;
        else if (stack->Holds(id))
            room += std::max(0, stackSize - stack->Count());
    }
    return room;
}

}  // namespace ConcreteSharedLogic
