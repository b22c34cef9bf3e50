/*
 * Keeps open trades by id, each a map from item hash to how many are needed and added.
 * RegisterTrade rolls the lines, the two add methods move items in from the inventory or the
 * mailbox, and CompleteTrade removes a trade whose lines are all full. A trade without lines
 * passes as complete, so registering and loading both take care not to produce one by accident.
 * Changes to a trade are announced through events that carry its id.
 */
#include "rules/trade/ItemsTradeModule.h"

#include <limits>
#include <stdexcept>

#include "base/HashHelper.h"
#include "base/Text.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/definitions/UnknownIds.h"
#include "rules/drops/DropModule.h"
#include "rules/fabriques/BrokenFabriquesModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"

namespace ConcreteSharedLogic {

int ItemsTradeModule::RegisterTrade(std::string_view dropId) {
    return RegisterTrade(State, SharedLogic.Get<DropModule>(), dropId);
}

int ItemsTradeModule::RegisterTrade(TradeStateModule& trades, DropModule& drops, std::string_view dropId) {
    // Rolled first: a roll that fails must not leave a trade without lines, which would count as complete.
    auto lines = std::make_shared<TradeLines>();
    for (const DropResultItem& item : drops.GetDrop(dropId).Items) {
        std::shared_ptr<TradeIteInfo>& line = (*lines)[HashHelper::ComputeHash(item.ID)];
        if (!line)
            line = std::make_shared<TradeIteInfo>();
        // The same item rolled twice shares one line: 3 and 4 make 7. The sum is held between 0
        // and 255 to fit the byte, so 200 and 100 make 255.
        line->Needed = static_cast<uint8_t>(std::clamp<int64_t>(int64_t{line->Needed} + item.Count, 0, UINT8_MAX));
    }

    // Takes the lowest free id: with 1, 2 and 4 in use it gives 3. 0 is never given out, and
    // TradeIslandModule relies on that to mean no trade.
    int id = 1;
    while (trades.Trades.contains(id))
        if (++id == std::numeric_limits<int>::max())
            throw std::overflow_error("Trades");
    trades.Trades.emplace(id, std::move(lines));
    return id;
}

void ItemsTradeModule::UnRegisterTradeData(int tradeIndx) {
    // The event goes out only if a trade was really removed.
    if (State.Trades.erase(tradeIndx) > 0)
        SharedLogic.EventManager.PushEvent(ItemsTradeChangeEvent{tradeIndx});
}

std::optional<TradeLines> ItemsTradeModule::GetInfo(int tradeId) const {
    if (!Exist(tradeId))
        return std::nullopt;
    return *State.Trades.at(tradeId);
}

bool ItemsTradeModule::IsCompleted(int tradeId) const {
    for (const auto& [hash, line] : *State.Trades.at(tradeId))
        if (line->Added < line->Needed)
            return false;
    return true;
}

void ItemsTradeModule::AddItemsFromPlayerInvetory(int tradeId, int stackIndex) {
    auto& inventory = SharedLogic.Get<PlayerInventoryModule>();
    const int32_t itemHash = inventory.GetAt(stackIndex)->ItemHash;
    const TradeLines& lines = *State.Trades.at(tradeId);
    // A stack whose item the trade does not ask for is left alone, and no event is pushed.
    if (itemHash == 0 || !lines.contains(itemHash))
        return;

    const std::shared_ptr<TradeIteInfo> line = lines.at(itemHash);
    // With 5 in the stack, 8 needed and 6 added, two items move and three stay. The stack is
    // fetched anew each time round because RemoveOneAt changes it.
    while (inventory.GetAt(stackIndex)->Count() > 0 && line->Added < line->Needed) {
        ++line->Added;
        inventory.RemoveOneAt(stackIndex);
    }
    SharedLogic.EventManager.PushEvent(ItemsTradeChangeEvent{tradeId});
}

void ItemsTradeModule::AutoAddItemsFromMailStorage(int tradeId) {
    auto& mail = SharedLogic.Get<MailStorageModule>();
    for (const auto& [hash, line] : GetInfo(tradeId).value_or(TradeLines())) {
        const auto* item = line->Added < line->Needed ? Definitions::Get<QuestItemDef>(hash) : nullptr;
        // With 10 needed, 4 added and 9 in the mailbox, 6 are given. The cap keeps Added from
        // passing Needed, so the cast below still fits a byte.
        const int given = item ? std::min(line->Needed - line->Added, mail.GetItemCountByID(item->Id)) : 0;
        if (given > 0) {
            line->Added = static_cast<uint8_t>(line->Added + given);
            mail.RemoveItem(item->Id, given);
        }
    }
}

bool ItemsTradeModule::CompleteTrade(int tradeIndx) {
    if (!IsCompleted(tradeIndx))
        return false;
    // It hears of a completed repair only once it exists.
    SharedLogic.Get<BrokenFabriquesModule>();
    UnRegisterTradeData(tradeIndx);
    // Pushed after the removal, so a listener no longer finds the trade under this id.
    SharedLogic.EventManager.PushEvent(ItemsTradeCompleteEvent{tradeIndx});
    SharedLogic.EventManager.PushEvent(ItemsTradeChangeEvent{tradeIndx});
    return true;
}

void ItemsTradeModule::DropUnknownIds(StoredStates& states) {
    TradeStateModule* trades = states.Find<ItemsTradeModule>();
    if (!trades)
        return;
    EraseIf(trades->Trades, [](const auto& trade) {
        TradeLines& lines = *trade.second;
        // A trade that was empty before the filtering is kept; only one that the filtering empties
        // is closed.
        if (lines.empty())
            return false;
        DropUnknownItems(lines, Format("Trade {0}", trade.first), [](const auto& line) { return line.first; });
        // With none left it would count as complete.
        return lines.empty();
    });
}

}  // namespace ConcreteSharedLogic
