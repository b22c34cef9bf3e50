// The game data together with the island maps: can the game be played to its end?

#include "exporter/ShippedData.h"
#include "rules/statistics/ConfigUtils.h"

namespace Testing {
namespace {

/// The harvestables that need a tool, with the kind and the least tier that their templates ask for.
const std::map<std::string, std::pair<ToolTypes, int>> ToolsNeeded = {
    {"tree_palm", {ToolTypes::tool_axe, 1}},       {"tree_broadleaf", {ToolTypes::tool_axe, 1}},
    {"tree_ironwood", {ToolTypes::tool_axe, 2}},   {"wreck_timbers", {ToolTypes::tool_axe, 1}},
    {"rock_stone", {ToolTypes::tool_pickaxe, 1}},  {"vein_copper", {ToolTypes::tool_pickaxe, 1}},
    {"vein_coal", {ToolTypes::tool_pickaxe, 2}},   {"vein_iron", {ToolTypes::tool_pickaxe, 2}},
    {"vein_sulfur", {ToolTypes::tool_pickaxe, 3}}, {"tide_pool", {ToolTypes::tool_fishing, 1}},
};

/// Plays a new game in the abstract: does all that can be done, over and over, until nothing new comes of it. It goes
/// without the shop, the calendar, quest rewards and the starter kit, since a player can waste those. Amounts and
/// levels hold nobody back, as the islands grow again and give experience.
class Progression : public ShippedData {
protected:
    // A fixed point over _done. Entries are only ever added, and each rule asks only whether
    // something has been done, so what was possible in one pass stays possible in the next. The
    // order of the steps changes how many passes are needed, not where they end.
    void PlayOut() {
        Gain("weapon_hand");
        // The loop is entered only because Gain has already put something in _done: with an empty
        // set, both sizes would be 0 and nothing would be played. It ends with the first pass that
        // adds nothing.
        for (size_t before = 0; before != _done.size();) {
            before = _done.size();
            for (const auto* island : All<Island>())
                if (CanReach(*island))
                    Visit(*island);
            Make();
            for (const auto* quest : All<QuestConfig>())
                if (CanComplete(*quest))
                    Do("QuestComplete", quest->Id);
        }
    }

    // The key must match exactly: an island reached by its Id is not found under its scene name
    // unless that was recorded too.
    bool Did(const std::string& action, const std::string& key) const { return _done.contains({action, key}); }

private:
    // Doing the same thing again leaves the set as it was, which lets PlayOut notice that a pass
    // brought nothing new.
    void Do(const std::string& action, const std::string& key) { _done.emplace(action, key); }

    // Whoever has an item can also use, equip or place it, so those actions are recorded along
    // with "Get". Quest tasks can then ask for any of them by name.
    void Gain(const std::string& id) {
        Do("Get", id);
        const GameItem& item = *Definitions::Get(id);
        if (item.Is<Consumables>())
            Do("Use", id);
        if (item.Is<IDurabityble>() || item.Is<BagDef>())
            Do("Equip", id);
        if (item.Is<FurnituresItems>())
            Do("Build", id);
    }

    // Amounts are ignored, and an empty list counts as met, so what asks for nothing is open from
    // the first pass.
    bool Has(const ItemCountMap& items) const {
        return std::ranges::all_of(items, [&](const auto& item) { return Did("Get", item.first); });
    }

    /// Whichever way the trade is rolled.
    bool CanPay(const std::string& dropId) const {
        // If a drop can end on either of two items, both must be obtainable. A drop id without
        // rows makes PossibleItems throw, which ends the test.
        return std::ranges::all_of(PossibleItems(dropId), [&](const std::string& id) { return Did("Get", id); });
    }

    // A better tool of the right kind will do: vein_iron asks for a pickaxe of tier 2, so one of
    // tier 3 serves and one of tier 1 does not, nor does an axe of any tier.
    bool HasToolFor(const IslandTemplates& harvestable) const {
        if (harvestable.TemplateName.starts_with("Pickups/"))
            return true;
        // A harvestable that is neither a pickup nor in ToolsNeeded makes at() throw, so a new
        // template that needs a tool must also be entered in that table.
        const auto needed = ToolsNeeded.at(harvestable.Id);
        return std::ranges::any_of(All<ToolsGameItem>(), [&](const ToolsGameItem* tool) {
            return tool->ToolType == needed.first && tool->Tier >= needed.second && Did("Get", tool->Id);
        });
    }

