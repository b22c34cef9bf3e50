/*
 * Pins down what saves and clients rely on in the module table: names, keys, command codes, the
 * bytes of a fresh save and the generated command wrappers. The first test ties every command to a
 * number by its place in the table, and the command tests then call modules by those bare numbers.
 * Others start cores with no save, a nil save or a save from an earlier core, and check which
 * documents count as correct.
 */
#include <gtest/gtest.h>

#include "core/commands/Command.h"
#include "rules/ConcreteSLCreater.h"
#include "rules/building/BuildModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/samples/ExampleModule.h"
#include "support/Hex.h"
#include "support/LateGame.h"
#include "support/ShippedDataHost.h"
#include "support/TestSupport.h"

namespace {

using namespace ConcreteSharedLogic;
using namespace Testing;

// Keys identify modules inside saves and codes identify commands in calls, so a changed row breaks
// existing data. Codes count up from 1 through all rows: CraftModule has 1 to 5, the next rows
// have none, and EquipmentModule goes on with 6 to 14. Inserting a command anywhere but at the end
// shifts every code after it.
TEST(ModuleTable, KeysAndCommandCodesNeverChange) {
    const struct {
        std::string_view name;
        uint32_t key;
        std::string commands;  ///< numbered on from the row before
    } rows[] = {
        {"BlackMarkModule", 0x791EF6D4, ""},
        {"BrokenFabriquesModule", 0x0E31EA6E, ""},
        {"CraftModule", 0xC9637A32, "Craft CompleteCraft OpenRecipe MarkAsWatched Reset"},
        {"DailyRewardsModule", 0x094CE931, ""},
        {"DebugModule", 0x243DF0A0, ""},
        {"DropModule", 0xDDF65309, ""},
        {"EquipmentModule", 0x1CB02C05,
         "EquipArmor ProccedAttack EquipFastUsageSlot SwapFastUsageSlot EquipWeapon DeleteSlotitem UseFastUsageSlot "
         "EquipBug ProceedInteract"},
        {"FabriquesModule", 0x55C5E50A, "RegisterNew SpeedUpCurReciepe UpdateState"},
        {"IslandObjectsInteractionResolver", 0x5DDF457A, "OnFinishInteractWith"},
        {"IslandObjectsModule", 0xE4951B2C,
         "ExitIsland RegisterIslandState RegisterObjectInfo UpdateObjectInfo EnterIsland"},
        {"ItemsUsingModule", 0x24A8BE02, "UseItem"},
        {"MoneyModule", 0x079B4F07, ""},
        {"ProVersionModule", 0x6FDF6706, ""},
        {"SavesMigrationModule", 0x98A864DE, ""},
        {"ShopModule", 0x6B7D8E15, "PurchaseItem SetShopElement"},
        {"SkillpointsModule", 0x4E871B6A, "Consume"},
        {"StatisticModule", 0x58D65A5F, "StoreStatitic StoreTempStats"},
        {"StoragesModule", 0x1FC0B9F8,
         "Remove TakeAllFromConcreteStackToPlayerInventory Swap Add Separate RemoveAt TakeAllFromToPlayerInventory "
         "RemoveOneAt AddFrom"},
        {"TradeIslandModule", 0xC64C42E7, ""},
        {"TutorialModule", 0x221EFA1F, ""},
        {"BuildModule", 0x5F4A29A6, "Reset SetContainers"},
        {"EnergyModule", 0xFD785699, "SpendEnergy BuyEnergy"},
        {"ExampleModule", 0x987C69A3, "Sum"},
        {"ExampleModule2", 0xCCD632FA, "Sum"},
        {"ExperienceModule", 0x342B6C0C, "AddExp"},
        {"FurnitureModule", 0x18C6CD04, "Reset SetContainers"},
        {"GlobalMapRegionModule", 0x06D19A32, "ChangeRegionState AddRegion"},
        {"MailStorageModule", 0xDB74AE76, "RemoveObject AddItem"},
        {"PlayerStatsModule", 0x388B1EEE, "AddHunger AddThirst ProceedDamage ChangeName Reset ProceedCrystalDamage"},
        {"QuestModule", 0x7A75C4F3, "AddQuest SetQuestState"},
        {"RaftTravelModule", 0xFFC791B8, "SetFastTravel StartTravelTo EndTravel"},
        {"RandomIslandsGeneratorModule", 0xE925A282, "Reset SetNewIsland"},
        {"SpecialOfferModule", 0xBCF96ED2, "AddItem"},
        {"TimeModule", 0xE1788BC7, "Reset"},
        {"ItemsTradeModule", 0xD07E5292, ""},
        {"PlayerInventoryModule", 0x554CFA9D, "Remove Add Separate RemoveAt RemoveOneAt"},
    };
    const ModuleTypes types = ConcreteSLCreater::GetConcreteLogicTypes();
    const SharedLogicHashMaps& maps = *ConcreteSLCreater::ConcretHashMaps();
    ASSERT_EQ(types.size(), std::size(rows));
    int nextCode = 1;
    for (size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i]->Name(), rows[i].name);
        // Hashes are signed, and the cast lets the table show them as plain hex. 0x98A864DE, for
        // example, is negative as an int32_t.
        EXPECT_EQ(static_cast<uint32_t>(types[i]->Hash()), rows[i].key) << rows[i].name;
        std::vector<std::string> names;
        // A module without commands still needs an entry with an empty list, because at throws for
        // an absent type.
        for (const int32_t code : maps.TypeToMethodCode.at(types[i])) {
            EXPECT_EQ(code, nextCode++);
            names.push_back(maps.MethodCodeToMethdoInfo.at(code)->Name);
        }
        EXPECT_EQ(Join(names, " "), rows[i].commands);
    }
    // The last code is 71, RemoveOneAt of PlayerInventoryModule.
    EXPECT_EQ(nextCode, 72);
    // This second list holds the types in another order, of which the two ends are checked.
    EXPECT_EQ(ConcreteSLCreater::ConcreteLogicTypes().front()->Name(), "QuestModule");
    EXPECT_EQ(ConcreteSLCreater::ConcreteLogicTypes().back()->Name(), "ExampleModule");
}

