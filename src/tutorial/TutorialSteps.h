#pragma once

#include <memory>
#include <vector>

#include "tutorial/TutorialStepBase.h"

namespace Core {

using TutorialSteps = std::vector<std::unique_ptr<TutorialStepBase>>;

/// One of every step, to be registered with the manager's machine.
TutorialSteps MakeTutorialSteps();

// Each file of steps adds its own.
void AddOrientationSteps(TutorialSteps& steps);
void AddContainerSteps(TutorialSteps& steps);
void AddCraftSteps(TutorialSteps& steps);
void AddChopStep(TutorialSteps& steps);
void AddWarStep(TutorialSteps& steps);
void AddBuildingSteps(TutorialSteps& steps);
void AddAutoHarvestStep(TutorialSteps& steps);
void AddCompletedStep(TutorialSteps& steps);

}  // namespace Core
