/*
 * Turns pointer events into item events through a few flags. A press raises the first click,
 * starts the hold timer and arms a drag; movement past a threshold cancels the click and either
 * starts the drag or, in a list, hands the gesture to scrolling. Release, the end of the drag or
 * disabling then closes the gesture. Listeners may rebind the handler during an event, so the
 * owner and the item are checked again between steps.
 */
#include "screens/inventory/UIGameItemTouchHandler.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "screens/inventory/HintView.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

namespace {

constexpr float RadiansToDegrees = 57.29578f;

// Climbs from the object hit to its ancestors, so a hit on a picture or label inside a place still
// finds the place.
IGameItemReciever* RecieverAt(SceneObject* object) {
    for (; object; object = object->Parent())
        if (auto* reciever = object->Get<IGameItemReciever>())
            return reciever;
    return nullptr;
}

}  // namespace

void UIGameItemTouchHandler::OnCreate() {
    _imageOfThis = _draggableImage ? _draggableImage.Get() : Object().Get<Image>();
}

// The item is held by plain pointer, so the place must be configured again or cleared before that
// item is destroyed.
void UIGameItemTouchHandler::Configure(IGameItemReciever* owner, const GameItem* item, ScrollView* scrollRect) {
    _item = item;
    _owner = owner;
    _scrollRect = scrollRect;
}

void UIGameItemTouchHandler::Clear() {
    Configure(nullptr, nullptr, nullptr);
}

void UIGameItemTouchHandler::ClearEvents() {
    for (SignalBase* event : std::initializer_list<SignalBase*>{
             &OneClickEvent, &OneClickPointerUpEvent, &DoubleClickEvent, &DragStartedEvent, &DragEndedEvent,
             &DragEndHitted, &DragEndedNotHittedEvent, &ScrollUseEvent})
        event->Clear();
}

void UIGameItemTouchHandler::ShowHint() {
    if (_item)
        HintView::ShowFor(*_item, _lastClickedPos, 0.6f);
}

void UIGameItemTouchHandler::CloseHint() {
    HintView::Hide();
}

bool UIGameItemTouchHandler::IsStale() const {
    return !_item || !_owner;
}

void UIGameItemTouchHandler::OnPointerDown(const PointerEvent& event) {
    if (IsStale())
        return;
    // Listeners may rebind this handler; the events of this press carry what it offered.
    Ref<IGameItemReciever> owner = _owner;
    const GameItem& item = *_item;
    _lastClickedPos = _startPos = event.position;
    OneClickEvent(*owner, item);
    // From here the press counts as a click, until a double click, a drag or the release clears
    // the flag.
    canExecute = true;

    const double now = Time::UnscaledNow();
    // Presses at 0 and 0.2 s make a double click, and the reset lets a third press start afresh.
    // Without a listener the first time stays, so a press at 0.35 s becomes a new first click.
    if (_lastTimeClick && now - *_lastTimeClick < TimeDoubleClick) {
        Log::Info("DoubleClick {0}", Object().Name());
        if (!DoubleClickEvent.IsEmpty() && owner) {
            canExecute = false;
            _lastTimeClick.reset();
            DoubleClickEvent(*owner, item);
            return;
        }
    } else {
        _lastTimeClick = now;
    }

    StopRoutine(_holdTimer);
    _holdTimer = StartRoutine(HoldTimer());
    if (!_dragBlocked && canExecute) {
        InitDrag();
        _dragInited = true;
    }
}

Routine UIGameItemTouchHandler::HoldTimer() {
    // Time is added once per frame: with frames of 0.125 s the hint appears after the third, at
    // 0.375 s. A drag that began meanwhile has cleared `canExecute`, and no hint is shown.
    while (_timepressed <= TimeLongClick) {
        co_await EndOfFrame{};
        _timepressed += Time::DeltaTime();
    }
    if (canExecute)
        ShowHint();
}

void UIGameItemTouchHandler::OnPointerUp(const PointerEvent& event) {
    CloseHint();
    // A click on a place that has lost its item since the press would select nothing.
    if (canExecute && !IsStale()) {
        Ref<IGameItemReciever> owner = _owner;
        OneClickPointerUpEvent(*owner, *_item);
    }
    canExecute = false;
    _timepressed = 0;
    StopRoutine(_holdTimer);
    // The place is visible again before the listeners hear of the drop.
    HideThis(false);
    if (_dragInited)
        EndDrag(event);
    _dragInited = false;
}

// Leaving the place stops only the hold; an armed drag goes on.
void UIGameItemTouchHandler::OnPointerExit(const PointerEvent&) {
    StopRoutine(_holdTimer);
}

void UIGameItemTouchHandler::InitDrag() {
    _dragStarted = false;
    _totalDragged = 0;
    _scrollDragCalculated = false;
    _cachedDelta = Vec2(0);
    _scrollAnnounced = false;
}

void UIGameItemTouchHandler::OnBeginDrag(const PointerEvent&) {}

