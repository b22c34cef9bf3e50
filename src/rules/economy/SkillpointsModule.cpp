/*
 * Keeps the skill points, adding one for each level-up event it hears and announcing changes with
 * `SkillPointsUpdateEvent`.
 */
#include "rules/economy/SkillpointsModule.h"

#include <algorithm>

namespace ConcreteSharedLogic {

void SkillpointsModule::AfterSetState() {
    SharedLogic.EventManager.SubscribeTo(this, &SkillpointsModule::LevelUpHandler);
}

void SkillpointsModule::LevelUpHandler(const LevelUpEvent& /*event*/) {
    AddPoints(1);
}

uint32_t SkillpointsModule::GetPoints() const {
    return static_cast<uint32_t>(State.Value.Value());
}

void SkillpointsModule::AddPoints(uint32_t value) {
    // The sum is made in 64 bits, so it cannot wrap before the cap applies: 999998 + 5 becomes
    // 999999.
    State.Value.SetValue(static_cast<int32_t>(std::min<int64_t>(int64_t{GetPoints()} + value, MaxPoints)));
    SharedLogic.EventManager.PushEvent(SkillPointsUpdateEvent{});
}

void SkillpointsModule::Consume(uint32_t count) {
    // Checked first, because the unsigned subtraction below would wrap.
    if (GetPoints() < count)
        throw std::invalid_argument("not enough points for consume");
    State.Value.SetValue(static_cast<int32_t>(GetPoints() - count));
    SharedLogic.EventManager.PushEvent(SkillPointsUpdateEvent{});
}

}  // namespace ConcreteSharedLogic