    /// Whether a condition of a quest or a random island can be brought about.
    bool CanMeet(const std::string& type, const std::string& comparison, const std::string& key, int number) const {
        // These types are judged by number, against this one value and not against those passed on
        // the way to it. The level comes from the last ExperienceDef row, so it relies on the rows
        // being in rising order.
        const std::map<std::string, int> highest = {
            {"PlayerLevel", All<ExperienceDef>().back()->Lvl}, {"PlayerEnergy", 100}, {"EventIslandCounter", 0}};
        if (highest.contains(type))
            return CompareByType(Toolkit::ParseEnum<ConfigUtils::CompareType>(comparison), highest.at(type), number);
        // For all other types, the condition's type doubles as the name of an action in _done.
        return type == "Buildings" || Did(type, key);
    }

    // An island may have several condition rows, and all of them must be met. Rows of other
    // islands are passed over, and only the first entry of IslandPool tells whose row it is.
    bool CanReach(const Island& island) const {
        const auto canAppear = [&](const ConditionConfig* row) {
            return row->IslandPool.at(0) != island.Id ||
                   CanMeet(row->TemporaryType == "LastIsland" ? "Travel" : row->ConditionType, row->CompareType,
                           row->ItemId, row->Counter);
        };
        // Islands outside the first region open once the lighthouse has been reached. Those listed
        // before it have to wait for the next pass of PlayOut.
        return island.Enabled && Has(island.Requirements) && std::ranges::all_of(All<ConditionConfig>(), canAppear) &&
               (island.Region == "FirstRegion" || Did("Reach", "region1_lighthouse"));
    }

    void Visit(const Island& island) {
        Do("Reach", island.Id);
        Do("SpendEnergy", "energy");
        // Such an island counts as reached but not as travelled to, and no map is asked for, since
        // it has no scene of its own.
        if (island.SceneName == "UnderConstr")
            return;
        // Recorded under both names, so that a condition or a task may give either the island or
        // its scene.
        Do("Travel", island.Id);
        Do("Travel", island.SceneName);

        // Objects with the same config and drop yield the same, so one of each is worked per
        // visit. The set starts empty on the next visit, when a tool gained since may open what
        // was closed. IsActive is tested first, so that an inactive object does not use up its
        // kind.
        Ids kinds;
        for (const auto& [number, object] : MapOf(island).Objects)
            if (object.IsActive && kinds.insert(object.ConfigID + object.DropID).second)
                Work(object);
        // Trades are not tied to one trader: any trader island within reach offers all of them.
        if (island.IslandType == IslandType::TraderIsland)
            for (const auto* trade : All<TradeConfig>())
                if (CanPay(trade->TradeId))
                    for (const std::string& id : PossibleItems(trade->RewardID))
                        Gain(id);
    }

    void Work(const IslandObjectConfig& object) {
        const IIslandSpawnable* definition = Definitions::GetIIslandSpawnable(object.ConfigID);
        const auto* harvestable = definition->AsKind<IslandTemplates>();
        // Nothing is recorded without the tool, so the object stays undone until a later visit
        // succeeds.
        if (harvestable && !HasToolFor(*harvestable))
            return;
        Do(definition->AsKind<MobsDef>() ? "Kill" : "Interact", object.ConfigID);
        for (const std::string& id : PossibleItems(DropOf(object))) {
            Gain(id);
            if (harvestable)
                Do("Harvest", id);
        }
    }

    // Requirements are never used up, so one item can serve any number of recipes. Recovered
    // buildings come before the factory recipes, which can then use them in the same pass; pieces
    // built at the end serve from the next pass on.
    void Make() {
        for (const auto* recipe : All<CraftRecipe>()) {
            if (Has(recipe->Requirements)) {
                Do("Craft", recipe->ProductId);
                Gain(recipe->ProductId);
            }
        }
        for (const auto* broken : All<PreBuilds>()) {
            if (CanPay(broken->DropID)) {
                Do("PrebuildRecovery", broken->ProductID);
                Do("Build", broken->ProductID);
            }
        }
        for (const auto* recipe : All<FabriqueReciepes>()) {
            if (Did("Build", recipe->FactoryID) && Has(recipe->Requirements)) {
                Do("StartRecipeCraft", recipe->RecipeId);
                Do("Smelt", recipe->ProductId);
                Gain(recipe->ProductId);
            }
        }
        for (const auto* piece : All<BuildItem>())
            if (Has(piece->Resources))
                Do("Build", piece->Id);
    }

