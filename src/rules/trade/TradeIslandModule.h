#pragma once

#include <unordered_map>

#include "core/ModuleBase.h"
#include "rules/definitions/Configs.h"
#include "rules/trade/ItemsTradeModule.h"
#include "rules/trade/TradeStates.h"

namespace ConcreteSharedLogic {

/// The one deal that the trader offers while his island is on the map: an order chosen by the player's level, paid in
/// lootboxes.
class TradeIslandModule : public ModuleBase<TradeIslandModuleState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.TradeIslandModule";
    using ModuleBase::ModuleBase;

    /// A deal of a trade that the game, or the save, does not have is closed; rewards of unknown items are left out.
    static void DropUnknownIds(StoredStates& states);

    /// Replaces the deal by a new one.
    void CreateNew();
    /// Drops the deal unpaid.
    void ForceDisable();

    bool IsActive() const { return State.LastTradeId != 0; }
    /// The `TradeId` of the deal's row; none without a deal.
    std::optional<std::string> GetTradeId() const;
    std::optional<TradeLines> GetInfo();
    /// An item's hash and its count; zeros without a deal.
    std::pair<int32_t, int> FirstReward() const;
    ItemCountMap GetCurrRewards() const;
    /// False without a deal.
    bool IsCompleted();

    void AddItemsFromPlayerStorage(int stackIndex);
    /// Mails the reward of a completed deal and sends the trader away.
    bool GetReward();

protected:
    void AfterSetState() override;

private:
    std::unordered_map<int32_t, std::string> _tradeHashes;
};

}  // namespace ConcreteSharedLogic
