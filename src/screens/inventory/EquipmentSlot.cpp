/*
 * Shows what is worn in one place of the equipment and turns clicks and drags on it into selection
 * or calls to the equipment module. The module holds the truth: its change events and a finished
 * drop lead to `ConfigureByModule`, which empties the slot and fills it again from there. A drop
 * asks the target's `CanRecieve` first and then its `RecieveGameItem`. A click comes in two
 * halves, press and release, which share `_canSelect` and `_sender`.
 */
#include "screens/inventory/EquipmentSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/GameEvents.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "screens/inventory/InventoryElement.h"
#include "screens/inventory/InventoryView.h"
#include "screens/inventory/UIGameItemTouchHandler.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

// Null while there is no `SimpleUI` instance, so callers test the result before using it.
Ref<InventoryView> EquipmentSlot::View() const {
    return SimpleUI::HasInstance() ? SimpleUI::Instance()->Get<InventoryView>() : nullptr;
}

void EquipmentSlot::OnEnable() {
    // Catches up with what changed while the slot was disabled and had no subscriptions.
    ConfigureByModule();
    Events().SubscribeTo<ArmorChangeEvent>(*this, [this](const auto&) { ConfigureByModule(); });
    Events().SubscribeTo<BugChangeEvent>(*this, [this](const auto&) { ConfigureByModule(); });
    Events().SubscribeTo<WeaponChangeEvent>(*this, [this](const auto&) { ConfigureByModule(); });
    Events().SubscribeTo<FastUsageSlotChangeEvent>(*this, [this](const auto&) { ConfigureByModule(); });
}

void EquipmentSlot::OnDisable() {
    Events().UnSubscribeTo<ArmorChangeEvent>(*this);
    Events().UnSubscribeTo<BugChangeEvent>(*this);
    Events().UnSubscribeTo<WeaponChangeEvent>(*this);
    Events().UnSubscribeTo<FastUsageSlotChangeEvent>(*this);
}

// Brings the slot to the state that `ConfigureByModule` builds on: whatever that does not set
// afterwards, such as `_isDurable` for a bag, keeps the value given here.
void EquipmentSlot::SetEmpty() {
    _item = nullptr;
    _isEmpty = true;
    _isDurable = false;
    _getDurability = {};
    _durabilityGo->SetActive(false);
    _icon->Object().SetActive(false);
    _defaultImage->SetActive(true);
    ClearEvents();
    // Without this the empty slot would still hint and drag what it held.
    _touchHandler->Clear();
    SetCount(1);
}

// A single item shows no number, so a count of 1 also serves to blank the label of an empty slot.
void EquipmentSlot::SetCount(int count) {
    _countOfItem = count;
    _count->SetText(count == 1 ? "" : std::to_string(count));
}

void EquipmentSlot::SetImage(const SpritePtr& sprite) {
    _defaultImage->SetActive(false);
    _icon->Object().SetActive(true);
    _icon->SetSprite(sprite);
}

void EquipmentSlot::ClearEvents() {
    _touchHandler->ClearEvents();
}

void EquipmentSlot::ConfigureByModule() {
    // Has to come first: it drops the handlers added last time, which would otherwise pile up and
    // answer one double click several times. It also leaves the slot properly empty when nothing
    // is worn.
    SetEmpty();
    auto& equipment = GetModule<EquipmentModule>();
    const StackPtr worn = equipment.GetEquip(_type);
    if (worn->IsEmpty())
        return;

    _item = worn->Item();
    // A local copy, so that the durability lambdas capture the type and not `this`.
    const EquipType type = _type;
    switch (type) {
    case EquipType::bag: SetCount(1); break;
    case EquipType::fastslot:
        // This slot takes tools and consumables alike, so whether there is a durability bar
        // depends on the item and not on the slot's type.
        _isDurable = dynamic_cast<const IDurabityble*>(_item) != nullptr;
        if (_isDurable)
            _getDurability = [type] { return DurabilityShare(*GetModule<EquipmentModule>().GetEquip(type)); };
        SetCount(worn->Count());
        break;
    case EquipType::weapon:
        SetCount(1);
        _isDurable = true;
        _getDurability = [] { return GetModule<EquipmentModule>().GetMainWeaponDurabilityNormalized(); };
        break;
    default:
        SetCount(1);
        _isDurable = true;
        // The slot is read afresh: the armour may have worn out since.
        _getDurability = [type] { return DurabilityShare(*GetModule<EquipmentModule>().GetEquip(type)); };
        break;
    }
    SetImage(SpriteOf(_item->LoadIcon()));
    _durabilityGo->SetActive(_isDurable);
    _touchHandler->Configure(this, _item, nullptr);
    _isEmpty = false;

    _touchHandler->DragStartedEvent.Add(*this, [this](IGameItemReciever&, const GameItem&) {
        if (const Ref<InventoryView> view = View())
            view->DeselectAll(false);
    });
    _touchHandler->DragEndHitted.Add(*this,
                                     [](const GameItem&, IGameItemReciever& sender, IGameItemReciever& reciever) {
                                         // The question must come before the call, since
                                         // `RecieveGameItem` does not check the item itself.
                                         if (reciever.CanRecieve(sender))
                                             reciever.RecieveGameItem(sender);
                                     });
    _touchHandler->DoubleClickEvent.Add(*this, [this](IGameItemReciever&, const GameItem&) { ProceedDoubleClick(); });
    _touchHandler->OneClickEvent.Add(*this,
                                     [this](IGameItemReciever& sender, const GameItem&) { ProceedOneClick(sender); });
    // A second handler for the start of a drag, beside the deselecting one. Between slots,
    // `CanRecieve` lets just the weapon and the fast slot trade, so the other types mark no
    // targets.
    _touchHandler->DragStartedEvent.Add(*this, [this](IGameItemReciever& sender, const GameItem&) {
        const Ref<InventoryView> view = View();
        if (view && (_type == EquipType::weapon || _type == EquipType::fastslot))
            view->ColoriseRecievers(sender);
    });
    _touchHandler->DragEndedEvent.Add(*this, [this](IGameItemReciever&) {
        if (const Ref<InventoryView> view = View())
            view->DeselectAll(false);
    });
    _touchHandler->OneClickPointerUpEvent.Add(
        *this, [this](IGameItemReciever& sender, const GameItem&) { ProceedOneClickPointerUp(sender); });
}

