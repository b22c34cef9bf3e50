#pragma once

#include "core/ModuleBase.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

struct DebugState {
    int32_t DebugBoxId = 0;
    int32_t DebugOvenId = 0;
    int32_t DebugFactorieId = 0;

    static auto Members(auto& r) { return std::tie(r.DebugBoxId, r.DebugOvenId, r.DebugFactorieId); }
};

/// Three ids kept for debugging. The game never asks for it, so it never enters a save.
class DebugModule : public ModuleBase<DebugState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.DebugModule";
    using ModuleBase::ModuleBase;

    DebugState& GetInfo() { return State; }
};

}  // namespace ConcreteSharedLogic
