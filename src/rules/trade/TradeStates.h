#pragma once

#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// The progress of one line of a trade.
struct TradeIteInfo {
    uint8_t Needed = 0;
    uint8_t Added = 0;

    static auto Members(auto& r) { return std::tie(r.Needed, r.Added); }
};

/// By the hash of the item's id, in the order they were rolled.
using TradeLines = InsertionMap<int32_t, std::shared_ptr<TradeIteInfo>>;

struct TradeStateModule {
    RecordMap<int32_t, TradeLines> Trades;  ///< by trade id, from 1

    static auto Members(auto& r) { return std::tie(r.Trades); }
};

/// The trader island's deal.
struct TradeIslandModuleState {
    int32_t LastTradeIdHashName = 0;                        ///< of the TradeConfig's id; stays after the deal closes
    int32_t LastTradeId = 0;                                ///< 0 when no deal is open
    std::optional<InsertionMap<int32_t, int32_t>> Rewards;  ///< hash of an item's id to count; none once paid

    static auto Members(auto& r) { return std::tie(r.LastTradeIdHashName, r.LastTradeId, r.Rewards); }
};

}  // namespace ConcreteSharedLogic
