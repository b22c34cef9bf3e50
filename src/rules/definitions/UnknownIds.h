#pragma once

#include <algorithm>
#include <concepts>
#include <unordered_set>

#include "base/Log.h"
#include "rules/definitions/Definitions.h"

namespace ConcreteSharedLogic {

/// Whether the game data has the item of this id, or of this hash of one.
template <typename Item>
bool IsKnownItem(const Item& item) {
    if constexpr (std::integral<Item>)
        return Definitions::ItemsHashMap().contains(item);
    else
        return Definitions::TryGet(item) != nullptr;
}

/// Whether `DropUnknownItems` would leave anything out: a check that only reads is quicker on a long list.
template <typename Entries, typename ItemOf>
bool HoldsUnknownItems(const Entries& entries, ItemOf itemOf) {
    return !std::ranges::all_of(entries, [&](const auto& entry) { return IsKnownItem(itemOf(entry)); });
}

/// Leaves out of `entries`, a list or an insertion map, each entry whose item the game data does not have, with a
/// warning that names `holder` and the item. `itemOf` answers an entry's item id, or the hash of one. The order of the
/// others stays, and the work is linear, however many entries a save holds.
template <typename Entries, typename ItemOf>
void DropUnknownItems(Entries& entries, std::string_view holder, ItemOf itemOf) {
    const auto isUnknown = [&](const auto& entry) {
        const auto item = itemOf(entry);
        const bool known = IsKnownItem(item);
        if (!known)
            Log::Warning("{0} holds an item that the game does not have ({1}); it is left out", holder, item);
        return !known;
    };
    if constexpr (requires { entries.values_container(); }) {
        // Erasing from the middle of an insertion map moves all that follows.
        Entries known;
        for (const auto& entry : entries)
            if (!isUnknown(entry))
                known.insert(entry);
        entries = std::move(known);
    } else {
        std::erase_if(entries, isUnknown);
    }
}

/// Warns of each of `records` whose id, as `recordId` answers it, no `Row` of the game data has, as `rowId` answers it,
/// naming `what` it is. Such a record stays as it was stored, for a later game data may bring its id back.
template <typename Row, typename Records, typename RecordId, typename RowId>
void PassOverUnknownIds(const Records& records, std::string_view what, RecordId recordId, RowId rowId) {
    std::unordered_set<decltype(rowId(std::declval<const Row&>()))> known;
    for (const Row* row : Definitions::GetAll<Row>())
        known.insert(rowId(*row));
    for (const auto& record : records)
        if (const auto id = recordId(*record); !known.contains(id))
            Log::Warning("The save holds {0} that the game does not have ({1}); it is passed over", what, id);
}

}  // namespace ConcreteSharedLogic