    // The first quest skips its requirements, but its tasks still have to be done. A task without
    // any key fails the quest, because all_of would accept an empty list.
    bool CanComplete(const QuestConfig& quest) const {
        const bool isHandedOut = quest.Id == "home_island_start_quest";
        for (const auto* row : Where<QuestRequiresConfig>(&QuestRequiresConfig::QuestId, quest.Id)) {
            // The same text serves as key and as number: "5" gives 5, while an id gives 0, which
            // CanMeet ignores for types that go by key.
            const int number = std::atoi(row->Requirement.c_str());
            if (!isHandedOut && !CanMeet(row->QuestRequiresType, row->CompareType, row->Requirement, number))
                return false;
        }
        // Any one key would do for the player. Asking for all finds the misspelt one.
        for (const auto* task : Where<QuestConditionsConfig>(&QuestConditionsConfig::QuestId, quest.Id))
            if (task->ItemIds.empty() ||
                !std::ranges::all_of(task->ItemIds, [&](const std::string& key) { return Did(task->ActionType, key); }))
                return false;
        return true;
    }

    std::set<std::pair<std::string, std::string>> _done;  ///< actions, by their statistic's name, with their keys
};

// One broken link usually fails many of these checks at once, as all that depends on it stays
// undone. Look for the missing thing that the others need.
TEST_F(Progression, EverythingCanBeReachedFromANewGame) {
    PlayOut();
    for (const std::string& id : Definitions::GetAllGameitemsNames())
        EXPECT_TRUE(Did("Get", id)) << id;
    for (const auto* recipe : All<CraftRecipe>())
        EXPECT_TRUE(Did("Craft", recipe->ProductId)) << recipe->ProductId;
    for (const auto* recipe : All<FabriqueReciepes>())
        EXPECT_TRUE(Did("StartRecipeCraft", recipe->RecipeId)) << recipe->RecipeId;
    for (const auto* piece : All<BuildItem>())
        EXPECT_TRUE(Did("Build", piece->Id)) << piece->Id;
    for (const auto* island : All<Island>())
        EXPECT_TRUE(Did("Reach", island->Id)) << island->Id;
    for (const auto* harvestable : All<IslandTemplates>())
        EXPECT_TRUE(Did("Interact", harvestable->Id)) << harvestable->Id;
    for (const auto* chest : All<IslandChests>())
        EXPECT_TRUE(Did("Interact", chest->Id)) << chest->Id;
    // Visit meets only the mobs that are placed on a map, so one that AggroMobs names as an enemy
    // passes without a kill.
    for (const auto* mob : All<MobsDef>())
        EXPECT_TRUE(Did("Kill", mob->Id) || !Where<AggroMobs>(&AggroMobs::EnemyName, mob->Id).empty()) << mob->Id;
    for (const auto* quest : All<QuestConfig>())
        EXPECT_TRUE(Did("QuestComplete", quest->Id)) << quest->Id;
}

TEST_F(Progression, IslandMapsAgreeWithTheData) {
    for (const Island* island : Scenes()) {
        const IslandMap& map = MapOf(*island);
        // A map whose objects were changed without a new hash fails here.
        EXPECT_EQ(map.Hash, IslandMap::ComputeHash(map.Objects)) << island->SceneName;
        for (const auto& [number, object] : map.Objects) {
            SCOPED_TRACE(Toolkit::Format("{0}, object {1}", island->SceneName, number));
            EXPECT_EQ(object.ObjectID, number);
            const IIslandSpawnable* definition = Definitions::GetIIslandSpawnable(object.ConfigID);
            // Chests alone may be there just once. Everything else has to grow back, or a player
            // could run out of it, which PlayOut assumes cannot happen.
            EXPECT_TRUE(definition->AsKind<IslandChests>() || (object.IsRenewable && object.TimeToRenew >= 60'000));
            // For a mob, DropOf takes the drop from the placed object, so that drop must be one
            // that the mob's definition lists.
            if (const auto* mob = definition->AsKind<MobsDef>()) {
                EXPECT_THAT(mob->DropId, testing::Contains(object.DropID));
            }
        }
    }
}

// Nothing can be thrown away during the tutorial, and its steps wait for containers to be emptied.
TEST_F(Progression, AllThatTheTutorialHandsOutFitsThePockets) {
    Ids items = PossibleItems("drop_tutor_pirate");
    items.insert({"tool_axe_stone", "furniture_box_wood"});
    for (const auto& [number, object] : MapOf(Home()).Objects) {
        // What a chest sends to the mail storage takes no room in the pockets.
        const auto* chest = Definitions::GetIIslandSpawnable(object.ConfigID)->AsKind<IslandChests>();
        if (!chest || !chest->DropToMailStorage)
            items.merge(PossibleItems(DropOf(object)));
    }
    EXPECT_EQ(items.erase("amulet"), 1u) << "it is used before anything is gathered";
    // The set counts kinds of items, not amounts, so this allows one slot for each of ten kinds.
    EXPECT_LE(items.size(), 10u) << testing::PrintToString(items);
}

}  // namespace
}  // namespace Testing
