/*
 * Makes the animation controllers for animals, pirates and the trader.
 */
#pragma once

#include "content/Content.h"
#include "engine/animation/AnimatorController.h"

namespace Content {

AnimatorController AnimalAnimator();
AnimatorController PirateAnimator();
AnimatorController TraderAnimator();

}  // namespace Content
