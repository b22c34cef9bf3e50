/*
 * Plays through energy, raft trips, death, event islands and the trader on top of RulesTest. The
 * tests move the host's clock to the edges of each period and often reload in between, so the
 * rules must hold from saved times and not from running timers. Modules are fetched again after a
 * reload, while storage ids are plain numbers and stay usable. Several rules act only when
 * CheckAllIslands or UpdateSerializedState is called, so those calls are part of the sequence.
 */
#include "RulesFixture.h"
#include "rules/definitions/IslandMap.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/travel/RaftTravelModule.h"

namespace ConcreteSharedLogic {
namespace {

using Stamina = RulesTest;

TEST_F(Stamina, EnergyComesBackOnlyAfterEachWholePeriod) {
    const int64_t spent = host.now;
    EXPECT_EQ(Get<EnergyModule>().GetTimeTillNextEnergy(), 0);
    EXPECT_FALSE(Get<EnergyModule>().SpendEnergy(101));
    EXPECT_TRUE(Get<EnergyModule>().SpendEnergy(30));
    Reload(100'000);
    // Thirty units of 300 seconds make 9000, less the 100 seconds that have passed.
    EXPECT_EQ(Get<EnergyModule>().GetTimeToRefreshAllEnergy(), 8900);
    EXPECT_EQ(Get<EnergyModule>().GetTimeTillNextEnergy(), 200);
    // The times count from the moment of spending and must ascend, since each reload advances only
    // by the difference. A unit arrives one millisecond after its period: 300,000 ms still give
    // 70, and 300,001 give 71.
    for (const auto& [ms, energy] :
         {std::pair{300'000, 70}, {300'001, 71}, {9'000'000, 99}, {9'000'001, 100}, {99'000'000, 100}}) {
        Reload(spent + ms - host.now);
        EXPECT_EQ(Get<EnergyModule>().GetCurrentEnergy(), energy) << ms;
    }
    // The refused attempt to spend 101 is not counted.
    EXPECT_EQ(Counted(ActionType::SpendEnergy, "energy"), 30);
}

TEST_F(Stamina, SpendingKeepsARunningPeriodAndBuyingRestartsIt) {
    auto& energy = Get<EnergyModule>();
    energy.SpendEnergy(40);
    host.Advance(100'000);
    energy.SpendEnergy(10);
    EXPECT_EQ(energy.GetTimeTillNextEnergy(), 200);
    // Buying starts a new period of 300 seconds, so one second later 299 are left instead of 199.
    energy.BuyEnergy(20);
    host.Advance(1000);
    EXPECT_EQ(energy.GetTimeTillNextEnergy(), 299);
    // The sum is capped at 100 and must not overflow on the way.
    energy.BuyEnergy(INT32_MAX);
    EXPECT_EQ(energy.GetCurrentEnergy(), 100);
}

TEST_F(Stamina, FiveAdvertsADayGiveEnergy) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Get<EnergyModule>().CanGetBuyEnergyReward());
        Get<EnergyModule>().AddEnergyReward(15);
        host.Advance(1000);
    }
    // The loop has already used 5000 ms, so this reaches exactly 24 hours after the first advert.
    // The limit is lifted only one millisecond later.
    Reload(86'400'000 - 5000);
    EXPECT_FALSE(Get<EnergyModule>().CanGetBuyEnergyReward());
    host.Advance(1);
    EXPECT_TRUE(Get<EnergyModule>().CanGetBuyEnergyReward());
}

class Voyage : public RulesTest {
protected:
    RaftTravelModule& Raft() { return Get<RaftTravelModule>(); }
    IslandObjectsModule& Islands() { return Get<IslandObjectsModule>(); }
    RandomIslandsGeneratorModule& Events() { return Get<RandomIslandsGeneratorModule>(); }
    TradeIslandModule& Trader() { return Get<TradeIslandModule>(); }