void UIGameItemTouchHandler::OnDrag(const PointerEvent& event) {
    if (_dragInited) {
        _cachedDelta += event.delta;
        // Sums the squares of the steps, not the square of the whole distance: one step of 7
        // pixels adds 49 and passes 36, while 36 steps of one pixel only reach it.
        _totalDragged += event.delta.x * event.delta.x + event.delta.y * event.delta.y;
        if (_totalDragged <= DragDistanceSquared)
            return;
        CloseHint();
        canExecute = false;
        // The direction is judged once per press, when the threshold is passed. Travel of (3, 8)
        // is about 69 degrees and scrolls; (8, 3) is about 21 and drags. Taking the absolute value
        // treats up and down alike. Clearing `_dragInited` sends the following events to the
        // scroll branch.
        if (_scrollRect && !_scrollDragCalculated) {
            _scrollDragCalculated = true;
            const Vec2 travel = event.position - _startPos;
            const float angle = std::abs(std::atan2(travel.y, travel.x)) * RadiansToDegrees;
            if (angle > 45 && angle < 135) {
                _dragInited = false;
                return;
            }
        }
        if (IsStale())
            return EndDrag(event);
        if (!_dragStarted) {
            // The picture copies the current colour, so it must be made before `HideThis(true)`
            // clears that colour.
            CreateDragImage();
            _dragStarted = true;
            Ref<IGameItemReciever> owner = _owner;
            DragStartedEvent(*owner, *_item);
        }
        HideThis(true);
        if (_draggerObj)
            _draggerObj->SetPosition(Vec3(event.position, 0));
    } else if (_scrollRect) {
        // `OnBeginDrag` forwards nothing, because the direction is not known then; the list gets
        // its begin here, once, ahead of the first drag event.
        if (!_scrollAnnounced) {
            _scrollAnnounced = true;
            if (!IsStale())
                ScrollUseEvent(*_owner, *_item);
            PassToList(&IDragHandler::OnBeginDrag, event);
        }
        if (!IsStale())
            ScrollUseEvent(*_owner, *_item);
        PassToList(&IDragHandler::OnDrag, event);
    }
}

void UIGameItemTouchHandler::OnEndDrag(const PointerEvent& event) {
    EndDrag(event);
}

void UIGameItemTouchHandler::EndDrag(const PointerEvent& event) {
    DestroyDragImage();
    if (_dragInited) {
        // Cleared before any event is raised, so a second call for the same gesture reports no
        // second drop.
        _dragInited = false;
        HideThis(false);
        // A press that never became a drag ends without drag events.
        if (!_dragStarted)
            return;
        _dragStarted = false;
        const Ref<IGameItemReciever> owner = _owner;
        if (!owner)
            return;
        DragEndedEvent(*owner);
        IGameItemReciever* reciever = nullptr;
        // The first hit that belongs to a place wins. The sender's own place is not excluded, so
        // sender and receiver can be the same.
        for (SceneObject* hit : PointerRouter::HitAll(event.position))
            if ((reciever = RecieverAt(hit)))
                break;
        // Listeners of `DragEndedEvent` may have changed the binding; if the item is gone, the
        // drop counts as on nothing even over a place.
        if (reciever && _item && owner)
            DragEndHitted(*_item, *owner, *reciever);
        else if (owner)
            DragEndedNotHittedEvent(*owner);
    } else if (_scrollRect) {
        if (!IsStale())
            ScrollUseEvent(*_owner, *_item);
        PassToList(&IDragHandler::OnEndDrag, event);
    }
}

void UIGameItemTouchHandler::PassToList(void (IDragHandler::*call)(const PointerEvent&), const PointerEvent& event) {
    if (_scrollRect)
        (static_cast<IDragHandler&>(*_scrollRect).*call)(event);
}

void UIGameItemTouchHandler::CreateDragImage() {
    // Without an image the drag still runs and raises its events, only with no picture under the
    // finger.
    if (!_imageOfThis)
        return;
    SceneObject& root = SimpleUI::Instance()->Object();
    SceneObject& copy = SceneObject::Create("DraggedItem", &root);
    auto& rectangle = copy.Add<RectTransform>();
    rectangle.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rectangle.SetSizeDelta(_imageOfThis->Rectangle().Size());
    auto& image = copy.Add<Image>();
    image.SetSprite(_imageOfThis->GetSprite());
    image.fit = _imageOfThis->fit;
    image.SetColor(_imageOfThis->GetColor());
    copy.SetPosition(_imageOfThis->Object().Position());
    _draggerObj = copy;
}

void UIGameItemTouchHandler::DestroyDragImage() {
    if (_draggerObj)
        _draggerObj->Destroy();
    _draggerObj = nullptr;
}

void UIGameItemTouchHandler::HideThis(bool hide) {
    // Acts on a change only, so repeated drag events do no extra work, and releasing a place that
    // was not hidden leaves its colour alone.
    if (hide == _hided)
        return;
    _hided = hide;
    if (_imageOfThis)
        _imageOfThis->SetColor(hide ? Color::Clear() : Color::White());
    if (auto* count = Object().GetInChildren<Label>(Search::IncludeInactive))
        count->SetEnabled(!hide);
    if (auto* owner = _owner.Get())
        owner->HideForDrag(hide);
}

void UIGameItemTouchHandler::OnDisable() {
    StopRoutine(_holdTimer);
    _timepressed = 0;
    if (!_draggerObj)
        return;
    DestroyDragImage();
    // The flags are cleared before the events, so a later release cannot end the drag again.
    // Listeners get the usual closing pair, as for a drop on nothing.
    _dragInited = false;
    HideThis(false);
    if (_dragStarted) {
        _dragStarted = false;
        if (const Ref<IGameItemReciever> owner = _owner) {
            DragEndedEvent(*owner);
            DragEndedNotHittedEvent(*owner);
        }
    }
}

}  // namespace Core
