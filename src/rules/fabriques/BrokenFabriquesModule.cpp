#include "rules/fabriques/BrokenFabriquesModule.h"

#include "base/Log.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/trade/ItemsTradeModule.h"

namespace ConcreteSharedLogic {

void BrokenFabriquesModule::DropUnknownIds() {
    const auto& trades = SharedLogic.Get<ItemsTradeModule>();
    EraseIf(State.Contracts, [&](const auto& contract) {
        const auto [fabrique, trade] = contract;
        if (trades.Exist(trade))
            return false;
        Log::Warning("The repair of fabrique {0} names trade {1}, which the save does not hold", fabrique, trade);
        State.ReversedContracts.erase(trade);
        return true;
    });
}

void BrokenFabriquesModule::AfterSetState() {
    SharedLogic.EventManager.SubscribeTo(this, &BrokenFabriquesModule::TradeCompleteHandler);
}

void BrokenFabriquesModule::RegisterBrokenFabrique(int fabriqueId, const std::string& fabriqueNameId) {
    if (State.Contracts.contains(fabriqueId))
        throw std::out_of_range("fabriqueId already registered");
    const auto* ruin =
        Definitions::Get<PreBuilds>([&](const PreBuilds& row) { return row.ProductID == fabriqueNameId; });
    if (!ruin)
        throw std::out_of_range("no PreBuilds row for " + fabriqueNameId);

    const int tradeId = SharedLogic.Get<ItemsTradeModule>().RegisterTrade(ruin->DropID);
    State.Contracts[fabriqueId] = tradeId;
    State.ReversedContracts[tradeId] = fabriqueId;
}

void BrokenFabriquesModule::TradeCompleteHandler(const ItemsTradeCompleteEvent& event) {
    if (!State.ReversedContracts.contains(event.IndxOfTrade))
        return;
    const int fabriqueId = State.ReversedContracts.at(event.IndxOfTrade);
    State.ReversedContracts.erase(event.IndxOfTrade);
    State.Contracts.erase(fabriqueId);
    SharedLogic.Get<FabriquesModule>().SetFabriqueToNormal(fabriqueId);
}

}  // namespace ConcreteSharedLogic
