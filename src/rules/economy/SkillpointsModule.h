#pragma once

#include "core/ModuleBase.h"
#include "rules/GameEvents.h"
#include "rules/economy/EconomyStates.h"

namespace ConcreteSharedLogic {

/// The points that open recipes. Each level gained brings one.
class SkillpointsModule : public ModuleBase<SkillpointsState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.SkillpointsModule";
    static constexpr uint32_t MaxPoints = 999999;

    using ModuleBase::ModuleBase;

    uint32_t GetPoints() const;
    void AddPoints(uint32_t value);
    /// Raises when there are too few.
    void Consume(uint32_t count);

protected:
    void AfterSetState() override;

private:
    void LevelUpHandler(const LevelUpEvent& event);
};

}  // namespace ConcreteSharedLogic
