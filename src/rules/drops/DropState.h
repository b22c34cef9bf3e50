#pragma once

#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// Reported with every roll; neither number steers one.
struct DropState {
    int32_t Seed = 0;
    uint64_t Step = 0;  ///< rolls made so far

    static auto Members(auto& r) { return std::tie(r.Seed, r.Step); }
};

}  // namespace ConcreteSharedLogic
