// The rules that the shipped data has to keep. The code trusts them, so a broken one is an error or a dead end in play.

#include "base/HashHelper.h"
#include "exporter/ShippedData.h"
#include "rules/ConcreteSLCreater.h"
#include "rules/building/FurnitureModule.h"
#include "rules/drops/DropModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/statistics/ActionType.h"
#include "rules/statistics/ConfigUtils.h"

namespace Testing {
namespace {

using ConfigUtils::CompareType;
using testing::AnyOf;
using testing::AnyOfArray;
using testing::Contains;
using testing::Ge;
using testing::IsEmpty;
using testing::Not;

constexpr int Pockets = 10;
constexpr int RecipeCells = 4;  ///< requirements that the recipe panel, and lines that a trade, can show
constexpr int PackWindowSlots = 8;
// 2,147,483 seconds are 2,147,483,000 milliseconds, under the limit of 2,147,483,647; one second
// more would pass it.
constexpr int LongestSeconds = 2'147'483;  ///< its milliseconds still fit 32 bits

// Both ends are included, so `Between(1, 1)` takes just 1.
auto Between(int least, int most) {
    return testing::AllOf(Ge(least), testing::Le(most));
}

class GameData : public ShippedData {
protected:
    // An empty map passes, so callers that need at least one entry check the size themselves.
    static void ExpectItems(const ItemCountMap& counts) {
        for (const auto& [id, count] : counts) {
            EXPECT_TRUE(Definitions::TryGet(id)) << id;
            EXPECT_THAT(count, Between(1, 255)) << id;
        }
    }

    /// A trade that rolls no line counts as complete, and one for a wearing item ignores its wear.
    static void ExpectTradeDrop(const std::string& dropId) {
        // A root's slots are the lines of the trade, so their number is bounded here, while the
        // wear rule is checked on the items that can come out.
        for (const auto* root : Where<RootDiceDef>(&RootDiceDef::DropId, dropId))
            EXPECT_THAT(root->Slots.size(), Between(1, RecipeCells)) << dropId;
        for (const std::string& id : PossibleItems(dropId))
            EXPECT_FALSE(Definitions::Get(id)->Is<IDurabityble>()) << id;
    }

    /// Windows list a drop's rows and grant what they list, so no item may have two.
    static void ExpectListableDrop(const std::string& dropId) {
        // `Outcomes` gives rows and `PossibleItems` gives distinct ids, so three rows that name
        // two items compare as 3 against 2 and fail.
        EXPECT_EQ(Outcomes(dropId).size(), PossibleItems(dropId).size()) << dropId;
        EXPECT_THAT(Outcomes(dropId).size(), Between(1, PackWindowSlots)) << dropId;
    }

