/*
 * Defines the saved balances for coins, marks and skill points, whose `Members` lists the fields
 * to generic code; a new state starts with 30 coins and one mark.
 */
#pragma once

#include "core/SafeValue.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

struct MoneyModuleState {
    Nilable<SafeLong> AmountOfMoney{30};

    static auto Members(auto& r) { return std::tie(r.AmountOfMoney); }
};

struct BlackMarkModuleState {
    Nilable<SafeByte> AmountOfMarks{1};

    static auto Members(auto& r) { return std::tie(r.AmountOfMarks); }
};

struct SkillpointsState {
    Nilable<SafeInt> Value;

    static auto Members(auto& r) { return std::tie(r.Value); }
};

}  // namespace ConcreteSharedLogic
