/*
 * Draws one workshop's input, fuel and result stacks with its running cycle, and turns drags and
 * clicks on them into storage swaps and selection. ConfigureByFabrique fetches the workshop's
 * state, which the panel and its slots share until the panel is disabled. Configure rebinds
 * pictures and touch handlers after a change event, while the per-frame updates refresh counts,
 * pictures, the fuel gauge and the progress bar from the same state. A slot with a negative
 * storage index is unbound: its update does nothing and it takes no item.
 */
#include "screens/craft/FabriqueView.h"

#include "core/SharedTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Configs.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/StoragesModule.h"
#include "screens/craft/ReciepesView.h"
#include "screens/inventory/InventoryElement.h"
#include "screens/inventory/UIGameItemTouchHandler.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"
#include "shell/singletons/DelayedActionManager.h"

namespace Core {

// The input is stack 0, the fuel stack 1 and the result stack 2: Item is 2, so 2 - 2 = 0. A number
// cast to the enum that matches no place falls past the switch to the exception.
int FabriqueSlot::IndexOf(FabriqueSlotType type) {
    switch (type) {
    case FabriqueSlotType::Result:
    case FabriqueSlotType::Fire:
    case FabriqueSlotType::Item: return 2 - static_cast<int>(type);
    }
    throw std::out_of_range(Format("No workshop place is of type {0}", static_cast<int>(type)));
}

void FabriqueSlot::OnCreate() {
    // Kept because Clear puts this picture back into an empty fuel slot.
    _defaultIcon = _image->GetSprite();
    _storagesModule = &GetModule<StoragesModule>();
}

// Looks the screen up on first use and again whenever the reference has become empty. The result
// can be null, so the click handlers test it.
InventoryView* FabriqueSlot::Inventory() {
    if (!_inventoryView)
        _inventoryView = SimpleUI::Instance()->Get<InventoryView>();
    return _inventoryView.Get();
}

// Runs again for the same workshop at every change event, so it starts with Clear: that drops the
// earlier touch subscriptions, without which one drop or click would be handled several times. An
// empty slot returns before any handler is added.
void FabriqueSlot::Configure(const std::shared_ptr<ConcreteFabriqueState>& state) {
    Clear();
    _item = nullptr;
    _fabriqueState = state;
    _storageIndex = state->InventoryId;
    const StackPtr stack = StorageStack();

    if (stack->IsEmpty()) {
        if (SlotType != FabriqueSlotType::Result || !state->CurrentReciepeInProgress)
            return;
        const std::string& recipeId = *state->CurrentReciepeInProgress;
        const auto* recipe =
            Definitions::Get<FabriqueReciepes>([&](const FabriqueReciepes& row) { return row.RecipeId == recipeId; });
        // A recipe id that the definitions lack leaves the result place blank.
        if (!recipe)
            return;
        _image->SetSprite(SpriteOf(Definitions::Get(recipe->ProductId)->LoadIcon()));
        _image->Object().SetActive(true);
        // The faint picture stands for a product that does not exist yet, so it takes no touches.
        // DrawItem restores touches and full opacity once the stack holds something.
        _image->SetTakesTouches(false);
        _image->SetColor(Color::White().WithAlpha(0.3f));
        return;
    }
    _item = stack->Item();
    _itemId = _item->Id;
    _touchHandler->Configure(this, _item, nullptr);
    DrawCount(stack->Count());
    DrawItem();

    _touchHandler->DragEndHitted.Add(
        *this, [this](const GameItem&, IGameItemReciever&, IGameItemReciever& target) { Send(target); });
    // The fuel slot gets dragging and the double click but no single click, so a click does not
    // select it.
    if (SlotType != FabriqueSlotType::Fire) {
        _touchHandler->OneClickEvent.Add(*this,
                                         [this](IGameItemReciever& sender, const GameItem&) { FirstClick(sender); });
        _touchHandler->OneClickPointerUpEvent.Add(
            *this, [this](IGameItemReciever& sender, const GameItem&) { SecondClick(sender); });
    }
    _touchHandler->DoubleClickEvent.Add(*this, [this](IGameItemReciever& sender, const GameItem& item) {
        Log::Info("Double click slot fabrique");
        if (InventoryView* inventory = Inventory())
            inventory->ProccedDoubleClick(sender, item);
    });
}

// Needs _item. It runs every frame while the stack is filled, so it has to respect _dragged;
// showing the picture regardless would undo HideForDrag one frame later.
void FabriqueSlot::DrawItem() {
    _image->SetSprite(SpriteOf(_item->LoadIcon()));
    _image->Object().SetActive(!_dragged);
    _image->SetTakesTouches(true);
    _image->SetColor(Color::White());
}

// Index -1 stops OnUpdate and makes CanRecieve refuse. This can run twice in one closing, from the
// slot's own OnDisable and from the panel's; the second run only resets what is already reset.
void FabriqueSlot::Unbind() {
    _fabriqueState.reset();
    _storageIndex = -1;
    _item = nullptr;
    _currItem.clear();
    _dragged = false;
    _sender = nullptr;
    if (_touchHandler) {
        _touchHandler->Clear();
        _touchHandler->ClearEvents();
    }
}

// Blanks the picture, the count and the touch handling but keeps the bound workshop, so OnUpdate
// goes on watching the stack.
void FabriqueSlot::Clear() {
    _itemId.clear();
    if (SlotType == FabriqueSlotType::Fire) {
        _image->SetSprite(_defaultIcon);
        _image->SetColor(Color::White());
        _image->Object().SetActive(true);
        _image->SetTakesTouches(true);
    } else {
        _image->Object().SetActive(false);
    }
    _touchHandler->Clear();
    _touchHandler->ClearEvents();
    _countText->SetText("");
}

void FabriqueSlot::DrawCount(int count) {
    _countText->SetText(count <= 0 ? std::string() : std::to_string(count));
}

void FabriqueSlot::SetSelected(bool value) {
    _selectedImage->Object().SetActive(value);
}

// Without an item only the flag changes, so the default icon or the faint product stays as it is.
void FabriqueSlot::HideForDrag(bool hide) {
    _dragged = hide;
    if (_item)
        _image->Object().SetActive(!hide);
}

bool FabriqueSlot::CanRecieve(IGameItemReciever& sender) {
    if (SlotType == FabriqueSlotType::Result || _storageIndex < 0)
        return false;
    return dynamic_cast<InventoryElement*>(&sender) || dynamic_cast<FabriqueSlot*>(&sender);
}

// Swap takes both storages first, then both stacks, the source before the target in each pair. A
// sender that shows a result is passed over, so a product dropped on another workshop place stays
// where it is.
void FabriqueSlot::RecieveGameItem(IGameItemReciever& sender) {
    if (!CanRecieve(sender))
        return;
    if (auto* cell = dynamic_cast<InventoryElement*>(&sender)) {
        _storagesModule->Swap(cell->StorageIndex(), StorageIndex(), cell->IndexOfStack(), IndexOfStack());
    } else if (auto* slot = dynamic_cast<FabriqueSlot*>(&sender); slot && slot->SlotType != FabriqueSlotType::Result) {
        _storagesModule->Swap(slot->StorageIndex(), StorageIndex(), slot->IndexOfStack(), IndexOfStack());
    }
}

// The target has the last word through CanRecieve, and a drop on the slot itself does nothing.
void FabriqueSlot::Send(IGameItemReciever& target) {
    if (&target != this && target.CanRecieve(*this))
        target.RecieveGameItem(*this);
}

// Notes whether the click comes from a new sender, for SecondClick to act on. Three clicks from
// one sender: the first finds _sender null and selects, the second finds the same sender and
// SecondClick only forgets it, the third selects again.
void FabriqueSlot::FirstClick(IGameItemReciever& sender) {
    Log::Info("one click slot fabrique");
    _canSelect = _sender.Get() != &sender;
    _sender = &sender;
    if (InventoryView* inventory = Inventory())
        inventory->DeselectAll(false);
}

void FabriqueSlot::SecondClick(IGameItemReciever& sender) {
    if (!_canSelect) {
        _sender = nullptr;
        return;
    }
    if (InventoryView* inventory = Inventory())
        inventory->SetSelected(sender);
}

float FabriqueSlot::FuelGauge(const ConcreteFabriqueState& oven, int64_t now) {
    int64_t length = oven.EndFuelTime - oven.StartFuelTime;
    if (oven.CurrentFuel && !oven.CurrentFuel->empty()) {
        const FurnituresItems* furniture = oven.FurnitureItem();
        const auto* fuel = Definitions::TryGet<ResourceGameItem>(*oven.CurrentFuel);
        length = furniture && fuel
                     ? static_cast<int64_t>(static_cast<double>(furniture->BurningSpeed) * fuel->BaseFuelTime * 1000)
                     : 0;
    }
    if (length <= 0)
        return 0;
    const double burnt = static_cast<double>(length + now - oven.EndFuelTime) / static_cast<double>(length);
    // An end more than one length ahead makes burnt negative and reads as a full unit; an end
    // already past is capped at 1 and reads as empty.
    return burnt < 0 ? 1 : 1 - static_cast<float>(std::min(burnt, 1.0));
}

// Follows the storage between change events. _currItem remembers that an item was drawn, so the
// clearing branch runs once when the stack empties and afterwards leaves the faint product alone.
void FabriqueSlot::OnUpdate() {
    if (!_fabriqueState || _storageIndex < 0)
        return;
    // The storage may hold a new stack object.
    const StackPtr stack = StorageStack();
    if (!stack->IsEmpty()) {
        _item = stack->Item();
        _itemId = _item->Id;
        DrawCount(stack->Count());
        _currItem = _item->Id;
        DrawItem();
    } else if (!_currItem.empty()) {
        // Emptied, perhaps while its item was being dragged away: the next item must show.
        _currItem.clear();
        _item = nullptr;
        _dragged = false;
        Clear();
    }

    if (SlotType != FabriqueSlotType::Fire || !_fireImage)
        return;
    // The exchange below stores the 0 before UpdateState is called, so the module is asked once
    // when the gauge falls to 0, not in every frame of a cold oven.
    const float gauge = FuelGauge(*_fabriqueState, SharedTime::GetTimestamp());
    _fireImage->SetFillAmount(gauge);
    // The unit has just burnt out.
    if (gauge == 0 && std::exchange(_lastGauge, gauge) > 0)
        GetModule<FabriquesModule>().UpdateState();
    _lastGauge = gauge;
}

// Indexes the recipes by id for OnUpdate, which looks up an oven's craft time every frame. A
// duplicate id raises instead of silently hiding one of the two recipes.
void FabriqueView::OnCreate() {
    for (const FabriqueReciepes* recipe : Definitions::GetAll<FabriqueReciepes>())
        if (!_cachedReciepes.emplace(recipe->RecipeId, recipe).second)
            throw std::invalid_argument(Format("Two workshop recipes are called {0}", recipe->RecipeId));
    // It outlives the panel, and perhaps the core.
    DelayedActionManager::Instance()->SetRepeatedActionByName(
        "FabriqueUpdate",
        [] {
            if (EngineSharedLogic::HasInstance() && EngineSharedLogic::Instance()->IsInitialized())
                GetModule<FabriquesModule>().UpdateState();
        },
        UpdatePeriod);

    _fabriqueModule = &GetModule<FabriquesModule>();
    _reciepeButton->OnClick.Add(*this, [this] {
        if (_fabriqueState) {
            SimpleUI::Instance()->GetOrCreate<ReciepesView>().ShowWithFabriques(_fabriqueState->FactoryId);
            PlayClickSound();
        }
    });
    _speedUpButton->OnClick.Add(*this, [this] {
        SpeedUp();
        PlayClickSound();
    });
}

// Subscribes before the update, so a change event raised by it is heard; the direct Configure
// draws the slots even when none comes. With no workshop set, Configure returns at once.
void FabriqueView::OnEnable() {
    Events().SubscribeTo<FabriquesModuleChangeEvent>(*this, [this](const FabriquesModuleChangeEvent&) { Configure(); });
    _fabriqueModule->UpdateState();
    Configure();
}

// The core can be gone by the time the panel closes, so the event bus is reached only after both
// tests. The state is dropped too, and the panel stays idle until ConfigureByFabrique is called
// again.
void FabriqueView::OnDisable() {
    if (EngineSharedLogic::HasInstance() && EngineSharedLogic::Instance()->IsInitialized())
        Events().UnSubscribeTo<FabriquesModuleChangeEvent>(*this);
    _fabriqueState.reset();
    _fabriqueindex = -1;
    for (const Ref<FabriqueSlot>& slot : {_fabriqueSlotOne, _fireSlot, _resultSlot})
        slot->Unbind();
}

void FabriqueView::ConfigureFor(int id, const std::string&, InventoryView&) {
    ConfigureByFabrique(id);
}

void FabriqueView::ConfigureByFabrique(int fabriqueId) {
    _fabriqueState = _fabriqueModule->GetConcreteFabriqueinfo(fabriqueId);
    _fabriqueindex = fabriqueId;
    const FurnituresItems* furniture = _fabriqueState->FurnitureItem();
    _fabriqueName->SetText(furniture ? Localize(furniture->GetNameKey()) : std::string());
    _fabriqueSlotOne->SetSelected(false);
    Configure();
}

void FabriqueView::DeselectAll() {
    for (const Ref<FabriqueSlot>& slot : {_fabriqueSlotOne, _fireSlot, _resultSlot})
        slot->SetSelected(false);
}

void FabriqueView::Configure() {
    if (!_fabriqueState)
        return;
    _fabriqueSlotOne->Object().SetActive(true);
    _fabriqueSlotOne->Configure(_fabriqueState);
    const FurnituresItems* furniture = _fabriqueState->FurnitureItem();
    // Missing furniture counts as a box, which ends in the exception below like every type that is
    // neither oven nor factory.
    const FurnitureType type = furniture ? furniture->Type : FurnitureType::box;
    if (type == FurnitureType::oven) {
        _fireSlot->Object().SetActive(true);
        _fireSlot->Configure(_fabriqueState);
    } else if (type == FurnitureType::factory) {
        _fireSlot->Object().SetActive(false);
        // Also removes the handlers that an oven shown earlier may have left on the slot.
        _fireSlot->Clear();
    } else {
        throw std::logic_error(Format("{0} is no workshop", _fabriqueState->FactoryId));
    }
    _resultSlot->Object().SetActive(true);
    _resultSlot->Configure(_fabriqueState);
}

void FabriqueView::HideProgress() {
    _remainingTimeText->SetText("");
    _progressImage->Object().SetActive(false);
    _progressBackground->SetActive(false);
    _speedUpButton->Object().SetActive(false);
}

void FabriqueView::OnUpdate() {
    if (!_fabriqueState)
        return;
    _fabriqueModule->UpdateState();
    // The state is tested again after the update, so a panel closed meanwhile ends here instead of
    // reading a null pointer.
    if (!_fabriqueState || !_fabriqueState->CurrentReciepeInProgress ||
        _fabriqueState->CurrentReciepeInProgress->empty())
        return HideProgress();

    _progressImage->Object().SetActive(true);
    _progressBackground->SetActive(true);
    const FurnituresItems* furniture = _fabriqueState->FurnitureItem();
    const FurnitureType type = furniture ? furniture->Type : FurnitureType::box;
    if (type == FurnitureType::oven || type == FurnitureType::factory) {
        int64_t left = FabriquesModule::GetMsToEnd(*_fabriqueState);
        int64_t length = 0;
        if (type == FurnitureType::oven) {
            // An oven with no time left shows neither a time nor the speed-up button, and its bar
            // keeps the last fill.
            if (left == 0) {
                _remainingTimeText->SetText("");
                _speedUpButton->Object().SetActive(false);
                return;
            }
            const auto recipe = _cachedReciepes.find(*_fabriqueState->CurrentReciepeInProgress);
            length = recipe == _cachedReciepes.end() ? 0 : int64_t{recipe->second->CraftTimeInSeconds} * 1000;
        } else {
            if (left == 0) {
                // A factory cycle that has run out is advanced at once, and the time left is read
                // again so that the bar matches the updated time stamps.
                _fabriqueModule->UpdateState();
                if (!_fabriqueState)
                    return;
                left = FabriquesModule::GetMsToEnd(*_fabriqueState);
            }
            length = _fabriqueState->EndTimeStamp - _fabriqueState->StartTimeStamp;
        }
        // With 30000 ms left of 120000 the bar is 1 - 0.25 = 0.75 full. A length of 0, as for an
        // oven recipe missing from the cache, gives an empty bar instead of a division by zero.
        _progressImage->SetFillAmount(
            length > 0 ? 1 - static_cast<float>(static_cast<double>(left) / static_cast<double>(length)) : 0);
        // 125000 ms give 2 minutes and 125 - 2 * 60 = 5 seconds; the rest of a second is dropped.
        const int64_t minutes = left / 60000;
        _remainingTimeText->SetText(Format(Localize(TimeFormatText), minutes, left / 1000 - minutes * 60));
    }
    _speedUpButton->Object().SetActive(true);
    _speedUpText->SetText(Format(Localize(SpeedUpFormatKey), _fabriqueModule->GetSpeedUpPrice(_fabriqueindex)));
}

void FabriqueView::SpeedUp() {
    if (_fabriqueindex < 0 || !_fabriqueState)
        return;
    // The cycle is over once paid for.
    const std::string recipe = _fabriqueState->CurrentReciepeInProgress.value_or("");
    const int price = _fabriqueModule->SpeedUpCurReciepe(_fabriqueindex);
    // A negative price is not reported as a purchase, while a price of 0 is.
    if (price >= 0)
        AnalManager::InAppPurchase("RecipeSpeedUp", recipe, 1, price, "coin");
}

}  // namespace Core
