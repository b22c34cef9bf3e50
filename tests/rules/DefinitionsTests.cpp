/*
 * Tests how JSON documents become definition rows and how those rows are found, written back and
 * given pictures. The tests start with the fixture's data, and most then pass a small document to
 * Definitions::CalcMaps, whose result the later lookups read. Bad data must raise an error that
 * tells where it stands, and that error must come again at the next lookup. Island maps take
 * another path: InslandsMapping reads them by name from host.resources and keeps those that were
 * read well.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include "RulesFixture.h"
#include "base/DamagedFile.h"
#include "base/HashHelper.h"
#include "rules/definitions/DefinitionJson.h"
#include "rules/definitions/IslandMap.h"
#include "support/TestSupport.h"

namespace ConcreteSharedLogic {
namespace {

using GameData = RulesTest;

TEST_F(GameData, FindsItemsByIdHashAndKind) {
    const GameItem* wood = Definitions::Get("res_wood");
    EXPECT_EQ(Definitions::Get(HashHelper::ComputeHash("res_wood")), wood);
    // TryGet and a Get for the wrong type answer with null, whereas a plain Get for an unknown id
    // or hash raises an error.
    EXPECT_EQ(Definitions::Get<ToolsGameItem>("res_wood"), nullptr);
    EXPECT_EQ(Definitions::TryGet("gold"), nullptr);
    EXPECT_RAISES(Definitions::Get("gold"), "item not found gold");
    EXPECT_RAISES(Definitions::Get(12), "item not found 12");
    EXPECT_RAISES(Definitions::GetIIslandSpawnable("bush"), "iisalndspawnable not found bush");
    EXPECT_EQ(Definitions::GetAll<GameItem>().size(), 1u) << "only the rows of exactly that type";
    EXPECT_RAISES(Definitions::GetAll<AggroMobs>(), "AggroMobs");

    const std::unique_ptr<GameItem> clone = Definitions::GetClone("axe");
    // The clone is an object of its own but keeps the type of its row, so the tool's fields can
    // still be reached through it.
    EXPECT_NE(clone.get(), Definitions::Get("axe"));
    EXPECT_EQ(clone->As<ToolsGameItem>()->Damage, 10);

    // CalcMaps replaces the tables and does not add to them, so an empty document leaves no item
    // to find.
    Definitions::CalcMaps("[]");
    EXPECT_EQ(Definitions::TryGet("res_wood"), nullptr);
    EXPECT_EQ(wood->StackSize, 10) << "rows outlive their document";
}

TEST_F(GameData, KeepsTheOrderOfTheDocument) {
    Definitions::CalcMaps(R"([
        {"TypeName": "ConcreteSharedLogic.src.Items.BuildItem", "Data": [{"Id": "z", "Resources": {"m": 1, "b": 2}}]},
        {"TypeName": "ConcreteSharedLogic.src.Items.GameItem", "Data": [{"Id": "m", "Colour": 3}, {"Id": "b"}]},
        {"TypeName": "ConcreteSharedLogic.src.Items.BuildItem", "Data": [{"Id": "c", "Resources": null}]}])");
    // The keys are not sorted: "m" was written before "b" and stays first.
    EXPECT_EQ(Definitions::GetAll<BuildItem>().at(0)->Resources.front().first, "m");
    EXPECT_EQ(Definitions::GetAllGameitemsNames(), (Texts{"m", "b"}));
    // Collections of one type are joined where the type first appears. So "c", from the last
    // collection, comes right after "z" and before "m" and "b".
    EXPECT_EQ(Join(Definitions::GetAllLocalizeKeys(), " "),
              "z_key z_description c_key c_description m_key m_description b_key b_description");
}

TEST_F(GameData, BadDataNamesTheCollectionTheRowAndTheField) {
    // Each text is just a part of the expected message, which is why "[" can appear twice with
    // different texts. Rows count from 1, so in the first case the empty row is row 1 and "far"
    // stands in row 2. Numbers are tested at their limits too: 3000000000 is above the 32-bit
    // maximum of 2147483647, and 256 would turn into 0 if it were cut to a byte. Two collections
    // can also clash over one Id, as BagDef and CoinsDef do.
    const std::pair<std::string, const char*> cases[] = {
        {MakeGameData(R"({"Route": [{}, {"Distance": "far"}]})"), "Items.Route, row 2, field Distance"},
        {MakeGameData(R"({"Route": [{"Distance": 1.5}]})"), "Items.Route, row 1, field Distance"},
        {MakeGameData(R"({"Route": [{"Distance": 3000000000}]})"), "Items.Route, row 1, field Distance"},
        {MakeGameData(R"({"ArmorDef": [{"Type": "cape"}]})"), "Items.ArmorDef, row 1, field Type"},
        {MakeGameData(R"({"ArmorDef": [{"Type": 256}]})"), "Items.ArmorDef, row 1, field Type"},
        {MakeGameData(R"({"Island": [{"Requirements": {"a": true}}]})"), "Items.Island, row 1, field Requirements"},
        {MakeGameData(R"({"BagDef": [{"Id": "a"}], "CoinsDef": [{"Id": "a"}]})"),
         "CoinsDef, row 1, field Id: duplicate"},
        {MakeGameData(R"({"MobsDef": [{"Id": "a"}], "IslandChests": [{"Id": "a"}]})"), "row 1, field Id: duplicate"},
        {MakeGameData(R"({"CraftRecipe": [{"ProductId": "a"}, {"ProductId": "a"}]})"), "row 2, field ProductId"},
        {R"([{"TypeName": "Items.Dragon", "Data": []}])", "Items.Dragon"},
        {R"([{"TypeName": "ConcreteSharedLogic.src.Items.Route"}])", "has no \"Data\""},
        {"{}", "not an array"},
        {"[", "parse error"},
        {"[", "Bad game data in Def/Export"},
        // Every item that a row names must be defined.
        {MakeGameData(R"({"CraftRecipe": [{"ProductId": "ghost"}]})"),
         "Items.CraftRecipe, row 1, field ProductId: there is no item \"ghost\""},
        {MakeGameData(
             R"({"BagDef": [{"Id": "a"}], "CraftRecipe": [{"ProductId": "a", "Requirements": {"a": 1, "b": 2}}]})"),
         "Items.CraftRecipe, row 1, field Requirements: there is no item \"b\""},
        {MakeGameData(R"({"BagDef": [{"Id": "a"}], "FabriqueReciepes": [{"ProductId": "a"}, {"ProductId": "b"}]})"),
         "Items.FabriqueReciepes, row 2, field ProductId"},
        {MakeGameData(R"({"BlockDiceDef": [{"BlockId": "b", "Id": "a"}]})"), "Items.BlockDiceDef, row 1, field Id"},
        {MakeGameData(R"({"Island": [{"Id": "isle", "Resources": {"a": 1}}]})"),
         "Items.Island, row 1, field Resources"},
    };
    for (const auto& [document, message] : cases) {
        EXPECT_RAISES(Definitions::CalcMaps(document), message);
        // The failure has to last. After a failed CalcMaps a lookup repeats the message, where it
        // would otherwise return null for an unknown id or a row from earlier data.
        EXPECT_RAISES(Definitions::TryGet("a"), message);
        // Broken data is no fault of the player's: it names the file, for the message that says to reinstall.
        try {
            // Nothing here fails if no exception comes, but the check above has already required
            // one from the same call.
            Definitions::TryGet("a");
        } catch (const Toolkit::DamagedFile& damaged) {
            EXPECT_EQ(damaged.File(), "Def/Export.json");
        }
    }
}

TEST_F(GameData, ItemsMayBeNamedBeforeTheyAreDefinedAndEmptyNamesAreNone) {
    // The recipe names "a" before the BagDef row defines it, so names can be checked only once the
    // whole document is read. The second recipe has no ProductId, which is allowed, and it still
    // counts as a row.
    Definitions::CalcMaps(MakeGameData(
        R"({"CraftRecipe": [{"ProductId": "a", "Requirements": {"a": 2}}, {"Count": 1}], "BagDef": [{"Id": "a"}]})"));
    EXPECT_EQ(Definitions::GetAll<CraftRecipe>().size(), 2u);
}

TEST_F(GameData, AMissingCollectionIsDamagedData) {
    // An empty array is a valid document, so this call succeeds and the error waits until the
    // collection is asked for.
    Definitions::CalcMaps("[]");
    try {
        Definitions::GetAll<Route>();
        ADD_FAILURE() << "the missing collection was not noticed";
    } catch (const Toolkit::DamagedFile& damaged) {
        EXPECT_EQ(damaged.File(), "Def/Export.json");
        EXPECT_THAT(damaged.what(), testing::HasSubstr("no collection ConcreteSharedLogic.src.Items.Route"));
    }
}

TEST_F(GameData, ARowIsWrittenAsItWasRead) {
    const auto object = ParseStrictJson(R"({"Id": "bow", "Rarity": 2, "StackSize": 1, "TemplateName": "Bow",
        "Damage": 0.7, "CritMultiplier": 2.5, "Ats": 1.1, "Durability": 9, "Tier": 3, "ToolType": 5, "Range": 20,
        "CrosshairType": 1})");
    ToolsGameItem bow;
    ReadDefinition(bow, object);
    EXPECT_EQ(bow.ToolType, ToolTypes::fireArm);
    // The enum must go back to its number, 5. Fractions must come back exactly too: 0.7 kept as a
    // float and written out as a double would read 0.699999988 and no longer match.
    EXPECT_EQ(WriteDefinition(bow), object);
}

TEST_F(GameData, NamesPicturesAndReportsMissingOnes) {
    // The host has just these two pictures. Being listed is enough, even with empty contents, and
    // the icon of "ore" is missing on purpose.
    host.resources = {{"Atlasses/GameItems/Stair_1_icon", ""}, {"Atlasses/GameItems/slot-frame-blue", ""}};
    BuildItem stair;
    stair.BuildType = BuildType::Stair;
    stair.Level = 1;
    // The name is put together from the build type and the level, here Stair and 1.
    EXPECT_EQ(stair.LoadIcon(), "Atlasses/GameItems/Stair_1_icon");

    const GameItem& common = *Definitions::Get("ore");
    GameItem rare;
    rare.Rarity = RarityType::rare;
    EXPECT_EQ(rare.LoadRarityIcon(), "Atlasses/GameItems/slot-frame-blue");
    EXPECT_EQ(common.LoadRarityIcon(), "");
    EXPECT_EQ(GameItem::RarityComparer(rare, common, -1), -1);

    // The screens may ask for it in every frame, and it is logged the first time only.
    Testing::ExpectError("sprite with name ore_icon is null");
    EXPECT_EQ(common.LoadIcon(), "");
    EXPECT_EQ(common.LoadIcon(), "");
    EXPECT_EQ(Testing::CountLogged("ore_icon"), 1);
}

TEST_F(GameData, IslandMapsAreReadOnceAndBadOnesNever) {
    EXPECT_RAISES(InslandsMapping::GetMap("Reef"), "Def/IslandsMaps/Reef is missing");
    // A reference into the host's table, so each new text below is what the next GetMap call finds
    // under the same name.
    std::string& text = host.resources["Def/IslandsMaps/Reef"];
    text = R"({"Objects": {"3": {}, "3": {}}})";
    EXPECT_RAISES(InslandsMapping::GetMap("Reef"), "duplicate member");
    text = R"({"Objects": {"3": {"SpawnPosition": {"X": "here"}}}})";
    EXPECT_RAISES(InslandsMapping::GetMap("Reef"), "object 3, field X");

    // The two failed reads before this must not have been kept, or the good text would not be
    // looked at.
    text = R"({"Hash": -7, "Objects": {
        "5": {"ObjectID": 5, "ConfigID": "abc", "SpawnPosition": {"X": 1, "Y": 2, "Z": 3.5}, "TimeToRenew": 5000000000},
        "3": {"ObjectID": 3, "ConfigID": "abc"}}})";
    const IslandMap& map = InslandsMapping::GetMap("Reef");
    // The stored hash is taken as it stands, although the objects themselves hash to 8 -
    // 1284134230 = -1284134222.
    EXPECT_EQ(map.Hash, -7);
    // The first object is number 5, as in the document, and not the lower number 3.
    EXPECT_EQ(map.Objects.front().second.SpawnPosition.Z, 3.5f);
    // This time is too large for 32 bits.
    EXPECT_EQ(map.Objects.at(5).TimeToRenew, 5'000'000'000);
    EXPECT_EQ(IslandMap::ComputeHash(map.Objects), 8 + 2 * -642067115);
    // With the text gone another read could not produce the map, so getting the same address shows
    // that the first result was kept.
    text.clear();
    EXPECT_EQ(&InslandsMapping::GetMap("Reef"), &map);
}

}  // namespace
}  // namespace ConcreteSharedLogic
