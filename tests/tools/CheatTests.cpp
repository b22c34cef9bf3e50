/*
 * Uses the developer panel as a player would: PlayDriver starts a game, taps the button that opens
 * the panel, chooses from its dropdowns and presses its cheats, and the rules modules are then
 * read to see what changed. The first test makes its own games, with and without the tools. The
 * others share the Cheats fixture, whose Open starts the game and so comes before Choose and
 * Press. Choose comes before the Press that acts on the choice. One test calls a static method of
 * CheatsManager directly, to reach compare types without a quest for each.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "play/driver/Hands.h"
#include "play/driver/PlayDriver.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/Layers.h"
#include "shell/boot/SceneNames.h"
#include "tools/cheats/DeveloperMenu.h"
#include "worldmap/island/IslandRaft.h"

namespace Testing {
namespace {

PlaySettings WithTools(bool tools = true) {
    PlaySettings settings;
    settings.build.cheats = tools;
    return settings;
}

/// The real panel, opened by its button, whose controls are reached by scrolling the list to them.
class Cheats : public testing::Test {
protected:
    // Starts the game and opens the panel. The step lets a frame pass between the tap and the
    // first use of the panel.
    CheatsManager& Open() {
        game.Start();
        game.Tap(game.Find("DeveloperButton"));
        game.Step();
        return *(*DeveloperMenu::Instance)->Panel();
    }

    // Scrolls until the control can be touched, then taps it. The list is tried at 1, 0.75, 0.5,
    // 0.25 and 0, values that a float holds exactly, so the last one is not lost to rounding. A
    // control that can be touched already is tapped without scrolling.
    void Press(const std::string& name) {
        SceneObject& control = game.Find(name);
        auto* list = (*DeveloperMenu::Instance)->Panel()->Object().GetInChildren<ScrollView>();
        for (float position = 1; !game.CanTouch(control) && position >= 0; position -= 0.25f) {
            list->SetVerticalPosition(position);
            // The scroll has to take effect in a frame before CanTouch is asked again.
            game.Step();
        }
        game.Tap(control);
    }

    // Picks an option by its text, because SetValue takes an index. A missing option fails the
    // test, but the assertion leaves just this function, so the test's next lines still run.
    static void Choose(const Ref<Dropdown>& dropdown, std::string_view option) {
        const auto& options = dropdown->Options();
        const auto found = std::find(options.begin(), options.end(), option);
        ASSERT_NE(found, options.end()) << option;
        dropdown->SetValue(static_cast<int>(found - options.begin()));
    }

    // Built anew for each test, so no test sees the state that another left.
    PlayDriver game{WithTools()};
};

TEST(DeveloperTools, AreThereOnlyWhenTheBuildHasThem) {
    {
        // This game lives in its own block, so that it is gone before the next one starts.
        PlayDriver game(WithTools(false));
        game.Start();
        EXPECT_FALSE(SceneObject::FindByName("DeveloperButton"));
        EXPECT_FALSE(*DeveloperMenu::Instance);
    }
    PlayDriver game(WithTools());
    game.Start();
    game.Tap(game.Find("DeveloperButton"));
    // A Ref turns false when its object is destroyed, which the check after the scene change
    // relies on.
    const Ref<CheatsManager> panel = (*DeveloperMenu::Instance)->Panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(game.CanTouch(game.Find("CheatDamage")));
    game.Tap(panel->_closeButton->Object());
    EXPECT_FALSE(panel->Object().IsActive());

    game.GoTo(SceneNames::WorldMap);
    game.Tap(game.Find("DeveloperButton"));
    // The Ref taken in the first scene still holds, so the panel was carried over to the map and
    // not made again. The count of one menu shows that the new scene added no second.
    EXPECT_TRUE(panel && panel->Object().IsActive());
    EXPECT_EQ(SceneObject::FindAll<DeveloperMenu>().size(), 1u);
}

TEST_F(Cheats, DeletingTheSaveStartsANewGameAndKeepsThePanel) {
    Open();
    GetModule<MoneyModule>().AddMoney(500);
    // The balance of a new game, found by taking the 500 off again: a start of 100 would read 600
    // here and give 100.
    const int64_t fresh = GetModule<MoneyModule>().GetMoneyAmount() - 500;
    Press("CheatDeleteSave");
    game.AwaitScene(SceneNames::HomeScene);
    EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), fresh);
    EXPECT_TRUE(*DeveloperMenu::Instance);
    // Pressed without another Open: the panel has to be still open in the new game, and its
    // buttons have to act on that game's money.
    Press("CheatCoinAdd");
    EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), fresh + 1);
}

TEST_F(Cheats, EachButtonChangesTheStateByItsAmount) {
    CheatsManager& panel = Open();
    // The CheatAdd buttons give the item chosen here, which the `wood` rows below count.
    Choose(panel._itemsDropdown, "res_wood");
    auto& stats = GetModule<PlayerStatsModule>();
    auto& experience = GetModule<ExperienceModule>();
    const auto money = [] { return static_cast<double>(GetModule<MoneyModule>().GetMoneyAmount()); };
    const auto marks = [] { return static_cast<double>(GetModule<BlackMarkModule>().GetMarksAmount()); };
    const auto wood = [] { return static_cast<double>(GetModule<PlayerInventoryModule>().Count("res_wood")); };
    // The rows run in order on one game, each from what the last one left. Each loss of 10 comes
    // before the matching gain, which leaves room for the gain under a maximum, and a coin or mark
    // is added before one is removed.
    const struct {
        const char* button;
        std::function<double()> read;
        double change;
    } cases[] = {
        {"CheatDamage", [&] { return stats.GetHealth(); }, -10},
        {"CheatHeal", [&] { return stats.GetHealth(); }, 10},
        {"CheatThirstRemove", [&] { return stats.GetThirst(); }, -10},
        {"CheatThirstAdd", [&] { return stats.GetThirst(); }, 10},
        {"CheatHungerRemove", [&] { return stats.GetHunger(); }, -10},
        {"CheatHungerAdd", [&] { return stats.GetHunger(); }, 10},
        {"CheatEnergyRemove", [] { return GetModule<EnergyModule>().GetCurrentEnergy(); }, -10},
        {"CheatEnergyAdd", [] { return GetModule<EnergyModule>().GetCurrentEnergy(); }, 10},
        {"CheatExp", [&] { return experience.GetXP(); }, 100},
        {"CheatLevel", [&] { return experience.GetLvl(); }, 1},
        {"CheatCoinAdd", money, 1},
        {"CheatCoinRemove", money, -1},
        {"CheatMarkAdd", marks, 1},
        {"CheatMarkRemove", marks, -1},
        {"CheatAdd1", wood, 1},
        {"CheatAdd10", wood, 10},
        {"CheatAdd20", wood, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Only the difference is compared, so the table needs no starting values.
        const double before = c.read();
        Press(c.button);
        EXPECT_DOUBLE_EQ(c.read() - before, c.change);
    }
    // Gaining a level leaves the XP exactly at that level's threshold. This can wait until the end
    // because no row after CheatLevel changes the experience.
    EXPECT_EQ(experience.GetXP(), experience.XpForLevel(experience.GetLvl()));
}

TEST_F(Cheats, ClearingEmptiesBothCurrenciesWhateverTheirSize) {
    Open();
    GetModule<BlackMarkModule>().AddMark(3);
    // Twice 4,294,967,295 is 8,589,934,590, more than 32 bits hold, so a clearing that counts in
    // 32 bits would leave money behind.
    GetModule<MoneyModule>().AddMoney(UINT32_MAX);
    GetModule<MoneyModule>().AddMoney(UINT32_MAX);
    Press("CheatClearMoney");
    EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), 0);
    EXPECT_EQ(GetModule<BlackMarkModule>().GetMarksAmount(), 0);
}

TEST_F(Cheats, MailsOnlyAPositiveWholeCount) {
    CheatsManager& panel = Open();
    auto& mail = GetModule<MailStorageModule>();
    // Spaces around a number are accepted. Zero, negative, fractional and non-numeric entries mail
    // nothing, and neither does a number above 2,147,483,647, the largest int.
    const struct {
        std::string typed;
        int mailed;
    } cases[] = {
        {"5", 5}, {" 12 ", 12}, {"0", 0}, {"-3", 0}, {"2.5", 0}, {"abc", 0}, {"", 0}, {"99999999999", 0},
    };
    Choose(panel._itemsDropdown, "res_stone");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int before = mail.GetItemCountByID("res_stone");
        const size_t entries = mail.GetAllItems().size();
        panel._addItemsInputField->SetText(c.typed);
        Press("CheatMail");
        EXPECT_EQ(mail.GetItemCountByID("res_stone") - before, c.mailed);
        // A mailing is one entry whatever its count: 12 stones add 12 to the item count but 1 to
        // the list.
        EXPECT_EQ(mail.GetAllItems().size(), entries + (c.mailed > 0));
        // Checked just after a mailing, since otherwise the last entry would be an older one, or
        // there would be none.
        if (c.mailed) {
            EXPECT_EQ(mail.GetAllItems().back()->lifeTime, CheatsManager::MailLifeTime);
        }
    }
    // The six rows with 0 mailed each log the refusal once.
    EXPECT_EQ(CountLogged("Nothing is mailed"), 6);

    // A loot box goes through the same button, but its entry is flagged and has a lifeTime of -1
    // instead of MailLifeTime.
    Choose(panel._itemsDropdown, "lootbox_rare");
    panel._addItemsInputField->SetText("2");
    Press("CheatMail");
    EXPECT_TRUE(mail.GetAllItems().back()->IsLootBox);
    EXPECT_EQ(mail.GetAllItems().back()->lifeTime, -1);
    EXPECT_EQ(mail.GetItemCountByID("lootbox_rare"), 2);
}

TEST_F(Cheats, TakingAQuestMeetsItsRequirements) {
    CheatsManager& panel = Open();
    auto& quests = GetModule<QuestModule>();
    const float xp = GetModule<ExperienceModule>().GetXP();
    Choose(panel._questsDropdown, "quest_water");
    Press("CheatTakeQuest");
    // The cheat meets the requirement on quest_hunt by marking its reward as taken, and leaves the
    // quest itself uncompleted.
    EXPECT_TRUE(quests.GetQuestState(QuestParameterType::IsRewardTaken, "quest_hunt"));
    EXPECT_FALSE(quests.GetQuestState(QuestParameterType::IsCompleted, "quest_hunt"));
    // The requirements also raise the XP, by a million with a slack of one.
    EXPECT_GE(GetModule<ExperienceModule>().GetXP() - xp, 1'000'000 - 1);
    const auto active = quests.GetActiveQuests();
    EXPECT_TRUE(
        std::any_of(active.begin(), active.end(), [](const QuestPtr& q) { return q->QuestId == "quest_water"; }));

    // The error is announced before the press that logs it. This quest has a requirement of a kind
    // that the cheat cannot meet.
    ExpectError("Condition Type is not valid!");
    Choose(panel._questsDropdown, "home_island_start_quest");
    Press("CheatTakeQuest");
}

TEST_F(Cheats, EnergyRequirementsAreMetByTheirCompareType) {
    Open();
    auto& energy = GetModule<EnergyModule>();
    using enum ConfigUtils::CompareType;
    // For a requirement of 40, Equal and LessEqual set the energy to 40, Less and NotEqual to one
    // below, Greater to one above and None to 0. GreaterEqual adds the 40 to what is held: 30 + 40
    // = 70.
    const struct {
        int held;
        ConfigUtils::CompareType compare;
        int after;
    } cases[] = {
        {100, Equal, 40},   {100, LessEqual, 40}, {100, Less, 39},        {100, NotEqual, 39},
        {100, Greater, 41}, {100, None, 0},       {30, GreaterEqual, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.compare));
        // The cases share one module, so the energy is first emptied by taking more than it holds.
        // The row that ends at 70 shows that it stops at 0 and does not go below.
        energy.BuyEnergy(-1000);
        energy.BuyEnergy(c.held);
        CheatsManager::SetRequiresStats(ActionType::PlayerEnergy, c.compare, "40");
        EXPECT_EQ(energy.GetCurrentEnergy(), c.after);
    }
    // An action that is no stat cannot be set this way and is refused with an exception.
    EXPECT_THROW(CheatsManager::SetRequiresStats(ActionType::Kill, Equal, "1"), std::invalid_argument);
}

TEST_F(Cheats, CompletingTheTrackedQuestCountsEveryItemOfEveryTask) {
    Open();
    auto& quests = GetModule<QuestModule>();
    auto& statistics = GetModule<StatisticModule>();
    Press("CheatCompleteQuest");  // none is tracked: nothing happens
    // The quest is taken and then tracked, because the cheat works on the tracked quest.
    quests.TakeQuest(*quests.GetQuestByID("quest_campfire"));
    quests.SetQuestState(QuestParameterType::IsTracked, "quest_campfire", true);
    Press("CheatCompleteQuest");
    // Each bag has its own count, so equipping just one of them would not pass. The campfire below
    // belongs to another action of the same quest.
    for (const char* bag : {"bag_grass", "bag_leather", "bag_sailor"})
        EXPECT_EQ(statistics.GetStatisticCount(ActionType::Equip, bag), 1) << bag;
    EXPECT_EQ(statistics.GetStatisticCount(ActionType::Build, "furniture_campfire"), 1);
}

TEST_F(Cheats, OffersIslandsAndTheTutorialFollowThePanel) {
    CheatsManager& panel = Open();
    int tutorialSkips = 0;
    CheatsManager::OnSkipTutorial->Add([&] { ++tutorialSkips; });

    Choose(panel._specialOffersDropdown, "SpecialOfferSmith");
    Press("CheatStartOffer");
    EXPECT_TRUE(GetModule<SpecialOfferModule>().IsOfferActive("SpecialOfferSmith"));
    Press("CheatStopOffer");
    EXPECT_FALSE(GetModule<SpecialOfferModule>().IsOfferActive("SpecialOfferSmith"));

    auto& islands = GetModule<RandomIslandsGeneratorModule>();
    islands.SetIsland("event_pearl_atoll");  // as the world map does when it first opens
    Choose(panel._eventIslandsDropdown, "event_pearl_atoll");
    Press("CheatStartIsland");
    EXPECT_TRUE(islands.GetIslandActive("event_pearl_atoll"));
    // The slack of 2 covers the time that passes while Press scrolls and steps.
    EXPECT_NEAR(islands.GetTimeLeft("event_pearl_atoll"), 600, 2);
    Press("CheatStopIsland");
    EXPECT_FALSE(islands.GetIslandActive("event_pearl_atoll"));

    // Puts the tutorial at a step that is not its end, so that the skip has something to complete.
    GetModule<TutorialModule>().SetStep(TutorialStep::Build);
    Press("CheatSkipTutorial");
    EXPECT_EQ(tutorialSkips, 1);
    EXPECT_TRUE(GetModule<TutorialModule>().IsTutorialCompleted());
}

TEST_F(Cheats, AnOfferStartedOnTheMapIsShownThere) {
    CheatsManager& panel = Open();
    game.GoTo(SceneNames::WorldMap);
    // The offer may be running already; stopping it first makes sure that the press is what starts
    // it.
    GetModule<SpecialOfferModule>().StopOffer("SpecialOfferSmith");
    // The panel opened in the first scene is still the one in use here, as it outlives the change
    // of scene.
    Choose(panel._specialOffersDropdown, "SpecialOfferSmith");
    Press("CheatStartOffer");
    EXPECT_TRUE(GetModule<SpecialOfferModule>().CanBuyOffer("SpecialOfferSmith"));
}

TEST_F(Cheats, ListsAndTheClockAreAsTheDataAndTheClockSay) {
    CheatsManager& panel = Open();
    EXPECT_EQ(panel.SceneList().front(), SceneNames::WorldMap);
    // The home scene must not appear twice in the list.
    EXPECT_EQ(std::count(panel.SceneList().begin(), panel.SceneList().end(), SceneNames::HomeScene), 1);
    EXPECT_TRUE(std::is_sorted(panel.ItemList().begin(), panel.ItemList().end()));
    EXPECT_EQ(panel._itemsDropdown->Options(), panel.ItemList());
    // The first 27 characters end just before the seconds, which depend on how many frames have
    // run.
    EXPECT_EQ(panel._timeDataText->Text().substr(0, 27), "Monday, 15 June 2026 12:00:");
    EXPECT_TRUE(panel._timeDataText->Text().ends_with("\n0"));

    Choose(panel._dropdown, SceneNames::WorldMap);
    Press("CheatLoadScene");
    game.AwaitScene(SceneNames::WorldMap);
}

TEST_F(Cheats, TheGeneratedIslandGrowsUnderThePlayerWhoLandsOnIt) {
    CheatsManager& panel = Open();
    EXPECT_EQ(panel.SceneList().back(), SceneNames::GeneratedIsland);
    Choose(panel._dropdown, SceneNames::GeneratedIsland);
    Press("CheatLoadScene");
    game.AwaitScene(SceneNames::GeneratedIsland);
    // Noted as soon as the scene is there, to compare with where the player stands once the ground
    // has been built.
    const Vec3 landed = PlayerObject().Position();
    EXPECT_TRUE(SceneObject::FindFirst<IslandRaft>());

    // The workers take real time, which the stepped clock does not count.
    game.Await(
        "the island", [] { return SceneObject::FindByName("RocksGroup") != nullptr; }, 1e6f);
    // Gives the player time to fall, if the ground did not come up under him.
    game.Wait(1);
    const Vec3 stands = PlayerObject().Position();
    EXPECT_LT(glm::distance(landed, stands), 0.3f);
    // The ray starts 2 above the player and is 4 long, so it finds ground from 2 above him to 2
    // below. The mask keeps it from hitting anything but the ground layer.
    const auto ground = Physics::Raycast({stands + Vec3(0, 2, 0), Axis::Down}, 4, MaskOf(Layers::Ground));
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.y, stands.y, 0.2f);
}

}  // namespace
}  // namespace Testing
