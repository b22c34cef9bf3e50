/*
 * Runs the trader's one deal on top of ItemsTradeModule. CreateNew closes the old deal, picks a
 * config row by level, rolls the reward and registers a trade; stacks are passed on to that trade
 * until GetReward mails the reward and closes it. LastTradeId links the two modules, and 0 means
 * there is no deal. The state keeps names as hashes, so _tradeHashes and the item map are needed
 * to turn them back into ids.
 */
#include "rules/trade/TradeIslandModule.h"

#include <utility>

#include "base/HashHelper.h"
#include "base/Log.h"
#include "core/Host.h"
#include "rules/definitions/Definitions.h"
#include "rules/definitions/UnknownIds.h"
#include "rules/drops/DropModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"

namespace ConcreteSharedLogic {

namespace {

/// The last row that is meant for the level, or else the one for the most experienced players.
const TradeConfig& TradeFor(int level) {
    const std::vector<const TradeConfig*> rows = Definitions::GetAll<TradeConfig>();
    if (rows.empty())
        throw std::out_of_range("the game data has no TradeConfig");
    // Searched from the back: with rows for levels 1 to 10 and 5 to 20, level 7 gets the second.
    // If those are all, level 50 fits neither and gets the row with the highest MaxLevel, again
    // the second.
    const auto fitting = std::find_if(rows.rbegin(), rows.rend(), [&](const TradeConfig* row) {
        return row->MinLevel <= level && level <= row->MaxLevel;
    });
    return fitting != rows.rend() ? **fitting : **std::ranges::max_element(rows, {}, &TradeConfig::MaxLevel);
}

}  // namespace

void TradeIslandModule::DropUnknownIds(StoredStates& states) {
    TradeIslandModuleState* deal = states.Find<TradeIslandModule>();
    if (!deal)
        return;
    // Losing reward items does not close the deal; only the checks on the trade below do that.
    if (deal->Rewards)
        DropUnknownItems(*deal->Rewards, "The trader's reward", [](const auto& reward) { return reward.first; });
    if (deal->LastTradeId == 0)
        return;
    const bool known = std::ranges::any_of(Definitions::GetAll<TradeConfig>(), [&](const TradeConfig* row) {
        return HashHelper::ComputeHash(row->TradeId) == deal->LastTradeIdHashName;
    });
    TradeStateModule& trades = states.Get<ItemsTradeModule>();
    // Both halves are needed: the row to turn the hash back into a name, and the saved trade to
    // hold the lines.
    if (known && trades.Trades.contains(deal->LastTradeId))
        return;
    Log::Warning("The trader's deal names a trade that the game or the save does not have; it is closed");
    // Erasing an id that is not there does nothing, so this serves both cases. The exchange clears
    // the link in the same step.
    trades.Trades.erase(std::exchange(deal->LastTradeId, 0));
    deal->Rewards.reset();
}

void TradeIslandModule::AfterSetState() {
    for (const TradeConfig* row : Definitions::GetAll<TradeConfig>())
        if (!_tradeHashes.emplace(HashHelper::ComputeHash(row->TradeId), row->TradeId).second)
            throw std::invalid_argument("duplicate key: two TradeConfig rows are named " + row->TradeId);
}

void TradeIslandModule::CreateNew() {
    // The old deal goes first. If a roll below throws, the link stays 0 and no half-made deal is
    // left.
    ForceDisable();
    const int level = SharedLogic.Get<ExperienceModule>().GetLvl();
    const TradeConfig& trade = TradeFor(level);

    InsertionMap<int32_t, int32_t> rewards;
    for (const DropResultItem& item : SharedLogic.Get<DropModule>().GetDrop(trade.RewardID).Items)
        rewards[HashHelper::ComputeHash(item.ID)] += item.Count;
    State.LastTradeId = SharedLogic.Get<ItemsTradeModule>().RegisterTrade(trade.TradeId);
    State.LastTradeIdHashName = HashHelper::ComputeHash(trade.TradeId);
    State.Rewards = std::move(rewards);

    ReportedItems needed;
    for (const auto& [hash, line] : GetInfo().value_or(TradeLines()))
        needed.emplace_back(Definitions::ItemsHashMap().at(hash), line->Needed);
    Host().TradeStarted(trade.TradeId, level, needed);
}

void TradeIslandModule::ForceDisable() {
    // The id is set to 0 before UnRegisterTrade runs, so listeners to its event already find the
    // link cleared. Rewards are not touched here.
    if (IsActive())
        SharedLogic.Get<ItemsTradeModule>().UnRegisterTrade(std::exchange(State.LastTradeId, 0));
}

std::optional<std::string> TradeIslandModule::GetTradeId() const {
    if (!IsActive())
        return std::nullopt;
    // Throws if no row has this hash; DropUnknownIds closes such a deal.
    return _tradeHashes.at(State.LastTradeIdHashName);
}

std::optional<TradeLines> TradeIslandModule::GetInfo() {
    // With no deal the id is 0, which no registered trade has, so the answer is empty.
    return SharedLogic.Get<ItemsTradeModule>().GetInfo(State.LastTradeId);
}

std::pair<int32_t, int> TradeIslandModule::FirstReward() const {
    if (!IsActive() || !State.Rewards || State.Rewards->empty())
        return {0, 0};
    return State.Rewards->front();
}

ItemCountMap TradeIslandModule::GetCurrRewards() const {
    ItemCountMap rewards;
    if (!State.Rewards)
        return rewards;
    for (const auto& [hash, count] : *State.Rewards) {
        // An item without a known id is logged and left out, and the rest of the reward still
        // counts.
        if (Definitions::ItemsHashMap().contains(hash))
            rewards.emplace(Definitions::ItemsHashMap().at(hash), count);
        else
            Log::Error("Can not add {0}", hash);
    }
    return rewards;
}

bool TradeIslandModule::IsCompleted() {
    return IsActive() && SharedLogic.Get<ItemsTradeModule>().IsCompleted(State.LastTradeId);
}

void TradeIslandModule::AddItemsFromPlayerStorage(int stackIndex) {
    Log::Info("adding");
    if (IsActive())
        SharedLogic.Get<ItemsTradeModule>().AddItemsFromPlayerInvetory(State.LastTradeId, stackIndex);
}

bool TradeIslandModule::GetReward() {
    // Closing the deal below makes this test fail on a second call, so a reward is not paid twice.
    if (!IsCompleted())
        return false;
    // The name and the reward are copied before the deal is cleared, because the report at the end
    // still needs both.
    const std::string name = _tradeHashes.at(State.LastTradeIdHashName);
    const ItemCountMap reward = GetCurrRewards();
    for (const auto& [id, count] : reward)
        SharedLogic.Get<MailStorageModule>().AddLootbox(id, count, "LootboxFromTrade", true,
                                                        MailStorageModule::NeverExpires);

    // Closes the trade without CompleteTrade, so listeners get ItemsTradeChangeEvent but no
    // ItemsTradeCompleteEvent.
    ForceDisable();
    State.Rewards.reset();
    SharedLogic.Get<RandomIslandsGeneratorModule>().DeactivateTraderIslands();
    Host().TradeEnded(name, SharedLogic.Get<ExperienceModule>().GetLvl(), ReportedItems(reward.begin(), reward.end()));
    return true;
}

}  // namespace ConcreteSharedLogic
