#pragma once

#include "core/ModuleBase.h"
#include "rules/economy/EconomyStates.h"

namespace ConcreteSharedLogic {

/// The player's coins.
class MoneyModule : public ModuleBase<MoneyModuleState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.MoneyModule";
    using ModuleBase::ModuleBase;

    int64_t GetMoneyAmount() const;
    void AddMoney(uint32_t amount);
    /// Beyond the balance nothing is spent, and `SpendMoneyFalseEvent` tells how much was missing.
    bool SpendMoney(uint32_t amount);
};

}  // namespace ConcreteSharedLogic
