#pragma once

#include "core/ModuleBase.h"
#include "rules/GameEvents.h"
#include "rules/fabriques/FabriquesState.h"

namespace ConcreteSharedLogic {

/// Ties each broken fabrique to the trade that repairs it, and repairs it when that trade is completed.
class BrokenFabriquesModule : public ModuleBase<BrokenFabriquesState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.BrokenFabriquesModule";
    using ModuleBase::ModuleBase;

    /// `fabriqueNameId` is its furniture id, for which the game data must have a `PreBuilds` row.
    void RegisterBrokenFabrique(int fabriqueId, const std::string& fabriqueNameId);
    /// Raises for a fabrique that is not broken.
    int GetTradeIdByFabrique(int id) const { return State.Contracts.at(id); }

protected:
    /// Leaves out a repair whose trade the save does not hold.
    void DropUnknownIds() override;
    void AfterSetState() override;

private:
    void TradeCompleteHandler(const ItemsTradeCompleteEvent& event);
};

}  // namespace ConcreteSharedLogic
