/*
 * Plays the inventory screen as a player would, with taps, double taps, drags and swipes, and
 * checks the result in the rules modules and in the cells on screen. The Inventory fixture starts
 * a game and gives short ways to the view, the pockets, the doll's slots and the text of a stack.
 * Tests normally put items into the module first, then open the screen and make their gestures.
 * Timing is part of the input: two quick taps on a place are a double tap, so half-second waits
 * keep separate taps apart. The last tests check the hint and the durability colours directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/inventory/InventoryContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "play/driver/PlayDriver.h"
#include "player/PlayerHooks.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/ItemsUsingModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "screens/inventory/DollStats.h"
#include "screens/inventory/EquipmentSlot.h"
#include "screens/inventory/HintView.h"
#include "screens/inventory/InventoryElement.h"
#include "screens/inventory/InventoryElementsController.h"
#include "screens/inventory/InventoryView.h"
#include "screens/inventory/UIGameItemTouchHandler.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "worldmap/MapHooks.h"

namespace Testing {
namespace {

/// The game on an island with the inventory screen open on the doll.
struct Inventory {
    // Constructing the fixture only starts the game. The screen stays closed until a test calls
    // OpenDoll or opens it some other way, which leaves room to add items first.
    PlayDriver game;

    Inventory() { game.Start(); }

    // The helpers are static and look things up anew on each call, so they also serve a test that
    // has a PlayDriver of its own, and they hold nothing that a restart could leave stale.
    static InventoryView& View() { return *SimpleUI::Instance()->Get<InventoryView>(); }
    static PlayerInventoryModule& Items() { return GetModule<PlayerInventoryModule>(); }
    static SceneObject& Pocket(int index) { return PlayDriver::Find("Pockets").Child(index); }
    static SceneObject& Slot(const char* type) { return PlayDriver::Find(std::string("Slot_") + type); }

    void OpenDoll() {
        SimpleUI::Instance()->Show<InventoryView>();
        game.Step();
    }

    // Gives "id count", or an empty text for an empty place, so that one comparison checks both
    // item and amount. Indices run through the pockets first; the cells of the bag follow from
    // PocketSize on.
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
    EXPECT_EQ(PlayDriver::Find("PlayerDoll").Require<PlayerSlotsView>()._slots.size(), 7u);
    // Items go to the first free place, so the wood is in pocket 0.
    const auto& cell = *Inventory::Pocket(0).Get<InventoryElement>();
    ASSERT_NE(cell.Item(), nullptr);
    EXPECT_EQ(cell.Item()->Id, "res_wood");
    EXPECT_EQ(cell._count->Text(), "6");

    inventory.game.Tap(PlayDriver::Find("Close"));
    EXPECT_FALSE(playerHooks->IsInventoryOpen());
}

TEST(Inventory, TheDollShowsThePlayersNameAndKeepsWhatIsTyped) {
    Inventory inventory;
    GetModule<PlayerStatsModule>().ChangeName("Robin");
    inventory.game.Tap(PlayDriver::Find("InventoryButton"));
    auto* field = PlayDriver::Find("PlayerName").Get<InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Text(), "Robin");
    // The name is stored as it is typed, with no button to confirm it and no frame in between.
    field->SetText("Crusoe");
    EXPECT_EQ(GetModule<PlayerStatsModule>().GetName(), "Crusoe");
}

TEST(Inventory, DragsBetweenPocketsAndTheDoll) {
    Inventory inventory;
    Inventory::Items().Add("tool_axe_stone", 1);
    Inventory::Items().Add("res_wood", 5);
    inventory.OpenDoll();

    // Equipping moves the axe rather than copying it: the pocket it came from is empty afterwards.
    inventory.game.Drag(Inventory::Pocket(0), Inventory::Slot("weapon"));
    EXPECT_TRUE(GetModule<EquipmentModule>().IsWeaponEquiped("tool_axe_stone"));
    EXPECT_EQ(Inventory::At(0), "");

    // The wood goes nowhere when it is dropped on the weapon slot or on nothing.
    inventory.game.Drag(Inventory::Pocket(1), Inventory::Slot("weapon"));
    inventory.game.Drag(PlayDriver::CenterOf(Inventory::Pocket(1)), {640, 700});
    EXPECT_EQ(Inventory::At(1), "res_wood 5");

    // An item taken off the doll lands in the very pocket it is dropped on, not in the first free
    // one.
    inventory.game.Drag(Inventory::Slot("weapon"), Inventory::Pocket(4));
    EXPECT_EQ(Inventory::At(4), "tool_axe_stone 1");
    EXPECT_FALSE(GetModule<EquipmentModule>().IsWeaponEquiped("tool_axe_stone"));

    // Dropping on a different item swaps the two, so the axe goes to pocket 1 as the wood arrives
    // in pocket 4.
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
    // Half a second makes the next tap a separate one. Without the wait, the pair would count as a
    // double tap, which moves or wears the item instead of clearing the selection.
    inventory.game.Wait(0.5f);
    inventory.game.Tap(Inventory::Pocket(0));
    EXPECT_EQ(Inventory::View().Selected(), nullptr);
    EXPECT_FALSE(Inventory::View()._useButton->IsInteractable());
}

// Closing forgets the last tap, so that the first tap on the same place once the inventory is open again chooses it
// rather than being taken for a second tap that clears.
TEST(Inventory, TheFirstTapAfterReopeningChooses) {
    Inventory inventory;
    Inventory::Items().Add("food_coconut", 2);
    inventory.OpenDoll();
    inventory.game.Tap(Inventory::Pocket(0));
    ASSERT_EQ(Inventory::View().Selected(), Inventory::Pocket(0).Get<IGameItemReciever>());
    inventory.game.Tap(Inventory::View().GetCloseBtnRect().Object());
    inventory.game.Wait(0.5f);
    inventory.OpenDoll();
    inventory.game.Wait(0.5f);
    // Closing has also dropped the selection, so the tap below starts from nothing selected.
    EXPECT_EQ(Inventory::View().Selected(), nullptr);
    inventory.game.Tap(Inventory::Pocket(0));
    EXPECT_EQ(Inventory::View().Selected(), Inventory::Pocket(0).Get<IGameItemReciever>());
}

TEST(Inventory, UseEatsOneAndKeepsTheRestSelected) {
    Inventory inventory;
    Inventory::Items().Add("food_coconut", 2);
    inventory.OpenDoll();

    inventory.game.Tap(Inventory::Pocket(0));
    inventory.game.Tap(PlayDriver::Find("UseButton"));
    EXPECT_EQ(Inventory::At(0), "food_coconut 1");
    // The selection lasts as long as the stack does: one coconut is left here, and it goes only
    // when the second is eaten.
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
    // Keeps the two pairs of taps apart, so that each counts as a double tap of its own.
    inventory.game.Wait(0.5f);
    inventory.game.Tap(Inventory::Pocket(1));
    inventory.game.Tap(Inventory::Pocket(1));
    EXPECT_TRUE(GetModule<EquipmentModule>().GetEquip(EquipType::fastslot)->Holds("food_water"));
    // A double tap acts on the item at once and leaves nothing selected.
    EXPECT_EQ(Inventory::View().Selected(), nullptr);
}

TEST(Inventory, TheChestTakesAndGivesByDoubleTapAndEmptiesIntoThePockets) {
    Inventory inventory;
    auto& storages = GetModule<StoragesModule>();
    // The chest is filled before it is shown, and its id is what ties the screen to the storage.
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
    // With a chest open, a double tap sends the whole stack of 3 there rather than to the doll.
    EXPECT_EQ(storages.Count(box, "res_stone"), 3);
    EXPECT_EQ(Inventory::At(0), "");

    inventory.game.Tap(PlayDriver::Find("TakeAllButton"));
    EXPECT_TRUE(storages.IsEmpty(box));
    EXPECT_EQ(Inventory::Items().Count("food_berries"), 7);
    // The items have moved by the time the tap returns, but the screen closes only a moment later,
    // within 0.3 s.
    EXPECT_TRUE(playerHooks->IsInventoryOpen());
    inventory.game.Wait(0.3f);
    EXPECT_FALSE(playerHooks->IsInventoryOpen());
}

TEST(Inventory, TheBagGridAlwaysShowsFifteenPlaces) {
    Inventory inventory;
    inventory.OpenDoll();
    const InventoryElementsController& bag = *PlayDriver::Find("Bag").Get<InventoryElementsController>();
    // Without a bag there isn't a single usable cell, and all 15 places are shown locked.
    EXPECT_EQ(bag.Cells().size(), 0u);
    EXPECT_EQ(bag.LockedCount(), 15);

    Inventory::Items().Add("bag_grass", 1);
    inventory.game.Step();
    // The size comes from the module, so the test holds for any capacity up to 15: usable and
    // locked places must always add up to 15.
    const int capacity = Inventory::Items().GetBugSize();
    EXPECT_EQ(static_cast<int>(bag.Cells().size()), capacity);
    EXPECT_EQ(bag.LockedCount(), 15 - capacity);
    EXPECT_EQ(PlayDriver::Find("Bag").ChildCount(), 15);
}

TEST(Inventory, TheBagComesOffOnlyEmptyAndNeverIntoItself) {
    Inventory inventory;
    // A bag that is added with the bag slot free is worn straight away. It takes up no pocket, so
    // the wood after it lands in pocket 0.
    Inventory::Items().Add("bag_grass", 1);
    Inventory::Items().Add("res_wood", 3);
    inventory.OpenDoll();
    auto& bag = *PlayDriver::Find("Bag").Get<InventoryElementsController>();
    const int capacity = Inventory::Items().GetBugSize();
    // The second cell is a drop target further down, so a bag with a single cell would not do.
    ASSERT_GT(capacity, 1);

    // The first cell of the bag is the place right after the last pocket, at index PocketSize.
    inventory.game.Drag(Inventory::Pocket(0), bag.Cells()[0]->Object());
    EXPECT_EQ(Inventory::At(PlayerInventoryModule::PocketSize), "res_wood 3");
    inventory.game.Drag(Inventory::Slot("bag"), Inventory::Pocket(1));
    EXPECT_FALSE(GetModule<EquipmentModule>().GetEquip(EquipType::bag)->IsEmpty()) << "the bag holds wood";

    // The wood has to leave the bag first. Otherwise the next drop would be refused because the
    // bag is full of something, and would say nothing about the rule on its own cells.
    inventory.game.Drag(bag.Cells()[0]->Object(), Inventory::Pocket(0));
    inventory.game.Drag(Inventory::Slot("bag"), bag.Cells()[1]->Object());
    EXPECT_FALSE(GetModule<EquipmentModule>().GetEquip(EquipType::bag)->IsEmpty()) << "not into its own cells";
    inventory.game.Drag(Inventory::Slot("bag"), Inventory::Pocket(1));
    EXPECT_TRUE(GetModule<EquipmentModule>().GetEquip(EquipType::bag)->IsEmpty());
    EXPECT_EQ(Inventory::At(1), "bag_grass 1");
    // Taking the bag off turns its cells back into locked places.
    EXPECT_EQ(bag.Cells().size(), 0u);
    EXPECT_EQ(bag.LockedCount(), 15);
    EXPECT_EQ(Inventory::Slot("bag").Get<UIGameItemTouchHandler>()->Item(), nullptr) << "an empty slot offers nothing";
}

TEST(Inventory, SplitMovesTheSmallerHalfAndDeleteAsksFirst) {
    Inventory inventory;
    Inventory::Items().Add("res_wood", 5);
    inventory.OpenDoll();

    inventory.game.Tap(Inventory::Pocket(0));
    inventory.game.Tap(PlayDriver::Find("SeparateButton"));
    // Half of 5 is cut down to 2. Those 2 move to the next free place and 3 stay behind.
    EXPECT_EQ(Inventory::At(0), "res_wood 3");
    EXPECT_EQ(Inventory::At(1), "res_wood 2");
    inventory.game.Drag(Inventory::Pocket(1), Inventory::Pocket(0));
    EXPECT_EQ(Inventory::At(0), "res_wood 5") << "the same item merges";
    EXPECT_EQ(Inventory::At(1), "");
    inventory.game.Wait(0.5f);
    inventory.game.Tap(Inventory::Pocket(0));
    inventory.game.Tap(PlayDriver::Find("SeparateButton"));

    inventory.game.Wait(0.5f);
    inventory.game.Tap(Inventory::Pocket(1));
    inventory.game.Tap(PlayDriver::Find("DeleteButton"));
    // Gives the question time to open before its button is looked for. Until it is answered,
    // nothing is deleted.
    inventory.game.Wait(0.5f);
    inventory.game.TapText("cancel_key");
    inventory.game.Wait(1);
    // Cancelling leaves the stack as it was.
    EXPECT_EQ(Inventory::At(1), "res_wood 2");

    // The grid remembers the last tap, so coming back to the same cell takes a tap elsewhere first.
    inventory.game.Tap(Inventory::Pocket(0));
    inventory.game.Wait(0.5f);
    inventory.game.Tap(Inventory::Pocket(1));
    inventory.game.Tap(PlayDriver::Find("DeleteButton"));
    inventory.game.Wait(0.5f);
    inventory.game.Tap((*YesNoDialog::instance)->_yesButton->Object());
    EXPECT_EQ(Inventory::At(1), "");
    EXPECT_EQ(Inventory::At(0), "res_wood 3");
}

TEST(Inventory, OffersOnlyWhatTheSelectionAllows) {
    Inventory inventory;
    Inventory::Items().Add("quest_compass", 1);
    Inventory::Items().Add("res_stone", 1);
    Inventory::Items().Add("res_wood", 4);
    inventory.OpenDoll();
    const InventoryView& view = Inventory::View();
    // Lists the buttons that can be pressed, always in the order use, split, delete and with a
    // space after each, so that a plain text comparison covers all three.
    const auto offered = [&] {
        std::string buttons;
        for (const auto& [button, name] : {std::pair(view._useButton, "use"), std::pair(view._separateButton, "split"),
                                           std::pair(view._deleteButton, "delete")})
            if (button->IsInteractable())
                buttons += std::string(name) + " ";
        return buttons;
    };
    const struct {
        int pocket;
        // The pockets follow the order of adding. The compass and the lone stone can't be divided,
        // so they offer only deletion, while 4 wood can also be split. None of the three can be
        // used.
        std::string buttons;
    } cases[] = {{0, "delete "}, {1, "delete "}, {2, "split delete "}};
    for (const auto& [pocket, buttons] : cases) {
        inventory.game.Wait(0.5f);
        inventory.game.Tap(Inventory::Pocket(pocket));
        EXPECT_EQ(offered(), buttons) << Inventory::At(pocket);
    }

    // Nothing is split into a full inventory.
    for (int pocket = 3; pocket < PlayerInventoryModule::PocketSize; ++pocket)
        Inventory::Items().Add("tool_axe_stone", 1);
    inventory.game.Wait(0.5f);
    // Pocket 2 is still selected, and tapping it again would clear it. Going through pocket 1
    // makes the next tap a fresh choice.
    inventory.game.Tap(Inventory::Pocket(1));
    inventory.game.Tap(Inventory::Pocket(2));
    EXPECT_EQ(offered(), "delete ");
}

TEST(Inventory, DuringTheTutorialSplitAndDeleteAreHiddenAndCloseMayBeDead) {
    Inventory inventory;
    GetModule<TutorialModule>().SetStep(TutorialStep::ItemsEquiping);
    inventory.OpenDoll();
    // Find throws for a button that isn't there, which is how the test sees that it is hidden.
    EXPECT_THROW(PlayDriver::Find("SeparateButton"), std::runtime_error);
    EXPECT_THROW(PlayDriver::Find("DeleteButton"), std::runtime_error);
    inventory.game.Tap(PlayDriver::Find("Close"));
    EXPECT_TRUE(playerHooks->IsInventoryOpen());

    // The screen stays open across the change of step, so the close button must ask for the step
    // when it is tapped and not when the screen opens.
    GetModule<TutorialModule>().SetStep(TutorialStep::Completed);
    inventory.game.Tap(PlayDriver::Find("Close"));
    EXPECT_FALSE(playerHooks->IsInventoryOpen());
}

TEST(Inventory, APlaceThatEmptiesMidGestureDropsOnNothing) {
    Inventory inventory;
    Inventory::Items().Add("res_wood", 5);
    Inventory::Items().Add("res_stone", 2);
    inventory.OpenDoll();
    PlayDriver& game = inventory.game;

    const Vec2 from = PlayDriver::CenterOf(Inventory::Pocket(0));
    game.Press(from);
    // The press has to travel before it counts as a drag; these two moves of 20 pixels get it
    // there, as the dragged picture then shows.
    game.Move(from + Vec2(20, 0));
    game.Move(from + Vec2(40, 0));
    ASSERT_NE(SceneObject::FindByName("DraggedItem"), nullptr);
    // The wood vanishes from the module while the finger still holds it. The next move must notice
    // that and drop the picture, and the release over the stone must neither move nor swap
    // anything.
    Inventory::Items().RemoveAt(0);
    game.Move(PlayDriver::CenterOf(Inventory::Pocket(1)));
    EXPECT_EQ(SceneObject::FindByName("DraggedItem"), nullptr);
    game.Release();
    EXPECT_EQ(Inventory::At(1), "res_stone 2");
    // The emptied cell must not keep any tint from the drag, or the next item placed there would
    // show it.
    EXPECT_EQ(Inventory::Pocket(0).Get<InventoryElement>()->_icon->GetColor(), Color::White());

    // A press on a place that empties before the release selects nothing.
    game.Wait(0.5f);
    game.Press(Inventory::Pocket(1));
    Inventory::Items().RemoveAt(1);
    game.Wait(0.5f);
    game.Release();
    EXPECT_EQ(Inventory::View().Selected(), nullptr);
    EXPECT_EQ(HintView::Current(), nullptr);
}

TEST(Inventory, TheDollFlashesWhatTheWornThingsChange) {
    Inventory inventory;
    Inventory::Items().Add("armor_hat_leather", 1);
    inventory.OpenDoll();
    const auto& stats = *PlayDriver::Find("Stats").Get<EquipStatsView>();
    // Taken before anything is worn, as the colour a figure must return to after its flash.
    const Color normal = stats._armor->GetColor();

    inventory.game.Drag(Inventory::Pocket(0), Inventory::Slot("helm"));
    inventory.game.Step();
    EXPECT_EQ(stats._armor->Text(), "2");
    // A rise flashes green and a fall red. The hat lifts the armour from 0 to 2, and a second
    // later the colour is back to normal.
    EXPECT_EQ(stats._armor->GetColor(), RaftColors::Green);
    EXPECT_EQ(stats._playerSpeed->GetColor(), normal) << "the hat does not change the speed";
    inventory.game.Wait(1);
    EXPECT_EQ(stats._armor->GetColor(), normal);

    inventory.game.Drag(Inventory::Slot("helm"), Inventory::Pocket(3));
    inventory.game.Step();
    EXPECT_EQ(stats._armor->Text(), "0");
    EXPECT_EQ(stats._armor->GetColor(), RaftColors::Red);
}

/// What the figures beside the doll flash in the frames after the inventory is opened by its button, as "name value".
std::set<std::string> FlashedAtOpening(PlayDriver& game) {
    game.Tap(PlayDriver::Find("InventoryButton"));
    const auto& stats = *PlayDriver::Find("Stats").Get<EquipStatsView>();
    const auto& needs = *PlayDriver::Find("Needs").Get<ThirstAndHungerView>();
    const std::pair<std::string, const Label*> figures[] = {
        {"attack", stats._attack.Get()},    {"armour", stats._armor.Get()},  {"speed", stats._playerSpeed.Get()},
        {"rate", stats._attackSpeed.Get()}, {"thirst", needs._thirst.Get()}, {"hunger", needs._hunger.Get()},
    };
    std::set<std::string> flashed;
    // The colours are read before the frame is stepped, so the state right after the tap counts as
    // the first of the five looks. The set keeps a figure once however many frames it stays lit,
    // as long as its value doesn't change.
    for (int frame = 0; frame < 5; ++frame, game.Step())
        for (const auto& [name, figure] : figures)
            if (figure->GetColor() == RaftColors::Green || figure->GetColor() == RaftColors::Red)
                flashed.insert(name + " " + figure->Text());
    return flashed;
}

TEST(Inventory, TheFirstOpeningFlashesNothingAndALaterOneWhatChangedWhileItWasClosed) {
    Inventory inventory;
    PlayDriver& game = inventory.game;
    Inventory::Items().Add("armor_boots_iron", 1);
    // The boots are put on before the screen has ever been opened, so there is no earlier figure
    // to compare with.
    GetModule<ItemsUsingModule>().UseItem(0, Inventory::Items().GetIndexOf("armor_boots_iron"));
    game.Wait(1);
    // Nothing may flash although the figures already differ from those of a bare player: armour 4
    // instead of 0, speed 70 instead of 60.
    EXPECT_EQ(FlashedAtOpening(game), std::set<std::string>{});
    const auto& stats = *PlayDriver::Find("Stats").Get<EquipStatsView>();
    EXPECT_EQ(stats._armor->Text(), "4");
    EXPECT_EQ(stats._playerSpeed->Text(), "70");

    game.Tap(PlayDriver::Find("Close"));
    GetModule<EquipmentModule>().DeleteSlotitem(EquipType::boots);
    game.Wait(1);
    // This time the figures last shown are known, so what was lost while the screen was closed
    // flashes now: armour from 4 to 0 and speed from 70 to 60.
    EXPECT_EQ(FlashedAtOpening(game), (std::set<std::string>{"armour 0", "speed 60"}));
}

TEST(Inventory, TheFirstOpeningAfterARestartFlashesNoToolTakenFromTheFastSlot) {
    Inventory inventory;
    PlayDriver& game = inventory.game;
    Inventory::Items().Add("tool_axe_copper", 1);
    GetModule<EquipmentModule>().EquipFastUsageSlot(0, Inventory::Items().GetIndexOf("tool_axe_copper"));
    // The fast slot has to come back with the saved game, and the axe goes from there into the
    // hand before the inventory is first opened.
    game.Restart();
    game.Tap(PlayDriver::Find("FastSlotButton"));
    game.Wait(1);
    ASSERT_EQ(GetModule<EquipmentModule>().GetWeaponInfo()->Id, "tool_axe_copper");
    EXPECT_EQ(FlashedAtOpening(game), std::set<std::string>{});
    EXPECT_EQ(PlayDriver::Find("Stats").Get<EquipStatsView>()->_attack->Text(), "15");
}

/// Stands in for the workshop panel that another screen puts into the inventory.
class PanelProbe : public Component, public IInventoryPanel {
public:
    void ConfigureFor(int id, const std::string& name, InventoryView&) override {
        // Calls are written to one text in the order they come, so a single comparison checks
        // which came, how often and in what order.
        log += Format("shown {0}{1} ", id, name);
    }
    void DeselectAll() override { ++deselections; }
    void OnDisable() override { log += "hidden "; }

    std::string log;
    int deselections = 0;
};

TEST(Inventory, GivesOtherScreensAPlaceForTheirPanels) {
    PlayDriver game;
    game.Launch();
    // The panel has to be registered after Launch and before Start. The Inventory fixture starts
    // the game in its constructor, which is why this test makes its own driver.
    Content::FillInventoryPanel(InventoryViewContext::Fabrique,
                                [](SceneObject& panel) { panel.AddChild("Probe").Add<PanelProbe>(); });
    game.Start();
    Inventory::Items().Add("res_wood", 2);
    playerHooks->ShowWithFabrique(7);
    game.Step();
    auto& probe = *SceneObject::FindFirst<PanelProbe>();
    EXPECT_EQ(probe.log, "shown 7 ");
    EXPECT_EQ(Inventory::View().CurrentContext, InventoryViewContext::Fabrique);
    // The panel takes the place of the doll, which can't be found while the workshop is shown.
    EXPECT_THROW(PlayDriver::Find("PlayerDoll"), std::runtime_error);

    const int before = probe.deselections;
    game.Tap(Inventory::Pocket(0));
    // Only a rise is asked for, since the number of calls that one tap causes is not part of the
    // contract.
    EXPECT_GT(probe.deselections, before);

    mapHooks->ShowPlayerDoll();
    game.Step();
    // Going back to the doll hides the panel once and doesn't configure it again.
    EXPECT_EQ(probe.log, "shown 7 hidden ");
    EXPECT_TRUE(PlayDriver::Find("PlayerDoll").IsActive());
}

TEST(Inventory, ADoubleTapAtAWorkshopFillsItsInput) {
    Inventory inventory;
    auto& workshops = GetModule<FabriquesModule>();
    const int smelter = workshops.RegisterNew("furniture_smelter", FabriqueState::Normal);
    Inventory::Items().Add("res_ore_copper", 4);
    playerHooks->ShowWithFabrique(smelter);
    inventory.game.Step();
    EXPECT_EQ(Inventory::View().CurrentContext, InventoryViewContext::Fabrique);

    inventory.game.Tap(Inventory::Pocket(0));
    inventory.game.Tap(Inventory::Pocket(0));
    // A workshop keeps its goods in an ordinary storage, found through its InventoryId, so the ore
    // can be counted there like the contents of a chest.
    const int storage = workshops.GetConcreteFabriqueinfo(smelter)->InventoryId;
    EXPECT_EQ(GetModule<StoragesModule>().Count(storage, "res_ore_copper"), 4);
    EXPECT_EQ(Inventory::At(0), "");
}

TEST(Inventory, ASwipeScrollsTheChestAndASidewaysDragMovesTheItem) {
    Inventory inventory;
    PlayDriver& game = inventory.game;
    auto& storages = GetModule<StoragesModule>();
    // With 48 places the grid is taller than its window, so there is something to scroll.
    const int box = storages.RegisterStorage(48);
    for (const char* item : {"res_rope", "res_stone", "res_hide"})
        storages.Add(box, item, 3);
    playerHooks->ShowWithOtherStorage(box, "container_key");
    game.Step();
    const auto& chest = *SimpleUI::Instance()->Get<InventoryView>()->_otherInventory->_inventoryElementsController;
    SceneObject& first = chest.Cells()[0]->Object();
    const float top = chest._scrollRect->NormalizedPosition().y;

    const Vec2 from = PlayDriver::CenterOf(chest.Cells()[7]->Object());
    game.Drag(from, from + Vec2(0, 200));
    // The position is 1 at the top and falls as the list scrolls down. The rope's count shows that
    // the swipe was not taken for a drag of an item.
    EXPECT_LT(chest._scrollRect->NormalizedPosition().y, top);
    EXPECT_EQ(storages.Count(box, "res_rope"), 3);
    // Back to the top, with a frame to settle, so that the first cell is in view when the next
    // drag starts on it.
    chest._scrollRect->SetVerticalPosition(1);
    game.Step();

    game.Drag(first, Inventory::Pocket(0));
    EXPECT_EQ(Inventory::At(0), "res_rope 3");
    EXPECT_EQ(storages.Count(box, "res_rope"), 0);
}

TEST(Inventory, TheFlyHintSkipsWhatNoCellHoldsAndPlaysTheRestInTurn) {
    Inventory inventory;
    Inventory::Items().Add("res_wood", 2);
    Inventory::Items().Add("res_stone", 2);
    inventory.OpenDoll();
    auto& pockets = *PlayDriver::Find("Pockets").Get<InventoryElementsController>();
    const auto flying = [] { return SceneObject::FindAll<Engine::Image>().size(); };
    // Counts the pictures present before the animation; anything beyond this number is a flying
    // one.
    const size_t still = flying();

    // No cell holds rope, so its entry is passed over and the wood flies first. Only one picture
    // is in the air at a time, so the count stays at one more than before.
    pockets.MoveItemImageTo({{"res_rope", {0, 0, 0}}, {"res_wood", {100, 100, 0}}, {"res_stone", {200, 100, 0}}});
    EXPECT_NE(SceneObject::FindByName("FlyingItem"), nullptr);
    EXPECT_EQ(flying(), still + 1);
    inventory.game.Wait(1.6f);
    EXPECT_EQ(flying(), still + 1) << "the stone follows the wood";
    inventory.game.Wait(1.6f);
    EXPECT_EQ(SceneObject::FindByName("FlyingItem"), nullptr);

    Inventory::View().PlayEquipingAnim();
    EXPECT_EQ(SceneObject::FindByName("FlyingItem"), nullptr) << "there is no machete";
}

TEST(Inventory, OutlastsAResetOfAllProgressWhileItIsOpen) {
    Inventory inventory;
    std::vector<std::string> errors;
    // Redirect hands back the sink it replaces. The new one writes into a local vector, so the old
    // sink must be put back before that vector goes away.
    const Log::Sink previous = Log::Redirect([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            errors.emplace_back(message);
    });
    auto& storages = GetModule<StoragesModule>();
    const int box = storages.RegisterStorage(4);
    storages.Add(box, "res_rope", 2);
    Inventory::Items().Add("res_wood", 2);
    playerHooks->ShowWithOtherStorage(box, "");
    inventory.game.Step();

    // The storage on show disappears along with the rest of the progress. The 8 seconds let the
    // game come up again, and any error logged on the way is caught.
    EngineSharedLogic::Instance()->DeleteSave();
    inventory.game.Wait(8);
    Inventory::Items().Add("res_stone", 1);
    inventory.OpenDoll();
    // The wood is gone with the old progress, so the stone gets pocket 0.
    EXPECT_EQ(Inventory::At(0), "res_stone 1");
    Log::Redirect(previous);
    // The message after the check is evaluated only when the check fails, so front() is never
    // asked of an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(ItemHint, IsPlacedAboveThePressOrBesideItUnderTheTop) {
    const Vec2 screen{1920, 1080}, margin{108};
    const struct {
        // Above the press, the centre is half the height plus the margin higher: 200 + 150 + 108 =
        // 458. Sideways it is kept on the screen, so 50 becomes 200 and 1900 becomes 1720. From
        // 900 the hint would reach 1308, past the top at 1080, so it goes beside the press with
        // its centre at 1080 - 150 = 930: to the left of a press on the right half, to the right
        // of one on the left.
        Vec2 press, size, centre;
    } cases[] = {
        {{1200, 900}, {315, 300}, {1200 - 157.5f - 108, 930}},
        {{600, 900}, {315, 300}, {600 + 157.5f + 108, 930}},
        {{50, 200}, {400, 300}, {200, 458}},
        {{1900, 200}, {400, 300}, {1720, 458}},
    };
    for (const auto& [press, size, centre] : cases)
        EXPECT_EQ(HintView::Place(press, size, screen, margin), centre) << press.x << " " << press.y;
}

TEST(ItemHint, DescribesTheNumbersOfFoodArmourAndTools) {
    PlayDriver game;
    game.Start();
    ToolsGameItem axe;
    axe.Id = "axe";
    // Ats is turned over for display: 1 / 0.6 is 1.67, shown as 1.7.
    axe.Ats = 0.6f;
    ArmorDef hat;
    hat.Id = "hat";
    hat.Armor = 3;
    hat.MoveSpeed = 5;
    Consumables berries;
    berries.Id = "berries";
    berries.Hunger = 4;
    ResourceGameItem wood;
    wood.Id = "wood";
    EXPECT_EQ(HintView::Describe(axe), "axe_description\n\nAttack speed : 1.7");
    // Only the numbers that are set get a line, with speed before armour whatever the order of
    // assignment. The wood has none, so its text ends after the description.
    EXPECT_EQ(HintView::Describe(hat), "hat_description\n\nSpeed : 5\nArmour : 3");
    EXPECT_EQ(HintView::Describe(berries), "berries_description\n\nHunger : 4");
    EXPECT_EQ(HintView::Describe(wood), "wood_description");
}

TEST(ItemPlaces, DurabilityColours) {
    const struct {
        float share;
        Color color;
    } cases[] = {
        {0.51f, RaftColors::Green}, {0.5f, RaftColors::Yellow}, {0.25f, RaftColors::Yellow}, {0.24f, RaftColors::Red}};
    // Yellow includes both of its limits, 0.5 and 0.25; green begins just above and red just
    // below.
    for (const auto& [share, color] : cases)
        EXPECT_EQ(RaftColors::ForDurability(share), color) << share;
}

}  // namespace
}  // namespace Testing
