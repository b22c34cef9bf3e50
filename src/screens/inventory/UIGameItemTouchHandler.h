#pragma once

#include <optional>

#include "engine/ui/PointerEvents.h"
#include "screens/inventory/ItemPlaces.h"

namespace Core {

/// The pointer handler of every item place. It turns the touches on its place into a click in two steps (press and
/// release), a double click, a hold that shows the item's hint, and a drag that ends on another place or on nothing.
/// In a scrolling list a mostly vertical swipe scrolls the list instead. It changes no game state: its owner and the
/// owner's grid listen to its events. An empty place (no item) ignores presses.
///
/// The events are delivered over a snapshot, so a listener may clear them or reconfigure the handler; each carries the
/// owner and the item as they were when the event was raised.
class UIGameItemTouchHandler : public Component,
                               public IPointerDownHandler,
                               public IPointerUpHandler,
                               public IPointerExitHandler,
                               public IDragHandler {
public:
    static constexpr float TimeLongClick = 0.3f;
    static constexpr double TimeDoubleClick = 0.30000001192092896;
    /// Squared pixels that a press travels before it counts as a drag.
    static constexpr float DragDistanceSquared = 36;

    using ItemEvent = Signal<IGameItemReciever&, const GameItem&>;
    using SenderEvent = Signal<IGameItemReciever&>;

    void Configure(IGameItemReciever* owner, const GameItem* item, ScrollView* scrollRect);
    void Clear();
    void ClearEvents();
    void BlockDrag(bool block) { _dragBlocked = block; }
    const GameItem* Item() const { return _item; }

    void ShowHint();
    static void CloseHint();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    ItemEvent OneClickEvent;
    ItemEvent OneClickPointerUpEvent;
    ItemEvent DoubleClickEvent;
    ItemEvent DragStartedEvent;
    SenderEvent DragEndedEvent;
    /// The item, the sender and the receiver under the finger.
    Signal<const GameItem&, IGameItemReciever&, IGameItemReciever&> DragEndHitted;
    SenderEvent DragEndedNotHittedEvent;
    ItemEvent ScrollUseEvent;

    /// The picture that is dragged; the handler's own when unset.
    Ref<Image> _draggableImage;

private:
    void OnCreate() override;
    void OnDisable() override;

    void InitDrag();
    void EndDrag(const PointerEvent& event);
    void HideThis(bool hide);
    void CreateDragImage();
    void DestroyDragImage();
    /// The gesture goes on as a drop on nothing once the place has lost its item or its owner.
    bool IsStale() const;
    Routine HoldTimer();
    void PassToList(void (IDragHandler::*call)(const PointerEvent&), const PointerEvent& event);

    const GameItem* _item = nullptr;
    Ref<IGameItemReciever> _owner;
    Ref<ScrollView> _scrollRect;
    Ref<Image> _imageOfThis;

    float _timepressed = 0;
    RoutineId _holdTimer = RoutineId::None;
    std::optional<double> _lastTimeClick;  ///< of the last press that counted as a first click
    Vec2 _lastClickedPos{0}, _startPos{0};
    bool canExecute = false;

    bool _dragInited = false;
    bool _dragStarted = false;
    float _totalDragged = 0;
    Vec2 _cachedDelta{0};
    bool _scrollDragCalculated = false;
    bool _scrollAnnounced = false;
    Ref<SceneObject> _draggerObj;
    bool _hided = false;
    bool _dragBlocked = false;
};

}  // namespace Core
