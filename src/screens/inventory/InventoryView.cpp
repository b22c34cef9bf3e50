/*
 * Runs the inventory screen: it opens one side panel by context, holds the single selection and
 * turns buttons and double clicks into calls on the rule modules. The show methods go through Open
 * and, where the panel needs it, configure the panel afterwards. SetSelected and DeselectAll keep
 * _selected, the highlights and the buttons in agreement, and Use, Separate and DeleteHandler act
 * on _selected. Storage changes come back through the grids' Refresh, which calls
 * DeselectAll(true). CurrentContext decides which panel is asked and what a double click does.
 */
#include "screens/inventory/InventoryView.h"

#include "base/Utf8.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/ItemsUsingModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/trade/ItemsTradeModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "screens/inventory/EquipmentSlot.h"
#include "screens/inventory/InventoryElement.h"
#include "screens/inventory/InventoryElementsController.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"

namespace Core {

namespace {

constexpr std::string_view EquipingAnimItem = "weapon_machete_iron";

bool TutorialCompleted() {
    return GetModule<TutorialModule>().IsTutorialCompleted();
}

}  // namespace

// The container panel

void OtherInventory::ConfigureByStorage(int storageId, InventoryView& inventoryView) {
    StorageId = storageId;
    // The panel can be configured again while it is open, so the earlier handler is removed first.
    _takeAllButton->OnClick.Clear();
    _takeAllButton->OnClick.Add(*this, [this] { TakeAll(); });
    _inventoryElementsController->Init(std::make_shared<InventoryStorage>(storageId, 0), inventoryView, -1);
}

void OtherInventory::TakeAll() {
    auto& storages = GetModule<StoragesModule>();
    storages.TakeAllFromToPlayerInventory(StorageId);
    PlayClickSound();
    // Whatever did not fit is still in the container. The notice tells the player so, and the
    // screen stays open.
    if (!storages.IsEmpty(StorageId)) {
        SetInventoryFullNotification();
        return;
    }
    // While the tutorial runs, the screen stays open even after everything was taken.
    if (!TutorialCompleted())
        return;
    // Another tap restarts the wait, so that only one close is pending.
    StopRoutine(_pendingClose);
    _pendingClose = CallAfter(SimpleUI::Instance()->Get<InventoryView>()->TakeAllCloseTimeOffset,
                              [] { SimpleUI::Instance()->Hide<InventoryView>(); });
}

RectTransform& OtherInventory::TakeAllBtnRect() const {
    return _takeAllButton->Rectangle();
}

void OtherInventory::DeselectAll() {
    _inventoryElementsController->DeselectAllAtThis();
}

void OtherInventory::SetInventoryFullNotification() {
    if (_notif)
        _notif->Show(_inventoryFullNotifData, Localize("inventory_is_full"), nullptr);
}

void OtherInventory::OnDisable() {
    _takeAllButton->OnClick.Clear();
    // Clearing the grid also ends its subscription, so a hidden panel does not redraw with its
    // container.
    _inventoryElementsController->Clear();
    if (_notif)
        _notif->Cancel();
}

// Opening and closing

void InventoryView::OnCreate() {
    Init();
    _created = true;
}

// Reached from OnCreate and from PlayEquipingAnim; the flag keeps the button handlers and grids
// from being set up twice.
void InventoryView::Init() {
    if (_inited)
        return;
    _inited = true;
    _separateButton->OnClick.Add(*this, [this] {
        Separate();
        PlayClickSound();
    });
    _useButton->OnClick.Add(*this, [this] {
        Use();
        PlayClickSound();
    });
    _deleteButton->OnClick.Add(*this, [this] {
        DeleteHandler();
        PlayClickSound();
    });
    for (Button* button : {_useButton.Get(), _separateButton.Get(), _deleteButton.Get()})
        button->SetInteractable(false);

    // Gathered before the grids are set up, because their first Refresh already calls DeselectAll,
    // which walks these slots. Inactive ones are included, so the doll may be hidden at this time.
    _equipmentSlots.clear();
    for (EquipmentSlot* slot : _playerDoll->GetAllInChildren<EquipmentSlot>(Search::IncludeInactive))
        _equipmentSlots.emplace_back(slot);
    _closeButton->OnClick.Add(*this, [this] { Close(); });

    // Both grids use the player inventory's id, but the bag's storage is given PocketSize where
    // the pocket's is given 0. The lambdas fetch the stacks from the module on request. The bag's
    // grid is padded to 15 places, so a bag of 10 stacks is followed by 5 locked ones, while the
    // pocket has no padding.
    _pocketInventory->Init(
        std::make_shared<InventoryStorage>(PlayerInventoryModule::PlayerInventoryId, 0,
                                           [] { return GetModule<PlayerInventoryModule>().GetPocketElements(); }),
        *this, -1);
    _bugInventory->Init(
        std::make_shared<InventoryStorage>(PlayerInventoryModule::PlayerInventoryId, PlayerInventoryModule::PocketSize,
                                           [] { return GetModule<PlayerInventoryModule>().GetBagElements(); }),
        *this, 15);
}

void InventoryView::Close() {
    // During these two tutorial steps the close button has no effect and makes no sound.
    const TutorialStep step = GetModule<TutorialModule>().GetStep();
    if (step == TutorialStep::ItemsEquiping || step == TutorialStep::GetPirateLoot)
        return;
    Object().SetActive(false);
    PlayClickSound();
}

void InventoryView::OnEnable() {
    // Multi-touch is off for as long as the screen is enabled, so taps and drags come from one
    // finger; OnDisable turns it on again.
    Input::SetMultiTouch(false);
    // Splitting and deleting are hidden until the tutorial is completed. This is checked at each
    // enabling, so the buttons appear the next time the screen opens.
    const bool full = TutorialCompleted();
    _separateButton->Object().SetActive(full);
    _deleteButton->Object().SetActive(full);
    // Shown by name, as the HUD's button does, it opens on the doll; made ahead of use, it waits.
    if (!_opening && !std::exchange(_created, false))
        Open(InventoryViewContext::PlayerDoll);
}

void InventoryView::OnDisable() {
    DeselectAll(false);
    Input::SetMultiTouch(true);
}

// Gives null for None and for a panel that is not set, so callers must test the result.
SceneObject* InventoryView::PanelOf(InventoryViewContext context) const {
    switch (context) {
    case InventoryViewContext::PlayerDoll: return _playerDoll.Get();
    case InventoryViewContext::OtherStorage: return _otherInventoryPanel.Get();
    case InventoryViewContext::Fabrique: return _fabriqueView.Get();
    case InventoryViewContext::TradingView: return _tradingView.Get();
    case InventoryViewContext::CommonTrade: return _commonTradeView.Get();
    case InventoryViewContext::None: break;
    }
    return nullptr;
}

// Gives null as well when the context's panel is hidden or has no IInventoryPanel in it. The
// container's own view is reached through _otherInventory instead.
IInventoryPanel* InventoryView::ActivePanel() const {
    SceneObject* panel = PanelOf(CurrentContext);
    return panel && panel->IsActiveSelf() ? panel->GetInChildren<IInventoryPanel>(Search::IncludeInactive) : nullptr;
}

void InventoryView::Open(InventoryViewContext context) {
    CurrentContext = context;
    // Activating the object runs OnEnable, which would open the doll in place of the requested
    // context if this flag were not set.
    _opening = true;
    Object().SetActive(true);
    _opening = false;
    // The other panels are switched off before the chosen one is switched on, so their OnDisable
    // clean-up is done by the time the new panel starts.
    for (const auto each :
         {InventoryViewContext::PlayerDoll, InventoryViewContext::OtherStorage, InventoryViewContext::Fabrique,
          InventoryViewContext::TradingView, InventoryViewContext::CommonTrade})
        if (SceneObject* panel = PanelOf(each); panel && each != context)
            panel->SetActive(false);
    if (SceneObject* panel = PanelOf(context))
        panel->SetActive(true);
    Object().SetAsLastSibling();
}

void InventoryView::ShowWtihPlayerDoll() {
    Open(InventoryViewContext::PlayerDoll);
}

// The container is configured only after Open, when its panel is active; the panel's OnDisable
// clears both the grid and the button handler. Without a name, the title falls back to the general
// container key.
void InventoryView::ShowWithOtherStorage(int storageIndex, const std::string& storageName) {
    Open(InventoryViewContext::OtherStorage);
    _otherInventoryName->SetText(Localize(storageName.empty() ? "container_key" : storageName));
    _otherInventory->ConfigureByStorage(storageIndex, *this);
}

void InventoryView::ShowWithFabrique(int fabriqueId) {
    // Kept beyond this call, because a double click needs the id later to find the workshop's
    // storage.
    _contextId = fabriqueId;
    Open(InventoryViewContext::Fabrique);
    if (IInventoryPanel* panel = ActivePanel())
        panel->ConfigureFor(fabriqueId, {}, *this);
}

void InventoryView::ShowWithTrade(int tradeId, const std::string& tradeName) {
    // Kept for double clicks, which pass the id on with the stack to be offered.
    _contextId = tradeId;
    Open(InventoryViewContext::CommonTrade);
    if (IInventoryPanel* panel = ActivePanel())
        panel->ConfigureFor(tradeId, tradeName, *this);
}

void InventoryView::ShowWithTrade() {
    Open(InventoryViewContext::TradingView);
    if (IInventoryPanel* panel = ActivePanel())
        panel->ConfigureFor(0, {}, *this);
}

// Selection

void InventoryView::DeselectAll(bool byStorageRecalc) {
    // After a storage change, a selected grid cell that still holds something stays selected and
    // its buttons are worked out anew: using one of 5 pieces leaves the cell selected with 4.
    // SetSelected calls this method again with false, so the recursion ends there. Any other
    // selection is dropped below.
    if (byStorageRecalc) {
        if (auto* cell = dynamic_cast<InventoryElement*>(_selected.Get()); cell && !cell->StorageStack()->IsEmpty()) {
            SetSelected(*cell);
            return;
        }
    }
    _pocketInventory->DeselectAllAtThis();
    _bugInventory->DeselectAllAtThis();
    _selected = nullptr;
    for (Button* button : {_useButton.Get(), _deleteButton.Get(), _separateButton.Get()})
        Offer(*button, false);
    for (const Ref<EquipmentSlot>& slot : _equipmentSlots)
        if (slot)
            slot->SetSelected(false);
    if (_otherInventoryPanel->IsActiveSelf())
        _otherInventory->DeselectAll();
    if (IInventoryPanel* panel = ActivePanel())
        panel->DeselectAll();
}

void InventoryView::SetSelected(IGameItemReciever& elem) {
    // Deselecting forgets the selection, which may be this very place.
    Ref<IGameItemReciever> chosen = &elem;
    DeselectAll(false);
    if (!chosen)
        return;
    chosen->SetSelected(true);
    _selected = chosen;
    // Must come last: it reads _selected, and DeselectAll has just disabled all three buttons.
    SetupButtons();
}

void InventoryView::Offer(Button& button, bool offered) {
    button.SetInteractable(offered);
}

void InventoryView::SetupButtons() {
    IGameItemReciever* selected = _selected.Get();
    // A grid cell is an IStoragableSlot too, so it sets both cell and bound. Where bound is set
    // without cell, the place is a storage slot outside the grids.
    auto* cell = dynamic_cast<InventoryElement*>(selected);
    auto* slot = dynamic_cast<EquipmentSlot*>(selected);
    auto* bound = dynamic_cast<IStoragableSlot*>(selected);
    const GameItem* item = selected ? selected->Item() : nullptr;

    // Deleting needs an item in the place. A worn bag can be deleted only when CanRemoveBug allows
    // it; the other doll slots have no such condition.
    bool deletable = cell || bound;
    if (slot && !slot->IsEmpty())
        deletable = slot->GetEquipTypeOfSlot() != EquipType::bag || GetModule<PlayerInventoryModule>().CanRemoveBug();
    Offer(*_deleteButton, deletable && item);

    // A split needs at least two pieces and a free stack in the same storage to take the second
    // part.
    Offer(*_separateButton,
          cell && item && cell->Storage() && cell->Storage()->GetFreeStacksCount() > 0 && cell->GetCount() > 1);

    // Grid cells ask ItemsUsingModule, whereas doll slots and other storage slots offer use for
    // consumables only.
    bool usable = false;
    if (cell && item)
        usable = ItemsUsingModule::CanUse(item->Id);
    else if ((slot || bound) && item)
        usable = item->Is<Consumables>();
    Offer(*_useButton, usable);
}

// Marks the places that would take the dragged item. It calls SetSelected on the slots, not on the
// screen, so _selected and the buttons stay as they are, and the DeselectAll at the end of the
// drag removes the marks.
void InventoryView::ColoriseRecievers(IGameItemReciever& sender) {
    if (_playerDoll->IsActiveSelf()) {
        for (const Ref<EquipmentSlot>& slot : _equipmentSlots)
            if (slot && slot.Get() != &sender && slot->CanRecieve(sender))
                slot->SetSelected(true);
    } else if (IInventoryPanel* panel = ActivePanel()) {
        panel->ColoriseRecievers(sender);
    }
}

// Actions

void InventoryView::ProccedDoubleClick(IGameItemReciever& sender, const GameItem& item) {
    auto* cell = dynamic_cast<InventoryElement*>(&sender);
    auto* bound = dynamic_cast<IStoragableSlot*>(&sender);
    switch (CurrentContext) {
    case InventoryViewContext::PlayerDoll:
        if (cell && (item.Is<ToolsGameItem>() || item.Is<ArmorDef>() || item.Is<BagDef>())) {
            // Use works on _selected, so the cell has to be selected first.
            SetSelected(*cell);
            Use();
        } else if (cell && item.Is<Consumables>()) {
            // Food is put in the fast slot by a double click, not eaten.
            GetModule<EquipmentModule>().EquipFastUsageSlot(cell->StorageIndex(), cell->IndexOfStack());
        }
        break;
    case InventoryViewContext::OtherStorage:
        if (cell) {
            const int from = cell->StorageIndex();
            // A stack of the player's goes to the open container, and a stack from any other
            // storage goes to storage 0.
            GetModule<StoragesModule>().AddFrom(
                from, from == PlayerInventoryModule::PlayerInventoryId ? _otherInventory->StorageId : 0,
                cell->IndexOfStack());
        }
        break;
    case InventoryViewContext::Fabrique:
        if (cell) {
            // The workshop keeps its goods in a storage of its own, found through _contextId. A
            // double click on a grid cell swaps that stack with index 0 there, and one on a
            // workshop slot sends the slot's stack back to the player.
            const int workshop = GetModule<FabriquesModule>().GetConcreteFabriqueinfo(_contextId)->InventoryId;
            GetModule<StoragesModule>().Swap(cell->StorageIndex(), workshop, cell->IndexOfStack(), 0);
        } else if (bound) {
            GetModule<StoragesModule>().TakeAllFromConcreteStackToPlayerInventory(bound->StorageIndex(),
                                                                                  bound->IndexOfStack());
        }
        break;
    case InventoryViewContext::TradingView:
        if (cell)
            GetModule<TradeIslandModule>().AddItemsFromPlayerStorage(cell->IndexOfStack());
        break;
    case InventoryViewContext::CommonTrade:
        if (cell)
            GetModule<ItemsTradeModule>().AddItemsFromPlayerInvetory(_contextId, cell->IndexOfStack());
        break;
    case InventoryViewContext::None: break;
    }
    // Reached in every context, so a double click leaves nothing selected, whatever the module did
    // with the item.
    DeselectAll(false);
}

void InventoryView::Use() {
    // A copy is kept, because using the item can set off a refresh that changes _selected.
    const Ref<IGameItemReciever> selected = _selected;
    if (!selected)
        return;
    const GameItem* item = selected->Item();
    const bool consumable = item && item->Is<Consumables>();
    if (consumable) {
        const auto& food = *item->As<Consumables>();
        // The stronger effect picks the sound: Hunger 5 with Thirst 20 plays the drinking one, and
        // equal values play the eating one.
        Audio::Play2D(food.Hunger < food.Thirst ? "Using_Drink" : "Using_Eat_Chips");
    }
    // Taken for grid cells as well. The stack is read from the storage itself, so the check does
    // not depend on what the cell last drew.
    if (auto* bound = dynamic_cast<IStoragableSlot*>(selected.Get())) {
        const StackPtr stack = GetModule<StoragesModule>().GetAt(bound->StorageIndex(), bound->IndexOfStack());
        // Kinds that the rules have no use for stay where they are.
        if (stack->IsEmpty() || !ItemsUsingModule::CanUse(stack->ItemId())) {
            DeselectAll(false);
            return;
        }
        GetModule<ItemsUsingModule>().UseItem(bound->StorageIndex(), bound->IndexOfStack());
    } else if (auto* slot = dynamic_cast<EquipmentSlot*>(selected.Get());
               slot && slot->GetEquipTypeOfSlot() == EquipType::fastslot) {
        // The fast slot is the one doll slot that can be used; the others end in the last branch,
        // which only deselects. The slot stays selected after a consumable as long as it still has
        // an item.
        GetModule<EquipmentModule>().UseFastUsageSlot();
        if (!slot->Item())
            DeselectAll(false);
    } else {
        DeselectAll(false);
        return;
    }
    // A consumable keeps its selection, so the button can be tapped again for the next piece.
    // After other items the selection ends, since the place may now hold something else.
    if (!consumable)
        DeselectAll(false);
}

void InventoryView::Separate() {
    if (auto* cell = dynamic_cast<InventoryElement*>(_selected.Get()); cell && cell->Storage()) {
        // Holds the storage for the length of the call, during which a refresh may bind the cell
        // anew.
        const std::shared_ptr<IInventoryStorage> storage = cell->Storage();
        storage->Separate(cell->IndexOfStack());
    }
    // The refresh after a split keeps a cell that still holds something selected, so the selection
    // is ended here.
    DeselectAll(false);
}

// The place is captured by value, as storage and index or as slot type, because the selection may
// have changed by the time the player answers. Nothing is removed until the dialog is confirmed,
// and without a selection no dialog appears.
void InventoryView::DeleteHandler() {
    std::function<void()> remove;
    if (auto* bound = dynamic_cast<IStoragableSlot*>(_selected.Get())) {
        remove = [storage = bound->StorageIndex(), index = bound->IndexOfStack()] {
            GetModule<StoragesModule>().RemoveAt(storage, index, false);
        };
    } else if (auto* slot = dynamic_cast<EquipmentSlot*>(_selected.Get())) {
        remove = [type = slot->GetEquipTypeOfSlot()] { GetModule<EquipmentModule>().DeleteSlotitem(type); };
    } else {
        return;
    }
    // The screen may be destroyed while the dialog is up; the removal then still runs and only the
    // deselection is left out.
    Ref<InventoryView> view = this;
    YesNoDialog::Show(
        Localize("delete_item_confirm_title"), Localize("delete_item_confirm_descr"),
        Utf8::ToUpper(Localize("yes_button_key")),
        [remove, view] {
            remove();
            if (view)
                view->DeselectAll(false);
        },
        Localize("cancel_key"), [] {});
}

// For the tutorial

int InventoryView::GetOtherInventoryIndex() const {
    return _otherInventory->StorageId;
}

RectTransform& InventoryView::GetTakeAllBtnRect() const {
    return _otherInventory->TakeAllBtnRect();
}

RectTransform& InventoryView::GetUseBtnRect() const {
    return _useButton->Rectangle();
}

RectTransform& InventoryView::GetCloseBtnRect() const {
    return _closeButton->Rectangle();
}

// Looks in the pocket grid only, so an item that lies in the bag gives null. IsSelectedItemByName
// has the same limit and gives false.
RectTransform* InventoryView::GetRectTransformByName(std::string_view itemId) const {
    return _pocketInventory->GetItemRectTransformByName(itemId);
}

bool InventoryView::IsSelectedItemByName(std::string_view itemId) const {
    return _pocketInventory->IsSelectedItemByName(itemId);
}

SceneObject& InventoryView::GetPocketInventoryGO() const {
    return _pocketInventory->Object();
}

void InventoryView::PlayEquipingAnim() {
    // The slot list must be filled before the loop, because the flight ends at the weapon slot's
    // position.
    Init();
    for (const Ref<EquipmentSlot>& slot : _equipmentSlots)
        if (slot && slot->GetEquipTypeOfSlot() == EquipType::weapon)
            _pocketInventory->MoveItemImageTo({{std::string(EquipingAnimItem), slot->Object().Position()}});
}

void InventoryView::StopPlayingEquipingAnim() {
    _pocketInventory->ClearAnimations();
}

}  // namespace Core
