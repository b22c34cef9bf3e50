/*
 * Keeps a grid of cells in step with one storage and passes the player's touches on them to the
 * inventory screen. Init subscribes to the storage and draws at once; later updates come in
 * through Refresh, which runs Fill to bind and wire the cells and PlaceLocked to pad the grid. The
 * click handlers remember the last tapped cell, while the selection itself is held by
 * InventoryView. MoveItemImageTo works through a separate queue of icon flights, in which the end
 * of one starts the next.
 */
#include "screens/inventory/InventoryElementsController.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rules/definitions/Definitions.h"
#include "screens/inventory/InventoryElement.h"
#include "screens/inventory/InventoryView.h"
#include "screens/inventory/UIGameItemTouchHandler.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

namespace {

constexpr float FlyAlpha = 0.83f;
constexpr float FlySeconds = 1.5f;

}  // namespace

void InventoryElementsController::Init(std::shared_ptr<IInventoryStorage> storage, InventoryView& inventoryView,
                                       int lockedSize) {
    _inventoryView = inventoryView;
    // Unsubscribes from the former storage before it is replaced, or its updates would go on
    // redrawing this grid.
    Release();
    _storage = std::move(storage);
    // Only the references are dropped here. The empty list makes Fill destroy the old objects
    // under _content, locked places included.
    _currentObjs.clear();
    _lockedSize = lockedSize;
    _storage->OnUpdate.Add(*this, [this] { Refresh(); });
    Refresh();
}

void InventoryElementsController::Release() {
    if (_storage)
        _storage->OnUpdate.Remove(*this);
    _storage.reset();
}

void InventoryElementsController::Refresh() {
    if (!_storage)
        return;
    // A refresh can set off another one, as a bag that changes resizes the inventory: the outer one starts over.
    if (_refreshing) {
        _refreshAgain = true;
        return;
    }
    _refreshing = true;
    // Fill needs a storage, so a requested repeat is dropped if the storage was released in the
    // meantime.
    do {
        _refreshAgain = false;
        Fill();
    } while (_refreshAgain && _storage);
    _refreshing = false;
    // Passing true lets the screen keep a selected cell whose stack still holds something.
    if (_inventoryView)
        _inventoryView->DeselectAll(true);
}

void InventoryElementsController::Fill() {
    const StackList stacks = _storage->GetAllStorageStacksItems();
    const int n = static_cast<int>(stacks.size());
    // Drops cells that were destroyed elsewhere, so that the reuse below does not touch a dead
    // one.
    std::erase_if(_currentObjs, [](const Ref<InventoryElement>& cell) { return !cell; });
    if (_currentObjs.empty()) {
        DestroyAllElements();
    } else {
        // Surplus cells go from the back, which leaves the others at their indices.
        while (static_cast<int>(_currentObjs.size()) > n) {
            _currentObjs.back()->Object().Destroy();
            _currentObjs.pop_back();
        }
    }

    for (int i = 0; i < n; ++i) {
        try {
            InventoryElement* cell = nullptr;
            if (i < static_cast<int>(_currentObjs.size())) {
                cell = _currentObjs[static_cast<size_t>(i)].Get();
                // Removes the handlers of the previous pass, since Wire adds the full set again
                // below.
                cell->ClearEvents();
            } else {
                cell = &_sampleElement.Instantiate(_content.Get());
                _currentObjs.emplace_back(cell);
            }
            const StackPtr& stack = stacks[static_cast<size_t>(i)];
            // The cell gets the stack's index in the whole storage, not in this grid: with an
            // offset of 10, the third cell gets 12.
            cell->SetStorage(stack, _storage->ElementsOffset() + i, _storage);
            const GameItem* item = stack->IsEmpty() ? nullptr : Definitions::Get<GameItem>(stack->ItemId());
            cell->GetTouchHandler().Configure(cell, item, _scrollRect.Get());
            Wire(*cell);
        } catch (...) {
            Log::Error("{0} {1}", n, i);
            throw;
        }
    }
    PlaceLocked(static_cast<int>(_currentObjs.size()));
}

void InventoryElementsController::Wire(InventoryElement& cell) {
    UIGameItemTouchHandler& handler = cell.GetTouchHandler();
    handler.DragStartedEvent.Add(*this, [this](IGameItemReciever& sender, const GameItem&) {
        if (_inventoryView)
            _inventoryView->ColoriseRecievers(sender);
    });
    handler.DragEndedEvent.Add(*this, [this](IGameItemReciever&) {
        if (_inventoryView)
            _inventoryView->DeselectAll(false);
    });
    handler.DoubleClickEvent.Add(*this, [this](IGameItemReciever& sender, const GameItem& item) {
        if (_inventoryView)
            _inventoryView->ProccedDoubleClick(sender, item);
    });
    // The receiver itself judges and carries out the drop, so this grid need not know what kind of
    // place it is.
    handler.DragEndHitted.Add(*this, [](const GameItem&, IGameItemReciever& sender, IGameItemReciever& reciever) {
        if (reciever.CanRecieve(sender))
            reciever.RecieveGameItem(sender);
    });
    handler.OneClickEvent.Add(*this, [this](IGameItemReciever& sender, const GameItem&) { ProceedOneClick(sender); });
    handler.ScrollUseEvent.Add(*this, [this](IGameItemReciever&, const GameItem&) {
        if (_inventoryView)
            _inventoryView->DeselectAll(false);
    });
    handler.OneClickPointerUpEvent.Add(
        *this, [this](IGameItemReciever& sender, const GameItem&) { ProceedOneClickPointerUp(sender); });
}