TEST(ModuleTable, ANewCoreSavesNothingButItsVersion) {
    const Bytes nil = FromHex("C0");
    // No document and a document that is just nil must both give a new game.
    for (const auto& document : {std::optional<ByteView>(), std::optional<ByteView>(nil)}) {
        const auto core = ConcreteSLCreater::CreateNewSharedLogic(document);
        // An array of two: ten bytes of document, then their hash as a 32-bit number. The document
        // is a map with one entry, the key 0x98A864DE of SavesMigrationModule with the state 91
        // 05, which is version 5.
        EXPECT_EQ(ToHex(core->SerialisedUserData()), "92 C4 0A 81 D2 98 A8 64 DE C4 02 91 05 D2 82 A2 DC 2F");
        EXPECT_TRUE(ConcreteSLCreater::CheckIsCorrect(core->SerializedState()));
    }
    EXPECT_FALSE(ConcreteSLCreater::CheckIsCorrect({}));
    // An empty input is no document, and neither is valid MessagePack that holds an array where
    // the map belongs.
    EXPECT_FALSE(ConcreteSLCreater::CheckIsCorrect(FromHex("91 05")));
}

TEST(ModuleTable, EveryModuleStartsSavesAndLoads) {
    const ShippedDataHost host(ProjectFolder());
    std::optional<Bytes> saved;
    // The first run starts without a save, and the second loads what the first one wrote, so each
    // state has to survive a round trip.
    for (int run = 0; run < 2; ++run) {
        const auto core = ConcreteSLCreater::CreateNewSharedLogic(saved);
        core->CheckSavedStates();
        // Modules that were never created leave no entry in a new save, so all of them are created
        // to reach 36 entries, one for each row of the module table.
        CreateEveryModule(*core);
        core->UpdateSerializedState();
        saved = core->SerializedState();
        EXPECT_EQ(DecodeSaveDocument(*saved).size(), 36u);
    }
}