void EquipmentSlot::OnUpdate() {
    // Read each frame, as wear need not raise one of the events subscribed to. While `HideForDrag`
    // has the bar hidden, the work is skipped.
    if (_isDurable && _getDurability && _durabilityGo->IsActiveSelf()) {
        const float share = _getDurability();
        _durabilityImage->SetColor(RaftColors::ForDurability(share));
        _durabilityImage->SetFillAmount(share);
    }
}

void EquipmentSlot::ProceedOneClick(IGameItemReciever& sender) {
    // Clicking the same slot again takes the selection off. On the first press `_sender` is null,
    // so `_canSelect` is true and the release selects. On the second the sender matches, so
    // everything is deselected and the release only resets `_sender`, which lets a third click
    // select again.
    _canSelect = _sender.Get() != &sender;
    _sender = &sender;
    if (const Ref<InventoryView> view = View())
        view->DeselectAll(false);
    PlayClickSound();
}

void EquipmentSlot::ProceedOneClickPointerUp(IGameItemReciever& sender) {
    const Ref<InventoryView> view = View();
    if (_canSelect && view)
        view->SetSelected(sender);
    else
        _sender = nullptr;
}

// Hands a free stack of the player's inventory to the same equip calls that a drop makes with the
// stack it came from. Nothing happens for a bag, or when the inventory has no free stack and the
// index is negative.
void EquipmentSlot::ProceedDoubleClick() {
    if (_type == EquipType::bag)
        return;
    const int index = GetModule<PlayerInventoryModule>().GetFreeStackIndex();
    if (index < 0)
        return;
    auto& equipment = GetModule<EquipmentModule>();
    if (_type == EquipType::weapon)
        equipment.EquipWeapon(PlayerInventoryModule::PlayerInventoryId, index);
    else if (_type == EquipType::fastslot)
        equipment.EquipFastUsageSlot(PlayerInventoryModule::PlayerInventoryId, index);
    else
        equipment.EquipArmor(PlayerInventoryModule::PlayerInventoryId, index, _type);
}

// Decides from the slot's type and what both sides hold, and changes nothing. Between two slots
// the items may change places, so both must suit where they would land.
bool EquipmentSlot::CanRecieve(IGameItemReciever& sender) {
    if (&sender == this)
        return false;
    if (auto* slot = dynamic_cast<EquipmentSlot*>(&sender)) {
        const EquipType from = slot->_type;
        if (_type == EquipType::fastslot && _isEmpty && from == EquipType::weapon)
            return true;
        // What the fast slot holds would become the weapon, so a consumable there is refused,
        // while an empty fast slot is accepted.
        if (_type == EquipType::weapon && from == EquipType::fastslot)
            return slot->_isEmpty || dynamic_cast<const ToolsGameItem*>(slot->_item) != nullptr;
        // Here a weapon is dragged onto a filled slot, which must hold a tool to give in return.
        // The cast of a null `_item` yields null, so an empty slot of another type refuses.
        return dynamic_cast<const ToolsGameItem*>(_item) != nullptr && from == EquipType::weapon;
    }
    if (!dynamic_cast<InventoryElement*>(&sender))
        return false;
    const GameItem* offered = sender.GetCurrentItem();
    if (!offered)
        return false;
    switch (_type) {
    case EquipType::weapon: return offered->Is<ToolsGameItem>();
    case EquipType::fastslot: return offered->Is<ToolsGameItem>() || offered->Is<Consumables>();
    case EquipType::bag: return offered->Is<BagDef>();
    // The remaining types take armour, and only a piece whose own type equals the slot's.
    default: {
        const auto* armor = offered->As<ArmorDef>();
        return armor && armor->Type == _type;
    }
    }
}

void EquipmentSlot::RecieveGameItem(IGameItemReciever& sender) {
    auto& equipment = GetModule<EquipmentModule>();
    // The weapon and fast slot are the one pair that `CanRecieve` passes, so a single call without
    // indices serves a drag in either direction.
    if (dynamic_cast<EquipmentSlot*>(&sender)) {
        equipment.UseFastUsageSlot();
    } else if (auto* cell = dynamic_cast<InventoryElement*>(&sender)) {
        const int storage = cell->StorageIndex();
        const int index = cell->IndexOfStack();
        switch (_type) {
        case EquipType::bag: equipment.EquipBug(storage, index); break;
        case EquipType::fastslot: equipment.EquipFastUsageSlot(storage, index); break;
        case EquipType::weapon: equipment.EquipWeapon(storage, index); break;
        default: equipment.EquipArmor(storage, index, _type); break;
        }
    }
    // Redraws from the module whatever the branch above did, so the slot shows the outcome even if
    // the equip call changed nothing.
    ConfigureByModule();
}

void EquipmentSlot::SetSelected(bool value) {
    _setSelectedImage->SetActive(value);
}

void EquipmentSlot::HideForDrag(bool hide) {
    // After a drop the slot may have been emptied or filled with something without durability.
    // `_isDurable` is then false, and ending the drag does not bring back a bar that
    // `ConfigureByModule` turned off.
    if (_isDurable)
        _durabilityGo->SetActive(!hide);
}

}  // namespace Core