    // The last row stands for the highest level because `LevelsRiseAndPayForEveryRecipe` requires
    // the rows to rise one by one. The table must have a row.
    static int TopLevel() { return All<ExperienceDef>().back()->Lvl; }
};

TEST_F(GameData, HasTheIdsThatTheCodeNames) {
    EXPECT_TRUE(Definitions::Get<ToolsGameItem>("weapon_hand"));
    EXPECT_TRUE(Definitions::Get<CoinsDef>("coins"));
    EXPECT_TRUE(Definitions::Get<BlackMarkDef>("blackMark"));
    EXPECT_TRUE(Definitions::Get<Consumables>("food_water"));
    ExpectItems({{"res_wood", 10}, {"res_grass", 4}, {"res_empty_flask", 1}});
    EXPECT_EQ(Home().SceneName, "HomeLocation");
    EXPECT_EQ(Home().Region, "FirstRegion");
    // Where the result of `One` is not used, the lookup itself is the check that the row exists.
    One<QuestConfig>(&QuestConfig::Id, "start_quest");
    EXPECT_FALSE(One<ShopResource>(&ShopResource::id, "SpecialOfferStarterPack").IsLootbox);
    EXPECT_GT(One<ShopResource>(&ShopResource::id, "ShopAppChestFood").RefreshTimer, 0);
    for (const char* id : {"TIME_SINCE_START_TO_SHOW_EVENT_NOTIF", "push_event_EnergyRecovery", "push_event_EndTravel",
                           "push_event_FoodChest", "push_island_renewal"})
        EXPECT_GT(One<PushConfig>(&PushConfig::Id, id).Offset, 0);

    // Each entry of the kit has to fit one stack. The number of entries is then also the number of
    // slots that the box checked below needs.
    for (const auto& [id, count] : FurnitureModule::StarterKit)
        EXPECT_GE(Definitions::Get(id)->StackSize, count) << id;
    EXPECT_GE(Definitions::Get<FurnituresItems>("furniture_box_copper")->Slots,
              std::ssize(FurnitureModule::StarterKit));
}

TEST_F(GameData, CarriesANewGame) {
    const auto core = ConcreteSLCreater::CreateNewSharedLogic();
    EXPECT_EQ(core->Get<FurnitureModule>().GetContainers().size(), 5u);
    EXPECT_THAT(core->Get<QuestModule>().GetActiveQuests(), IsEmpty());
    // Every root is rolled once through the module that the game uses, so a drop that comes out
    // empty is reported by its id.
    for (const auto* root : All<RootDiceDef>())
        EXPECT_THAT(core->Get<DropModule>().GetDrop(root->DropId).Items, Not(IsEmpty())) << root->DropId;
}

TEST_F(GameData, IdsThatSavesStoreAsHashesDoNotCollide) {
    // The owner of the member is deduced apart from the row type, because a pointer to an
    // inherited member has the base class as its owner.
    const auto expectDistinct = []<typename T, typename Owner>(const std::vector<const T*>& rows,
                                                               std::string Owner::*id) {
        // Zero counts as taken from the start, so an id that hashes to 0 fails like a duplicate.
        // The set is new for each call: ids may share a hash across two kinds, but not within one.
        std::set<int32_t> hashes = {0};
        for (const T* row : rows)
            EXPECT_TRUE(hashes.insert(Toolkit::HashHelper::ComputeHash(row->*id)).second) << row->*id;
    };
    expectDistinct(All<QuestConfig>(), &QuestConfig::Id);
    expectDistinct(All<ShopResource>(), &ShopResource::id);
    expectDistinct(All<SpecialOfferConfig>(), &SpecialOfferConfig::Id);
    expectDistinct(All<TradeConfig>(), &TradeConfig::TradeId);
    expectDistinct(All<FabriqueReciepes>(), &FabriqueReciepes::RecipeId);
    expectDistinct(All<Island>(), &Island::Id);
    expectDistinct(Scenes(), &Island::SceneName);
    EXPECT_FALSE(Definitions::ItemsHashMap().contains(0));
}

TEST_F(GameData, ItemsFitStacksAndSlots) {
    for (const std::string& id : Definitions::GetAllGameitemsNames()) {
        SCOPED_TRACE(id);
        const GameItem& item = *Definitions::Get(id);
        EXPECT_THAT(id, Not(AnyOf("exp", "money"))) << "these name the icons of quest rewards";
        // This holds both ways: an id with "lootbox" in it must be a loot box, and a loot box must
        // have it in its id.
        EXPECT_EQ(item.Is<LootBoxItem>(), id.find("lootbox") != std::string::npos);
        // Wearing items and bags must have a stack size of exactly 1; other items may go up to
        // 255.
        EXPECT_THAT(item.StackSize, Between(1, item.Is<IDurabityble>() || item.Is<BagDef>() ? 1 : 255));
        if (const auto* wearing = item.As<IDurabityble>()) {
            EXPECT_THAT(wearing->GetDurability(), Between(1, 255));
        }
    }
    // The comparison rests on the order of the enum, so a new member placed before `boots` would
    // be accepted for armour without a change here.
    for (const auto* armour : All<ArmorDef>())
        EXPECT_LE(armour->Type, EquipType::boots) << armour->Id;
    for (const auto* bag : All<BagDef>())
        EXPECT_THAT(bag->Capacity, Between(1, 15)) << bag->Id;
    for (const auto* food : All<Consumables>())
        EXPECT_GE(std::min({food->Hunger, food->Thirst, food->Health}), 0) << food->Id;

    // Chopping takes the last tool that the player owns, and its notice names the first.
    std::map<ToolTypes, int> lastTiers;
    for (const auto* tool : All<ToolsGameItem>()) {
        SCOPED_TRACE(tool->Id);
        // Checking the least of the values covers them all: one that is zero or negative is enough
        // to fail.
        EXPECT_GT(std::min({tool->Ats, tool->Damage, tool->CritMultiplier, tool->Range}), 0);
        EXPECT_EQ(tool->CrosshairType == CrosshairType::Ranged, tool->ToolType == ToolTypes::fireArm);
        // `exchange` stores this tier and answers the one before it of the same tool type,
        // starting from 0. Tiers 1, 1, 2 pass in table order, while 2, 1 fails.
        EXPECT_GE(tool->Tier, std::exchange(lastTiers[tool->ToolType], tool->Tier));
    }
}

TEST_F(GameData, DropsResolveAndFitWhatHoldsThem) {
    for (const auto* root : All<RootDiceDef>()) {
        EXPECT_GT(root->Weight, 0) << root->DropId;
        for (const BlockDiceDef* outcome : Outcomes(root->DropId)) {
            SCOPED_TRACE(outcome->BlockId);
            ExpectItems({{outcome->Id, outcome->Count}});
            // The exporter turns a negative multiplier into 0 without an error, and a 0 fails
            // here.
            EXPECT_GT(std::min(outcome->Weight, outcome->DurabilityMinMult), 0);
            EXPECT_LE(outcome->DurabilityMinMult, outcome->DurabilityMaxMult);
        }
    }
    for (const auto* tier : All<TierDiceDef>())
        EXPECT_GT(tier->Weight, 0) << tier->TierId;

    for (const auto* harvestable : All<IslandTemplates>()) {
        EXPECT_THAT(Outcomes(harvestable->DropId), Not(IsEmpty())) << harvestable->Id;
        EXPECT_GE(harvestable->ChopCount, 1) << harvestable->Id;
    }
    for (const auto* chest : All<IslandChests>()) {
        SCOPED_TRACE(chest->Id);
        // The slots must hold the most stacks that the drop can come to, not just a usual roll.
        EXPECT_GE(chest->Slots, MostStacks(chest->DropTableID));
        EXPECT_GT(chest->InteractionTime, 0);
        EXPECT_EQ(chest->IsSingleUse, chest->DropToMailStorage) << "what is left in a vanishing chest is lost";
    }
    for (const auto* mob : All<MobsDef>()) {
        SCOPED_TRACE(mob->Id);
        EXPECT_GT(std::min(mob->HP, mob->AttackSpd), 0);
        EXPECT_GT(mob->WalkSpeedKoeff, 1) << "anything slower counts as stuck";
        EXPECT_GE(mob->MoveSpeedKoeff, mob->WalkSpeedKoeff);
        // A mob may name several drops. Each is measured alone, so the slots have to hold the
        // largest of them and not their sum.
        for (const std::string& drop : mob->DropId)
            EXPECT_GE(mob->Slots, MostStacks(drop));
    }
}

TEST_F(GameData, LevelsRiseAndPayForEveryRecipe) {
    int level = 0;
    // Starting at -1 makes the lower bound 0 for the first row, whose upper bound is 0 too, so
    // level 1 must begin at exactly 0. Later rows must exceed the one before: after 100, the least
    // allowed is 101.
    int experience = -1;
    for (const auto* row : All<ExperienceDef>()) {
        EXPECT_EQ(row->Lvl, ++level);
        EXPECT_THAT(row->XpAbs, Between(experience + 1, level == 1 ? 0 : 1 << 24));
        experience = row->XpAbs;
    }

    int skillPoints = 0;
    for (const auto* recipe : All<CraftRecipe>()) {
        SCOPED_TRACE(recipe->ProductId);
        ExpectItems(recipe->Requirements);
        ExpectItems({{recipe->ProductId, recipe->Count}});
        EXPECT_THAT(recipe->Requirements.size(), Between(1, RecipeCells));
        EXPECT_THAT(recipe->CraftTimeInSeconds, Between(1, LongestSeconds));
        EXPECT_THAT(recipe->RequiredLevel, Between(1, TopLevel()));
        // The limit is either -1 or a positive number; 0 is refused.
        EXPECT_THAT(recipe->Limit, AnyOf(-1, Ge(1)));
        // A recipe is open from the start exactly when opening it costs nothing, so a free but
        // closed recipe fails, and so does an open one with a price.
        EXPECT_EQ(recipe->IsOpened, recipe->OpenCost == 0);
        skillPoints += recipe->OpenCost;
    }
    // The budget is one point for each level after the first: with 30 levels, all recipes together
    // may cost 29 at most.
    EXPECT_LE(skillPoints, TopLevel() - 1);
}

TEST_F(GameData, EveryFurnishingCanBeMadeAndEveryWorkshopWorks) {
    // Every name in the enum except `noUse` must be a furnishing, and the loop below asks that
    // every furnishing parses as a name in the enum. Adding to one side alone fails.
    for (const auto& [kind, name] : EnumNames(FurnIDEnum{}))
        EXPECT_EQ(Definitions::TryGet<FurnituresItems>(name) != nullptr, kind != FurnIDEnum::noUse) << name;
    for (const auto* furniture : All<FurnituresItems>()) {
        SCOPED_TRACE(furniture->Id);
        EXPECT_TRUE(Toolkit::TryParseEnum<FurnIDEnum>(furniture->Id));
        EXPECT_LE(furniture->Type, FurnitureType::decor);
        One<CraftRecipe>(&CraftRecipe::ProductId, furniture->Id);
        // Three facts have to agree: being an oven or a factory, having recipes that name it, and
        // burning at a speed above 0. A workshop without recipes fails, and so does a recipe for a
        // plain furnishing.
        const bool isWorkshop = furniture->Type == FurnitureType::oven || furniture->Type == FurnitureType::factory;
        EXPECT_EQ(isWorkshop, !Where<FabriqueReciepes>(&FabriqueReciepes::FactoryID, furniture->Id).empty());
        EXPECT_EQ(isWorkshop, furniture->BurningSpeed > 0);
        EXPECT_EQ(furniture->Type == FurnitureType::box, furniture->Slots > 0);
    }

    Ids inputs;
    for (const auto* recipe : All<FabriqueReciepes>()) {
        SCOPED_TRACE(recipe->RecipeId);
        // Asserted rather than expected, because the next line dereferences the first requirement.
        ASSERT_EQ(recipe->Requirements.size(), 1u);
        const auto& [input, count] = *recipe->Requirements.begin();
        EXPECT_TRUE(Definitions::Get<FurnituresItems>(recipe->FactoryID));
        // The key joins workshop and input, so two workshops may take the same input, but one
        // workshop may not have two recipes for it.
        EXPECT_TRUE(inputs.insert(recipe->FactoryID + " " + input).second) << "only the first for an input ever runs";
        // What goes in and what comes out must each fit a single stack of its item.
        EXPECT_THAT(count, Between(1, Definitions::Get(input)->StackSize));
        EXPECT_THAT(recipe->Count, Between(1, Definitions::Get(recipe->ProductId)->StackSize));
        EXPECT_FALSE(Definitions::Get(recipe->ProductId)->Is<IDurabityble>()) << "it would come out broken";
        EXPECT_THAT(recipe->CraftTimeInSeconds, Between(1, LongestSeconds));
    }

    // The drops of these two rows have to keep the same rules as the trader's deals.
    for (const char* broken : {"furniture_smelter", "furniture_sawmill"})
        ExpectTradeDrop(One<PreBuilds>(&PreBuilds::ProductID, broken).DropID);
}

TEST_F(GameData, EveryBuildingPieceHasThreeLevels) {
    std::map<BuildType, std::vector<int>> levels;
    for (const auto* piece : All<BuildItem>()) {
        // Levels are gathered in table order and later compared as a list, so 2, 1, 3 fails just
        // as an absent level does.
        levels[piece->BuildType].push_back(piece->Level);
        ExpectItems(piece->Resources);
    }
    // Indexing the map gives an empty list for a kind without pieces. That is right for `None` and
    // fails for the other kinds.
    for (const auto& [kind, name] : EnumNames(BuildType{}))
        EXPECT_EQ(levels[kind], kind == BuildType::None ? std::vector<int>() : std::vector({1, 2, 3})) << name;
}

TEST_F(GameData, TheTutorialFindsWhatItPointsAt) {
    EXPECT_TRUE(Definitions::Get<Consumables>("amulet"));
    const auto& chest = One<IslandChests>(&IslandChests::Id, "chest_start");
    EXPECT_FALSE(chest.DropToMailStorage);
    EXPECT_EQ(One<RootDiceDef>(&RootDiceDef::DropId, chest.DropTableID).Slots.size(), 2u);
    // With two rows and two distinct ids, the amulet and the machete each come from exactly one
    // row.
    EXPECT_EQ(Outcomes(chest.DropTableID).size(), 2u);
    EXPECT_EQ(PossibleItems(chest.DropTableID), (Ids{"amulet", "weapon_machete_iron"}));
    EXPECT_LE(MostStacks("drop_tutor_pirate"), Pockets);

    // The lists cannot be scrolled while the tutorial points into them.
    EXPECT_EQ(All<CraftRecipe>()[0]->ProductId, "tool_axe_stone");
    // The index is the row's place in the table, so putting a new recipe above these two breaks
    // the tutorial even if the recipe itself is sound.
    EXPECT_EQ(All<CraftRecipe>()[1]->ProductId, "furniture_box_wood");
    for (const auto* recipe : {All<CraftRecipe>()[0], All<CraftRecipe>()[1]})
        EXPECT_TRUE(recipe->IsOpened && recipe->RequiredLevel == 1 && recipe->CraftTimeInSeconds <= 5);
    EXPECT_EQ(All<FurnituresItems>()[0]->Id, "furniture_box_wood");
    EXPECT_EQ(All<FurnituresItems>()[0]->Floor, 0);
    EXPECT_EQ(All<BuildItem>()[0]->BuildType, BuildType::Found);
    // The whole map is compared, so the first piece may cost one wood and nothing else.
    EXPECT_EQ(All<BuildItem>()[0]->Resources, (ItemCountMap{{"res_wood", 1}}));
    EXPECT_THAT(Where<AggroMobs>(&AggroMobs::IslandName, Home().SceneName), IsEmpty());

    // A quest that qualified earlier would speak in the tutorial's bubble, so all wait for the one it hands out.
    for (const auto* quest : All<QuestConfig>()) {
        const auto requirements = Where<QuestRequiresConfig>(&QuestRequiresConfig::QuestId, quest->Id);
        const char* gate = quest->Id == "home_island_start_quest" ? "OpenRegion" : "QuestComplete";
        // One requirement of the gate's type is enough, and a quest may have others beside it.
        // `home_island_start_quest` waits for a region to open, and the rest wait for a completed
        // quest.
        EXPECT_THAT(requirements, Contains(testing::Field(&QuestRequiresConfig::QuestRequiresType, gate))) << quest->Id;
    }
}

TEST_F(GameData, EveryTripCanBeMade) {
    std::set<Ids> joined;
    for (const auto* route : All<Route>()) {
        SCOPED_TRACE(route->From + " to " + route->To);
        // A set has no direction, so a route from A to B and one from B to A are the same pair,
        // and the second is refused. A route from an island to itself gives a set of one and fails
        // as well.
        const Ids ends = {One<Island>(&Island::Id, route->From).Id, One<Island>(&Island::Id, route->To).Id};
        EXPECT_TRUE(ends.size() == 2 && joined.insert(ends).second);
        EXPECT_THAT(route->Distance, Between(90, LongestSeconds));
        EXPECT_THAT(route->EnergyNeeded, Between(1, 100));
    }
    const size_t islands = All<Island>().size();
    // Five islands need 5 * 4 / 2 = 10 routes. As no pair can be joined twice, reaching this
    // number means that every two islands have a route.
    EXPECT_EQ(joined.size(), islands * (islands - 1) / 2);

    EXPECT_THAT(Home().Requirements, IsEmpty()) << "the way home must always be open";
    for (const auto* island : All<Island>()) {
        SCOPED_TRACE(island->Id);
        ExpectItems(island->Requirements);
        EXPECT_THAT(island->Difficult, Between(1, 5));
        EXPECT_THAT(island->Region, AnyOf("FirstRegion", "SecondRegion"));
        EXPECT_EQ(island->SceneName == "UnderConstr", island->Id == "region1_lighthouse");
    }
    // Hunts name an island by its scene and not by its id, unlike the random islands in the next
    // test.
    for (const auto* hunt : All<AggroMobs>()) {
        One<Island>(&Island::SceneName, hunt->IslandName);
        One<MobsDef>(&MobsDef::Id, hunt->EnemyName);
    }
}

TEST_F(GameData, RandomIslandsHaveConditionsThatCanBeTested) {
    Ids pooled;
    for (const auto* row : All<ConditionConfig>()) {
        SCOPED_TRACE(row->ConditionID);
        // Only the first island of the pool is looked at. For an empty pool `at` throws, which
        // fails the test.
        const auto& island = One<RandomIslandConfig>(&RandomIslandConfig::IslandName, row->IslandPool.at(0));
        pooled.insert(One<Island>(&Island::Id, island.IslandName).Id);
        // Lifetime and cooldown are bounded as a sum, so two values that pass one by one can still
        // fail together.
        EXPECT_THAT(island.LifeTime + row->ConditionCooldown, Between(1, LongestSeconds));
        EXPECT_LE(Toolkit::ParseEnum<ActionType>(row->ConditionType), ActionType::EventIslandCounter);
        // The comparison is `None` exactly when the condition is, so a real condition without a
        // comparison fails, and so does a comparison without a condition.
        EXPECT_EQ(Toolkit::ParseEnum<CompareType>(row->CompareType) == CompareType::None, row->ConditionType == "None");
        EXPECT_EQ(row->TemporaryType, row->ConditionType == "None" ? "LastIsland" : "None");
    }
    // Every pooled island was found among the random ones, and the set counts it once however many
    // conditions share it. Equal sizes therefore mean that no random island is left without a
    // condition.
    EXPECT_EQ(pooled.size(), All<RandomIslandConfig>().size());
}

TEST_F(GameData, TheTraderHasADealForEveryLevel) {
    std::vector<const Island*> traders = All<Island>();
    std::erase_if(traders, [](const Island* island) { return island->IslandType != IslandType::TraderIsland; });
    // Asserted, because the lines below index the first trader.
    ASSERT_EQ(traders.size(), 1u) << "two would share one deal";
    One<RandomIslandConfig>(&RandomIslandConfig::IslandName, traders[0]->Id);
    EXPECT_THAT(traders[0]->Requirements, IsEmpty()) << "they would be taken without being listed";

    int level = 0;
    for (const auto* trade : All<TradeConfig>()) {
        SCOPED_TRACE(trade->TradeId);
        // `exchange` answers the former upper level before storing the new one. After a deal for
        // levels 1 to 5 the next has to start at 6, so gaps and overlaps both fail, and the first
        // deal must start at 1.
        EXPECT_EQ(trade->MinLevel, std::exchange(level, trade->MaxLevel) + 1);
        ExpectTradeDrop(trade->TradeId);
        ExpectTradeDrop(trade->RewardID);
        for (const std::string& reward : PossibleItems(trade->RewardID))
            EXPECT_TRUE(Definitions::Get<LootBoxItem>(reward)) << reward;
    }
    // The last deal has to end at the top level, or the highest players would find none.
    EXPECT_EQ(level, TopLevel());
}

TEST_F(GameData, QuestsAndTheCalendarPayWhatCanBeTaken) {
    // What does not fit the pockets is mailed, and the mail hands out no quest item.
    const auto expectReward = [](const ItemCountMap& reward) {
        ExpectItems(reward);
        for (const auto& [id, count] : reward)
            EXPECT_FALSE(Definitions::Get<QuestItemDef>(id)) << id;
    };
    for (const auto* quest : All<QuestConfig>()) {
        SCOPED_TRACE(quest->Id);
        expectReward(quest->QuestRewardItem);
        EXPECT_FALSE(quest->QuestRewardItem.contains("coins")) << "use QuestRewardMoney";
        EXPECT_GE(std::min(quest->QuestRewardExp, quest->QuestRewardMoney), 0);
        EXPECT_THAT(Where<QuestConditionsConfig>(&QuestConditionsConfig::QuestId, quest->Id), Not(IsEmpty()));
    }
    // The loop above asks that every quest has a task; this one asks that every task belongs to a
    // quest.
    for (const auto* task : All<QuestConditionsConfig>()) {
        One<QuestConfig>(&QuestConfig::Id, task->QuestId);
        EXPECT_GE(task->Counter, 1) << task->QuestId;
    }
    for (const auto* row : All<QuestRequiresConfig>()) {
        SCOPED_TRACE(One<QuestConfig>(&QuestConfig::Id, row->QuestId).Id);
        const auto type = Toolkit::ParseEnum<ActionType>(row->QuestRequiresType);
        // The range follows the order of the enum, so moving a member changes which types are
        // accepted.
        EXPECT_TRUE(type >= ActionType::PlayerEnergy && type <= ActionType::QuestComplete);
        EXPECT_NE(Toolkit::ParseEnum<CompareType>(row->CompareType), CompareType::None);
        // Types up to `PlayerLevel` need a plain number, which must read back as it was written:
        // "07" becomes "7" and fails, and text without a number makes `stoi` throw. Later types
        // skip the parse, so their requirement can be an id.
        EXPECT_TRUE(type > ActionType::PlayerLevel || std::to_string(std::stoi(row->Requirement)) == row->Requirement);
    }

    int day = 0;
    for (const auto* row : All<DailyRewardConfig>()) {
        // Days must run from 1 without a gap and in table order; with the check at the end there
        // are exactly 31, enough for the longest month.
        EXPECT_EQ(row->Day, ++day);
        EXPECT_EQ(row->Reward.size(), 1u) << "the calendar shows one item; day " << day;
        expectReward(row->Reward);
    }
    EXPECT_EQ(day, 31);
}

TEST_F(GameData, EveryShopTabHasCardsThatCanBeBuilt) {
    const Ids currencyTabs = {"Experience", "Gold", "BlackMark"};
    Ids tabs;
    for (const auto* entry : All<ShopResource>()) {
        SCOPED_TRACE(entry->id);
        // Disabled entries do not count, so a tab whose cards are all switched off is reported by
        // the count at the end. The six are Best, Resource, Equipment and the three currency tabs.
        if (entry->Enabled)
            tabs.insert(entry->ShopType);
        EXPECT_THAT(entry->ShopType, AnyOf("Best", "Resource", "Equipment", AnyOfArray(currencyTabs)));
        EXPECT_THAT(entry->SpecialOffer, AnyOf("Profit", "Limited", "Hot", "Sale", "None"));
        EXPECT_THAT(entry->PossibleBuyCounter, AnyOf(-1, Ge(1)));
        EXPECT_EQ(entry->Ads, entry->RefreshTimer > 0);
        EXPECT_TRUE(!entry->Ads || entry->IsPack) << "its badge would stay lit";
        // Asserted, because the first drop is indexed from here on.
        ASSERT_EQ(entry->DropId.size(), 1u);
        ExpectListableDrop(entry->DropId[0]);

        const std::vector<const BlockDiceDef*> goods = Outcomes(entry->DropId[0]);
        // Currency cards leave the loop here, since the checks further down would refuse the coins
        // and black marks that such a card may hand out.
        if (currencyTabs.contains(entry->ShopType)) {
            EXPECT_TRUE(entry->IsPack && !entry->Ads && goods.size() == 1 && goods[0]->Count < 100);
            continue;
        }
        // A card that is no pack stands for one item, whose id must be the name of its picture.
        EXPECT_TRUE(entry->IsPack || (goods.size() == 1 && goods[0]->Id == entry->ImageName));
        EXPECT_TRUE(!entry->Enabled || entry->Ads || entry->PossibleBuyCounter > 0) << "free goods without end";
        // An entry is a loot box exactly when a config carries its id, so neither can be added
        // alone.
        EXPECT_EQ(entry->IsLootbox, !Where<LootboxConfig>(&LootboxConfig::Id, entry->id).empty());
        for (const BlockDiceDef* good : goods) {
            const GameItem& item = *Definitions::Get(good->Id);
            EXPECT_FALSE(item.Is<LootBoxItem>() || item.Is<QuestItemDef>() || item.Is<CoinsDef>() ||
                         item.Is<BlackMarkDef>())
                << item.Id;
        }
    }
    EXPECT_EQ(tabs.size(), 6u);

    // Together the two loops tie items and configs both ways: each loot box has a config, and each
    // config names a loot box and a shop entry that is a pack.
    for (const auto* lootbox : All<LootBoxItem>())
        EXPECT_THAT(Where<LootboxConfig>(&LootboxConfig::ResID, lootbox->Id), Not(IsEmpty())) << lootbox->Id;
    for (const auto* config : All<LootboxConfig>()) {
        SCOPED_TRACE(config->Id);
        EXPECT_TRUE(One<ShopResource>(&ShopResource::id, config->Id).IsPack);
        EXPECT_TRUE(Definitions::Get<LootBoxItem>(config->ResID));
        EXPECT_GE(config->Counter, 1);
        EXPECT_THAT(config->RerollCosts, Not(IsEmpty()));
    }
}

TEST_F(GameData, EveryOfferCanStartAndBeTaken) {
    for (const auto* offer : All<SpecialOfferConfig>()) {
        SCOPED_TRACE(offer->Id);
        const auto& entry = One<ShopResource>(&ShopResource::id, offer->Id);
        // An offer shares its id, pair key and drops with a shop entry, which has to be disabled
        // so that it does not count as a regular card.
        EXPECT_TRUE(entry.IsPack && !entry.Enabled && entry.GetPairKey() == offer->GetPairKey());
        EXPECT_EQ(entry.DropId, offer->DropId);
        EXPECT_GT(offer->Timer, 0);
        EXPECT_GE(offer->PossibleBuyCounter, 1);
        EXPECT_THAT(entry.ShopType, AnyOf("Best", "Resource", "Equipment"));
        EXPECT_FALSE(offer->InShop && entry.IsLootbox);
        EXPECT_THAT(Where<SpecialOfferConditionConfig>(&SpecialOfferConditionConfig::OfferId, offer->Id),
                    Not(IsEmpty()));
    }

    for (const auto* row : All<SpecialOfferConditionConfig>()) {
        const std::string& type = row->ConditionType;
        // The trace also looks up the offer, so a condition that names an unknown offer is caught
        // on this line.
        SCOPED_TRACE(One<SpecialOfferConfig>(&SpecialOfferConfig::Id, row->OfferId).Id + " " + type);
        // What `CompareId` refers to depends on the type: the product of a recipe, an item, an
        // island or another offer. The types in the last branch are checked by name alone, and a
        // new type has to be added to this chain or it fails there.
        if (type == "BlueprintOpen")
            One<CraftRecipe>(&CraftRecipe::ProductId, row->CompareId);
        else if (type == "ItemEquipped")
            Definitions::Get(row->CompareId);
        else if (type == "CurrentIsland" || type == "IslandEntered")
            One<Island>(&Island::Id, row->CompareId);
        else if (type == "SpecialOfferShowed" || type == "SpecialOfferActive" || type == "SpecialOfferBought")
            One<SpecialOfferConfig>(&SpecialOfferConfig::Id, row->CompareId);
        else
            EXPECT_THAT(type, AnyOf("PlayerLevel", "InventorySlotsAvaliable", "TimerBetweenShow", "IsDeadLastTime"));

        const auto comparison = Toolkit::ParseEnum<CompareType>(row->CompareType);
        // These three ask whether something is the case, so they can only be equal or not equal.
        // Of the others, three must have no comparison at all, and the rest, such as
        // `PlayerLevel`, must have one.
        if (type == "ItemEquipped" || type == "CurrentIsland" || type == "SpecialOfferActive")
            EXPECT_THAT(comparison, AnyOf(CompareType::Equal, CompareType::NotEqual));
        else
            EXPECT_EQ(comparison == CompareType::None,
                      type == "BlueprintOpen" || type == "TimerBetweenShow" || type == "IsDeadLastTime");
    }
}

}  // namespace
}  // namespace Testing
