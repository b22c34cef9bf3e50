#pragma once

#include "core/ModuleBase.h"
#include "rules/economy/EconomyStates.h"

namespace ConcreteSharedLogic {

/// The player's black marks, each of which buys one revival on the spot.
class BlackMarkModule : public ModuleBase<BlackMarkModuleState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.BlackMarkModule";
    static constexpr int MaxMarks = 254;

    using ModuleBase::ModuleBase;

    uint8_t GetMarksAmount() const;
    /// Adds all of them, or none when that would pass `MaxMarks`.
    void AddMark(uint8_t amount);
    bool SpendMarks(uint8_t amount);
};

}  // namespace ConcreteSharedLogic
