/*
 * Plays the workshop panel inside a running game and compares the state kept by the rules modules
 * with what the slots, labels and button show. Except for the fuel gauge table at the end, a test
 * starts a PlayDriver, registers a workshop with Place, usually opens the panel with ShowPanel,
 * and then changes the storage directly or acts through taps and drags. The game has to be started
 * before these helpers run, since they reach modules and views through global lookups. Frames must
 * pass between a change and a check on the panel.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/driver/PlayDriver.h"
#include "rules/economy/MoneyModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "screens/craft/FabriqueView.h"
#include "screens/inventory/InventoryView.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

// Keeps the two numbers apart: id goes to the panel and FabriquesModule, storage goes to
// StoragesModule. Mixing them up would still compile, as both are int.
struct Workshop {
    int id;
    int storage;
};

Workshop Place(const char* furniture) {
    auto& workshops = GetModule<FabriquesModule>();
    const int id = workshops.RegisterNew(furniture, FabriqueState::Normal);
    // The storage number is read back from the record that registration has just made, so nothing
    // here assumes that it equals the workshop id.
    return {id, workshops.GetConcreteFabriqueinfo(id)->InventoryId};
}

FabriqueView& ShowPanel(PlayDriver& game, int fabrique) {
    SimpleUI::Instance()->Get<InventoryView>()->ShowWithFabrique(fabrique);
    // Two frames pass between asking for the view and looking it up. The lookup takes the first
    // FabriqueView in the scene, so the tests count on one panel that is reused for different
    // workshops.
    game.Step(2);
    return *SceneObject::FindFirst<FabriqueView>();
}

StackPtr Place(int storage, int index) {
    return GetModule<StoragesModule>().GetAt(storage, index);
}

TEST(WorkshopPanel, AnOvenBurnsItsFuelAndIsSpedUpForCoins) {
    PlayDriver game;
    game.Start();
    const Workshop campfire = Place("furniture_campfire");
    FabriqueView& panel = ShowPanel(game, campfire.id);
    EXPECT_FALSE(panel._speedUpButton->Object().IsActive());
    auto& storages = GetModule<StoragesModule>();
    // No place is named when adding. The later checks rely on the meat reaching the input and the
    // wood feeding the fire.
    storages.Add(campfire.storage, "food_meat_raw", 2);
    storages.Add(campfire.storage, "res_wood", 3);
    game.Wait(5);

    ASSERT_TRUE(panel._speedUpButton->Object().IsActive());
    // After 5 seconds the job must be more than a fifth but less than half done. A range keeps the
    // check independent of the exact frame in which work began.
    EXPECT_GT(panel._progressImage->FillAmount(), 0.2f);
    EXPECT_LT(panel._progressImage->FillAmount(), 0.5f);
    EXPECT_EQ(panel._speedUpText->Text(), "Finish for 1");
    EXPECT_EQ(panel._resultSlot->_image->Alpha(), 0.3f) << "the coming product";
    EXPECT_GT(panel._fireSlot->_fireImage->FillAmount(), 0);

    // Read right before the tap, so the comparison covers the price of 1 shown on the button and
    // not the sum a new game starts with.
    const int64_t coins = GetModule<MoneyModule>().GetMoneyAmount();
    game.Tap(panel._speedUpButton->Object());
    EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), coins - 1);
    EXPECT_TRUE(Place(campfire.storage, FabriquesModule::OutputSlot)->Holds("food_meat_fried"));
    EXPECT_EQ(panel._resultSlot->_countText->Text(), "1");
    // Two pieces of raw meat went in and one became the product, so 2 - 1 = 1 is left.
    EXPECT_EQ(Place(campfire.storage, FabriquesModule::InputSlot)->Count(), 1);
}

TEST(WorkshopPanel, ASpeedUpThatCannotBePaidChangesNothing) {
    PlayDriver game;
    game.Start();
    auto& money = GetModule<MoneyModule>();
    // Spends the whole balance, so that even a price of one coin is out of reach. It is asserted
    // because the tap below would prove nothing with coins left.
    ASSERT_TRUE(money.SpendMoney(static_cast<uint32_t>(money.GetMoneyAmount())));
    const Workshop sawmill = Place("furniture_sawmill");
    FabriqueView& panel = ShowPanel(game, sawmill.id);
    GetModule<StoragesModule>().Add(sawmill.storage, "res_wood", 4);
    game.Wait(1);
    game.Tap(panel._speedUpButton->Object());
    EXPECT_TRUE(Place(sawmill.storage, FabriquesModule::OutputSlot)->IsEmpty());
    // The button staying active shows that the job is still running: the refused payment neither
    // finished nor cancelled it.
    EXPECT_TRUE(panel._speedUpButton->Object().IsActive());
}

TEST(WorkshopPanel, AFactoryHasNoFuelPlaceAndAnOvensEmptyOneShowsItsPicture) {
    PlayDriver game;
    game.Start();
    const Workshop campfire = Place("furniture_campfire"), sawmill = Place("furniture_sawmill");
    FabriqueView& panel = ShowPanel(game, campfire.id);
    EXPECT_TRUE(panel._fireSlot->Object().IsActive());
    // An empty fuel place keeps its picture, while the empty result place below hides its own. The
    // two slots differ here on purpose.
    EXPECT_TRUE(panel._fireSlot->_image->Object().IsActive());
    EXPECT_EQ(panel._fireSlot->_fireImage->FillAmount(), 0) << "unlit";
    EXPECT_FALSE(panel._resultSlot->_image->Object().IsActive());

    // Points the open panel at another workshop without hiding it, so the fuel place has to be
    // switched off by the reconfiguration itself.
    panel.ConfigureByFabrique(sawmill.id);
    game.Step();
    EXPECT_FALSE(panel._fireSlot->Object().IsActive());
    EXPECT_EQ(panel._fabriqueName->Text(), "Sawmill");
}

TEST(WorkshopPanel, ForgetsAWorkshopWhenHiddenSoThatOneRemovedMeanwhileDoesNoHarm) {
    PlayDriver game;
    game.Start();
    const Workshop first = Place("furniture_sawmill"), second = Place("furniture_campfire");
    FabriqueView& panel = ShowPanel(game, first.id);
    panel.Object().SetActive(false);
    // The workshop goes away while the panel is hidden. Had the panel kept the id, the frames
    // after it is shown again would look up a workshop that no longer exists.
    GetModule<FabriquesModule>().UnRegisterFabrique(first.id);
    panel.Object().SetActive(true);
    game.Step(2);
    panel.ConfigureByFabrique(second.id);
    game.Step(2);
    EXPECT_EQ(panel.Fabriqueindex(), second.id);
    // The slot must follow as well as the panel. The second workshop is a campfire because the
    // sawmill has no visible fuel place to check.
    EXPECT_EQ(panel._fireSlot->StorageIndex(), second.storage);
}

TEST(WorkshopPanel, WorkshopsGoOnWhileNoPanelIsShown) {
    PlayDriver game;
    game.Start();
    // The panel was opened for the campfire and then hidden, so the sawmill placed next has never
    // been on display. Its plank must come from the rules alone.
    ShowPanel(game, Place("furniture_campfire").id).Object().SetActive(false);
    const Workshop sawmill = Place("furniture_sawmill");
    GetModule<StoragesModule>().Add(sawmill.storage, "res_wood", 2);
    game.Wait(25);
    EXPECT_TRUE(Place(sawmill.storage, FabriquesModule::OutputSlot)->Holds("res_plank"));
}

// Finds a pocket by its position among the children, counted from 0.
SceneObject& Pocket(int index) {
    return PlayDriver::Find("Pockets").Child(index);
}

TEST(WorkshopPanel, ItemsAreDraggedInAndOutAndTheResultTakesNothing) {
    PlayDriver game;
    game.Start();
    auto& inventory = GetModule<PlayerInventoryModule>();
    // The drags below depend on this order: wood lands in pocket 0 and stone in pocket 1.
    inventory.Add("res_wood", 6);
    inventory.Add("res_stone", 4);
    const Workshop sawmill = Place("furniture_sawmill");
    FabriqueView& panel = ShowPanel(game, sawmill.id);
    SceneObject& input = panel._fabriqueSlotOne->Object();
    SceneObject& result = panel._resultSlot->Object();

    game.Drag(Pocket(0), input);
    EXPECT_TRUE(Place(sawmill.storage, FabriquesModule::InputSlot)->Holds("res_wood"));
    EXPECT_EQ(inventory.Count("res_wood"), 0);
    // Dropping stone on the occupied input swaps the two: all 6 wood go to pocket 1, where the
    // stone came from. The next drag therefore starts at pocket 1 again and swaps the wood back
    // in.
    game.Drag(Pocket(1), input);
    EXPECT_TRUE(Place(sawmill.storage, FabriquesModule::InputSlot)->Holds("res_stone"))
        << "another item changes places";
    EXPECT_EQ(inventory.Count("res_wood"), 6);
    game.Drag(Pocket(1), input);
    game.Wait(1);
    ASSERT_TRUE(panel._speedUpButton->Object().IsActive());
    game.Tap(panel._speedUpButton->Object());
    ASSERT_TRUE(Place(sawmill.storage, FabriquesModule::OutputSlot)->Holds("res_plank"));

    // The product must stay where it is when dropped on the input, and leave its place once it is
    // dropped on a pocket.
    game.Drag(result, input);
    EXPECT_TRUE(Place(sawmill.storage, FabriquesModule::OutputSlot)->Holds("res_plank"));
    game.Drag(result, Pocket(4));
    EXPECT_EQ(inventory.Count("res_plank"), 1);
    EXPECT_TRUE(Place(sawmill.storage, FabriquesModule::OutputSlot)->IsEmpty());
}

TEST(WorkshopPanel, APlaceEmptiedWhileItsItemIsDraggedDropsNothingAndShowsTheNextItem) {
    PlayDriver game;
    game.Start();
    const Workshop sawmill = Place("furniture_sawmill");
    FabriqueView& panel = ShowPanel(game, sawmill.id);
    auto& storages = GetModule<StoragesModule>();
    storages.Add(sawmill.storage, "res_hardwood", 1);
    game.Wait(0.5f);  // a press just after the place appears would be a double tap
    SceneObject& input = panel._fabriqueSlotOne->Object();

    // The drag is played by hand because the storage has to change between press and release. The
    // short move comes first to start the drag, the second carries the item over a pocket.
    game.Press(input);
    game.Move(PlayDriver::CenterOf(input) + Vec2(40, 0));
    game.Move(PlayDriver::CenterOf(Pocket(0)));
    // Empties the place while its item hangs on the pointer. The release must then deliver
    // nothing, or hardwood would appear from nowhere.
    storages.RemoveAt(sawmill.storage, FabriquesModule::InputSlot, false);
    game.Step();
    game.Release();
    game.Step();
    EXPECT_EQ(GetModule<PlayerInventoryModule>().Count("res_hardwood"), 0);

    storages.Add(sawmill.storage, "res_stone", 2);
    game.Step();
    // The picture must come back for the next item, although the drag that began here ended
    // without a normal drop.
    EXPECT_TRUE(panel._fabriqueSlotOne->_image->Object().IsActive());
}

TEST(WorkshopPanel, FuelGaugeShowsWhatIsLeftOfTheUnitBurning) {
    // The expected values follow (end - now) / (end - start), held between 0 and 1. Half burnt is
    // (3000 - 2000) / 2000 = 0.5, while a time of 500 would give 1.25 and is cut to 1. Equal start
    // and end must give 0 instead of a division by zero.
    const struct {
        int64_t start, end, now;
        float gauge;
    } cases[] = {
        {0, 0, 500, 0},            // unlit
        {1000, 3000, 2000, 0.5f},  // half burnt
        {1000, 3000, 500, 1},      // not yet lit
        {1000, 3000, 9000, 0},     // burnt out
    };
    for (const auto& [start, end, now, gauge] : cases) {
        ConcreteFabriqueState oven{.StartFuelTime = start, .EndFuelTime = end};
        EXPECT_FLOAT_EQ(FabriqueSlot::FuelGauge(oven, now), gauge) << start << ".." << end << " at " << now;
    }
}

}  // namespace
}  // namespace Testing
