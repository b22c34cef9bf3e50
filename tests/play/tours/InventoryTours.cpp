#include "play/driver/Tour.h"
#include "player/PlayerHooks.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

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
    SimpleUI::Instance()->Show("InventoryView");
    game.Step();
    look("inventory_doll");

    game.Tap(game.Find("Pockets").Child(0));
    game.Step();
    look("inventory_selected");

    game.Press(game.Find("Pockets").Child(2));
    game.Wait(0.5f);
    look("inventory_hint");
    game.Release();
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
});

}  // namespace
}  // namespace Testing
