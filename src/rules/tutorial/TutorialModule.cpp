/*
 * Stores the current step and announces it, and keeps the per-step counters.
 */
#include "rules/tutorial/TutorialModule.h"

namespace ConcreteSharedLogic {

void TutorialModule::SetStep(TutorialStep state) {
    State.CurrentStep = state;
    SharedLogic.EventManager.PushEvent(SetStepEvent{state});
}

int TutorialModule::GetTutorialStepCounter(TutorialStep stateId) const {
    // Uses find so that reading a counter adds no entry; the first increase stores 1.
    const auto found = State.ExtentedStepData.find(stateId);
    return found == State.ExtentedStepData.end() ? 0 : found->second;
}

void TutorialModule::IncreaseTutorialStepCounter(TutorialStep stateId) {
    State.ExtentedStepData.insert_or_assign(stateId, static_cast<int16_t>(GetTutorialStepCounter(stateId) + 1));
}

}  // namespace ConcreteSharedLogic
