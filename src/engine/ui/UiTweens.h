#pragma once

#include "engine/scene/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;

/// Each tween's target, for `Kill`, is the component it is given.
namespace Tweens {

Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween AnchoredMove(RectTransform& rectangle, Vec2 position, float seconds);
/// Linear.
Tween Slide(Slider& slider, float value, float seconds);

}  // namespace Tweens

}  // namespace Engine
