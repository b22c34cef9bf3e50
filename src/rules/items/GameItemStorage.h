#pragma once

#include "rules/items/GameItemsStack.h"

namespace ConcreteSharedLogic {

/// A row of slots.
class GameItemStorage {
public:
    static std::shared_ptr<GameItemStorage> CreateByCapacity(int capacity);

    RecordList<GameItemsStack> Stacks;
    int32_t MaxCapacity = 0;

    static auto Members(auto& r) { return std::tie(r.Stacks, r.MaxCapacity); }
    /// Gives every slot a stack.
    void OnLoaded();
};

}  // namespace ConcreteSharedLogic
