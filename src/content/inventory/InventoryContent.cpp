/*
 * Connects the inventory screen and the item hint to the hooks of the player, the map and the
 * shell. RegisterInventory registers the templates before it connects the hooks. The handlers look
 * the screen up when they are called, so it is first made when something opens it.
 */
#include "content/inventory/InventoryContent.h"

#include "player/PlayerHooks.h"
#include "screens/inventory/HintView.h"
#include "shell/ShellHooks.h"
#include "shell/screens/SimpleUI.h"
#include "worldmap/MapHooks.h"

namespace Content {

namespace {

InventoryView& Inventory() {
    return SimpleUI::Instance()->GetOrCreate<InventoryView>();
}

void ConnectHooks() {
    playerHooks->ShowWithOtherStorage.Add(
        [](int storage, const std::string& name) { Inventory().ShowWithOtherStorage(storage, name); });
    playerHooks->ShowWithFabrique.Add([](int workshop) { Inventory().ShowWithFabrique(workshop); });
    playerHooks->ShowWithTrader.Add([] { Inventory().ShowWithTrade(); });
    playerHooks->ShowWithTrade.Add([](int trade, const std::string& name) { Inventory().ShowWithTrade(trade, name); });
    // Only asks: it checks HasInstance and uses Get, where Inventory() would create the screen.
    // With no SimpleUI or no inventory view yet, the answer is false.
    playerHooks->IsInventoryOpen = [] {
        const Ref<InventoryView> view = SimpleUI::HasInstance() ? SimpleUI::Instance()->Get<InventoryView>() : nullptr;
        return view && view->Object().IsActive();
    };
    mapHooks->ShowPlayerDoll.Add([] { Inventory().ShowWtihPlayerDoll(); });
    mapHooks->AddItemHint.Add(
        [](SceneObject& cell, const GameItem& item) { cell.GetOrAdd<HintTouchHandler>().Setup(&item); });
    shellHooks->ShowHint.Add(
        [](const GameItem& item, Vec3 position, float alpha) { HintView::ShowFor(item, Vec2(position), alpha); });
    shellHooks->HideHint.Add([] { HintView::Hide(); });
}

}  // namespace

void RegisterInventory() {
    RegisterInventoryScreen();
    RegisterHintScreen();
    ConnectHooks();
}

}  // namespace Content
