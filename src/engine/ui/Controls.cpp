/*
 * Turns taps and drags into state changes and signals for buttons, toggles and sliders. Setters
 * compare the old state with the new, so a change that comes to nothing is not reported.
 * Control::Affect gives the look for the state anew at each drawing, leaving the set colours and
 * sprites alone.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/drawing/Painter.h"

namespace Engine {

void Control::Affect(Painter& painter) {
    SpritePtr shown;
    float brightness = 1;
    if (!_interactable) {
        shown = disabledSprite;
        brightness = 0.68f;
    } else if (_isPressed) {
        // The pressed sprite stands in only for the normal one; if other code has set another
        // sprite, the face is darkened instead.
        shown = face && face->GetSprite() == normalSprite ? pressedSprite : nullptr;
        brightness = shown ? 1 : 0.82f;
        // The object's own toScreen was computed before Affect, so only the children sink. A depth
        // of 4 at scale 1.5 moves them 6 pixels.
        painter.shift.y -= pressDepth * painter.CanvasScale();
    }
    painter.tint *= Vec4(Vec3(brightness), 1);
    if (face)
        face->stateSprite = shown;
}

void Button::Click() {
    if (!IsInteractable())
        return;
    OnClickFixed();
    OnClick();
}

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::SetOnSilently(bool on) {
    Change(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group == group)
        return;
    if (_group && _group->_current == this)
        _group->_current = nullptr;
    _group = group;
    if (group && _isOn) {
        group->SetAllOff();
        group->_current = this;
    }
}

void Toggle::SetMark(SceneObject& mark) {
    _mark = mark;
    mark.SetActive(_isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group that does not allow switching off, a tap on the toggle that is on does nothing.
    if (IsInteractable() && !(_isOn && _group && !_group->allowsSwitchOff))
        SetOn(!_isOn);
}

void Toggle::Change(bool on, bool notify) {
    if (std::exchange(_isOn, on) == on)
        return;
    if (_mark)
        _mark->SetActive(on);
    if (_group && on) {
        // The group's current toggle is replaced before the old one is switched off. The old one
        // then no longer finds itself there and leaves the new entry alone.
        if (Toggle* old = std::exchange(_group->_current, this).Get(); old && !old->IsDoomed())
            old->Change(false, notify);
    } else if (_group && _group->_current == this) {
        _group->_current = nullptr;
    }
    if (notify)
        OnValueChanged(on);
}

void ToggleGroup::SetAllOff() {
    if (_current && !_current->IsDoomed())
        _current->SetOn(false);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before)
        OnValueChanged(_value);
}

void Slider::SetValueSilently(float value) {
    // The comparison is false for NaN, which therefore becomes _min. With whole numbers in 0..10,
    // 3.6 becomes 4 and the share 0.4.
    _value = value > _min ? std::min(_wholeNumbers ? std::round(value) : value, _max) : _min;
    const float share = InverseLerp(_min, _max, _value);
    if (fill)
        fill->SetFillAmount(share);
    if (handle)
        handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

void Slider::SetRange(float min, float max, bool wholeNumbers) {
    _min = min;
    _max = max;
    _wholeNumbers = wholeNumbers;
    // Fits the old value to the new range and reports it if it moved: 8 becomes 5 in 0..5.
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // The handle jumps to the finger at once, without waiting for a drag.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable() || !handle)
        return;
    auto& track = handle->Object().Parent()->Require<RectTransform>();
    const Area area = track.LocalArea();
    SetValue(Lerp(_min, _max, InverseLerp(area.min.x, area.max.x, track.ScreenToLocal(event.position).x)));
}

}  // namespace Engine
