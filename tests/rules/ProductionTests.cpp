/*
 * Checks what produces goods: random drops, harvesting, crafting, factories that run on elapsed
 * time, and trades that repair broken factories. Time comes from the test host, so a test either
 * advances it step by step or lets it pass during a reload, and both must give the same goods.
 * Products go into ordinary storages, which lets the tests compare contents as text. What finds no
 * room is mailed after crafting but lost after harvesting.
 */
#include "RulesFixture.h"
#include "rules/crafting/CraftModule.h"
#include "rules/drops/DropModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/fabriques/BrokenFabriquesModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsInteractionResolver.h"
#include "rules/player/ExperienceModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/trade/ItemsTradeModule.h"
#include "support/LateGame.h"

namespace ConcreteSharedLogic {
namespace {

using Drops = RulesTest;
using Crafting = RulesTest;

TEST_F(Drops, ARollTakesEachBlockOfATierOnceAndNeverAWeightlessOne) {
    for (int roll = 0; roll < 20; ++roll) {
        Texts ids;
        for (const DropResultItem& item : Get<DropModule>().GetDrop("exhausted").Items)
            ids.push_back(item.ID);
        // The order of the rolled blocks is random, so only the set is compared. The table also
        // lists a third item, which must not turn up.
        std::ranges::sort(ids);
        EXPECT_EQ(ids, (Texts{"ore", "res_wood"}));
    }
    Reload();
    EXPECT_RAISES(Get<DropModule>().GetDrop("gold"), "Root table with id:gold not found in cache");
    EXPECT_RAISES(Get<DropModule>().GetDrop("dangling"), "Tier table with id: absent not found in cache");
    const DropResult nothing = Get<DropModule>().GetDrop("nothing");
    EXPECT_TRUE(nothing.Items.empty());
    // Twenty drops were made before this one. The reload did not reset the step, and the two
    // failed calls did not raise it.
    EXPECT_EQ(nothing.Step, 20u);
}

TEST_F(Drops, FollowTheirWeights) {
    int wood = 0;
    for (int roll = 0; roll < 2000; ++roll)
        wood += Get<DropModule>().GetDrop("uneven").Items.at(0).ID == "res_wood";
    // Three quarters of 2000 rolls is 1500, with a standard deviation of about 19. A tolerance of
    // 80 is roughly four of these, so a chance failure is very unlikely.
    EXPECT_NEAR(wood, 1500, 80);
}

TEST_F(Drops, ToolsComeOneByOneEachWithItsOwnWear) {
    const std::vector<DropResultItem> axes = Get<DropModule>().GetDrop("axes").Items;
    ASSERT_EQ(axes.size(), 3u);
    for (const DropResultItem& axe : axes) {
        EXPECT_EQ(axe.Count, 1);
        // Allows 0.25 to 0.5. The tools are separate entries because each has its own wear, which
        // a shared count could not express.
        EXPECT_NEAR(axe.DurabilityMult, 0.375, 0.125);
    }
    EXPECT_NE(axes[0].DurabilityMult, axes[1].DurabilityMult);
}

TEST_F(Drops, AreListedAndForetoldWithoutRolling) {
    auto& drops = Get<DropModule>();
    EXPECT_EQ(drops.GetAllPossibleDrop("exhausted").size(), 3u);
    // Listing an unknown table gives an empty result, while rolling it raises an error.
    EXPECT_TRUE(drops.GetAllPossibleDrop("gold").empty());
    EXPECT_EQ(drops.GetMostPossibleItemIdInDrop("padded"), "res_wood");
    EXPECT_EQ(drops.GetMostPossibleItemIdInDrop("uneven"), "res_wood");
    EXPECT_RAISES(drops.GetMostPossibleItemIdInDrop("nothing"), "itemId");
}

// The tree gives 5 wood. The stack goes from 2 to 7, then takes 3 more and loses 2, so the harvest
// total is 5 + 3 = 8. Lost wood is not counted. The first harvest leaves no note because the
// inventory is on top.
TEST_F(Drops, AHarvestSaysWhatFittedAndWhatWasLost) {
    host.texts = {{"added_key_format", "+{0} {1}"}, {"not_added_key_format", "lost {0}"}, {"res_wood_key", "Wood"}};
    Inventory().Add("res_wood", 2);
    FillInventory();
    auto& resolver = Get<IslandObjectsInteractionResolver>();
    host.inventoryOnTop = true;
    resolver.OnFinishInteractWith("tree");
    host.inventoryOnTop = false;
    // Room for 3 of the 5 is enough for a yes. The answer turns to no only when nothing fits.
    EXPECT_TRUE(resolver.CanBeDropPickupedToInventory("tree"));
    resolver.OnFinishInteractWith("tree");
    EXPECT_FALSE(resolver.CanBeDropPickupedToInventory("tree"));

    EXPECT_EQ(host.notes, (Texts{"+3 Wood", "lost 2"}));
    EXPECT_EQ(host.analytics.back(), "OnInteracted tree res_wood 3 1 HomeLocation");
    EXPECT_EQ(Counted(ActionType::Harvest, "res_wood"), 8);
    EXPECT_EQ(Counted(ActionType::Interact, "tree"), 2);
}

TEST_F(Drops, AMailChestPaysOnceAndKeepsItsId) {
    const int chest = Chest({{"ore", 3}, {"axe", 1}});
    // The first call empties the chest, so the second has nothing to pay or announce. The storage
    // itself stays registered.
    for (int i = 0; i < 2; ++i)
        Get<IslandObjectsInteractionResolver>().DropFromObjectStorageToMailStorage(chest);
    EXPECT_EQ(Mail().GetItemCountByID("ore"), 3);
    EXPECT_EQ(Counted(ActionType::Get, "axe"), 1);
    EXPECT_EQ(host.notes.size(), 2u);
    EXPECT_TRUE(Storages().Contains(chest));
}

TEST_F(Crafting, ACraftOutlastsTheGameAndTakesItsMaterialsAtTheEnd) {
    Inventory().Add("res_wood", 1);
    Get<CraftModule>().Craft("res_rope");
    EXPECT_FALSE(Get<CraftModule>().GetState().ActiveProcess);
    Inventory().Add("res_grass", 4);
    Get<CraftModule>().Craft("res_rope");
    Reload(5000);
    // A craft is already running, so this call must not start it anew. The end time still equals
    // the present moment, five seconds after the first start.
    Get<CraftModule>().Craft("res_rope");
    EXPECT_EQ(Get<CraftModule>().GetState().ActiveProcess.value().EndTimestamp, host.now);
    Get<CraftModule>().CompleteCraft();
    Get<CraftModule>().CompleteCraft();
    // One craft turns 1 wood and 3 grass into 2 ropes. The rope lies in slot 0, so the wood was
    // removed before the product was placed. The second completion adds nothing.
    EXPECT_EQ(Slots(0), "res_rope:2 res_grass:1");
    EXPECT_EQ(Counted(ActionType::Craft, "res_rope"), 2);
}

TEST_F(Crafting, AProductWithoutRoomIsMailed) {
    Inventory().Add("res_wood", 5);
    Get<CraftModule>().Craft("axe");
    FillInventory();
    Get<CraftModule>().CompleteCraft();
    EXPECT_EQ(Mail().GetItemCountByID("axe"), 1);

    const CraftRecipe& axe = *CraftModule::GetDefinitionById("axe");
    EXPECT_FALSE(Get<CraftModule>().CanPlaceInInventory(axe));
    // An axe takes 2 wood. With 3 left, one would stay behind and keep the slot occupied; with 2,
    // the craft empties the slot and the axe can use it.
    Inventory().Remove("res_wood", 1);
    EXPECT_TRUE(Get<CraftModule>().CanPlaceInInventory(axe)) << "the wood's slot will be free";
}

TEST_F(Crafting, MissingMaterialsEndTheCraftWithNothingTaken) {
    Inventory().Add("res_wood", 1);
    Inventory().Add("res_grass", 3);
    Get<CraftModule>().Craft("res_rope");
    // Starting a craft does not set the materials aside, so they can go missing before it ends.
    // Then the process is dropped and what remains is left alone.
    Inventory().Remove("res_grass", 1);
    Get<CraftModule>().CompleteCraft();
    EXPECT_EQ(Slots(0), "res_wood:1 res_grass:2");
    EXPECT_TRUE(Get<CraftModule>().CanReset());
}

TEST_F(Crafting, RecipesCostPointsThatAResetReturns) {
    EXPECT_RAISES(Get<CraftModule>().OpenRecipe("axe"), "Not enough points");
    Get<CraftModule>().MarkAsWatched("axe");
    EXPECT_FALSE(Get<CraftModule>().GetState().GetState("axe")->IsWatched);

    Get<ExperienceModule>().AddExp(250);
    Get<CraftModule>().MarkAsWatched("axe");
    Get<CraftModule>().OpenRecipe("axe");
    // Opening an opened recipe costs nothing. The axe took both points, so a second charge would
    // raise an error here.
    Get<CraftModule>().OpenRecipe("axe");
    Reload();
    EXPECT_TRUE(Get<CraftModule>().GetState().GetState("axe")->IsWatched);
    EXPECT_EQ(Get<SkillpointsModule>().GetPoints(), 0u);

    Get<CraftModule>().Reset();
    EXPECT_EQ(Get<SkillpointsModule>().GetPoints(), 2u);
    EXPECT_FALSE(Get<CraftModule>().IsRecipeOpened("axe"));
    // The rope recipe is open from the start and was not bought, so a reset does not close it.
    EXPECT_TRUE(Get<CraftModule>().IsRecipeOpened("res_rope"));
}

TEST_F(Crafting, ASaveFollowsRecipesThatCameAndWent) {
    CraftState& state = Get<CraftModule>().GetStateUnsafe();
    // Imitates a save from a game with other recipes. Loading drops the unknown record and the
    // craft that refers to it, and gives the recipe without a record a new one.
    state.RecipeStates[0]->SetRecipeId("canoe");
    state.ActiveProcess = ActiveCraft{"canoe"};
    Reload();
    EXPECT_EQ(Get<CraftModule>().GetState().RecipeStates.size(), 2u);
    EXPECT_TRUE(Get<CraftModule>().IsRecipeOpened("res_rope"));
    EXPECT_FALSE(Get<CraftModule>().GetState().ActiveProcess);
}

class Workshop : public RulesTest {
protected:
    FabriquesModule& Fabriques() { return Get<FabriquesModule>(); }
    // Looked up anew on each call, since the number outlives a reload but a reference into the old
    // state would not.
    const ConcreteFabriqueState& Record() { return *Fabriques().GetConcreteFabriqueinfo(_id); }
    std::string Content() { return Slots(Record().InventoryId); }
    void Place(const std::string& furniture) { _id = Fabriques().RegisterNew(furniture, FabriqueState::Normal); }
    int SpeedUp() { return Fabriques().SpeedUpCurReciepe(_id); }

