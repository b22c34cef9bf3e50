#pragma once

#include "core/ModuleBase.h"
#include "rules/GameEvents.h"
#include "rules/definitions/NamedDefinitions.h"
#include "rules/fabriques/FabriquesState.h"

namespace ConcreteSharedLogic {

/// Ties each broken fabrique to the trade that repairs it, and repairs it when that trade is completed.
class BrokenFabriquesModule : public ModuleBase<BrokenFabriquesState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.BrokenFabriquesModule";
    using ModuleBase::ModuleBase;

    /// Leaves out a repair whose trade the save does not hold, and makes the two directions of the rest agree.
    static void DropUnknownIds(StoredStates& states);

    /// `fabriqueNameId` is its furniture id, for which the game data must have a `PreBuilds` row.
    void RegisterBrokenFabrique(int fabriqueId, const std::string& fabriqueNameId);
    /// The row whose drop rolls the repair of a furniture id; null when the game data has none.
    static const PreBuilds* RuinOf(std::string_view fabriqueNameId);
    /// Ties the fabrique to its repair trade, in both directions.
    static void AddContract(BrokenFabriquesState& repairs, int fabriqueId, int tradeId);
    /// Raises for a fabrique that is not broken.
    int GetTradeIdByFabrique(int id) const { return State.Contracts.at(id); }

protected:
    void AfterSetState() override;

private:
    void TradeCompleteHandler(const ItemsTradeCompleteEvent& event);
};

}  // namespace ConcreteSharedLogic
