/*
 * Pins the MessagePack bytes of network messages, saved records and the older record shapes that
 * the migrators use. A record is written as an array whose positions stand for its members, so the
 * expected hex fixes the order of the members as well as their values. ExpectLayout pairs a value
 * with its hex, while Decode and Encode are called directly where reading and writing are not
 * mirror images. No state passes from one test to another.
 */
#include <gtest/gtest.h>

#include "core/SharedLogicCore.h"
#include "core/network/Messages.h"
#include "rules/crafting/CraftState.h"
#include "rules/definitions/IslandMap.h"
#include "rules/drops/DropState.h"
#include "rules/fabriques/FabriquesState.h"
#include "rules/islands/IslandObjectState.h"
#include "rules/migrations/SavesMigrationModule.h"
#include "rules/migrations/SavesMigrator.h"
#include "rules/rewards/RewardStates.h"
#include "rules/samples/DebugModule.h"
#include "rules/shop/ShopStates.h"
#include "rules/statistics/Statistic.h"
#include "rules/trade/TradeStates.h"
#include "support/Records.h"

namespace {

using namespace ConcreteSharedLogic;
using namespace Testing;

// Milliseconds from the start of year 1: 738,885 days of 86,400,000 ms give this number. It is too
// large for 32 bits, so it appears in the records as CF and eight bytes.
constexpr int64_t StartOf2024 = 63'839'664'000'000;

TEST(RecordBytes, CoreRecordsAndMessages) {
    ExpectLayout(CommandData{.PlayerId = 1, .CommandId = 300, .CommandNumber = 2, .Params = Bytes{}},
                 "94 01 CD 01 2C 02 C4 00");
    // These values sit at the edges of the number formats: -1 fits into the single byte FF, 65,535
    // is the largest number that CD can hold, and 4,294,967,296 is the first that needs CF with
    // eight bytes.
    ExpectLayout(
        CommandData{.PlayerId = -1, .CommandId = 65'535, .CommandNumber = 4'294'967'296, .Params = Bytes{0x91, 7}},
        "94 FF CD FF FF CF 00 00 00 01 00 00 00 00 C4 02 91 07");
    // The hash covers the payload without its C4 03 header. It is a signed number, and this one is
    // negative, so it is written as D2 and not as CE.
    ExpectLayout(StructSaveData{Bytes{0x61, 0x62, 0x63}, HashHelper::ComputeHash(Bytes{0x61, 0x62, 0x63})},
                 "92 C4 03 61 62 63 D2 FD ED A5 03");

    const auto reply = Decode<Networking::CmdResponse>("96 CE 07 5B CD 15 C0 05 01 00 C4 08 00 00 B3 A6 9E A1 DA 08");
    EXPECT_EQ(reply.Time, 123'456'789);
    EXPECT_TRUE(reply.Token.IsNil);
    EXPECT_EQ(reply.Version, 5);
    EXPECT_EQ(reply.Command, Networking::CommandsCodes::DateTimeSync);
    EXPECT_EQ(reply.Status, Networking::ResponseStatus::Success);
    EXPECT_EQ(ToHex(reply.Data), "00 00 B3 A6 9E A1 DA 08");

    EXPECT_EQ(Decode<float>("CA BF 00 00 00"), -0.5f);
    EXPECT_EQ(Encode(-0.5f), "CA BF 00 00 00");
}

TEST(RecordBytes, WorkshopsAndIslands) {
    const ConcreteFabriqueState broken{
        .InventoryId = 2, .FactoryId = "furniture_smelter", .StateOfFabrique = FabriqueState::Broken};
    // Reused below behind 91 81 00, a one-member record that holds a map with the key 0. Nesting
    // must leave the inner bytes unchanged.
    const std::string brokenHex =
        "9C C0 02 00 00 00 B1 66 75 72 6E 69 74 75 72 65 5F 73 6D 65 6C 74 65 72 00 00 00 C0 C2 01";
    ExpectLayout(broken, brokenHex);
    ExpectLayout(FabriquesState{{{0, Shared(broken)}}}, "91 81 00 " + brokenHex);
    ExpectLayout(ConcreteFabriqueState{.StartTimeStamp = 63'843'000'000'000, .FactoryId = ""},
                 "9C C0 00 CF 00 00 3A 10 9B 56 1E 00 00 00 A0 00 00 00 C0 C2 00");

    ExpectLayout(IslandObject{.Id = 7, .IsAlive = true, .InventoryId = 5, .Hash = 1000}, "96 07 C3 05 C0 C2 CD 03 E8");
    const IslandObjectConfig placed{.ObjectID = 7, .ConfigID = "abc"};
    // The expected value is HashOfAbc plus the ObjectID: D9 BA D5 55 plus 7 ends in 5C.
    EXPECT_EQ(placed.ComputeHash(), static_cast<int32_t>(0xD9BAD55C));
    ExpectLayout(IslandObjectState(), "95 80 80 C0 C0 C2");
    ExpectLayout(PlayerDieInfo{.IslandName = "HomeLocation",
                               .DieCoords = SharedVector3{1.5f, -2, 0.25f},
                               .TimeStamp = StartOf2024,
                               .NotFinished = true},
                 "95 AC 48 6F 6D 65 4C 6F 63 61 74 69 6F 6E 93 CA 3F C0 00 00 CA C0 00 00 00 CA 3E 80 00 00 00 "
                 "CF 00 00 3A 0F D4 7E CC 00 C3");
    // An InventoryId of 0 is written as 00 and so stays distinct from the -1 that CreateById puts
    // there.
    ExpectLayout(IslandState{.Hash = 70'000,
                             .Objects = {{3, Shared(IslandObject{.Id = 3, .InventoryId = 0, .Hash = 1000})}},
                             .RenewableObjectsTimestamps = {{3, StartOf2024}}},
                 "93 CE 00 01 11 70 81 03 96 03 C2 00 C0 C2 CD 03 E8 81 03 CF 00 00 3A 0F D4 7E CC 00");
}

TEST(RecordBytes, ProgressAndCounters) {
    // A record may hold fewer elements than its type has members. Here only the hash is given, and
    // both flags read as false.
    const RecipeState short_ = Decode<RecipeState>("91 05");
    EXPECT_EQ(std::tuple(short_.RecipeHash, short_.IsOpened, short_.IsWatched), std::tuple(5, false, false));
    const RecipeState long_ = Decode<RecipeState>("94 05 C3 C3 C0");
    EXPECT_EQ(std::tuple(long_.RecipeHash, long_.IsOpened, long_.IsWatched), std::tuple(5, true, true));

    ExpectLayout(DropState{.Seed = 1'234'567'890, .Step = 300}, "92 CE 49 96 02 D2 CD 01 2C");
    ExpectLayout(DropState{.Seed = 7}, "92 07 00");
    // Elements beyond the known members are skipped on reading and are not written back, so the
    // third one is lost here.
    EXPECT_EQ(Encode(Decode<DropState>("93 07 01 C0")), "92 07 01");
    ExpectLayout(DailyRewardsState{.LastRewardDayGetted = 3, .LastTimeRewardGetted = 63'845'064'000'000},
                 "92 03 CF 00 00 3A 11 16 5C 42 00");
    ExpectLayout(DailyRewardsState(), "92 00 00");
    ExpectLayout(DebugState(), "93 00 00 00");

    EXPECT_EQ(Encode(std::shared_ptr<EmptyState>()), "C0");
    // Both elements, a boolean and a string, have to be skipped whole, although the type has no
    // members to put them in.
    EXPECT_EQ(Encode(Decode<EmptyState>("92 C3 A1 78")), "90");
    EXPECT_FALSE(Decode<std::shared_ptr<EmptyState>>("C0"));
    ExpectLayout(SavesMigrationModuleState{300}, "91 CD 01 2C");
    EXPECT_EQ(Decode<SavesMigrationModuleState>("90").Version, 0);
    EXPECT_EQ(Decode<SavesMigrationModuleState>("93 05 01 02").Version, 5);

    ExpectLayout(ShopElement{.PurchaseTimes = 2, .Id = HashOfAbc}, "93 00 02 D2 D9 BA D5 55");
    ExpectLayout(ShopElement{.StartRefresh = 63'845'000'000'000, .PurchaseTimes = 1, .Id = HashOfAbc},
                 "93 CF 00 00 3A 11 12 8B B2 00 01 D2 D9 BA D5 55");
    // In the bytes below, 0A is the number of SpendEnergy, 19 is the count 25, and the last 80 is
    // the empty map of temporary statistics.
    const auto spent = Shared(StatisticElement{{{HashHelper::ComputeHash("energy"), 25}}});
    ExpectLayout(Statistic{.StatisticDictionary = {{ActionType::SpendEnergy, spent}}},
                 "92 81 0A 91 81 D2 95 9A DB A0 19 80");
    ExpectLayout(Statistic(), "92 80 80");
    ExpectLayout(TradeIteInfo{.Needed = 200}, "92 CC C8 00");
}

TEST(RecordBytes, OldRecordsOfTheMigrations) {
    using Four = VersionFourMigrator;
    // The old object has five members and lacks the Hash that ends the present IslandObject.
    // CreateById marks it alive and gives it the InventoryId -1, hence C3 FF.
    const Four::IslandObjectOld object = Four::IslandObjectOld::CreateById(7);
    ExpectLayout(object, "95 07 C3 FF C0 C2");
    // The old record keeps its objects in a list (91), where IslandState has a map keyed by object
    // id (81 03).
    const Four::SphereInfoOld sphere{.IslandObjects = {Shared(object)}};
    ExpectLayout(sphere, "92 00 91 95 07 C3 FF C0 C2");
    Four::IslandObjectStateOld islands;
    islands.Info["a"] = RecordMap<int32_t, Four::SphereInfoOld>{{1, Shared(sphere)}};
    ExpectLayout(islands, "95 81 A1 61 81 01 92 00 91 95 07 C3 FF C0 C2 80 C0 C0 C2");

    using One = VersionOneMigrator;
    One::WithDurabilitySerializedItem hand{.Id = "weapon_hand"};
    // The flag decides what is written: a SafeCount marked as nil becomes C0 instead of a masked
    // number.
    hand.SafeCount.IsNil = true;
    ExpectLayout(hand, "93 AB 77 65 61 70 6F 6E 5F 68 61 6E 64 00 C0");
    One::EquipmentModuleStateOld equipment{.MainWeapon = Shared(hand)};
    equipment.BugSlot.IsNil = true;
    ExpectLayout(equipment, "94 80 93 AB 77 65 61 70 6F 6E 5F 68 61 6E 64 00 C0 C0 C0");

    // The old records hold amounts as plain numbers, here CE and four bytes, where
    // SkillpointsState and MailObject now hold a SafeInt.
    ExpectLayout(SkillpointsStateOld{100'000}, "91 CE 00 01 86 A0");
    ExpectLayout(
        MailObjectOld{.ItemId = "res_wood", .Count = 10, .StartTime = 63'850'000'000'000, .lifeTime = 2'592'000},
        "96 A8 72 65 73 5F 77 6F 6F 64 0A CF 00 00 3A 12 3C 91 A4 00 CE 00 27 8D 00 C2 C2");
}

}  // namespace
