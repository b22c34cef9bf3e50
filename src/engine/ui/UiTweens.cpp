/*
 * Builds tweens for UI components by giving To a getter and a setter bound to the component.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace Engine::Tweens {

namespace {

// The bound calls hold a bare pointer to the target. Target and Value are each deduced twice, so
// the setter must be declared in the target's own class and take exactly the type of `end` by
// value.
template <typename Target, typename Get, typename Value>
Tween Property(Target& target, Get get, void (Target::*set)(Value), Value end, float seconds) {
    return To(target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds);
}

}  // namespace

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween AnchoredMove(RectTransform& rectangle, Vec2 position, float seconds) {
    return Property(rectangle, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                    seconds);
}

Tween Slide(Slider& slider, float value, float seconds) {
    // SetValue, not SetValueSilently, so that listeners hear of the steps on the way.
    return Property(slider, &Slider::Value, &Slider::SetValue, value, seconds).SetEase(Ease::Linear);
}

}  // namespace Engine::Tweens
