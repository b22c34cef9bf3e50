#pragma once

#include <algorithm>

#include "core/SafeValue.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// One slot of a storage. An empty slot holds an empty stack, never none.
class GameItemsStack {
public:
    int32_t ItemHash = 0;  ///< of the item's id; 0 for none
    Nilable<SafeByte> SafeCount;
    int32_t DurabilityValue = 0;  ///< 0 to 255
    uint8_t CollectedCount = 0;   ///< units that the statistics have already counted as obtained

    static auto Members(auto& r) { return std::tie(r.ItemHash, r.SafeCount, r.DurabilityValue, r.CollectedCount); }
    void OnAfterDeserialize() { DurabilityValue = std::clamp(DurabilityValue, 0, 255); }
};

}  // namespace ConcreteSharedLogic
