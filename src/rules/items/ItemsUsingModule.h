#pragma once

#include "core/ModuleBase.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// The inventory's "use": puts on tools, armour and bags, eats and drinks, cashes coins and black marks, and sends
/// lootboxes to the mailbox. One call uses one unit.
class ItemsUsingModule : public ModuleBase<EmptyState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.ItemsUsingModule";
    using ModuleBase::ModuleBase;

    /// Raises for an empty slot and for an item that `CanUse` refuses.
    void UseItem(int inventorySource, int slotId);
    static bool CanUse(std::string_view itemId);
};

}  // namespace ConcreteSharedLogic
