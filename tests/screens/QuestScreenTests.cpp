/*
 * Plays the quest flow in a running game and checks that the quest module, the HUD's tracked-quest
 * panel and the quest log agree. Apart from the counter text check at the end, a test starts its
 * own game, offers a quest or sets a state flag, and then reads flags and widgets. Progress enters
 * through the statistic module, as crafting, harvesting or travel would report it. The HUD and the
 * mentor's bubbles react over time, so the Step and Wait calls between an action and its check
 * belong to the test.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/driver/PlayDriver.h"
#include "player/stats/PlayerStats.h"
#include "rules/economy/MoneyModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/statistics/StatisticModule.h"
#include "screens/hud/SmallWindows.h"
#include "screens/quests/HUDQuestManager.h"
#include "screens/quests/QuestManagerUI.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/SimpleUI.h"
#include "shell/settings/SettingsUI.h"

namespace Testing {
namespace {

using Flag = QuestParameterType;

QuestModule& Quests() {
    return GetModule<QuestModule>();
}

bool FlagOf(Flag flag, std::string_view quest) {
    return Quests().GetQuestState(flag, quest);
}

/// The one on the HUD.
HUDQuestManager& TrackedQuestPanel() {
    // Dereferenced without a check, so the game must be started before this is called.
    return *SceneObject::FindFirst<HUDQuestManager>();
}

/// Closes the mentor's bubbles of the quest lines, one after another.
void ReadLines(PlayDriver& game) {
    game.Step(2);
    // The current bubble is read afresh on each pass, since closing one lets the next queued line
    // take its place. The loop ends when no bubble is left.
    while (const Ref<Dialog> bubble = *Dialog::Instance) {
        game.Tap(bubble->GetCloseButton().Object());
        game.Step(2);
    }
}

void CloseLog(PlayDriver& game) {
    game.Tap(SimpleUI::Instance()->Get<QuestManagerUI>()->_exitButton->Object());
}

/// Over the bubbles, which would take its touches.
QuestManagerUI& OpenLog(PlayDriver& game) {
    ReadLines(game);
    SimpleUI::Instance()->Show<QuestManagerUI>();
    // Callers read the entries and buttons as soon as this returns, so the frames pass here.
    game.Step(2);
    return *SimpleUI::Instance()->Get<QuestManagerUI>();
}

/// As the tutorial's last step does.
void OfferFirstQuest() {
    Quests().TakeQuest(*Quests().GetQuestByID("home_island_start_quest"));
}

// Meets both conditions of the first quest: one stone pickaxe crafted and twelve stones harvested.
// It only records the progress; callers still step the game or ask for a check before they read
// the completed state.
void FinishFirstQuest() {
    auto& statistics = GetModule<StatisticModule>();
    statistics.StoreStatitic(ActionType::Craft, "tool_pickaxe_stone", 1);
    statistics.StoreStatitic(ActionType::Harvest, "res_stone", 12);
}

// Ids come in the order of the log's entries, so comparing the result with a list checks the
// number of quests as well as their names.
std::vector<std::string> Listed(const QuestManagerUI& log) {
    std::vector<std::string> ids;
    for (const auto& [quest, entry] : log.Entries())
        ids.push_back(quest->QuestId);
    return ids;
}

TEST(QuestLog, AQuestIsOfferedTrackedCompletedAndPaidOnce) {
    PlayDriver game;
    game.Start();
    HUDQuestManager& panel = TrackedQuestPanel();
    OfferFirstQuest();
    // The quest was only taken, not tracked; the HUD panel sets the tracked flag itself during
    // this wait.
    game.Wait(2.5f);
    ASSERT_TRUE(FlagOf(Flag::IsTracked, "home_island_start_quest"));
    EXPECT_TRUE(panel.QuestPanel->IsActive());
    EXPECT_EQ(panel._questName->Text(), "Between Rocks");
    // The lines must come in this order, one bubble at a time. The steps after each tap let the
    // next line become the current bubble.
    for (const char* line : {"home_island_start_quest_start_1", "home_island_start_quest_start_2"}) {
        ASSERT_TRUE(*Dialog::Instance) << line;
        EXPECT_EQ((*Dialog::Instance)->GetText().Text(), Localize(line));
        game.Tap((*Dialog::Instance)->GetCloseButton().Object());
        game.Step(2);
    }
    EXPECT_FALSE(*Dialog::Instance);

    FinishFirstQuest();
    game.Step();
    EXPECT_TRUE(FlagOf(Flag::IsCompleted, "home_island_start_quest"));
    EXPECT_TRUE(panel._questCompletedUI->Object().IsActive());
    EXPECT_FALSE(panel._questConditionParent->IsActive());

    // Read before the reward is collected, so the checks below compare differences and don't
    // depend on what a new game starts with.
    const int64_t coins = GetModule<MoneyModule>().GetMoneyAmount();
    const float experience = GetModule<ExperienceModule>().GetXP();
    QuestManagerUI& log = OpenLog(game);
    EXPECT_EQ(Listed(log), std::vector<std::string>{"home_island_start_quest"});
    ASSERT_TRUE(log._collectRewardButton->Object().IsActive());
    // A completed quest offers its reward in place of the tracking button.
    EXPECT_FALSE(log._trackButton->Object().IsActive());
    game.Tap(log._collectRewardButton->Object());
    game.Wait(11);

    EXPECT_TRUE(FlagOf(Flag::IsRewardTaken, "home_island_start_quest"));
    // An exact sum also catches a double payment, which would give coins + 10 here.
    EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), coins + 5);
    EXPECT_FLOAT_EQ(GetModule<ExperienceModule>().GetXP(), experience + 30);
    EXPECT_EQ(GetModule<PlayerInventoryModule>().Count("res_rope"), 2);
    // The paid quest has to leave the log while it is still open, without a new showing.
    EXPECT_EQ(log.Entries().count(Quests().GetQuestByID("home_island_start_quest")), 0u);
    // The next quest of the chain is offered, chosen and tracked.
    ASSERT_EQ(log.CurrentQuest()->QuestId, "quest_campfire");
    EXPECT_TRUE(FlagOf(Flag::IsTracked, "quest_campfire"));
    EXPECT_EQ(panel._questName->Text(), "Home Comforts");
}

TEST(QuestLog, ShowsNoQuestsWithoutDetailsOrButtons) {
    PlayDriver game;
    game.Start();
    QuestManagerUI& log = OpenLog(game);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(log._noQuestPanel->IsActive());
    EXPECT_FALSE(log._questInfo->_questInfoParentPanel->IsActive());
    EXPECT_FALSE(log._trackButton->Object().IsActive());
    EXPECT_FALSE(log._collectRewardButton->Object().IsActive());

    // The log is built anew at every showing.
    CloseLog(game);
    OfferFirstQuest();
    // The returned reference is ignored and the first one is read again, so this relies on the
    // window outliving its closing.
    OpenLog(game);
    EXPECT_EQ(Listed(log), std::vector<std::string>{"home_island_start_quest"});
    EXPECT_FALSE(log._noQuestPanel->IsActive());
}

// No entry is tapped here: opening the log chooses its only quest, and that alone marks it as seen
// and clears the badge.
TEST(QuestLog, ChoosingAQuestClearsItsBadgeAndTheTrackButtonFollowsIt) {
    PlayDriver game;
    game.Start();
    OfferFirstQuest();
    EXPECT_FALSE(FlagOf(Flag::IsSeen, "home_island_start_quest"));
    QuestManagerUI& log = OpenLog(game);
    const QuestItem& entry = *log.Entries().begin()->second;
    EXPECT_TRUE(FlagOf(Flag::IsSeen, "home_island_start_quest"));
    EXPECT_FALSE(entry._notificationImage->IsEnabled());
    EXPECT_TRUE(entry.IsChosenQuest());

    // Each row is the state after a tap, not before it. The quest starts out tracked, so the first
    // tap gives false and "Follow", the second true and "Stop following".
    const struct {
        bool tracked;
        const char* caption;
    } steps[] = {{false, "Follow"}, {true, "Stop following"}, {false, "Follow"}};
    // The steps count on this starting state; from an untracked quest each expected value would be
    // inverted.
    ASSERT_TRUE(FlagOf(Flag::IsTracked, "home_island_start_quest")) << "the HUD tracks a new quest";
    for (const auto& [tracked, caption] : steps) {
        game.Tap(log._trackButton->Object());
        EXPECT_EQ(FlagOf(Flag::IsTracked, "home_island_start_quest"), tracked);
        EXPECT_EQ(entry._trackedImage->IsEnabled(), tracked);
        EXPECT_EQ(log._trackButtonText->Text(), caption);
    }
}

TEST(QuestLog, AnAutomaticRewardIsPaidOnceAndTheQuestIsNotListed) {
    PlayDriver game;
    game.Start();
    HUDQuestManager& panel = TrackedQuestPanel();
    // The test never takes start_quest itself. It becomes available once quest_sawmill counts as
    // paid, and the panel tracks it during the wait.
    Quests().SetQuestState(Flag::IsRewardTaken, "quest_sawmill", true);
    game.Wait(2.5f);
    ASSERT_TRUE(FlagOf(Flag::IsTracked, "start_quest"));

    const int64_t coins = GetModule<MoneyModule>().GetMoneyAmount();
    GetModule<StatisticModule>().StoreStatitic(ActionType::Travel, "region1_palm_cove", 1);
    // No frame passes between the statistic and these checks, so the reward flag and the hidden
    // panel must follow from the call itself. The coins are read only after the wait below.
    EXPECT_TRUE(FlagOf(Flag::IsRewardTaken, "start_quest"));
    EXPECT_FALSE(panel.QuestPanel->IsActive());
    // Must hold before back() is called, which is undefined on an empty queue.
    ASSERT_FALSE(panel.MessageQueue().empty());
    EXPECT_EQ(panel.MessageQueue().back(), "start_quest_end_1") << "queued behind the lines still waiting";
    game.Wait(11);
    EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), coins + 10);

    QuestManagerUI& log = OpenLog(game);
    EXPECT_EQ(log.Entries().count(Quests().GetQuestByID("start_quest")), 0u);
    // Opening the log checks quests again, and a second payment would show here as coins + 20.
    EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), coins + 10);
}

TEST(QuestLog, AQuestMetBeforeTheLogOpensAndPaidByItsCheckIsLeftOut) {
    PlayDriver game;
    game.Start();
    Quests().SetQuestState(Flag::IsRewardTaken, "quest_sawmill", true);
    Quests().GetActiveQuests();
    GetModule<StatisticModule>().StoreStatitic(ActionType::Travel, "region1_palm_cove", 1);
    // The condition is met but nobody has noticed yet, since no frame has passed. Completion,
    // payment and leaving the quest out of the list all have to happen within OpenLog.
    ASSERT_FALSE(FlagOf(Flag::IsCompleted, "start_quest"));

    const int64_t coins = GetModule<MoneyModule>().GetMoneyAmount();
    QuestManagerUI& log = OpenLog(game);
    EXPECT_TRUE(FlagOf(Flag::IsRewardTaken, "start_quest"));
    EXPECT_EQ(log.Entries().count(Quests().GetQuestByID("start_quest")), 0u);
    EXPECT_FALSE(log._collectRewardButton->Object().IsActive());
    EXPECT_FALSE(FlagOf(Flag::IsTracked, "start_quest"));
    EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), coins + 10);
}

TEST(TrackedQuestPanel, DoesNotTrackAQuestThatWasSeenAndNotFinished) {
    PlayDriver game;
    game.Start();
    OfferFirstQuest();
    // Set before any frame passes, so the panel first meets the quest as already seen. Left
    // unseen, it would be tracked, as in the tests above.
    Quests().SetQuestState(Flag::IsSeen, "home_island_start_quest", true);
    HUDQuestManager& panel = TrackedQuestPanel();
    game.Wait(5);
    EXPECT_FALSE(FlagOf(Flag::IsTracked, "home_island_start_quest"));
    EXPECT_FALSE(panel.QuestPanel->IsActive());

    FinishFirstQuest();
    Quests().CheckQuestCompleted(*Quests().GetQuestByID("home_island_start_quest"));  // as the HUD's badge does
    game.Wait(2.5f);
    EXPECT_TRUE(FlagOf(Flag::IsTracked, "home_island_start_quest")) << "a finished one is";
    EXPECT_TRUE(panel._questCompletedUI->Object().IsActive());
}

TEST(TrackedQuestPanel, AMetTaskShowsItsMarkAndMovesBelowTheOpenOnes) {
    PlayDriver game;
    game.Start();
    HUDQuestManager& panel = TrackedQuestPanel();
    OfferFirstQuest();
    game.Wait(2.5f);
    ASSERT_EQ(panel._conditionPanel->ChildCount(), 2);
    // Looks the row up by its present position at every call. After a reorder row(0) is therefore
    // another row, which is why the checks compare ConditionId with the index.
    const auto row = [&](int index) -> QuestConditionHUD& {
        return panel._conditionPanel->Child(index).Require<QuestConditionHUD>();
    };
    EXPECT_EQ(row(0).ConditionId, 0);

    GetModule<StatisticModule>().StoreStatitic(ActionType::Craft, "tool_pickaxe_stone", 1);
    game.Wait(2);
    // Condition 1, the stones, moves up to position 0, and the finished pickaxe, condition 0,
    // drops to position 1. The finished row swaps its counter for the mark.
    EXPECT_EQ(row(0).ConditionId, 1);
    EXPECT_EQ(row(1).ConditionId, 0);
    EXPECT_TRUE(row(1)._crossImage->IsEnabled());
    EXPECT_FALSE(row(1)._counterText->IsEnabled());
    EXPECT_TRUE(row(1).AlreadyCompleted());
    EXPECT_EQ(row(0)._counterText->Text(), "0/12");
}

TEST(TrackedQuestPanel, SpeaksTheLanguageJustChosenInTheSettings) {
    PlayDriver game;
    game.Start();
    HUDQuestManager& panel = TrackedQuestPanel();
    OfferFirstQuest();
    game.Wait(2.5f);
    ReadLines(game);
    SimpleUI::Instance()->Show<SettingsUI>();
    game.Step(2);
    game.Tap(game.Find("LanguageDropdown"));
    game.TapText("Русский");
    // Checked right after the tap with no frame between, so the texts must change as part of
    // choosing the language. The row is fetched only now, which also holds if the rows were
    // rebuilt.
    EXPECT_EQ(panel._questName->Text(), "Твёрдая основа");
    const auto& row = panel._conditionPanel->Child(0).Require<QuestConditionHUD>();
    EXPECT_EQ(row._condText->Text(), "Сделай каменную кирку");
}

TEST(QuestLog, ATasksHelpOpensOverItsRowAndClosesOnTheNextPress) {
    PlayDriver game;
    game.Start();
    OfferFirstQuest();
    ReadLines(game);
    // Opens the log through the HUD's own button instead of OpenLog, so the steps and the lookup
    // are done here.
    game.Tap(game.Find("QuestButton"));
    game.Step(2);
    QuestManagerUI& log = *SimpleUI::Instance()->Get<QuestManagerUI>();
    ASSERT_TRUE(log.Object().IsActive());
    // Child 1 is the second condition, and its help text key counts from one, hence the ending _2
    // below.
    SceneObject& help = log._questInfo->_conditionPanel->Child(1).Require<QuestConditionUI>()._tipButton->Object();

    game.Tap(help);
    const Ref<QuestHintPanelUI> bubble = SimpleUI::Instance()->Get<QuestHintPanelUI>();
    ASSERT_TRUE(bubble && bubble->Object().IsActive());
    EXPECT_EQ(bubble->_text->Text(), Localize("home_island_start_quest_help_2"));
    // The second press lands on the same help button; it has to close the bubble and not open it
    // again at once.
    game.Tap(help);
    EXPECT_FALSE(bubble->Object().IsActive());
}

TEST(TrackedQuestPanel, HidesTheMentorsBubbleOnceThePlayerHasDied) {
    PlayDriver game;
    game.Start();
    OfferFirstQuest();
    game.Step(2);
    // ReadLines is left out because it would close the bubble. The reference is kept across the
    // death so that a hidden bubble, still there but inactive, can be told from a destroyed one.
    const Ref<Dialog> bubble = *Dialog::Instance;
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->Object().IsActive());

    (*SharedLogicPlayerStats::PlayerStats)->HeroDie();
    game.Step(2);
    ASSERT_TRUE(bubble) << "hidden, not closed";
    EXPECT_FALSE(bubble->Object().IsActive());
}

// Needs no running game, as the text is built by a static function. With 7 of 5 the count is cut
// to the target and reads 5/5 in the met colour, while 3 of 5 stays red.
TEST(QuestLog, WritesProgressRedUntilMetAndNeverAboveItsTarget) {
    const struct {
        int have, counter;
        const char* text;
    } cases[] = {
        {3, 5, "<color=#FF0000>3<color=#E2DBC8>/5"},
        {5, 5, "<color=#FFFFFF>5<color=#E2DBC8>/5"},
        {7, 5, "<color=#FFFFFF>5<color=#E2DBC8>/5"},
    };
    for (const auto& [have, counter, text] : cases)
        EXPECT_EQ(QuestConditionUI::CounterText(have, counter), text);
}

}  // namespace
}  // namespace Testing
