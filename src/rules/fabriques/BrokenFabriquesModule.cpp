/*
 * Keeps two maps, fabrique to trade and trade to fabrique, that must stay exact inverses.
 * Registering a broken fabrique rolls a trade and enters it in both; the event of that trade's
 * completion finds the fabrique through the reverse map, removes both entries and hands the
 * fabrique to `FabriquesModule`. Loaded state is put in order by `DropUnknownIds`, which trusts
 * the forward map.
 */
#include "rules/fabriques/BrokenFabriquesModule.h"

#include "base/Log.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/trade/ItemsTradeModule.h"

namespace ConcreteSharedLogic {

void BrokenFabriquesModule::DropUnknownIds(StoredStates& states) {
    BrokenFabriquesState* repairs = states.Find<BrokenFabriquesModule>();
    if (!repairs)
        return;
    const TradeStateModule& trades = states.Get<ItemsTradeModule>();
    EraseIf(repairs->Contracts, [&](const auto& contract) {
        const auto [fabrique, trade] = contract;
        if (trades.Trades.contains(trade))
            return false;
        Log::Warning("The repair of fabrique {0} names trade {1}, which the save does not hold", fabrique, trade);
        return true;
    });
    // A completed trade is looked up in this direction: one that disagrees would repair a fabrique for another's
    // trade, or none for its own.
    const bool agree = repairs->ReversedContracts.size() == repairs->Contracts.size() &&
                       std::ranges::all_of(repairs->Contracts, [&](const auto& contract) {
                           const auto found = repairs->ReversedContracts.find(contract.second);
                           return found != repairs->ReversedContracts.end() && found->second == contract.first;
                       });
    if (agree)
        return;
    Log::Warning("The save's repairs disagree on which trade repairs which fabrique; each goes by its fabrique's");
    repairs->ReversedContracts.clear();
    for (const auto& [fabrique, trade] : repairs->Contracts)
        repairs->ReversedContracts[trade] = fabrique;
}

void BrokenFabriquesModule::AfterSetState() {
    SharedLogic.EventManager.SubscribeTo(this, &BrokenFabriquesModule::TradeCompleteHandler);
}

void BrokenFabriquesModule::RegisterBrokenFabrique(int fabriqueId, const std::string& fabriqueNameId) {
    // Both checks come before `RegisterTrade`, so a refused call leaves no trade behind that
    // repairs nothing.
    if (State.Contracts.contains(fabriqueId))
        throw std::out_of_range("fabriqueId already registered");
    const PreBuilds* ruin = RuinOf(fabriqueNameId);
    if (!ruin)
        throw std::out_of_range("no PreBuilds row for " + fabriqueNameId);
    AddContract(State, fabriqueId, SharedLogic.Get<ItemsTradeModule>().RegisterTrade(ruin->DropID));
}

const PreBuilds* BrokenFabriquesModule::RuinOf(std::string_view fabriqueNameId) {
    return Definitions::Get<PreBuilds>([&](const PreBuilds& row) { return row.ProductID == fabriqueNameId; });
}

void BrokenFabriquesModule::AddContract(BrokenFabriquesState& repairs, int fabriqueId, int tradeId) {
    repairs.Contracts[fabriqueId] = tradeId;
    repairs.ReversedContracts[tradeId] = fabriqueId;
}

void BrokenFabriquesModule::TradeCompleteHandler(const ItemsTradeCompleteEvent& event) {
    // The event comes for other trades too; those have no entry here.
    if (!State.ReversedContracts.contains(event.IndxOfTrade))
        return;
    const int fabriqueId = State.ReversedContracts.at(event.IndxOfTrade);
    // Both entries go before the fabrique is repaired, so listeners to the repair's event no
    // longer find a contract for it.
    State.ReversedContracts.erase(event.IndxOfTrade);
    State.Contracts.erase(fabriqueId);
    SharedLogic.Get<FabriquesModule>().SetFabriqueToNormal(fabriqueId);
}

}  // namespace ConcreteSharedLogic
