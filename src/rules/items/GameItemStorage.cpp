#include "rules/items/GameItemStorage.h"

namespace ConcreteSharedLogic {

std::shared_ptr<GameItemStorage> GameItemStorage::CreateByCapacity(int capacity) {
    auto storage = std::make_shared<GameItemStorage>();
    storage->MaxCapacity = capacity;
    for (int i = 0; i < capacity; ++i)
        storage->Stacks.push_back(std::make_shared<GameItemsStack>());
    return storage;
}

void GameItemStorage::OnLoaded() {
    // The stored capacity is only a number, so it must not decide how much is allocated.
    constexpr int MostMissingSlots = 64;
    const int stored = static_cast<int>(Stacks.size());
    MaxCapacity = std::clamp(MaxCapacity, stored, std::max(stored, MostMissingSlots));
    Stacks.IsNil = false;
    Stacks.resize(static_cast<size_t>(MaxCapacity));
    for (auto& stack : Stacks)
        if (!stack)
            stack = std::make_shared<GameItemsStack>();
}

}  // namespace ConcreteSharedLogic