TEST(Commands, RunByCodeOnTheirOwnModule) {
    const ShippedDataHost host(ProjectFolder());
    const auto core = ConcreteSLCreater::CreateNewSharedLogic();
    // Code 43 is Sum of ExampleModule, here with 2 and 3.
    EXPECT_EQ(core->ProcessCommand(43, FromHex("92 02 03")), FromHex("05"));
    // The same kind of call wrapped in a CommandData: 0x2C = 44 is Sum of ExampleModule2. Adding 1
    // to 0x7FFFFFFF has to wrap to the lowest int32_t, D2 80 00 00 00.
    EXPECT_EQ(core->ProceedCommand(Decode<CommandData>("94 01 2C 02 C4 07 92 CE 7F FF FF FF 01")),
              FromHex("D2 80 00 00 00"));
    // Only the 5 is listed, so the other sum did not end up in this module.
    EXPECT_EQ(core->Get<ExampleModule>().GetSums(), std::vector{5});

    // Code 68 adds three res_wood and code 71 removes one at index 0, which leaves two.
    core->ProcessCommand(68,
                         Serializer::Serialize(CommandArguments<std::string, int, int, float>{{"res_wood", 3, 0, 1}}));
    core->ProcessCommand(71, FromHex("91 00"));
    EXPECT_EQ(core->Get<PlayerInventoryModule>().Count("res_wood"), 2);

    // Code 40 is SetContainers, which returns nothing, hence nullopt. Its list holds a nil and an
    // empty container, and one container is left. Code 39, Reset, then brings back the full 41.
    EXPECT_EQ(core->ProcessCommand(40, FromHex("91 92 C0 90")), std::nullopt);
    EXPECT_EQ(core->Get<BuildModule>().GetContainers().size(), 1u);
    core->ProcessCommand(39, FromHex("90"));
    EXPECT_EQ(core->Get<BuildModule>().GetContainers().size(), 41u);
}

TEST(Commands, UnknownCodesAndUnfitArgumentsAreRefused) {
    const ShippedDataHost host(ProjectFolder());
    const auto core = ConcreteSLCreater::CreateNewSharedLogic();
    // The codes just below and just above the valid range of 1 to 71.
    for (const int code : {0, 72})
        EXPECT_THROW(core->ProcessCommand(code, FromHex("90")), MethodNotFoundException);
    // Sum takes two integers, so one argument, three arguments, a string as the second and nil in
    // place of the list must all fail.
    for (const char* arguments : {"91 02", "93 01 02 03", "92 01 A0", "C0"})
        EXPECT_THROW(core->ProcessCommand(43, FromHex(arguments)), FormatError) << arguments;
    // Code 51 is AddItem of MailStorageModule. A nil argument is refused here, unlike the nil
    // inside the container list that code 40 accepts.
    EXPECT_THROW(core->ProcessCommand(51, FromHex("91 C0")), FormatError);
}

TEST(Commands, TheGeneratorWritesAWrapperForEachModuleThatHasAny) {
    const auto sources = ConcreteSLCreater::GenerateCodeForSharedCommands();
    // One source for each of the 25 modules with at least one command; the other 11 get none.
    EXPECT_EQ(sources.size(), 25u);
    // The text is compared exactly, including the spaces after the closing brace and the mix of
    // line ends: CRLF around the struct and bare LF inside the method. The 44 is the command code
    // from the module table.
    EXPECT_EQ(sources.at("ExampleModule2"),
              "\r\n//AutoGeneratedCode\r\nnamespace ConcreteSharedLogic {\r\n    namespace Commands {\r\n"
              "        struct ExampleModule2{\r\n\r\n"
              "            static int32_t Sum(int32_t arg0,int32_t arg1)\n"
              "            {\n"
              "                CommandArguments<int32_t,int32_t> args;\n"
              "                std::get<0>(args.Values) = arg0;\n"
              "                std::get<1>(args.Values) = arg1;\n"
              "                auto res = SL.ProcessCommand(44, Serializer::Serialize(args));\n"
              "                return Serializer::Deserialize<int32_t>(*res);\n"
              "            }\n"
              "        };        \r\n    }\r\n}\r\n");
    // A command without a result gets a void wrapper, and argument types are written out with
    // their namespaces.
    EXPECT_NE(sources.at("BuildModule")
                  .find("void SetContainers(std::vector<std::shared_ptr<ConcreteSharedLogic::BuildContainer>> arg0)"),
              std::string::npos);
}

}  // namespace
