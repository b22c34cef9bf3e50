/*
 * Fills the pockets and a chest with known items and pictures the inventory window as items are
 * selected, held, worn, dragged, deleted and moved. Each tour first closes whatever windows the
 * start left open, then stocks the pockets, and opens the window last. Pockets are picked by their
 * position, so the tours depend on the order in which the items were added.
 */
#include "play/driver/Tour.h"
#include "player/PlayerHooks.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "screens/inventory/InventoryView.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

// Other tours here reach for pockets by number, so a change to these items or their order may
// change what they select, press and drag.
void Stock() {
    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add("res_wood", 14);
    inventory.Add("res_stone", 6);
    inventory.Add("tool_axe_stone", 1);
    inventory.Add("food_coconut", 3);
    inventory.Add("armor_hat_leather", 1);
    inventory.Add("bag_grass", 1);
    inventory.Add("food_water", 2);
}

const Tour doll("inventory_doll", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    SimpleUI::Instance()->CloseAll();
    Stock();
    SimpleUI::Instance()->Show<InventoryView>();
    game.Step();
    look("inventory_doll");

    game.Tap(game.Find("Pockets").Child(0));
    game.Step();
    look("inventory_selected");

    // The finger stays down until Release, and the picture is taken in between, after half a
    // second of holding.
    game.Press(game.Find("Pockets").Child(2));
    game.Wait(0.5f);
    look("inventory_hint");
    game.Release();
});

const Tour worn("inventory_worn", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    SimpleUI::Instance()->CloseAll();
    Stock();
    auto& equipment = GetModule<EquipmentModule>();
    auto& inventory = GetModule<PlayerInventoryModule>();
    // Each index is looked up just before its use and not kept, because putting one item on may
    // move the others.
    equipment.EquipWeapon(PlayerInventoryModule::PlayerInventoryId, inventory.GetIndexOf("tool_axe_stone"));
    equipment.EquipArmor(PlayerInventoryModule::PlayerInventoryId, inventory.GetIndexOf("armor_hat_leather"),
                         EquipType::helm);
    equipment.EquipFastUsageSlot(PlayerInventoryModule::PlayerInventoryId, inventory.GetIndexOf("food_water"));
    inventory.Add("res_plank", 30);
    inventory.Add("res_rope", 8);
    inventory.Add("res_hide", 5);
    inventory.Add("food_meat_raw", 4);
    inventory.Add("weapon_spear_stone", 1);
    inventory.Add("res_seeds", 12);
    SimpleUI::Instance()->Show<InventoryView>();
    game.Wait(1);
    look("inventory_worn");

    game.Press(game.Find("Pockets").Child(3));
    // The drag goes in two moves, a short one off the pocket and then one to the weapon slot. The
    // picture comes before Release, while the item is still held over the slot.
    game.Move(game.CenterOf(game.Find("Pockets").Child(3)) + Vec2(-60, -20));
    game.Move(game.CenterOf(game.Find("Slot_weapon")) + Vec2(10, -30));
    look("inventory_dragging");
    game.Release();

    game.Wait(0.5f);
    game.Tap(game.Find("Pockets").Child(0));
    game.Tap(game.Find("DeleteButton"));
    game.Wait(0.5f);
    look("inventory_delete");
});

const Tour tutorial("inventory_tutorial", {.tutorialDone = false}, [](PlayDriver& game, const Look& look) {
    game.Start();
    SimpleUI::Instance()->CloseAll();
    Stock();
    // The step is set before the window is shown, so the window opens with the tutorial already
    // there.
    GetModule<TutorialModule>().SetStep(TutorialStep::ItemsEquiping);
    SimpleUI::Instance()->Show<InventoryView>();
    game.Step();
    look("inventory_tutorial");
});

const Tour chest("inventory_chest", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    SimpleUI::Instance()->CloseAll();
    Stock();
    auto& storages = GetModule<StoragesModule>();
    const int box = storages.RegisterStorage(12);
    storages.Add(box, "res_rope", 4);
    storages.Add(box, "food_berries", 7);
    storages.Add(box, "weapon_machete_iron", 1);
    playerHooks->ShowWithOtherStorage(box, "");
    game.Step();
    look("inventory_chest");

    // One pickaxe at a time, five more than PocketSize, to leave no room before everything is
    // taken from the chest. Adds that find no place are expected here.
    for (int pocket = 0; pocket < PlayerInventoryModule::PocketSize + 5; ++pocket)
        GetModule<PlayerInventoryModule>().Add("tool_pickaxe_stone", 1);
    game.Tap(game.Find("TakeAllButton"));
    game.Wait(0.3f);
    look("inventory_chest_full");
});

}  // namespace
}  // namespace Testing
