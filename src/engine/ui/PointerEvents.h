#pragma once

#include "engine/scene/Math.h"

namespace Engine {

/// In screen pixels from the lower left corner.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< since the last frame
    Vec2 pressPosition{0};
    float wheel = 0;  ///< notches, away from the player
};

// A component derives from the handlers it wants. Each event goes to the touched object, or to the nearest one above
// it that handles that kind of event. Release and drags go to those found at the press, wherever the pointer is then.

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Comes before the click and the end of a drag. Also comes early, when another object drags the press away.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Pressed and released over the same handler.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

/// The pointer has moved off, or lifted.
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    /// The canvas units that a press must travel to become a drag.
    virtual float DragThreshold() const { return 0; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// Once in each frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

struct IWheelHandler {
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace Engine
