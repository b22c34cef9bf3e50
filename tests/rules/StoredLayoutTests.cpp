/*
 * Fixes the saved layout of the game's states and the way incomplete or damaged saves are read.
 * The StoredLayout tests compare records with their MessagePack bytes and show that plain decoding
 * leaves missing members zero or nil. The StateLoader tests then show the second step: Load fills
 * gaps with the values of a new game, drops meaningless nil entries and limits sizes and times. A
 * change that breaks one of these expectations would alter how existing saves are read.
 */
#include <gtest/gtest.h>

#include "core/ModuleBase.h"
#include "rules/building/BuildContainer.h"
#include "rules/building/FurnitureContainer.h"
#include "rules/crafting/CraftState.h"
#include "rules/drops/DropState.h"
#include "rules/economy/EconomyStates.h"
#include "rules/fabriques/FabriquesState.h"
#include "rules/islands/IslandObjectState.h"
#include "rules/islands/RandomIslands.h"
#include "rules/items/ItemStates.h"
#include "rules/mail/MailStorageObject.h"
#include "rules/player/PlayerStates.h"
#include "rules/quests/QuestContainer.h"
#include "rules/rewards/RewardStates.h"
#include "rules/samples/DebugModule.h"
#include "rules/samples/ExampleModule.h"
#include "rules/shop/ShopStates.h"
#include "rules/statistics/Statistic.h"
#include "rules/time/TimeModule.h"
#include "rules/trade/TradeStates.h"
#include "rules/travel/Region.h"
#include "rules/travel/TravelStates.h"
#include "rules/tutorial/TutorialState.h"
#include "support/Records.h"

