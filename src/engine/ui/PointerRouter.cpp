#include "engine/ui/PointerRouter.h"

#include <map>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"

namespace Engine::PointerRouter {

namespace {

/// Canvas units that a finger may slip without another object's drag taking its press away.
constexpr float TapSlack = 10;

/// The objects that a pointer's further events go to.
struct Capture {
    Vec2 pressPosition;
    Ref<SceneObject> up, click, drag, enter, exit;
    bool isDragging = false;
};

Global<std::map<int, Capture>> captures;

void CollectHits(SceneObject& object, Vec2 point, std::vector<SceneObject*>& hits) {
    if (RectTransform* rectangle = RectTransform::Of(object)) {
        bool takesTouches = false;
        for (const Ref<Widget>& widget : rectangle->Widgets()) {
            if (!widget || !widget->IsActiveAndEnabled())
                continue;
            if (!widget->Admits(point))
                return;
            takesTouches |= widget->TakesTouches();
        }
        if (takesTouches && rectangle->ContainsScreenPoint(point))
            hits.push_back(&object);
    }
    for (SceneObject* child : object.Children())
        if (Canvas::IsMember(*child))
            CollectHits(*child, point, hits);
}

void Hover(Capture& capture, SceneObject* hit, const PointerEvent& event) {
    SceneObject* exit = FindHandler<IPointerExitHandler>(hit);
    if (SceneObject* left = std::exchange(capture.exit, exit).Get(); left != exit)
        Send(left, &IPointerExitHandler::OnPointerExit, event);
    SceneObject* enter = FindHandler<IPointerEnterHandler>(hit);
    if (std::exchange(capture.enter, enter).Get() != enter)
        Send(enter, &IPointerEnterHandler::OnPointerEnter, event);
}

void Press(Capture& capture, const PointerEvent& event) {
    SceneObject* hit = Hit(event.position);
    capture.up = FindHandler<IPointerUpHandler>(hit);
    capture.click = FindHandler<IPointerClickHandler>(hit);
    capture.drag = FindHandler<IDragHandler>(hit);
    Hover(capture, hit, event);
    Send(FindHandler<IPointerDownHandler>(hit), &IPointerDownHandler::OnPointerDown, event);
}

void Move(Capture& capture, const PointerEvent& event) {
    Hover(capture, Hit(event.position), event);
    if (!capture.drag)
        return;
    const float travel = Distance(event.position, event.pressPosition) / Canvas::ScaleFactor();
    if (!capture.isDragging) {
        const std::vector<IDragHandler*> handlers = HandlersOn<IDragHandler>(*capture.drag);
        if (handlers.empty() || travel < handlers.front()->DragThreshold())
            return;
        capture.isDragging = true;
        Send(capture.drag.Get(), &IDragHandler::OnBeginDrag, event);
    }
    if (travel >= TapSlack) {
        if (capture.click != capture.drag)
            capture.click = nullptr;
        if (capture.up != capture.drag)
            Send(std::exchange(capture.up, nullptr).Get(), &IPointerUpHandler::OnPointerUp, event);
    }
    Send(capture.drag.Get(), &IDragHandler::OnDrag, event);
}

void Release(Capture& capture, const PointerEvent& event) {
    const bool isClick = capture.click == FindHandler<IPointerClickHandler>(Hit(event.position));
    Send(capture.up.Get(), &IPointerUpHandler::OnPointerUp, event);
    if (isClick)
        Send(capture.click.Get(), &IPointerClickHandler::OnPointerClick, event);
    if (capture.isDragging)
        Send(capture.drag.Get(), &IDragHandler::OnEndDrag, event);
    Hover(capture, nullptr, event);
}

}  // namespace

std::vector<SceneObject*> HitAll(Vec2 point) {
    std::vector<SceneObject*> hits;
    for (const Canvas* canvas : Canvas::Sorted())
        CollectHits(canvas->Object(), point, hits);
    std::ranges::reverse(hits);
    return hits;
}

SceneObject* Hit(Vec2 point) {
    const std::vector<SceneObject*> hits = HitAll(point);
    return hits.empty() ? nullptr : hits.front();
}

bool CanTouch(const SceneObject& object) {
    RectTransform* rectangle = RectTransform::Of(object);
    const SceneObject* hit = rectangle ? Hit(rectangle->ScreenCenter()) : nullptr;
    return hit && hit->IsWithin(object);
}

void Update() {
    for (const Touch& touch : std::vector(Input::Touches())) {
        if (touch.phase == TouchPhase::Began)
            (*captures)[touch.id] = {touch.position};
        Capture& capture = (*captures)[touch.id];
        const PointerEvent event{touch.id, touch.position, touch.delta, capture.pressPosition};
        if (touch.phase == TouchPhase::Began) {
            Press(capture, event);
        } else if (touch.phase == TouchPhase::Moved) {
            Move(capture, event);
        } else if (touch.phase == TouchPhase::Ended) {
            Release(capture, event);
            captures->erase(touch.id);
        }
    }
    if (Input::Wheel() != 0)
        Send(FindHandler<IWheelHandler>(Hit(Input::MousePosition())), &IWheelHandler::OnWheel,
             {.pointerId = Input::MouseTouchId, .position = Input::MousePosition(), .wheel = Input::Wheel()});
}

}  // namespace Engine::PointerRouter
