#pragma once

#include "core/ModuleBase.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

struct ExampleState {
    StoredList<int32_t> CalculatedSums;

    static auto Members(auto& r) { return std::tie(r.CalculatedSums); }
};

/// The smallest module there is, to copy from: a state, a command and a query. The game never asks for it.
class ExampleModule : public ModuleBase<ExampleState> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.ExampleModule";
    using ModuleBase::ModuleBase;

    /// Wraps around, and records the result.
    int32_t Sum(int32_t a, int32_t b) {
        return State.CalculatedSums.emplace_back(static_cast<int32_t>(int64_t{a} + b));
    }
    std::vector<int32_t> GetSums() const { return State.CalculatedSums; }
};

/// The same module under another name, and so with a saved state of its own.
class ExampleModule2 : public ExampleModule {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.ExampleModule2";
    using ExampleModule::ExampleModule;
};

}  // namespace ConcreteSharedLogic