namespace {

using namespace ConcreteSharedLogic;
using namespace Testing;

// The stored form of one SafeInt. Records get it through Decode and the expected hex repeats it,
// so the masked number must survive reading and writing byte for byte.
const std::string Thousand = "91 93 C4 09 E8 11 00 22 33 00 44 55 03 C4 04 05 02 08 00 07";

template <typename T>
T Load(const std::string& hex) {
    // Unlike Decode, this goes through the loader, which repairs the state after reading it.
    return StateLoader::Load<T>(FromHex(hex));
}

TEST(StoredLayout, ItemsAndTrades) {
    GameItemsStack stack;
    stack.ItemHash = HashHelper::ComputeHash("weapon_hand");
    stack.SafeCount.SetValue(1);
    stack.DurabilityValue = 200;
    stack.CollectedCount = 1;
    // The bytes of the count come from Encode, so this line checks only its place between the hash
    // and the durability. The hash is positive here and is written as CE, while negative ones take
    // D2.
    ExpectLayout(stack, "94 CE 22 C3 6A 9A " + Encode(stack.SafeCount) + " CC C8 01");

    std::string sevenEmpty;
    for (int i = 0; i < 7; ++i)
        sevenEmpty += "94 00 " + Encode(SafeByte()) + " 00 00 ";
    // A storage is a list of stacks followed by its capacity: 97 opens the seven slots of the
    // equipment, and the last 07 is the capacity.
    ExpectLayout(EquipmentModuleState(), "91 92 97 " + sevenEmpty + "07");
    ExpectLayout(StoragesModuleState(), "91 80");

    // The outer key 1 is the trade, the inner key is the hash of the item, and the line itself is
    // the needed amount followed by the added one.
    const auto line = Shared(TradeIteInfo{.Needed = 5, .Added = 2});
    ExpectLayout(TradeStateModule{{{1, Shared(TradeLines{{HashHelper::ComputeHash("res_wood"), line}})}}},
                 "91 81 01 81 D2 B2 87 F8 DB 92 05 02");
    // Rewards that were never set are written as nil, not as an empty map.
    ExpectLayout(TradeIslandModuleState(), "93 00 00 C0");
    ExpectLayout(TradeIslandModuleState{.LastTradeIdHashName = HashOfAbc,
                                        .LastTradeId = 1,
                                        .Rewards = InsertionMap<int32_t, int32_t>{{HashOfAbc, 2}}},
                 "93 D2 D9 BA D5 55 01 81 D2 D9 BA D5 55 02");
}

TEST(StoredLayout, CraftsAndFabriques) {
    ExpectLayout(CraftState{.RecipeStates = {Shared(RecipeState{.RecipeHash = HashOfAbc, .IsOpened = true})}},
                 "92 91 93 D2 D9 BA D5 55 C3 C2 C0");
    // The times are 90,000 ms apart, so swapping start and end would change the bytes.
    ExpectLayout(
        ActiveCraft{.ResultId = "abc", .StartTimestamp = 63'845'064'000'000, .EndTimestamp = 63'845'064'090'000},
        "93 A3 61 62 63 CF 00 00 3A 11 16 5C 42 00 CF 00 00 3A 11 16 5D A1 90");
    // The numeric members have values of their own, so two that changed places would show up in
    // the hex. The first and the eleventh element are members left unset.
    const ConcreteFabriqueState oven{.InventoryId = 2,
                                     .StartTimeStamp = 3,
                                     .EndTimeStamp = 4,
                                     .MsToEnd = 45'000,
                                     .FactoryId = "a",
                                     .StartFuelTime = 6,
                                     .EndFuelTime = 7,
                                     .LastCheckedTime = 8,
                                     .CurrentFuel = "",
                                     .StateOfFabrique = FabriqueState::Broken};
    ExpectLayout(FabriquesState{{{0, Shared(oven)}}}, "91 81 00 9C C0 02 03 04 CD AF C8 A1 61 06 07 08 A0 C2 01");
    // The two maps mirror each other, which makes their order visible: 01 00 is the reversed one
    // and is written first.
    ExpectLayout(BrokenFabriquesState{.ReversedContracts = {{1, 0}}, .Contracts = {{0, 1}}}, "92 81 01 00 81 00 01");
}

TEST(StoredLayout, Islands) {
    ExpectLayout(IslandObject{.Id = 12, .InventoryId = 3, .DieCoords = SharedVector3{10, 2, -4.5f}, .Hash = -5},
                 "96 0C C2 03 93 CA 41 20 00 00 CA 40 00 00 00 CA C0 90 00 00 C2 FB");
    // CreateById yields an object that is alive and has the InventoryId -1, hence C3 FF after the
    // id.
    ExpectLayout(IslandState{.Hash = 70'000,
                             .Objects = {{7, IslandObject::CreateById(7, 1000)}},
                             .RenewableObjectsTimestamps = {{3, 63'839'664'000'000}}},
                 "93 CE 00 01 11 70 81 07 96 07 C3 FF C0 C2 CD 03 E8 81 03 CF 00 00 3A 0F D4 7E CC 00");
    IslandObjectState state{.TimeStamps = {{"b", 9}}, .FirstIslandExited = true};
    // An island without a record keeps its key and is written as nil. The loader must preserve
    // such an entry as well.
    state.Info["a"] = nullptr;
    state.DieInfo = Shared(PlayerDieInfo{.IslandName = "c",
                                         .DieCoords = SharedVector3{1.5f, -2, 0.25f},
                                         .InventoryId = 4,
                                         .TimeStamp = 5,
                                         .NotFinished = true});
    ExpectLayout(state,
                 "95 81 A1 61 C0 81 A1 62 09 C0 95 A1 63 93 CA 3F C0 00 00 CA C0 00 00 00 CA 3E 80 00 00 04 05 C3 C3");
    const RandomGenIsland island{.Name = "a", .LifeTime = 1, .StartTime = 2, .IsActive = true, .RefreshTimer = 3};
    ExpectLayout(RandomIslands{{{0, Shared(island)}}}, "91 81 00 96 A1 61 01 02 C3 03 C2");
}

TEST(StoredLayout, BuildingAndTravel) {
    // Floats have to keep every bit: 5.0000114 differs from 5 only in the last byte, 18, and -0.0
    // keeps its sign as 80 00 00 00. The 00 before the rotation is a member left unset.
    const BuildContainer piece{.LocalPositionX = 5.0000114f,
                               .LocalPositionY = 0.25f,
                               .LocalPositionZ = 9.000001f,
                               .Stability = 99.9f,
                               .BuildPath = 2,
                               .BuildID = 1,
                               .LocalRotationX = -0.0f,
                               .LocalRotationY = 180,
                               .Level = 2};
    ExpectLayout(BuildContainers{{Shared(piece)}},
                 "91 91 9B CA 40 A0 00 18 CA 3E 80 00 00 CA 41 10 00 01 CA 42 C7 CC CD 02 01 00 "
                 "CA 80 00 00 00 CA 43 34 00 00 CA 00 00 00 00 02");
    // The ID stands between two vectors, the given position and one left at zero, so the members
    // are not grouped by type.
    ExpectLayout(
        FurnitureContainer{.LocalPosition = SharedVector3{1, 0, 0}, .ID = 7, .IntID = 2},
        "94 93 CA 3F 80 00 00 CA 00 00 00 00 CA 00 00 00 00 07 93 CA 00 00 00 00 CA 00 00 00 00 CA 00 00 00 00 02");
    ExpectLayout(GlobalMapRegionModuleObj{{Shared(Region{"FirstRegion", true})}},
                 "91 91 92 AB 46 69 72 73 74 52 65 67 69 6F 6E C3");
    ExpectLayout(RaftTravelPositions{.From = "a", .To = "b", .StartTime = 1, .IsFastTravel = true},
                 "94 A1 61 A1 62 01 C3");
    // The two members not set here keep the values of a new game: 64 is 100 and 00 04 93 E0 is
    // 300,000.
    ExpectLayout(Energy{.CurrentEnergy = Decode<SafeInt>(Thousand),
                        .StartEnergyRefreshTime = 1,
                        .EnergyRewardTimerStart = 2,
                        .EnergyRewardCount = 3},
                 "96 " + Thousand + " 64 CE 00 04 93 E0 01 02 03");
}

TEST(StoredLayout, ThePlayersProgress) {
    const PlayerStats stats{.Hunger = SafeFloat(1), .Thirst = SafeFloat(2), .Health = SafeFloat(3), .Name = "a"};
    ExpectLayout(stats,
                 "94 " + Encode(stats.Hunger) + " " + Encode(stats.Thirst) + " " + Encode(stats.Health) + " A1 61");
    ExpectLayout(Experience{.LastExpGettingTime = 1}, "92 " + Encode(SafeFloat()) + " 01");
    ExpectLayout(SkillpointsState{Decode<SafeInt>(Thousand)}, "91 " + Thousand);
    ExpectLayout(
        MailObject{
            .ItemId = "a", .Count = Decode<SafeInt>(Thousand), .StartTime = 1, .lifeTime = -1, .IsFromShop = true},
        "96 A1 61 " + Thousand + " 01 FF C3 C2");
    // Between them, these three tell all five flags apart.
    ExpectLayout(
        QuestContainerObj{
            .QuestId = 1, .IsCompleted = true, .IsTracked = true, .IsSeen = true, .StartCounters = {{0, 4}}},
        "97 01 C3 C2 C3 C2 C3 81 00 04");
    // Read down the three records, the flags are stored as IsCompleted, IsRewardTaken, IsTracked,
    // IsTaken and IsSeen. Their patterns are 100, 010, 110, 001 and 101, and no two are equal.
    ExpectLayout(QuestContainerObj{.IsRewardTaken = true, .IsTracked = true}, "97 00 C2 C3 C3 C2 C2 80");
    ExpectLayout(QuestContainerObj{.IsTaken = true, .IsSeen = true}, "97 00 C2 C2 C2 C3 C3 80");
    const auto spent = Shared(StatisticElement{{{HashHelper::ComputeHash("energy"), 25}}});
    // The temporary statistics keep the order of insertion: key 02 is written before key 01, so
    // sorting the map would change the save.
    ExpectLayout(Statistic{.StatisticDictionary = {{ActionType::SpendEnergy, spent}},
                           .TemporaryStats = {{TemporaryStats::IsDeadLastTime, 1}, {TemporaryStats::LastIsland, 2}}},
                 "92 81 0A 91 81 D2 95 9A DB A0 19 82 02 01 01 02");
    ExpectLayout(TutorialState(), "92 01 80");
    // Completed is 255 and needs the two bytes CC FF, while AutoHarvest is 22 and fits into one.
    ExpectLayout(TutorialState{TutorialStep::Completed, {{TutorialStep::AutoHarvest, 300}}}, "92 CC FF 81 16 CD 01 2C");
}

TEST(StoredLayout, ShopsAndCounters) {
    ExpectLayout(AllShopElements{{Shared(ShopElement{.StartRefresh = 1, .PurchaseTimes = 2, .Id = HashOfAbc})}},
                 "91 91 93 01 02 D2 D9 BA D5 55");
    ExpectLayout(SpecialOffer{.OfferId = "a",
                              .StartTime = 1,
                              .lifeTime = -1,
                              .IsActiveOffer = true,
                              .BuyCounter = 2,
                              .StartDelayTime = 3},
                 "97 A1 61 01 FF C3 02 C2 03");
    ExpectLayout(DailyRewardsState{.LastRewardDayGetted = 200, .LastTimeRewardGetted = 1}, "92 CC C8 01");
    ExpectLayout(ProVersionState{true}, "91 C3");
    // The step is unsigned. A value above the range of a signed 64-bit number must keep its top
    // bit and may not turn negative.
    ExpectLayout(DropState{.Seed = 7, .Step = (uint64_t{1} << 63) + 5}, "92 07 CF 80 00 00 00 00 00 00 05");
    ExpectLayout(DebugState{.DebugBoxId = 2, .DebugOvenId = 300, .DebugFactorieId = -1}, "93 02 CD 01 2C FF");
    ExpectLayout(TimeStorage{63'745'056'000'000}, "91 CF 00 00 39 F9 CD 6B 48 00");
    ExpectLayout(ExampleState{{-1, 300}}, "91 92 FF CD 01 2C");
    ExpectLayout(EmptyState(), "90");
}

TEST(StoredLayout, MissingMembersReadAsZeroOrNilAndNeverAsANewGame) {
    // A new Energy would have 100 and 300,000 in the second and third place. Decoding an empty
    // record must leave zeros there, so that the loader alone decides what a gap means.
    EXPECT_EQ(Encode(Decode<Energy>("90")), "96 C0 00 00 00 00 00");
    EXPECT_EQ(Encode(Decode<PlayerStats>("90")), "94 C0 C0 C0 C0");
    EXPECT_EQ(Encode(Decode<PlayInventoryInfo>("90")), "91 C0");
    EXPECT_EQ(Encode(Decode<GameItemsStack>("91 05")), "94 05 C0 00 00");
    EXPECT_EQ(Encode(Decode<TutorialState>("90")), "92 00 C0");
    // Decoding also keeps a nil list element, and the short recipe after it is written back with
    // both of its flags.
    EXPECT_EQ(Encode(Decode<CraftState>("91 92 C0 91 05")), "92 92 C0 93 05 C2 C2 C0");
}

TEST(StoredLayout, DurabilityIsClampedOnReading) {
    // The durability is held as a number from 0 to 255, so the stored 300 becomes 255 and the
    // stored -5 (FB) becomes 0.
    EXPECT_EQ(Decode<GameItemsStack>("93 00 C0 CD 01 2C").DurabilityValue, 255);
    EXPECT_EQ(Decode<GameItemsStack>("93 00 C0 FB").DurabilityValue, 0);
}

TEST(StateLoader, NilMembersTakeTheirNewGameValues) {
    // A nil member and one that is absent altogether are treated alike, which is why both 91 C0
    // and 90 appear as input here.
    EXPECT_EQ(Load<MoneyModuleState>("91 C0").AmountOfMoney.Value(), 30);
    EXPECT_EQ(Load<BlackMarkModuleState>("90").AmountOfMarks.Value(), 1);
    EXPECT_EQ(Load<PlayerStats>("90").Health.Value(), 100);
    EXPECT_EQ(Load<Energy>("90").TimeToGetEnergy, 300'000);
    EXPECT_EQ(Load<PlayInventoryInfo>("91 C0").Items->Stacks.size(), 10u);
    EXPECT_EQ(Encode(Load<BrokenFabriquesState>("91 C0")), "92 80 80");
}

TEST(StateLoader, NilElementsAreDroppedUnlessTheyMeanSomething) {
    EXPECT_EQ(Encode(Load<QuestContainer>("91 92 C0 91 05")), "91 91 97 05 C2 C2 C2 C2 C2 80");
    EXPECT_EQ(Encode(Load<TradeStateModule>("91 82 01 C0 02 82 03 C0 04 92 05 02")), "91 81 02 81 04 92 05 02");
    // The nil island "a" is kept, and so is the nil death record, whereas missing maps become
    // empty ones.
    EXPECT_EQ(Encode(Load<IslandObjectState>("91 82 A1 61 C0 A1 62 91 07")),
              "95 82 A1 61 C0 A1 62 93 07 80 80 80 C0 C0 C2");
}

TEST(StateLoader, StoragesKeepTheirSlotsInPlaceAndNeverAllocateByTheStoredCapacity) {
    // Storage 2 has a nil stack, a stack of durability 9 and the capacity 3. Storage 3 has no list
    // of stacks and claims a capacity of 2,147,483,647.
    const auto state = Load<StoragesModuleState>("91 82 02 92 92 C0 94 00 C0 09 00 03 03 92 C0 CE 7F FF FF FF");
    const auto& stacks = state.Storages.at(2)->Stacks;
    // The nil stack turns into an empty one instead of being removed, so the second stack stays in
    // slot 1. A third slot is added to reach the capacity.
    ASSERT_EQ(stacks.size(), 3u);
    EXPECT_EQ(stacks[0]->DurabilityValue, 0);
    EXPECT_EQ(stacks[1]->DurabilityValue, 9);
    EXPECT_LT(state.Storages.at(3)->MaxCapacity, 100);
    // Even an empty equipment record gets its slots back, so looking up the bag does not yield
    // null.
    EXPECT_TRUE(Load<EquipmentModuleState>("91 92 90 00").GetEquip(EquipType::bag));
}

TEST(StateLoader, ExtremeTimesAreLimitedSoThatSubtractingThemCannotOverflow) {
    const auto state =
        Load<IslandObjectState>("94 80 81 A1 61 CF 7F FF FF FF FF FF FF FF C0 94 A0 C0 00 D3 80 00 00 00 00 00 00 00");
    // The limit is the last millisecond of the year 9999, counted from year 1, and it applies in
    // both directions. Two limited times differ by at most 631,075,795,199,998, far inside 64
    // bits.
    EXPECT_EQ(state.TimeStamps.at("a"), 315'537'897'599'999);
    EXPECT_EQ(state.DieInfo->TimeStamp, -315'537'897'599'999);
}

TEST(StateLoader, RefusesANilStateAndABrokenMaskedNumber) {
    EXPECT_THROW(Load<DropState>("C0"), FormatError);
    // The count is an array whose only element is nil. That differs from a nil count, which would
    // take a default, and it is refused instead of being repaired.
    EXPECT_THROW(Load<MailStorageObject>("91 91 92 A1 61 91 C0"), std::out_of_range);
}

}  // namespace