// A _lockedSize of -1 turns the padding off. With 15 places and 10 cells, d is 5 and five locked
// places are added. When the cells then grow to 12, d is 15 - 12 - 5 = -2 and two locked places
// are destroyed.
void InventoryElementsController::PlaceLocked(int cells) {
    if (_lockedSize == -1)
        return;
    std::erase_if(_lockedSprites, [](const Ref<SceneObject>& place) { return !place; });
    const int d = _lockedSize - cells - static_cast<int>(_lockedSprites.size());
    if (d > 0) {
        for (int i = 0; i < d; ++i)
            _lockedSprites.emplace_back(&_lockedObj.Instantiate(_content.Get()));
    } else if (d < 0) {
        for (int i = 0; i < -d && !_lockedSprites.empty(); ++i) {
            _lockedSprites.front()->Destroy();
            _lockedSprites.erase(_lockedSprites.begin());
        }
        // New cells were created behind the locked places that remain, so these are moved to the
        // end again.
        for (const Ref<SceneObject>& place : _lockedSprites)
            place->SetAsLastSibling();
    }
}

void InventoryElementsController::DestroyAllElements() {
    if (_content)
        _content->DestroyChildren();
    _lockedSprites.clear();
}

void InventoryElementsController::Clear() {
    DestroyAllElements();
    _currentObjs.clear();
    Release();
}

void InventoryElementsController::DeselectAllAtThis() {
    for (const Ref<InventoryElement>& cell : _currentObjs)
        if (cell)
            cell->SetSelected(false);
}

void InventoryElementsController::ProceedOneClick(IGameItemReciever& sender) {
    // A tap on the remembered cell is a second tap. The answer is kept for the pointer-up handler,
    // because DeselectAll removes the highlight before the finger lifts.
    _canSelect = _sender.Get() != &sender;
    _sender = &sender;
    if (_inventoryView)
        _inventoryView->DeselectAll(false);
    PlayClickSound();
}

void InventoryElementsController::ProceedOneClickPointerUp(IGameItemReciever& sender) {
    // Selects on a first tap. On a second one it forgets the cell instead, so that a third tap
    // selects it again.
    if (_canSelect && _inventoryView)
        _inventoryView->SetSelected(sender);
    else
        _sender = nullptr;
}

InventoryElement* InventoryElementsController::FirstHolding(std::string_view itemId) const {
    for (const Ref<InventoryElement>& cell : _currentObjs)
        if (cell && !cell->IsEmpty() && cell->Item() && cell->Item()->Id == itemId)
            return cell.Get();
    return nullptr;
}

RectTransform* InventoryElementsController::GetItemRectTransformByName(std::string_view itemId) const {
    InventoryElement* cell = FirstHolding(itemId);
    return cell ? &cell->_icon->Rectangle() : nullptr;
}

bool InventoryElementsController::IsSelectedItemByName(std::string_view itemId) const {
    const InventoryElement* cell = FirstHolding(itemId);
    return cell && cell->GetSelected();
}

// Ends any flight under way, then takes entries off the queue until one can start. An entry whose
// item is in no cell is skipped for good.
void InventoryElementsController::MoveItemImageTo(std::vector<std::pair<std::string, Vec3>> targets) {
    ClearAnimations();
    _anims = std::move(targets);
    while (!_anims.empty()) {
        const auto [itemId, position] = _anims.front();
        _anims.erase(_anims.begin());
        if (PlayAnim(itemId, position))
            return;
    }
}

bool InventoryElementsController::PlayAnim(const std::string& itemId, Vec3 position) {
    InventoryElement* cell = FirstHolding(itemId);
    if (!cell)
        return false;
    const Image& icon = *cell->_icon;
    // The copy hangs on the screen root rather than on the cell, so it can travel outside the grid
    // and a redraw of the cells leaves it alone.
    SceneObject& copy = SceneObject::Create("FlyingItem", &SimpleUI::Instance()->Object());
    auto& rectangle = copy.Add<RectTransform>();
    rectangle.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rectangle.SetSizeDelta(icon.Rectangle().Size());
    auto& image = copy.Add<Image>();
    image.SetSprite(icon.GetSprite());
    image.fit = icon.fit;
    image.SetColor(icon.GetColor().WithAlpha(FlyAlpha));
    copy.SetPosition(icon.Object().Position());
    _flyingObjs.emplace_back(&copy);
    // Held as a Ref, because the copy may be destroyed before the move completes.
    Ref<SceneObject> flying = copy;
    Tweens::Move(copy, position, FlySeconds).OnComplete([this, flying] {
        if (flying)
            flying->Destroy();
        // The remaining entries are moved into the argument, from which the call refills _anims.
        MoveItemImageTo(std::move(_anims));
    });
    return true;
}

void InventoryElementsController::ClearAnimations() {
    for (const Ref<SceneObject>& flying : _flyingObjs) {
        if (flying) {
            // The tween is killed before its object is destroyed, so it neither moves a dead
            // object nor starts the next flight later.
            Tweens::Kill(*flying);
            flying->Destroy();
        }
    }
    _flyingObjs.clear();
}

void InventoryElementsController::OnDisable() {
    ClearAnimations();
    // The screen opens with nothing chosen, so a tap on the cell tapped last time is a first tap again.
    _sender = nullptr;
}

}  // namespace Core
