/*
 * Plays the crafting screen by taps in a running game, then compares what the rules modules hold
 * with what the recipe panel shows. A test that needs a game starts its own PlayDriver first, sets
 * up level, items or coins through the modules, and opens the screen with the helper below. Time
 * is moved on by steps and waits, since crafts, dialogs and panel updates end only as frames pass.
 * Two table tests need no game, because they call static functions for the grid's fillers and for
 * the count text.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "play/driver/PlayDriver.h"
#include "rules/crafting/CraftModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/player/ExperienceModule.h"
#include "screens/craft/CraftView.h"
#include "screens/craft/RecipeView.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

/// By the HUD's button.
CraftView& OpenCraft(PlayDriver& game) {
    // The two frames let the tap take effect before the view is looked up. The result is
    // dereferenced unchecked, so call this only while the HUD's button can be tapped.
    game.Tap(game.Find("CraftScreenButton"));
    game.Step(2);
    return *SimpleUI::Instance()->Get<CraftView>();
}

// Adds just the experience missing between the present total and the level's threshold, so it
// suits only a level the player has not yet passed.
void ReachLevel(int level) {
    auto& experience = GetModule<ExperienceModule>();
    experience.AddExp(experience.XpForLevel(level) - experience.GetXP());
}

int Held(std::string_view id) {
    return GetModule<PlayerInventoryModule>().Count(id);
}

// The process is an optional in the module's saved state: it is set by a craft that starts and
// stays set until that craft is completed or given up, even across a restart.
bool Crafting() {
    return GetModule<CraftModule>().GetState().ActiveProcess.has_value();
}

TEST(CraftScreen, FillsTheGridToFourRowsOrToItsLastRow) {
    // Fillers complete the larger of four rows and the rows that the recipes need. With 5 columns,
    // 7 recipes leave 20 - 7 = 13 and 23 recipes leave 25 - 23 = 2; with 6 columns, 50 recipes
    // take nine rows, so 54 - 50 = 4. No recipes at all still give four rows.
    const struct {
        int columns, recipes, fillers;
    } cases[] = {{5, 7, 13}, {5, 20, 0}, {5, 23, 2}, {5, 25, 0}, {6, 50, 4}, {1, 0, 4}};
    for (const auto& [columns, recipes, fillers] : cases)
        EXPECT_EQ(CraftView::FillerCount(columns, recipes), fillers) << columns << " x " << recipes;
}

TEST(CraftScreen, ARecipeIsLearnedWithAPointAndCraftedWhileTheScreenIsClosed) {
    PlayDriver game;
    game.Start();
    ReachLevel(2);
    auto& inventory = GetModule<PlayerInventoryModule>();
    // Wood and rope are given in just the amounts that the spear uses up, so both counts have to
    // reach zero at the end.
    inventory.Add("res_wood", 4);
    inventory.Add("res_stone", 3);
    inventory.Add("res_rope", 1);
    CraftView& view = OpenCraft(game);
    // Read after the level was raised, so the later comparison measures only the one point spent
    // on learning.
    const uint32_t points = GetModule<SkillpointsModule>().GetPoints();
    ASSERT_GE(points, 1u);

    game.Tap(view.GetRectOf("weapon_spear_stone").Object());
    EXPECT_EQ(view.CurrentSelected(), "weapon_spear_stone");
    // An unlearned recipe hides the craft button. Were it active here, the tap on the learn button
    // would prove nothing.
    ASSERT_FALSE(view._recipeView->_craftButton->Object().IsActive());
    game.Tap(game.Find("LearnButton"));
    EXPECT_TRUE(GetModule<CraftModule>().IsRecipeOpened("weapon_spear_stone"));
    EXPECT_EQ(GetModule<SkillpointsModule>().GetPoints(), points - 1);

    game.Tap(game.Find("CraftButton"));
    ASSERT_TRUE(Crafting());
    EXPECT_EQ(Held("res_wood"), 4) << "materials stay until the craft ends";
    EXPECT_FALSE(view._recipeView->_craftButton->IsInteractable()) << "one craft at a time";
    game.Tap(view._closeButton->Object());
    EXPECT_FALSE(view.Object().IsActive());

    // The screen is closed by now, so the craft has to finish by itself within this wait, without
    // the view's help.
    game.Wait(5.5f);
    EXPECT_FALSE(Crafting());
    EXPECT_EQ(Held("weapon_spear_stone"), 1);
    EXPECT_EQ(Held("res_wood"), 0);
    EXPECT_EQ(Held("res_rope"), 0);
}

TEST(CraftScreen, ACraftLeftRunningIsCompletedWhenTheScreenOpensAfterARestart) {
    PlayDriver game;
    game.Start();
    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add("res_wood", 3);
    inventory.Add("res_stone", 2);
    OpenCraft(game);
    // No recipe is tapped first: the screen opens with the stone axe selected, so this starts the
    // axe.
    game.Tap(game.Find("CraftButton"));
    ASSERT_TRUE(Crafting());

    game.Restart(60);
    // The restart alone does not settle the craft, which is still stored as active. Opening the
    // screen below is what hands over the axe.
    ASSERT_TRUE(Crafting());
    CraftView& view = OpenCraft(game);
    EXPECT_FALSE(Crafting());
    EXPECT_EQ(Held("tool_axe_stone"), 1);
    EXPECT_EQ(view.CurrentSelected(), "tool_axe_stone");
    EXPECT_TRUE(game.Find("CraftButton").Require<Engine::Button>().IsInteractable());
}

TEST(CraftScreen, ACraftWhoseMaterialsWentAwayEndsWithoutAProductAndFreesThePanel) {
    PlayDriver game;
    game.Start();
    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add("res_wood", 3);
    inventory.Add("res_stone", 2);
    const RecipeView& panel = *OpenCraft(game)._recipeView;
    game.Tap(game.Find("CraftButton"));
    // Materials are taken only when a craft ends, so they can still leave the inventory while it
    // runs. The end then finds the stone gone and must yield nothing.
    inventory.Remove("res_stone", 2);

    game.Wait(3);
    EXPECT_FALSE(Crafting());
    EXPECT_EQ(Held("tool_axe_stone"), 0);
    // The panel must return to its idle look even though the craft failed, or no further craft
    // could be started from it.
    EXPECT_FALSE(panel._craftSlider->Object().IsActive());
    EXPECT_TRUE(panel._craftButton->IsInteractable());
}

TEST(CraftScreen, TheResetGivesPointsBackOnlyWhenPaid) {
    // The reset costs 5 coins: with 4 it is refused and the coins stay, with 5 it goes through and
    // leaves 0.
    const struct {
        int64_t coins;
        bool reset;
    } cases[] = {{4, false}, {5, true}};
    for (const auto& [coins, reset] : cases) {
        // A new game for each case, so that a recipe learned or points returned in one do not
        // carry over to the next.
        PlayDriver game;
        game.Start();
        ReachLevel(2);
        auto& money = GetModule<MoneyModule>();
        // Spends all but the wanted coins, which puts the balance at exactly 4 or 5 whatever the
        // game starts with.
        ASSERT_TRUE(money.SpendMoney(static_cast<uint32_t>(money.GetMoneyAmount() - coins)));
        CraftView& view = OpenCraft(game);
        game.Tap(view.GetRectOf("weapon_spear_stone").Object());
        game.Tap(game.Find("LearnButton"));
        // Taken after learning, so a paid reset shows as one point more and a refused one as no
        // change.
        const uint32_t points = GetModule<SkillpointsModule>().GetPoints();

        game.Tap(game.Find("ResetButton"));
        // Gives the confirmation time to come up before its button is looked for.
        game.Wait(0.5f);
        game.Tap(game.Find("YesButton"));
        game.Wait(0.5f);
        EXPECT_EQ(GetModule<CraftModule>().IsRecipeOpened("weapon_spear_stone"), !reset) << coins;
        EXPECT_EQ(GetModule<SkillpointsModule>().GetPoints(), reset ? points + 1 : points) << coins;
        EXPECT_EQ(money.GetMoneyAmount(), reset ? 0 : coins) << coins;
    }
}

TEST(CraftScreen, ARecipeAboveThePlayersLevelShowsItsLevelAndIsNotMarkedWatched) {
    PlayDriver game;
    game.Start();
    CraftView& view = OpenCraft(game);
    game.Tap(view.GetRectOf("res_empty_flask").Object());
    EXPECT_TRUE(view._recipeView->_restrictedByLevelPanel->IsActive());
    EXPECT_FALSE(view._recipeView->_craftButton->Object().IsActive());
    EXPECT_NE(PlayDriver::FindText("Opens at level 2"), nullptr);
    // Looking at a locked recipe must not count as having watched it; the same tap sets the flag
    // once the level is reached.
    EXPECT_FALSE(GetModule<CraftModule>().GetState().GetState("res_empty_flask")->IsWatched);

    ReachLevel(2);
    game.Step();
    // Selecting the axe in between makes the next tap on the flask a real change of selection.
    game.Tap(view.GetRectOf("tool_axe_stone").Object());
    game.Tap(view.GetRectOf("res_empty_flask").Object());
    EXPECT_TRUE(GetModule<CraftModule>().GetState().GetState("res_empty_flask")->IsWatched);
}

TEST(RecipePanel, SaysWhyItDoesNotCraftOrLearn) {
    PlayDriver game;
    game.Start();
    CraftView& view = OpenCraft(game);
    game.Tap(view.GetRectOf("tool_axe_stone").Object());
    game.Tap(game.Find("CraftButton"));
    EXPECT_FALSE(Crafting());
    EXPECT_NE(PlayDriver::FindText("not_enough_resources"), nullptr);

    ReachLevel(2);
    game.Step();
    auto& points = GetModule<SkillpointsModule>();
    // With level 2 reached and the points used up, the lack of points is the only reason left to
    // refuse the learning.
    points.Consume(points.GetPoints());
    game.Tap(view.GetRectOf("weapon_spear_stone").Object());
    game.Tap(game.Find("LearnButton"));
    EXPECT_FALSE(GetModule<CraftModule>().IsRecipeOpened("weapon_spear_stone"));
    EXPECT_NE(PlayDriver::FindText("not_enough_points_to_study"), nullptr);
}

TEST(RecipePanel, WritesHeldCountsInTheErrorColourUntilEnough) {
    // The held count takes the error colour while it is below the need, as 2 of 3 does, and the
    // normal colour from equality on. The needed part keeps the normal colour, and a surplus such
    // as 12 of 3 is written in full rather than capped.
    const Color normal = Color::Hex(0xE2DBC8), error = Color::Hex(0xFF0000);
    const struct {
        int owned, needed;
        const char* text;
    } cases[] = {
        {2, 3, "<color=#FF0000FF>2<color=#E2DBC8FF>/3"},
        {3, 3, "<color=#E2DBC8FF>3<color=#E2DBC8FF>/3"},
        {12, 3, "<color=#E2DBC8FF>12<color=#E2DBC8FF>/3"},
    };
    for (const auto& [owned, needed, text] : cases)
        EXPECT_EQ(RecipeElement::CountText({nullptr, owned, needed}, normal, error), text);
}

}  // namespace
}  // namespace Testing
