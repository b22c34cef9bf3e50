#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Slides `content` within its parent, the viewport, by drag or wheel, and lets it coast. The content hangs by its
/// upper left corner from the viewport's. A child that takes drags itself may pass them on to the drag handlers here.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
public:
    /// Each 0 to 1: x is 0 at the left end, y is 1 at the top.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);

    float DragThreshold() const override { return 10; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    Ref<RectTransform> content;
    Ref<RectTransform> thumb;  ///< optional: shows the visible share across its parent, and hides when all is visible
    bool isHorizontal = false;

private:
    void OnDisable() override;
    void OnLateUpdate() override;

    /// How far the content can travel, and has.
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);
    /// Of a finger's travel in pixels.
    float OffsetFor(Vec2 travel) const;

    float _velocity = 0;  ///< canvas units a second
    float _lastOffset = 0;
    bool _isDragging = false;
};

}  // namespace Engine
