/*
 * Implements one slot's stack: an item hash, a count, a durability and the number of collected
 * units. The hash is what identifies the item; the definition pointer is a cache that `Item` fills
 * on demand and `SetItemId` drops. Units go in through `Push`, which enforces the stack size, and
 * out through `RemoveCount`, which clears the stack with its last unit.
 */
#include "rules/items/GameItemsStack.h"

#include "base/HashHelper.h"
#include "base/Log.h"
#include "rules/definitions/Definitions.h"

namespace ConcreteSharedLogic {

std::shared_ptr<GameItemsStack> GameItemsStack::Create(const GameItem& item, uint8_t startSize) {
    const auto* wearing = item.As<IDurabityble>();
    if (wearing && startSize > 1)
        throw std::invalid_argument("durability stack must be 1");
    auto stack = std::make_shared<GameItemsStack>();
    stack->SetItemId(item.Id);
    // Has to follow `SetItemId`, which resets the cached pointer.
    stack->SetItem(&item);
    stack->SetCount(startSize);
    stack->SetDurability(wearing ? wearing->GetDurability() : 0);
    return stack;
}

const std::string& GameItemsStack::ItemId() const {
    static const std::string none;
    return ItemHash == 0 ? none : Definitions::ItemsHashMap().at(ItemHash);
}

const GameItem* GameItemsStack::Item() const {
    if (!_item)
        _item = Definitions::Get<GameItem>(ItemId());
    return _item;
}

bool GameItemsStack::IsFilled() const {
    // The cap of 255 keeps the count within its byte, so `Push` can add 1 without wrapping round.
    return Count() >= std::min(Item()->StackSize, MaxCount);
}

void GameItemsStack::SetItemId(std::string_view id) {
    ItemHash = id.empty() ? 0 : HashHelper::ComputeHash(id);
    _item = nullptr;
}

bool GameItemsStack::Push(bool collected) {
    if (IsFilled())
        return false;
    SetCount(Count() + 1);
    if (collected)
        ++CollectedCount;
    return true;
}

void GameItemsStack::Add(uint8_t count, uint8_t collectedCount) {
    for (int added = 0; added < count; ++added)
        if (!Push(added < collectedCount))
            return;
}

void GameItemsStack::RemoveCount(uint8_t count) {
    if (Count() < count)
        throw std::out_of_range("count");
    // Returning here keeps the id of a stack that names an item but holds 0 units; the check below
    // would clear it.
    if (count == 0)
        return;
    SetCount(Count() - count);
    // Taking 3 from 5 units of which 2 are collected leaves 2 units, none collected.
    CollectedCount -= std::min(CollectedCount, count);
    if (Count() == 0)
        Clear();
}

void GameItemsStack::Clear() {
    SetItemId({});
    SetCount(0);
    DurabilityValue = 0;
    CollectedCount = 0;
}

void GameItemsStack::ClearIfUnknown() {
    if (ItemHash != 0 && !Definitions::ItemsHashMap().contains(ItemHash)) {
        // Logged before `Clear`, which zeroes both values.
        Log::Warning("The save holds {0} of an item that the game no longer has (hash {1})", Count(), ItemHash);
        Clear();
    }
}

}  // namespace ConcreteSharedLogic