    void Put(int slot, const std::string& item, int count) {
        // Goes through Swap so that the factory is told of the change, as when a player moves
        // items. Whatever lay in the slot can end up in the temporary chest.
        Storages().Swap(Chest({{item, count}}), Record().InventoryId, 0, slot);
    }

    void Watch(int64_t ms) {
        host.Advance(ms);
        Fabriques().UpdateState();
    }

private:
    int _id = 0;
};

TEST_F(Workshop, AFactoryCatchesUpAfterTheGameWasClosed) {
    // One wood becomes one plank in 10 seconds, and the wood is taken when the plank is done.
    // After 35 seconds that makes 3 planks, with 5 seconds left on the fourth.
    Place("furniture_sawmill");
    Put(0, "res_wood", 5);
    Reload(35'000);
    EXPECT_EQ(Content(), "res_wood:2 - plank:3");
    EXPECT_EQ(Fabriques().GetMsToEnd(Record()), 5000);

    Put(0, "res_wood", 8);
    Reload(1'000'000);
    // The output stops at a full stack of 10, so 7 more planks are made from the 10 wood and 3
    // wood remain, however long the game was closed.
    EXPECT_EQ(Content(), "res_wood:3 - plank:10");
    EXPECT_FALSE(Record().CurrentReciepeInProgress);
    Storages().TakeAllFromConcreteStackToPlayerInventory(Record().InventoryId, 2);
    EXPECT_EQ(Fabriques().GetMsToEnd(Record()), 10'000) << "the idle time is not made up";
    Watch(30'000);
    EXPECT_EQ(Content(), "- - plank:3");
    EXPECT_EQ(Counted(ActionType::Smelt, "plank"), 13);
}

TEST_F(Workshop, AnOvenWorksOnlyWhileFuelBurns) {
    Place("furniture_smelter");
    Put(0, "ore", 2);
    Put(1, "res_grass", 1);
    EXPECT_FALSE(Record().CurrentReciepeInProgress);
    Put(1, "res_wood", 3);
    // Grass is no fuel. The first wood is lit at once and leaves the slot, so 2 of 3 are seen.
    EXPECT_EQ(Content(), "ore:2 res_wood:2");

    // Each wood burns for 10 seconds and an ingot takes 25. Three wood last 30 seconds, enough for
    // one ingot and 5 seconds of the next, which then waits with 20 seconds to go.
    Reload(100'000);
    EXPECT_EQ(Content(), "ore:1 - ingot:1");
    EXPECT_TRUE(Record().IsProgressStoped);
    EXPECT_EQ(Record().MsToEnd, 20'000);

    Put(1, "res_wood", 5);
    Watch(19'999);
    EXPECT_EQ(Content(), "ore:1 res_wood:3 ingot:1");
    Watch(100'000);
    // With no ore left the remaining wood is not burned.
    EXPECT_EQ(Content(), "- res_wood:2 ingot:2");
}

TEST_F(Workshop, AnOvenGivesTheSameWhetherWatchedOrLeftAlone) {
    // Each step divides the 140 seconds evenly, so the four ovens see the same total. Ten wood
    // burn for 100 seconds, which is 4 ingots. A step of 7 seconds does not match the burning or
    // smelting times, so changes fall inside a step and must still be placed exactly.
    for (const int step : {100, 5000, 7000, 140'000}) {
        Place("furniture_smelter");
        Put(0, "ore", 10);
        Put(1, "res_wood", 10);
        for (int elapsed = 0; elapsed < 140'000; elapsed += step)
            Watch(step);
        EXPECT_EQ(Content(), "ore:6 - ingot:4") << step;
    }
}

TEST_F(Workshop, AForeignItemInTheOutputStopsTheWorkAndStaysWhatItIs) {
    Place("furniture_sawmill");
    Put(0, "res_wood", 5);
    Put(2, "ore", 1);
    Watch(60'000);
    EXPECT_EQ(Content(), "res_wood:5 - ore:1");
}

TEST_F(Workshop, SpeedingUpCostsACoinForEachStartedMinute) {
    ConcreteFabriqueState oven{.FactoryId = "furniture_smelter"};
    // The time is cut to whole seconds before minutes are rounded up: 60,999 ms is 60 seconds and
    // costs 1, 61,000 ms is 61 seconds and costs 2. The price is at least 1, even with no time
    // left.
    for (const auto& [ms, price] : {std::pair{0, 1u}, {59'000, 1u}, {60'999, 1u}, {61'000, 2u}, {120'000, 2u}}) {
        oven.MsToEnd = ms;
        EXPECT_EQ(FabriquesModule::GetSpeedUpPrice(oven), price) << ms;
    }

    Place("furniture_smelter");
    Put(0, "ore", 3);
    Put(1, "res_wood", 1);
    // One wood burns for 10 of the 25 seconds, yet the paid completion still delivers the ingot.
    EXPECT_EQ(SpeedUp(), 1);
    EXPECT_EQ(Content(), "ore:2 - ingot:1");

    Place("furniture_sawmill");
    Put(0, "res_wood", 3);
    EXPECT_EQ(SpeedUp(), 1);
    // Two paid completions leave 30 - 2 = 28 coins, and this spends them all. The next attempt
    // returns -1 and changes nothing.
    EXPECT_TRUE(Get<MoneyModule>().SpendMoney(28));
    EXPECT_EQ(SpeedUp(), -1);
    EXPECT_EQ(Content(), "res_wood:2 - plank:1");
}

TEST_F(Workshop, WaterDrunkFromAFactoryLeavesItsFlaskWithThePlayer) {
    Place("furniture_garden");
    Put(0, "food_water", 2);
    Get<PlayerStatsModule>().UseConsumables(Record().InventoryId, 0);
    EXPECT_EQ(Content(), "food_water:1");
    EXPECT_EQ(Slots(0), "res_empty_flask:1");
}

TEST_F(Workshop, IdsAndStoragesComeAndGoTogether) {
    EXPECT_RAISES(Place("furniture_box_copper"), "fabriqueId furniture_box_copper");
    Place("furniture_garden");
    // Must be read before the second Place, because Record follows the factory placed last.
    const int storage = Record().InventoryId;
    Place("furniture_garden");
    Fabriques().UnRegisterFabrique(0);
    EXPECT_FALSE(Storages().Contains(storage));
    EXPECT_EQ(Fabriques().RegisterNew("furniture_sawmill", FabriqueState::Normal), 0);
}

TEST_F(Workshop, ATradeRepairsABrokenOne) {
    const int smelter = Fabriques().RegisterNew("furniture_smelter", FabriqueState::Broken);
    const int trade = Get<BrokenFabriquesModule>().GetTradeIdByFabrique(smelter);
    Mail().AddItem("gear", 3, "Chest", false, -1);
    Mail().AddItem("gear", 3, "Chest", false, -1);
    Get<ItemsTradeModule>().AutoAddItemsFromMailStorage(trade);
    // The trade needs 4 gears, so it empties the first entry and takes 1 from the second.
    EXPECT_EQ(Mail().GetItemCountByID("gear"), 2);
    EXPECT_EQ(Mail().GetItemCountByID("res_wood"), 10) << "only quest items are taken from the mail";
    EXPECT_FALSE(Get<ItemsTradeModule>().CompleteTrade(trade));

    Reload();
    Inventory().Add("ore", 1);
    Inventory().Add("res_wood", 7);
    for (int slot = 0; slot < 3; ++slot)
        Get<ItemsTradeModule>().AddItemsFromPlayerInvetory(trade, slot);
    // The trade wants 5 of the 7 wood. The ore is not asked for and the last slot is empty, so
    // both are passed over.
    EXPECT_EQ(Slots(0), "ore:1 res_wood:2");

    // The first thing after a load, before anything has asked for the fabriques.
    Reload();
    Hear<ItemsTradeChangeEvent>("change");
    Hear<FabriqueStateChangeEvent>("repaired");
    EXPECT_TRUE(Get<ItemsTradeModule>().CompleteTrade(trade));
    EXPECT_EQ(heard, (Texts{"change", "repaired", "change"}));
    EXPECT_EQ(Counted(ActionType::PrebuildRecovery, "furniture_smelter"), 1);
    EXPECT_FALSE(Get<ItemsTradeModule>().Exist(trade)) << "no new repair takes the number of the one completed";
    // Gone for good, whatever the next load asks for first.
    for (const bool everyModuleFirst : {false, true, false}) {
        SCOPED_TRACE(everyModuleFirst);
        EXPECT_EQ(Fabriques().GetConcreteFabriqueinfo(smelter)->StateOfFabrique, FabriqueState::Normal);
        // Fetched again on each pass, as the reload below builds the modules anew.
        const BrokenFabriquesState& repairs = Get<BrokenFabriquesModule>().State;
        EXPECT_FALSE(repairs.Contracts.contains(smelter));
        EXPECT_FALSE(
            std::ranges::any_of(repairs.ReversedContracts, [&](const auto& pair) { return pair.second == smelter; }));
        Reload();
        if (everyModuleFirst)
            Testing::CreateEveryModule(*core);
    }
}

TEST_F(Workshop, ATradeSumsARepeatedItemAndAFailedRollLeavesNone) {
    auto& trades = Get<ItemsTradeModule>();
    EXPECT_THROW(trades.RegisterTrade("dangling"), std::out_of_range);
    // The failed registration must not use up a number or leave a half-built trade, so this one
    // gets 1. The roll yields three single axes, which become one requirement of 3.
    EXPECT_EQ(trades.RegisterTrade("axes"), 1);
    EXPECT_EQ(trades.GetInfo(1).value().front().second->Needed, 3);
}

}  // namespace
}  // namespace ConcreteSharedLogic
