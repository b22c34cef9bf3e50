/*
 * The content's anchored position is the one record of how far it has slid. Drags, the wheel, the
 * position setters and coasting all go through SetOffset, which clamps the distance to the range
 * and writes it there, and Offset reads it back. OnLateUpdate measures the speed during a drag,
 * spends it afterwards and then places the thumb.
 */
#include "engine/ui/ScrollView.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

constexpr float WheelStep = 80;     ///< canvas units a notch
constexpr float SpeedKept = 0.05f;  ///< after coasting for a second
constexpr float SlowestCoast = 10;  ///< canvas units a second
constexpr float ShortestThumb = 0.1f;

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const float share = InverseLerp(0, Range(), Offset());
    return isHorizontal ? Vec2(share, 1) : Vec2(0, 1 - share);
}

void ScrollView::SetHorizontalPosition(float position) {
    _velocity = 0;
    if (isHorizontal)
        SetOffset(position * Range());
}

// The position counts from the bottom and the offset from the top: with a range of 400, 0.75 gives
// an offset of 100.
void ScrollView::SetVerticalPosition(float position) {
    _velocity = 0;
    if (!isHorizontal)
        SetOffset((1 - position) * Range());
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    _isDragging = true;
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    SetOffset(Offset() + OffsetFor(event.delta));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    _velocity = 0;
    SetOffset(Offset() - event.wheel * WheelStep);
}

void ScrollView::OnDisable() {
    _isDragging = false;
    _velocity = 0;
}

void ScrollView::OnLateUpdate() {
    if (!content)
        return;
    const float seconds = Time::UnscaledDeltaTime();
    // A child that was passing a drag on may have been destroyed before it could end it.
    _isDragging &= Input::TouchCount() > 0;
    if (_isDragging) {
        // A frame of no length would divide by zero. The blend evens out jerky travel: at 60
        // frames a second, each frame takes the speed a quarter of the way to the newest
        // measurement.
        if (seconds > 0)
            _velocity = Lerp(_velocity, (Offset() - _lastOffset) / seconds, seconds * 15);
    } else {
        // The power makes the decay independent of the frame rate: 1000 units a second become 50
        // after one second, in however many steps.
        _velocity *= std::pow(SpeedKept, seconds);
        if (std::abs(_velocity) < SlowestCoast ||
            std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0)
            _velocity = 0;
        SetOffset(Offset() + _velocity * seconds);
    }
    _lastOffset = Offset();

    if (!thumb)
        return;
    const float range = Range();
    thumb->Object().SetActive(range > 0.5f);
    if (range > 0.5f) {
        // Content of 1000 in a viewport of 250 has a range of 750, so the length is 0.25, and an
        // offset of 375 starts it at 0.375. The factor 1 - length keeps a lengthened thumb within
        // its track.
        const float length = std::max(1 - range / content->Size()[isHorizontal ? 0 : 1], ShortestThumb);
        const float start = (1 - length) * Offset() / range;
        if (isHorizontal)
            thumb->SetAnchors({start, 0}, {start + length, 1});
        else
            thumb->SetAnchors({0, 1 - start - length}, {1, 1 - start});
    }
}

float ScrollView::Range() const {
    const Vec2 spare = content->Size() - content->Object().Parent()->Require<RectTransform>().Size();
    return std::max(isHorizontal ? spare.x : spare.y, 0.f);
}

// Growing offsets move the content left or up, hence the sign on x alone.
float ScrollView::Offset() const {
    const Vec2 position = content->AnchoredPosition();
    return isHorizontal ? -position.x : position.y;
}

void ScrollView::SetOffset(float offset) {
    offset = std::clamp(offset, 0.f, Range());
    content->SetAnchoredPosition(isHorizontal ? Vec2(-offset, 0) : Vec2(0, offset));
}

float ScrollView::OffsetFor(Vec2 travel) const {
    return (isHorizontal ? -travel.x : travel.y) / Canvas::ScaleFactor();
}

}  // namespace Engine
