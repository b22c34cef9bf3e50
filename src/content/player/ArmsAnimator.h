#pragma once

#include "content/Content.h"
#include "engine/animation/AnimatorController.h"

namespace Content {

/// How a tool is held and attacked with: its attack id.
enum class Hold { Fist, Swing, Thrust, Aim };
/// How a tool is worked with: its use id.
enum class Work { Chop, Mine, Fish };

AnimatorController ArmsAnimator();

}  // namespace Content