    // Ends the trip without waiting for its time to pass. The wood is added because a trip to the
    // reef costs three pieces. A failed ASSERT leaves only this helper, and the calling test goes
    // on.
    void SailTo(const std::string& island) {
        if (island == "reef")
            Inventory().Add("res_wood", 3);
        ASSERT_TRUE(Raft().StartTravelTo(island));
        Raft().EndTravel();
        Islands().EnterIsland(Raft().CurrentSceneName());
    }

    /// Records a chest as object 1 of an island, and answers its storage.
    int PlaceChest(const std::string& scene) {
        // The hash comes from the same id and config name that a map row would have, so a map with
        // a chest as object 1 counts as unchanged.
        const auto object =
            IslandObject::CreateById(1, IslandObjectConfig{.ObjectID = 1, .ConfigID = "chest"}.ComputeHash());
        object->InventoryId = Chest({{"ore", 1}});
        Islands().RegisterObjectInfo(scene, 1, object, 0);
        return object->InventoryId;
    }

    void Start(const std::string& island) {
        // An island has to be registered before it can be started; without this call the start has
        // no effect.
        Events().SetIsland(island);
        Events().StartRandomIsland(island, 600, 3600);
    }
};

TEST_F(Voyage, ATripTakesItsItemsAndItsTime) {
    EXPECT_RAISES(Raft().StartTravelTo("atlantis"), "keyname atlantis");
    EXPECT_EQ(Raft().GetTotalTime(), 0);
    Inventory().Add("res_wood", 7);
    EXPECT_TRUE(Raft().StartTravelTo("reef"));
    Reload(599'999);
    // A start during a running trip is refused and takes no wood: of 7 pieces, 3 went to the first
    // trip and 4 remain.
    EXPECT_FALSE(Raft().StartTravelTo("reef"));
    EXPECT_EQ(Slots(0), "res_wood:4");
    EXPECT_EQ(Raft().GetRemainedTravelTimeInMS(), 1);
    host.Advance(1);
    EXPECT_FALSE(Raft().GetIsTravel());

    // Subscribed only after the last reload, because a subscription belongs to the core that is
    // replaced there.
    Hear<RaftTravelStateChangedEvent>("state");
    Hear<IslandReachedEvent>("reached");
    Raft().EndTravel();
    EXPECT_EQ(heard, (Texts{"state", "reached"}));
    Raft().SetFastTravel(10);
    Raft().StartTravelTo("region1_home");
    EXPECT_EQ(Raft().GetTimeLeft(), 6);
}

TEST_F(Voyage, ATripMadeFastKeepsTheShareAlreadyCovered) {
    Inventory().Add("res_wood", 3);
    Raft().StartTravelTo("reef");
    host.Advance(300'000);
    // There are only 100 units of energy, so this request is refused and half of the 600 seconds
    // still remains. The request for 5 is accepted and leaves 95.
    Raft().SetFastTravel(101);
    EXPECT_EQ(Raft().GetTimeLeft(), 300);
    Raft().SetFastTravel(5);
    EXPECT_EQ(Raft().GetRemainedTravelTimeInMS(), 2667);
    EXPECT_EQ(Get<EnergyModule>().GetCurrentEnergy(), 95);
}

TEST_F(Voyage, OnlyAnOrdinaryIslandIsForgottenWhenTheRaftLeaves) {
    SailTo("reef");
    const int home = PlaceChest("HomeLocation");
    const int wreck = PlaceChest("Wreck");
    const int reef = PlaceChest("Reef");
    Islands().UpdateObjectInfo("Reef", 2, IslandObject::CreateById(2, 0), true);
    Reload();
    EXPECT_EQ(Islands().GetIslandObjectInfo("Reef", 1)->InventoryId, reef);
    // The last argument of UpdateObjectInfo made object 2 renewable, and its time was noted. The
    // reload above does not move the clock, so the time still equals now.
    EXPECT_EQ(Islands().GetIslandInfo("Reef")->RenewableObjectsTimestamps.at(2), host.now);

    // Leaving is what forgets the reef, together with the storage of its chest. The home island
    // and the event island keep theirs.
    Raft().StartTravelTo("region1_home");
    Reload();
    EXPECT_EQ(Islands().GetIslandInfo("Reef"), nullptr);
    EXPECT_FALSE(Storages().Contains(reef));
    EXPECT_TRUE(Storages().Contains(home));
    EXPECT_TRUE(Storages().Contains(wreck));
}

TEST_F(Voyage, ANewMapResetsAnIslandOnlyWhenARecordedObjectChanged) {
    host.resources["Def/IslandsMaps/HomeLocation"] =
        R"({"Hash": 9, "Objects": {"1": {"ObjectID": 1, "ConfigID": "chest"}}})";
    // Both maps carry a new hash, but only here does the row of object 1 differ, as a tree has
    // replaced the chest. The island is reset and its storage removed.
    host.resources["Def/IslandsMaps/Wreck"] = R"({"Hash": 9, "Objects": {"1": {"ObjectID": 1, "ConfigID": "tree"}}})";
    const int home = PlaceChest("HomeLocation");
    const int wreck = PlaceChest("Wreck");
    Islands().EnterIsland("HomeLocation");
    Islands().EnterIsland("Wreck");
    EXPECT_TRUE(Storages().Contains(home));
    EXPECT_FALSE(Storages().Contains(wreck));
}

TEST_F(Voyage, DeathLeavesACorpseForTenMinutes) {
    SailTo("reef");
    const int chest = PlaceChest("Reef");
    Inventory().Add("bag_small", 1);
    Wear("axe");
    Inventory().Add("ore", 12);
    Islands().RegisterDeath({1, 2, 3});
    // No kind of resurrection is chosen before the game closes. When it opens again, the items lie
    // in the corpse and a black mark is no longer accepted.
    Reload(1500);

    const int corpse = Islands().GetDieInfo()->InventoryId;
    // The carried stacks come first and the worn items after them, the bag included. Without the
    // bag the inventory is back to 10 slots.
    EXPECT_EQ(Slots(corpse), "ore:10 ore:2 axe:1 bag_small:1");
    EXPECT_EQ(Storages().GetAllElements(corpse).size(), 4u);
    EXPECT_EQ(Slots(0) + Slots(1), "");
    EXPECT_EQ(Inventory().GetMaxCapacity(), 10);
    EXPECT_EQ(Equipment().GetAttackStat(), 1);
    EXPECT_EQ(Raft().CurrentSceneName(), "HomeLocation");
    EXPECT_EQ(Islands().GetSecondsForCorpAlive(), 598);
    EXPECT_FALSE(Islands().RessurectByBlackLabel());

    // Together with the 1500 ms above this makes 599,999, one short of ten minutes. Two more pass
    // the limit, and the next update removes the corpse and the rest of the reef with it.
    host.Advance(598'499);
    core->UpdateSerializedState();
    EXPECT_TRUE(Storages().Contains(corpse) && Storages().Contains(chest));
    host.Advance(2);
    core->UpdateSerializedState();
    EXPECT_FALSE(Storages().Contains(corpse) || Storages().Contains(chest) || Islands().GetDieInfo());
}

// An event island that sinks takes the corpse on it, so the corpse's time there is never longer than the island's.
TEST_F(Voyage, ACorpseOnAnEventIslandLastsNoLongerThanTheIsland) {
    Start("wreck");
    SailTo("wreck");
    host.Advance(500'000);
    Inventory().Add("ore", 1);
    Islands().RegisterDeath({});
    // The island lives for 600 seconds and 500 are gone, so the corpse gets the remaining 100 and
    // not its usual 600.
    EXPECT_EQ(Islands().GetSecondsForCorpAlive(), 100);
    Islands().RessurectForFree();
    const int corpse = Islands().GetDieInfo()->InventoryId;

    Reload(98'500);
    EXPECT_EQ(Islands().GetSecondsForCorpAlive(), 1);
    Events().CheckAllIslands();
    EXPECT_TRUE(Storages().Contains(corpse)) << "the island is still there";
    // Half a second is left now, which is 0 whole seconds, and the island already sinks on the
    // next check.
    Reload(1000);
    EXPECT_EQ(Islands().GetSecondsForCorpAlive(), 0);
    Events().CheckAllIslands();
    EXPECT_FALSE(Storages().Contains(corpse));
    EXPECT_EQ(Islands().GetSecondsForCorpAlive(), 0);

    Events().StartRandomIsland("wreck", 3600, 0);
    SailTo("wreck");
    Inventory().Add("ore", 1);
    Islands().RegisterDeath({});
    EXPECT_EQ(Islands().GetSecondsForCorpAlive(), 600) << "the corpse's own time is the shorter";
}

TEST_F(Voyage, ACorpseAtHomeHoldsAnyBagAndLastsUntilTheNextDeath) {
    Islands().EnterIsland("HomeLocation");
    Inventory().Add("bag_huge", 1);
    FillInventory();
    Islands().RegisterDeath({});
    Islands().RessurectForFree();
    // A thousand seconds is longer than a corpse lasts elsewhere. Of the 1000 pebbles offered, the
    // 600 that fitted into the inventory must all be in it.
    Reload(1'000'000);
    const int corpse = Islands().GetDieInfo()->InventoryId;
    EXPECT_EQ(Storages().Count(corpse, "pebble"), 600);

    Islands().EnterIsland("HomeLocation");
    Islands().RegisterDeath({});
    Islands().RessurectForFree();
    EXPECT_FALSE(Storages().Contains(corpse));
    EXPECT_EQ(Islands().GetDieInfo(), nullptr) << "nothing was carried";
}

TEST_F(Voyage, ABlackMarkRevivesWithEverything) {
    Islands().EnterIsland("HomeLocation");
    Inventory().Add("ore", 1);
    Islands().RegisterDeath({});
    EXPECT_TRUE(Islands().RessurectByBlackLabel());
    // The death is already settled by the black mark, so this call must not take the items away.
    Islands().RessurectForFree();
    EXPECT_EQ(Slots(0), "ore:1");
    Islands().RegisterDeath({});
    // A new game has one black mark, and the first revival has used it.
    EXPECT_FALSE(Islands().RessurectByBlackLabel());
}

TEST_F(Voyage, AnEventIslandSinksOnceItsTimeIsUpAndTheRaftHasLeft) {
    Events().StartRandomIsland("wreck", 600, 0);
    EXPECT_FALSE(Events().GetIslandActive("wreck")) << "not registered";
    Start("wreck");
    SailTo("wreck");
    const int chest = PlaceChest("Wreck");
    Reload(1500);
    EXPECT_EQ(Events().GetTimeLeft("wreck"), 598);

    Reload(598'500);
    Hear<IslandDeactivateEvent>("gone");
    // The 600 seconds are over, but the island stays as long as the raft is there.
    Events().CheckAllIslands();
    EXPECT_TRUE(Events().GetIslandActive("wreck"));
    Raft().StartTravelTo("region1_home");
    Events().CheckAllIslands();
    // The repeated check must not announce the end a second time.
    Events().CheckAllIslands();
    EXPECT_EQ(heard, Texts{"gone"});
    EXPECT_FALSE(Storages().Contains(chest));
    EXPECT_EQ(Events().GetTimeToSpawnLeft("wreck"), 3600);
    Reload(3'600'000);
    EXPECT_EQ(Events().GetTimeToSpawnLeft("wreck"), 0);
}

TEST_F(Voyage, SpawnConditionsAreReadFromTheirRows) {
    Start("wreck");
    Get<StatisticModule>().StoreStatitic(ActionType::Kill, "boar", 3);
    Get<StatisticModule>().StoreStatitic(ActionType::Equip, "boar", 3);
    Get<StatisticModule>().StoreTempStats(TemporaryStats::LastIsland, "boar");
    // Fills a row from text, lets IslandCondition parse it and evaluates the result. The temporary
    // condition is looked at only if the ordinary one is false, so a row for the former uses
    // "None" as its comparison.
    const auto holds = [&](const char* type, const char* compare, int counter, const char* temporary = "None") {
        ConditionConfig row;
        std::tie(row.ConditionType, row.CompareType, row.Counter, row.TemporaryType) =
            std::tie(type, compare, counter, temporary);
        row.ItemId = "boar";
        IslandCondition group;
        group.AddToList(row);
        return Events().CheckConditionByType(group.Conditions.at(0)) ||
               Events().CheckTemporaryByType(group.Conditions.at(0));
    };
    EXPECT_TRUE(holds("Kill", "LessEqual", 3));
    EXPECT_FALSE(holds("Kill", "Less", 3));
    // Three were stored for Equip as well, yet the condition does not hold.
    EXPECT_FALSE(holds("Equip", "Equal", 3));
    EXPECT_TRUE(holds("EventIslandCounter", "NotEqual", 0));
    EXPECT_TRUE(holds("Buildings", "Less", 7));
    EXPECT_FALSE(holds("PlayerLevel", "GreaterEqual", 2));
    EXPECT_TRUE(holds("StartRecipeCraft", "None", 0, "LastIsland"));
    EXPECT_RAISES(holds("StartRecipeCraft", "Less", 0), "Condition Type StartRecipeCraft is not valid!");
    EXPECT_RAISES(holds("None", "None", 0, "IsDeadLastTime"), "Type IsDeadLastTime is not valid!");
    // The names of the types are case-sensitive.
    EXPECT_RAISES(holds("kill", "Less", 0), "kill");
}

TEST_F(Voyage, TheTraderPaysOnceAndLeavesWithoutCuttingTheNextVisitShort) {
    Events().SetIsland("pedlar");
    Start("trader");
    EXPECT_EQ(host.analytics, Texts{"TradeStarted order_low 1 ore:2"});
    Inventory().Add("ore", 1);
    Trader().AddItemsFromPlayerStorage(0);
    EXPECT_FALSE(Trader().GetReward());

    Reload();
    // Starting the trader again keeps the open order and the ore already delivered, so one more
    // piece completes the two.
    Start("trader");
    Inventory().Add("ore", 1);
    Trader().AddItemsFromPlayerStorage(0);
    EXPECT_TRUE(Trader().GetReward());
    EXPECT_FALSE(Trader().GetReward());
    EXPECT_EQ(Mail().GetItemCountByID("lootbox"), 2);
    EXPECT_EQ(host.analytics.back(), "TradeEnded order_low 1 lootbox:2");
    Events().CheckAllIslands();
    EXPECT_EQ(Events().GetAcitveIslandCount(), 0);

    Start("pedlar");
    // The trader has left after his payment, and that must not shorten the stay of the next
    // island: the full 600 seconds are there.
    EXPECT_EQ(Events().GetTimeLeft("pedlar"), 600);
    Events().DeactivateRandomIsland("pedlar");
    EXPECT_FALSE(Trader().IsActive() || Trader().GetInfo());
}

TEST_F(Voyage, TheTradersOrderSuitsTheLevel) {
    // The points add up over the loop, so the orders are created at 0, 100 and 1000 points in
    // total.
    for (const auto& [points, order] : {std::pair{0, "order_low"}, {100, "order_mid"}, {900, "order_high"}}) {
        Get<ExperienceModule>().AddExp(points);
        Trader().CreateNew();
        EXPECT_EQ(Trader().GetTradeId(), order);
    }
    // A new order replaces the one before it, so three calls leave a single trade.
    EXPECT_EQ(Get<ItemsTradeModule>().State.Trades.size(), 1u);
}

}  // namespace
}  // namespace ConcreteSharedLogic
