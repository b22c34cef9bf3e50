/*
 * Builds one vector by letting each helper append its own steps in turn; the caller owns the
 * result.
 */
#include "tutorial/TutorialSteps.h"

namespace Core {

TutorialSteps MakeTutorialSteps() {
    TutorialSteps steps;
    AddOrientationSteps(steps);
    AddContainerSteps(steps);
    AddCraftSteps(steps);
    AddChopStep(steps);
    AddWarStep(steps);
    AddBuildingSteps(steps);
    AddAutoHarvestStep(steps);
    AddCompletedStep(steps);
    return steps;
}

}  // namespace Core
