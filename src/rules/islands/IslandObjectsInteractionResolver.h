#pragma once

#include <unordered_map>

#include "core/ModuleBase.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// Turns a finished harvest or an opened mail chest into items, statistics and notes on the HUD. Objects go by the id
/// of their `IslandTemplates` row.
class IslandObjectsInteractionResolver : public ModuleBase<EmptyState> {
public:
    static constexpr std::string_view FullName =
        "SharedLogic.ConcreteSharedLogic.src.Modules.IslandObjectsInteractionResolver";
    /// The texts of its notes, "{0}" the count and "{1}" the item's name (empty for the mail).
    static constexpr std::string_view AddedFormatKey = "added_key_format";
    static constexpr std::string_view NotAddedFormatKey = "not_added_key_format";
    static constexpr std::string_view MailedFormatKey = "placed_to_mail_storage_key_format";

    using ModuleBase::ModuleBase;

    /// Rolls the object's drop into the inventory. What does not fit is lost, and a note says so.
    void OnFinishInteractWith(const std::string& id);
    /// Whether there is room for at least one of what the object most likely drops.
    bool CanBeDropPickupedToInventory(const std::string& id);
    /// Mails what the storage holds. It is left empty and registered: the island's record still owns its id.
    void DropFromObjectStorageToMailStorage(int storageID);

private:
    std::unordered_map<std::string, std::string> _cachedDrops;
};

}  // namespace ConcreteSharedLogic
