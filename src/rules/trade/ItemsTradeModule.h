#pragma once

#include "core/ModuleBase.h"
#include "rules/trade/TradeStates.h"

namespace ConcreteSharedLogic {

class DropModule;

/// Lists of items that the player hands over bit by bit: a trader's order, or the materials for a repair. Ids start at
/// 1 and are reused. What was given is never returned.
class ItemsTradeModule : public ModuleBase<TradeStateModule> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.src.Modules.ItemsTradeModule";
    using ModuleBase::ModuleBase;

    /// Lines of items that the game does not have are left out, and a trade left with none is closed.
    static void DropUnknownIds(StoredStates& states);

    /// Makes a trade that asks for one roll of the drop, and answers its id.
    int RegisterTrade(std::string_view dropId);
    /// The same in the given state, with the given dice.
    static int RegisterTrade(TradeStateModule& trades, DropModule& drops, std::string_view dropId);
    void UnRegisterTrade(int tradeId) { UnRegisterTradeData(tradeId); }
    void UnRegisterTradeData(int tradeIndx);
    bool Exist(int tradeId) const { return State.Trades.contains(tradeId); }
    /// None when there is no such trade. The lines stay readable after the trade has gone.
    std::optional<TradeLines> GetInfo(int tradeId) const;
    /// Raises when there is no such trade.
    bool IsCompleted(int tradeId) const;

    /// Gives as much of one stack as the trade still needs.
    void AddItemsFromPlayerInvetory(int tradeId, int stackIndex);
    /// Gives the quest items that wait in the mailbox.
    void AutoAddItemsFromMailStorage(int tradeId);
    /// Closes the trade if every line is full.
    bool CompleteTrade(int tradeIndx);
};

}  // namespace ConcreteSharedLogic
