/*
 * Binds a cell to one stack, draws it, and turns a drop on the cell into a call on a storage or a
 * rule module. SetStorage sets the item, the durability look and the empty flag together, and the
 * drop and drag methods rely on that state. CanRecieve answers by the kind of sender, and
 * RecieveGameItem branches on the same kinds to carry the drop out. A drop does not redraw the
 * cell here; the next SetStorage does.
 */
#include "screens/inventory/InventoryElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "screens/inventory/EquipmentSlot.h"
#include "screens/inventory/UIGameItemTouchHandler.h"
#include "shell/boot/EngineSharedLogic.h"

namespace Core {

namespace {

// A missing list counts as empty, and so does a list without stacks.
bool AllEmpty(const std::optional<StackList>& stacks) {
    return !stacks || std::ranges::all_of(*stacks, [](const StackPtr& stack) { return stack->IsEmpty(); });
}

}  // namespace

void InventoryElement::SetStorage(const StackPtr& stack, int index, std::shared_ptr<IInventoryStorage> storage) {
    _storage = std::move(storage);
    _indexOfStack = index;
    const bool empty = !stack || stack->IsEmpty();
    _activeState->SetActive(!empty);
    _inActiveState->SetActive(empty);
    // Cells are reused, so the previous item, durability bar and count text have to be wiped here.
    if (empty) {
        _item = nullptr;
        _isDurable = false;
        _durabilityGo->SetActive(false);
        _count->SetText("");
        _isEmpty = true;
        return;
    }
    _item = Definitions::Get<GameItem>(stack->ItemId());
    SetImage(SpriteOf(_item->LoadIcon()));
    // Comes after _item is set, because SetCount reads its StackSize.
    SetCount(stack->Count());

    _isDurable = dynamic_cast<const IDurabityble*>(_item) != nullptr;
    _durabilityGo->SetActive(_isDurable);
    if (_isDurable) {
        const float share = DurabilityShare(*stack);
        _durabilityImage->SetFillAmount(share);
        _durabilityImage->SetColor(RaftColors::ForDurability(share));
    }
    _isEmpty = false;
}

void InventoryElement::SetCount(int count) {
    _countOfItem = count;
    // A single piece of an item that cannot stack shows no number, while one piece of an item with
    // StackSize 20 shows 1.
    _count->SetText(count == 1 && _item && _item->StackSize == 1 ? "" : std::to_string(count));
}

void InventoryElement::SetEmpty() {
    _activeState->SetActive(false);
    _inActiveState->SetActive(true);
    _item = nullptr;
    ClearEvents();
    _isEmpty = true;
}

void InventoryElement::ClearEvents() {
    _touchHandler->ClearEvents();
}

bool InventoryElement::GetSelected() const {
    return _setSelectedImage->IsActiveSelf();
}

void InventoryElement::SetImage(const SpritePtr& sprite) {
    _icon->SetSprite(sprite);
}

int InventoryElement::StorageIndex() const {
    return _storage ? _storage->StorageId() : 0;
}

bool InventoryElement::CanRecieve(IGameItemReciever& sender) {
    if (dynamic_cast<InventoryElement*>(&sender))
        return true;
    // A drop on a filled cell is an exchange, so the slot must in turn be able to take this cell's
    // item.
    if (dynamic_cast<EquipmentSlot*>(&sender))
        return _isEmpty || sender.CanRecieve(*this);
    // Grid cells are IStoragableSlot too, so this test must follow the one for InventoryElement. A
    // filled cell accepts only the same item id from here.
    if (dynamic_cast<IStoragableSlot*>(&sender)) {
        const GameItem* offered = sender.Item();
        return _isEmpty || (offered && _item && offered->Id == _item->Id);
    }
    return false;
}

void InventoryElement::RecieveGameItem(IGameItemReciever& sender) {
    if (auto* cell = dynamic_cast<InventoryElement*>(&sender)) {
        if (cell == this || !cell->_storage || !_storage)
            return;
        _storage->Swap(*cell->_storage, cell->IndexOfStack(), *_storage, IndexOfStack());
    } else if (auto* slot = dynamic_cast<EquipmentSlot*>(&sender)) {
        auto& equipment = GetModule<EquipmentModule>();
        const int storage = StorageIndex();
        switch (const EquipType type = slot->GetEquipTypeOfSlot()) {
        case EquipType::bag:
            // The bag is changed only while all its stacks are empty; otherwise the drop does
            // nothing.
            if (AllEmpty(GetModule<PlayerInventoryModule>().GetBagElements()))
                equipment.EquipBug(storage, IndexOfStack());
            break;
        case EquipType::fastslot: equipment.SwapFastUsageSlot(storage, IndexOfStack()); break;
        case EquipType::weapon: equipment.EquipWeapon(storage, IndexOfStack()); break;
        default: equipment.EquipArmor(storage, IndexOfStack(), type); break;
        }
    } else if (auto* bound = dynamic_cast<IStoragableSlot*>(&sender)) {
        GetModule<StoragesModule>().Swap(bound->StorageIndex(), StorageIndex(), bound->IndexOfStack(), IndexOfStack());
    }
}

void InventoryElement::SetSelected(bool value) {
    _setSelectedImage->SetActive(value);
}

void InventoryElement::HideForDrag(bool hide) {
    // Limited to durable items, or the end of a drag would show a bar on items that have none.
    if (_isDurable)
        _durabilityGo->SetActive(!hide);
}

}  // namespace Core
