#pragma once

#include "core/ModuleBase.h"
#include "rules/tutorial/TutorialState.h"

namespace ConcreteSharedLogic {

/// A step was stored, whether or not it changed.
struct SetStepEvent {
    ConcreteSharedLogic::TutorialStep TutorialStep = {};
};

/// The saved progress of the tutorial: its current step, and a counter for each step that counts actions.
class TutorialModule : public ModuleBase<TutorialState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.TutorialModule";
    using ModuleBase::ModuleBase;

    void SetStep(TutorialStep state);
    TutorialStep GetStep() const { return State.CurrentStep; }
    bool IsTutorialCompleted() const { return State.CurrentStep == TutorialStep::Completed; }

    int GetTutorialStepCounter(TutorialStep stateId) const;
    void IncreaseTutorialStepCounter(TutorialStep stateId);
};

}  // namespace ConcreteSharedLogic
