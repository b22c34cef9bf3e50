/*
 * Checks currencies, statistics, experience, health and hunger, the mailbox and quests, including
 * what survives a save and load. Reload brings the game back from its saved state, optionally
 * after some milliseconds, so tests ask for modules again afterwards. Actions are recorded in the
 * statistics module, whose totals the quests then compare with their goals. Many tests collect
 * event names in a shared list, because the order and number of events matter as much as the final
 * values.
 */
#include "RulesFixture.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/tutorial/TutorialModule.h"

namespace ConcreteSharedLogic {
namespace {

using Player = RulesTest;
using Mailbox = RulesTest;

TEST_F(Player, CurrenciesRefuseWhatTheyCannotCover) {
    uint32_t missing = 0;
    core->EventManager.SubscribeTo<SpendMoneyFalseEvent>(*this,
                                                         [&](const auto& event) { missing = event.NeededMoney; });
    EXPECT_FALSE(Get<MoneyModule>().SpendMoney(35));
    // The event reports the shortfall, not the price: 35 asked with 30 in hand leaves 5.
    EXPECT_EQ(missing, 5u);
    EXPECT_TRUE(Get<MoneyModule>().SpendMoney(30));

    EXPECT_FALSE(Get<BlackMarkModule>().SpendMarks(2));
    // 1 + 254 would pass the cap of 254, and the whole amount is refused instead of being cut
    // down, so 1 mark is left at the end.
    Get<BlackMarkModule>().AddMark(254);
    Get<SkillpointsModule>().AddPoints(2);
    EXPECT_RAISES(Get<SkillpointsModule>().Consume(3), "not enough points for consume");
    // In 32 bits 2 + UINT32_MAX would wrap round to 1. The sum must stop at 999999 instead.
    Get<SkillpointsModule>().AddPoints(UINT32_MAX);

    Reload();
    EXPECT_EQ(Get<MoneyModule>().GetMoneyAmount(), 0);
    EXPECT_EQ(Get<BlackMarkModule>().GetMarksAmount(), 1);
    EXPECT_EQ(Get<SkillpointsModule>().GetPoints(), 999999u);
}

TEST_F(Player, StatisticsTellActionsAndKeysApart) {
    auto& statistics = Get<StatisticModule>();
    statistics.onStatsChanged.Add(
        [&](ActionType, const std::string& id, int total) { heard.push_back(Format("{0}={1}", id, total)); });
    statistics.StoreStatitic(ActionType::Build, "wall", 2);
    statistics.StoreStatitic(ActionType::Build, "wall", -3);
    // A missing text reaches listeners as an empty string but is stored under a key of its own, so
    // a lookup with "" later finds 0. Temporary values raise no event and keep just the latest
    // text.
    statistics.StoreStatitic(ActionType::Travel, std::nullopt, 4);
    statistics.StoreTempStats(TemporaryStats::LastIsland, "Reef");
    statistics.StoreTempStats(TemporaryStats::LastIsland, "Wreck");
    EXPECT_EQ(heard, (Texts{"wall=2", "wall=-1", "=4"}));

    Reload();
    EXPECT_EQ(Counted(ActionType::Build, "wall"), -1);
    EXPECT_EQ(Counted(ActionType::Craft, "wall"), 0);
    EXPECT_EQ(Counted(ActionType::Travel, ""), 0) << "no text is not the empty text";
    EXPECT_TRUE(Get<StatisticModule>().GetTempStats(TemporaryStats::LastIsland, "Wreck"));
    EXPECT_FALSE(Get<StatisticModule>().GetTempStats(TemporaryStats::LastIsland, "Reef"));
}

TEST_F(Player, EachLevelGivesAPointAndRefillsTheStatsButKeepsTheName) {
    Get<PlayerStatsModule>().ChangeName("Ann");
    Get<PlayerStatsModule>().AddHunger(-50);
    Reload();
    // Modules are created when first asked for. The stats module has to exist before the
    // experience arrives in order to react to the new levels.
    Get<PlayerStatsModule>();
    Hear<XPUpdateEvent>("xp");
    Hear<LevelUpEvent>("level");
    Hear<PlayerStatsHealthChangedEvent>("health");
    Get<ExperienceModule>().AddXPByReason(300);
    // 300 points pass two levels at once. Each level is announced, but the refill is reported
    // once, after both.
    EXPECT_EQ(heard, (Texts{"xp", "level", "level", "health"}));

    Reload();
    EXPECT_EQ(Get<ExperienceModule>().ExpToNextLvl(), 1000);
    EXPECT_EQ(Get<SkillpointsModule>().GetPoints(), 2u);
    EXPECT_EQ(Get<PlayerStatsModule>().GetHunger(), 100);
    EXPECT_EQ(Get<PlayerStatsModule>().GetName(), "Ann");
}

// At the last level that the table can reach, AddExp changes nothing, so the 10 points are lost.
// AddXPByReason still adds, giving 5000 + 1, and is also the call that records the time.
TEST_F(Player, TheLevelStopsAtAGapInTheTableWhereOnlyDeedsStillAddPoints) {
    auto& experience = Get<ExperienceModule>();
    experience.AddExp(5000);
    EXPECT_EQ(experience.GetLvl(), 4);
    EXPECT_EQ(experience.ExpToNextLvl(), -1);
    experience.AddExp(10);
    EXPECT_EQ(experience.GetLastTimestamp(), 0);
    experience.AddXPByReason(1);
    EXPECT_EQ(experience.GetXP(), 5001);
    EXPECT_EQ(experience.GetLastTimestamp(), host.now);
}

TEST_F(Player, HitsCannotKillDuringTheTutorialAndDeathLeavesFullStats) {
    auto& stats = Get<PlayerStatsModule>();
    stats.ChangeName("Ann");
    EXPECT_FALSE(stats.ProceedDamage(500));
    // During the tutorial a hit leaves at least 20 health. Crystal damage is not held at that
    // floor, as the drop to 15 shows.
    EXPECT_EQ(stats.GetHealth(), 20);
    EXPECT_FALSE(stats.ProceedCrystalDamage(5));
    EXPECT_EQ(stats.GetHealth(), 15);

    Get<TutorialModule>().SetStep(TutorialStep::Completed);
    Wear("armor_hat_copper");
    // Without the hat this blow of 20 would kill a player with 15 health.
    EXPECT_FALSE(stats.ProceedDamage(20));
    Hear<PlayerStatsHealthChangedEvent>("health");
    Hear<PlayerStatsDieEvent>("die");
    EXPECT_TRUE(stats.ProceedDamage(10));
    // Death is announced last, after two health changes, and the stats are full again when the
    // call returns.
    EXPECT_EQ(heard, (Texts{"health", "health", "die"}));
    EXPECT_EQ(stats.GetHealth(), 100);
    EXPECT_EQ(stats.GetName(), "Ann");
}

TEST_F(Player, StarvesAtZeroAndEatsUpToFull) {
    auto& stats = Get<PlayerStatsModule>();
    Hear<PlayerStatsStarvedEvent>("starved");
    // Hunger goes from 100 to 40, then to 0, and stays there. The event comes with each call that
    // ends at zero, not only with the first, hence two.
    for (int i = 0; i < 3; ++i)
        stats.AddHunger(-60);
    EXPECT_TRUE(stats.IsStarved());
    EXPECT_EQ(heard.size(), 2u);

    const int chest = Chest({{"food_meat_fried", 2}, {"food_water", 1}});
    stats.UseConsumables(chest, 0);
    stats.UseConsumables(chest, 1);
    EXPECT_EQ(stats.GetHunger(), 20);
    EXPECT_EQ(stats.GetHealth(), 100);
    // The empty flask takes the slot of the last water. Food used straight from a chest never
    // entered the inventory, so its use also counts it as obtained.
    EXPECT_EQ(Slots(chest), "food_meat_fried:1 res_empty_flask:1");
    EXPECT_EQ(Counted(ActionType::Get, "food_water"), 1);
    EXPECT_EQ(Counted(ActionType::Use, "food_water"), 1);
}

// The last argument of AddItem is the lifetime in seconds, with -1 for no limit. The shop entry
// appears in the mailbox but not in the analytics.
TEST_F(Mailbox, EntriesExpireWhenSweptUnlessTheyComeFromTheShop) {
    EXPECT_EQ(Mail().GetItemCountByID("res_grass"), 4);
    Mail().AddItem("ore", 1, "Cheat", false, 60);
    Mail().AddItem("ore", 2, "Shop", true, -1);
    EXPECT_EQ(host.analytics, (Texts{"MailObjectAdded res_wood 10 startState 1",
                                     "MailObjectAdded res_grass 4 startState 1", "MailObjectAdded ore 1 Cheat 1"}));
    Reload(59'000);
    Mail().CheckAllItems();
    EXPECT_EQ(Mail().GetItemCountByID("ore"), 3);
    // After 59 seconds exactly one full second is left and the entry stays. One millisecond more
    // leaves less than a whole second, and the sweep takes it.
    host.Advance(1);
    Mail().CheckAllItems();
    EXPECT_EQ(Mail().GetItemCountByID("ore"), 2);

    // One sweep tells once, however much it takes away: the shop lists the whole mailbox again at each telling.
    Reload(MailStorageModule::ThirtyDays * 1000);
    int told = 0;
    core->EventManager.SubscribeTo<MailStorageUpdatedEvent>(*this, [&](const auto&) {
        ++told;
        // Sweeping again from inside the event must find nothing left to remove, or the telling
        // would repeat.
        Mail().CheckAllItems();
    });
    Mail().CheckAllItems();
    EXPECT_EQ(told, 1);
    ASSERT_EQ(Mail().GetAllItems().size(), 1u);
    EXPECT_EQ(Mail().GetTimeLeft(*Mail().GetAllItems()[0]), -1);
}

// Coins and marks are paid straight to the player and make no entry: 30 + 2 x 50 = 130 and 1 + 2 x
// 2 = 5. The three entries are the two a new game starts with and one lootbox entry grown to 4.
TEST_F(Mailbox, PaysCurrenciesOutAndPilesUpOnlyLootboxes) {
    for (int i = 0; i < 2; ++i) {
        Mail().AddItem("coins", 50, "Shop", false, -1);
        Mail().AddItem("blackMark", 2, "Shop", false, -1);
        Mail().AddLootbox("lootbox", 2, "Shop", true, -1);
    }
    EXPECT_EQ(Get<MoneyModule>().GetMoneyAmount(), 130);
    EXPECT_EQ(Get<BlackMarkModule>().GetMarksAmount(), 5);
    ASSERT_EQ(Mail().GetAllItems().size(), 3u);
    EXPECT_EQ(Mail().GetAllItems()[2]->Count.Value(), 4);
}

TEST_F(Mailbox, TakingByIdGoesOnThroughLaterEntries) {
    Mail().AddItem("res_wood", 5, "Cheat", false, 60);
    Hear<MailStorageUpdatedEvent>("mail");
    // Takes all 10 from the first entry and 3 from the later one, leaving 2, and still raises a
    // single event. The failed removal after it raises none.
    Mail().RemoveItem("res_wood", 13);
    EXPECT_EQ(Mail().GetItemCountByID("res_wood"), 2);
    EXPECT_THROW(Mail().RemoveItem("ore", 1), std::out_of_range);
    EXPECT_EQ(heard.size(), 1u);
}

class Questing : public RulesTest {
protected:
    using enum QuestParameterType;

    QuestModule& Quests() { return Get<QuestModule>(); }
    bool Check(std::string_view id) { return Quests().CheckQuestCompleted(*Quests().GetQuestByID(id)); }
    void Kill(std::string_view creature, int count) {
        Get<StatisticModule>().StoreStatitic(ActionType::Kill, creature, count);
    }

    // Asking for the active quests is also what offers new ones and notes their starting counts,
    // so some tests call this and ignore the result.
    Texts Active() {
        Texts ids;
        for (const QuestPtr& quest : Quests().GetActiveQuests())
            ids.push_back(quest->QuestId);
        return ids;
    }
};

TEST_F(Questing, QuestsAreOfferedProgressAndPayOnce) {
    Kill("boar", 10);
    EXPECT_EQ(Active(), (Texts{"hunt", "gather"}));
    // The ten boars killed before the offer are in the quest's starting count, so only these two
    // count towards it.
    Kill("boar", 2);
    Reload();
    EXPECT_FALSE(Check("hunt"));
    Quests().CollectReward("hunt");
    EXPECT_EQ(Slots(0), "");

    Kill("crab", 1);
    EXPECT_TRUE(Check("hunt"));
    // With 8 planks and no other free slot, 2 of the 5 in the reward fit and 3 are mailed. The
    // second pass, after a load, must pay nothing more.
    Inventory().Add("plank", 8);
    FillInventory();
    for (int i = 0; i < 2; ++i) {
        Reload();
        Quests().CollectReward("hunt");
    }
    EXPECT_EQ(Inventory().Count("plank"), 10);
    EXPECT_EQ(Mail().GetItemCountByID("plank"), 3);
    EXPECT_EQ(Get<MoneyModule>().GetMoneyAmount(), 37);
    EXPECT_EQ(Active(), Texts{"gather"});

    Get<ExperienceModule>().AddExp(90);
    EXPECT_EQ(Active(), (Texts{"veteran", "gather"}));
    EXPECT_TRUE(Check("veteran")) << "it counts the kills from before it was taken";
}

// Adding the axe changes the statistics, which runs the check, which pays the pebble, which
// changes the statistics again. The quest must count as paid before its items are handed out, or
// the reward would be given repeatedly.
TEST_F(Questing, AnAutomaticRewardIsPaidOnceThoughItsItemsTriggerTheCheck) {
    Active();
    Quests().SetQuestState(IsTracked, "gather", true);
    Get<StatisticModule>().onStatsChanged.Add([&](auto...) { Check("gather"); });
    Inventory().Add("axe", 1);
    Quests().CollectReward("gather");
    EXPECT_EQ(Slots(0), "axe:1 pebble:1");
    EXPECT_EQ(Get<MoneyModule>().GetMoneyAmount(), 31);
    EXPECT_EQ(std::ranges::count(host.analytics, "OnQuestDone gather 1 HomeLocation"), 1);
}

TEST_F(Questing, EventsComeInTheOrderThatTheScreensRelyOn) {
    Active();
    Inventory().Add("axe", 1);
    Quests().SetQuestState(IsTracked, "hunt", true);
    Quests().SetQuestState(IsTracked, "gather", true);
    // One quest is tracked at a time, so tracking the second releases the first.
    EXPECT_EQ(Quests().GetTrackedQuest()->QuestId, "gather");

    Hear<QuestTakedEvent>("taken");
    Hear<QuestRewardTakenEvent>("reward");
    // The names stand in the order of the enum's values, since the value is used as the index.
    // at() throws if a value lies outside the four.
    const Texts flags = {"completed", "paid", "tracked", "taken"};
    core->EventManager.SubscribeTo<ParameterQuestUpdatedEvent>(*this, [&](const auto& event) {
        heard.push_back(Format("{0}={1}", flags.at(static_cast<size_t>(event.QuestParameterType)), event.StateValue));
    });
    Check("gather");
    Quests().SetQuestState(IsTaken, "veteran", true);
    // Taking a quest again repeats the parameter event but not QuestTakedEvent.
    Quests().SetQuestState(IsTaken, "veteran", true);
    EXPECT_EQ(Join(heard, " "),
              "reward tracked=False paid=True tracked=False completed=True taken taken=True taken=True");
    EXPECT_EQ(Quests().GetTrackedQuest(), nullptr);
    EXPECT_RAISES(Quests().SetQuestState(StartCounter, "hunt", true), "type");
}

// The hunt starts from 10 kills, and the total then falls to 6. Left at 10, the starting count
// would make progress negative, so loading lowers it to 6. The veteran quest counts from the very
// beginning and keeps 0.
TEST_F(Questing, LoadingRepairsStartCounters) {
    Kill("boar", 10);
    Active();
    Kill("boar", -4);
    Quests().SetQuestState(IsTaken, "veteran", true);
    Reload();
    EXPECT_EQ(Quests().GetQuestStartCounters("hunt", 0), 6);
    EXPECT_EQ(Quests().GetQuestStartCounters("veteran", 0), 0);
}

TEST_F(Questing, RequirementsAreTestedByTheirKind) {
    using enum ConfigUtils::CompareType;
    EXPECT_TRUE(Quests().CheckRequiresByType(ActionType::PlayerEnergy, Greater, "99"));
    EXPECT_TRUE(Quests().CheckRequiresByType(ActionType::Buildings, None, "41"));
    EXPECT_FALSE(Quests().CheckRequiresByType(ActionType::Buildings, Less, "42"));
    // An unknown quest counts as not completed and raises no error, unlike a malformed number or
    // an unsupported kind of condition below.
    EXPECT_FALSE(Quests().CheckRequiresByType(ActionType::QuestComplete, None, "unheard_of"));
    EXPECT_RAISES(Quests().CheckRequiresByType(ActionType::PlayerLevel, Less, "5th"), "not a whole number");
    EXPECT_RAISES(Quests().CheckRequiresByType(ActionType::PlayerLevel, None, "5"), "Compare Type is not valid!");
    EXPECT_RAISES(Quests().CheckRequiresByType(ActionType::Kill, Less, "5"), "Condition Type is not valid!");
}

}  // namespace
}  // namespace ConcreteSharedLogic
