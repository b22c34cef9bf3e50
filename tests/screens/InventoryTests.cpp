#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "play/driver/PlayDriver.h"
#include "player/PlayerHooks.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "screens/inventory/InventoryElement.h"
#include "screens/inventory/InventoryElementsController.h"
#include "screens/inventory/InventoryView.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

/// The game on an island with the inventory screen open on the doll.
struct Inventory {
    PlayDriver game;

    Inventory() { game.Start(); }

    static InventoryView& View() { return *SimpleUI::Instance()->Get<InventoryView>(); }
    static PlayerInventoryModule& Items() { return GetModule<PlayerInventoryModule>(); }
    static SceneObject& Pocket(int index) { return PlayDriver::Find("Pockets").Child(index); }
    static SceneObject& Slot(const char* type) { return PlayDriver::Find(std::string("Slot_") + type); }

    void OpenDoll() {
        SimpleUI::Instance()->Show("InventoryView");
        game.Step();
    }

    static std::string At(int index) {
        const StackPtr stack = Items().GetAt(index);
        return stack->IsEmpty() ? "" : stack->ItemId() + " " + std::to_string(stack->Count());
    }
};

TEST(Inventory, TheHudButtonOpensTheDollWithWhatThePlayerCarries) {
    Inventory inventory;
    Inventory::Items().Add("res_wood", 6);
    inventory.game.Tap(PlayDriver::Find("InventoryButton"));
    EXPECT_TRUE(playerHooks->IsInventoryOpen());
    EXPECT_EQ(Inventory::View().CurrentContext, InventoryViewContext::PlayerDoll);
    const auto& cell = *Inventory::Pocket(0).Get<InventoryElement>();
    ASSERT_NE(cell.Item(), nullptr);
    EXPECT_EQ(cell.Item()->Id, "res_wood");
    EXPECT_EQ(cell._count->Text(), "6");

    inventory.game.Tap(PlayDriver::Find("Close"));
    EXPECT_FALSE(playerHooks->IsInventoryOpen());
}

TEST(Inventory, DragsBetweenPocketsAndTheDoll) {
    Inventory inventory;
    Inventory::Items().Add("tool_axe_stone", 1);
    Inventory::Items().Add("res_wood", 5);
    inventory.OpenDoll();

    inventory.game.Drag(Inventory::Pocket(0), Inventory::Slot("weapon"));
    EXPECT_TRUE(GetModule<EquipmentModule>().IsWeaponEquiped("tool_axe_stone"));
    EXPECT_EQ(Inventory::At(0), "");

    // The wood goes nowhere when it is dropped on the weapon slot or on nothing.
    inventory.game.Drag(Inventory::Pocket(1), Inventory::Slot("weapon"));
    inventory.game.Drag(PlayDriver::CenterOf(Inventory::Pocket(1)), {640, 700});
    EXPECT_EQ(Inventory::At(1), "res_wood 5");

    inventory.game.Drag(Inventory::Slot("weapon"), Inventory::Pocket(4));
    EXPECT_EQ(Inventory::At(4), "tool_axe_stone 1");
    EXPECT_FALSE(GetModule<EquipmentModule>().IsWeaponEquiped("tool_axe_stone"));

    inventory.game.Drag(Inventory::Pocket(1), Inventory::Pocket(4));
    EXPECT_EQ(Inventory::At(1), "tool_axe_stone 1");
    EXPECT_EQ(Inventory::At(4), "res_wood 5");
}

TEST(Inventory, ATapSelectsAndASecondTapClears) {
    Inventory inventory;
    Inventory::Items().Add("food_coconut", 2);
    inventory.OpenDoll();

    inventory.game.Tap(Inventory::Pocket(0));
    EXPECT_EQ(Inventory::View().Selected(), Inventory::Pocket(0).Get<IGameItemReciever>());
    EXPECT_TRUE(Inventory::View()._useButton->IsInteractable());
    inventory.game.Wait(0.5f);
    inventory.game.Tap(Inventory::Pocket(0));
    EXPECT_EQ(Inventory::View().Selected(), nullptr);
    EXPECT_FALSE(Inventory::View()._useButton->IsInteractable());
}

