#pragma once

#include "core/ModuleBase.h"
#include "rules/rewards/RewardStates.h"

namespace ConcreteSharedLogic {

/// The paid edition's start gift. It is the caller who knows which edition runs.
class ProVersionModule : public ModuleBase<ProVersionState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.ProVersionModule";
    using ModuleBase::ModuleBase;

    /// Mails everything that the starter pack can yield, once in a game. Answers whether this call did.
    bool GetStartGift();
};

}  // namespace ConcreteSharedLogic