TEST(Inventory, UseEatsOneAndKeepsTheRestSelected) {
    Inventory inventory;
    Inventory::Items().Add("food_coconut", 2);
    inventory.OpenDoll();

    inventory.game.Tap(Inventory::Pocket(0));
    inventory.game.Tap(PlayDriver::Find("UseButton"));
    EXPECT_EQ(Inventory::At(0), "food_coconut 1");
    EXPECT_NE(Inventory::View().Selected(), nullptr);
    inventory.game.Tap(PlayDriver::Find("UseButton"));
    EXPECT_EQ(Inventory::At(0), "");
    EXPECT_EQ(Inventory::View().Selected(), nullptr);
}

TEST(Inventory, ADoubleTapWearsOrMovesToTheFastSlot) {
    Inventory inventory;
    Inventory::Items().Add("armor_hat_leather", 1);
    Inventory::Items().Add("food_water", 3);
    inventory.OpenDoll();

    inventory.game.Tap(Inventory::Pocket(0));
    inventory.game.Tap(Inventory::Pocket(0));
    EXPECT_FALSE(GetModule<EquipmentModule>().GetEquip(EquipType::helm)->IsEmpty());
    inventory.game.Wait(0.5f);
    inventory.game.Tap(Inventory::Pocket(1));
    inventory.game.Tap(Inventory::Pocket(1));
    EXPECT_TRUE(GetModule<EquipmentModule>().GetEquip(EquipType::fastslot)->Holds("food_water"));
    EXPECT_EQ(Inventory::View().Selected(), nullptr);
}

TEST(Inventory, TheChestTakesAndGivesByDoubleTapAndEmptiesIntoThePockets) {
    Inventory inventory;
    auto& storages = GetModule<StoragesModule>();
    const int box = storages.RegisterStorage(6);
    storages.Add(box, "res_rope", 4);
    storages.Add(box, "food_berries", 7);
    Inventory::Items().Add("res_stone", 3);
    playerHooks->ShowWithOtherStorage(box, "");
    inventory.game.Step();
    EXPECT_EQ(Inventory::View().CurrentContext, InventoryViewContext::OtherStorage);
    EXPECT_TRUE(PlayDriver::FindText("container_key"));

    inventory.game.Tap(Inventory::Pocket(0));
    inventory.game.Tap(Inventory::Pocket(0));
    EXPECT_EQ(storages.Count(box, "res_stone"), 3);
    EXPECT_EQ(Inventory::At(0), "");

    inventory.game.Tap(PlayDriver::Find("TakeAllButton"));
    EXPECT_TRUE(storages.IsEmpty(box));
    EXPECT_EQ(Inventory::Items().Count("food_berries"), 7);
    EXPECT_TRUE(playerHooks->IsInventoryOpen());
    inventory.game.Wait(0.3f);
    EXPECT_FALSE(playerHooks->IsInventoryOpen());
}

TEST(Inventory, TheBagGridAlwaysShowsFifteenPlaces) {
    Inventory inventory;
    inventory.OpenDoll();
    const InventoryElementsController& bag = *PlayDriver::Find("Bag").Get<InventoryElementsController>();
    EXPECT_EQ(bag.Cells().size(), 0u);
    EXPECT_EQ(bag.LockedCount(), 15);

    Inventory::Items().Add("bag_grass", 1);
    inventory.game.Step();
    const int capacity = Inventory::Items().GetBugSize();
    EXPECT_EQ(static_cast<int>(bag.Cells().size()), capacity);
    EXPECT_EQ(bag.LockedCount(), 15 - capacity);
    EXPECT_EQ(PlayDriver::Find("Bag").ChildCount(), 15);
}

}  // namespace
}  // namespace Testing
