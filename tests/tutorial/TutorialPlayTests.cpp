/*
 * Plays the tutorial by the game's own controls and leaves it in different ways: finished,
 * restarted, walked away from, skipped, or cut short by travel. PlayThrough plays up to the end of
 * the named step, so the game then stands in the step after it, while ResumeAt starts a test at a
 * given step. The tests then look at what outlives a step: the movement lock, the controls'
 * images, marked targets, gestures, dialogs and event handlers. Several of these are reached
 * through statics, so leaving a step has to reset them explicitly.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/driver/TutorialPlayer.h"
#include "player/interactions/ChopInteraction.h"
#include "player/movement/FirstPersonControl.h"
#include "player/weapons/TargetFinders.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/ModalBlockerUI.h"
#include "shell/screens/SimpleUI.h"
#include "tools/cheats/CheatsManager.h"
#include "tutorial/TutorialManager.h"

namespace Testing {
namespace {

using enum TutorialStep;

PlaySettings NewGame() {
    PlaySettings settings;
    settings.tutorialDone = false;
    return settings;
}

// Nothing is skipped here, which makes this the reference for the tests below that start in the
// middle. The mentor is answered once more at the end because the first quest opens with lines of
// its own, and the controls are checked after those.
TEST(Tutorial, ANewGameIsPlayedThroughEveryStepByTheControls) {
    PlayDriver game(NewGame());
    game.Start();
    TutorialPlayer player(game);
    player.PlayThrough(Completed);
    ASSERT_EQ(player.Step(), Completed);

    // The first quest is taken, and every control is back.
    player.AnswerMentor();
    const auto quests = GetModule<QuestModule>().GetActiveQuests();
    EXPECT_TRUE(
        std::ranges::any_of(quests, [](const QuestPtr& quest) { return quest->QuestId == "home_island_start_quest"; }));
    for (const char* control : {"Stick", "Touchpad", "InventoryButton", "CraftScreenButton", "ShopButton",
                                "QuestButton", "AttackButton", "AutoBody"})
        EXPECT_TRUE(game.CanTouch(game.Find(control))) << control;
    EXPECT_FALSE(*FirstPersonControl::IsLockMove);
}

// Walks the enum by its numbers, so the steps from MoveControl to AutoHarvest have to stay
// consecutive, with a playable step just before the first. Each round uses a fresh game.
TEST(Tutorial, AGameRestartedAtAnyStepCanStillBeFinished) {
    for (int step = static_cast<int>(MoveControl); step <= static_cast<int>(AutoHarvest); ++step) {
        const auto restarted = static_cast<TutorialStep>(step);
        SCOPED_TRACE(NameOf(restarted));
        // An exception from the driver becomes a failure under this step's trace, and the loop
        // goes on to the next step. A failed assertion, in contrast, leaves the whole test.
        try {
            PlayDriver game(NewGame());
            game.Start();
            TutorialPlayer player(game);
            // Ends the step before, which leaves the game at the beginning of the one to be
            // restarted.
            player.PlayThrough(static_cast<TutorialStep>(step - 1));
            ASSERT_EQ(player.Step(), restarted);
            game.Restart();
            // Taking the loot falls back at once to opening it, and closing the bag is done already.
            EXPECT_LE(std::abs(static_cast<int>(player.Step()) - step), 1);
            player.PlayThrough(Completed);
            EXPECT_EQ(player.Step(), Completed);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// False when no dialog is open. The key is localized before comparing, so the check does not
// depend on the language.
bool ShowsText(std::string_view key) {
    return *Dialog::Instance && (*Dialog::Instance)->GetText().Text() == Localize(key);
}

// The delay is caught between two bounds: 39 seconds after the answer there must be no dialog yet,
// and two seconds later, at about 41, the same line must be back.
TEST(Tutorial, TheMentorRemindsFortySecondsAfterADialogIsClosed) {
    PlayDriver game(NewGame());
    TutorialPlayer::ResumeAt(game, MoveControl);
    TutorialPlayer player(game);
    game.Await("the mentor", [] { return ShowsText("tutorial_mentor_move_intro"); });
    const CanvasGroup* fade = SimpleUI::Instance()->Object().Get<CanvasGroup>();
    ASSERT_TRUE(fade);
    // The rest of the UI is faded out completely while the mentor speaks, and is back at full
    // strength once he is answered.
    EXPECT_EQ(fade->Alpha(), 0);
    player.AnswerMentor(0.1f);
    EXPECT_EQ(fade->Alpha(), 1);
    game.Wait(39);
    EXPECT_FALSE(*Dialog::Instance);
    game.Wait(2);
    EXPECT_TRUE(ShowsText("tutorial_mentor_move_intro"));
}

TEST(Tutorial, ADialogOfAStepThatWasLeftDoesNothing) {
    PlayDriver game(NewGame());
    TutorialPlayer::ResumeAt(game, MoveControl);
    game.Await("the mentor", [] { return ShowsText("tutorial_mentor_move_intro"); });
    (*CheatsManager::OnSkipTutorial)();
    // The step's dialog was replaced by the first quest's, and answering that one brings nothing of the step back.
    TutorialPlayer(game).AnswerMentor();
    // Longer than the forty seconds after which a step reminds the player, so a timer left over
    // from the skipped step would have fired by now.
    game.Wait(42);
    EXPECT_FALSE(*Dialog::Instance);
    // The group that fades the UI during a step must be gone altogether, not merely set back to
    // full strength.
    EXPECT_FALSE(SimpleUI::Instance()->Object().Get<CanvasGroup>());
}

TEST(Tutorial, WalkingAwayFromTheChestGoesBackToTheWalk) {
    PlayDriver game(NewGame());
    TutorialPlayer::ResumeAt(game, OpenContainer);
    TutorialPlayer player(game);
    player.AnswerMentor();
    const Vec3 chest = TutorialPlayer::TargetPosition("StartChest");
    // A point six units from the chest, on the side where the player already stands: with the
    // chest at the origin and the player at (2, 0, 0) it is (6, 0, 0). The player therefore backs
    // off without having to walk around the chest.
    const Vec3 away = chest + 6.f * Normalized(Flat(TutorialPlayer::Player().Position() - chest));
    player.WalkTo(away, 0.5f);
    EXPECT_EQ(player.Step(), MoveControlToChest);
    // Going back marks the chest again, and it must be marked once, not once for each time the
    // step begins.
    EXPECT_EQ(SceneObject::FindFirst<TargetManager>()->_tutTargetObjects.size(), 1);
    player.PlayThrough(MoveControlToChest);
    EXPECT_EQ(player.Step(), OpenContainer);
}

TEST(Tutorial, LeavingTheIslandInTheMiddleOfAStepLeavesNothingOfItBehind) {
    PlayDriver game(NewGame());
    TutorialPlayer::ResumeAt(game, Chop);
    game.Await("the mentor", [] { return static_cast<bool>(*Dialog::Instance); });
    // The group and the handler must exist before the journey, or their absence after it would
    // prove nothing.
    ASSERT_TRUE(SimpleUI::Instance()->Object().Get<CanvasGroup>());
    ASSERT_FALSE(ChopInteraction::OnTutorChop->IsEmpty());

    game.GoTo("PalmCove");
    // The event belongs to the class and not to an object of the island, so it is not emptied just
    // because the scene goes; a handler left on it would still be called on the next island.
    EXPECT_TRUE(ChopInteraction::OnTutorChop->IsEmpty());
    EXPECT_FALSE(SimpleUI::Instance()->Object().Get<CanvasGroup>());
    EXPECT_FALSE(*FirstPersonControl::IsLockMove);
    for (const std::string_view control : {"Inventory", "Aiming", "Sneak"})
        for (const Image* image : PlayDriver::Find(control).GetAllInChildren<Image>())
            EXPECT_TRUE(image->IsEnabled()) << control;
    EXPECT_TRUE(game.CanTouch(game.Find("AttackButton")));
}

// Each of these steps hides controls, marks things, turns the view and holds the player; whatever step comes next gets
// all of that back. The next one here changes none of it as it begins.
TEST(Tutorial, LeavingAStepHandsBackTheControlsTheViewAndTheMovement) {
    for (const TutorialStep step : {ResourceCollection, Chop, War, Build, BuildChest}) {
        SCOPED_TRACE(NameOf(step));
        PlayDriver game(NewGame());
        TutorialPlayer::ResumeAt(game, step);
        game.Step(3);
        TutorialPlayer(game).AnswerMentor(0.2f);
        ASSERT_FALSE(*Dialog::Instance);
        SceneObject& player = TutorialPlayer::Player();
        // Shows that the step did take something away; otherwise the check after the change would
        // pass without anything being handed back.
        ASSERT_FALSE(player.Get<FPTargetFinder>()->IsEnabled());
        // As while the player stands where the step holds him and looks where it turns him.
        *FirstPersonControl::IsLockMove = true;
        // Any object would do as the target; the player is simply at hand. What counts is that
        // there is one to be cleared.
        TutorialManager::SetLookTarget(&player);

        // The step is changed directly, without being played to its end, so only the leaving
        // itself can have restored what is checked below.
        SceneObject::FindFirst<TutorialManager>()->ChangeStep(CraftAxe);
        EXPECT_FALSE(*FirstPersonControl::IsLockMove);
        EXPECT_TRUE(player.Get<FPTargetFinder>()->IsEnabled());
        EXPECT_FALSE(player.Require<FirstPersonControl>()._currentTarget);
        EXPECT_TRUE(SceneObject::FindFirst<TargetManager>()->_tutTargetObjects.empty());
        EXPECT_FALSE(SceneObject::FindFirst<GestureManager>()->IsGestureOnScene());
        const Ref<ModalBlockerUI> blocker = SimpleUI::Instance()->Get<ModalBlockerUI>();
        // Either outcome will do: the blocker was never made, or it exists and is inactive.
        EXPECT_TRUE(!blocker || !blocker->Object().IsActive());
        for (const std::string_view control : {"Inventory", "Sneak", "Raft", "Quest"})
            for (const Image* image : PlayDriver::Find(control).GetAllInChildren<Image>())
                EXPECT_TRUE(image->IsEnabled()) << control;
    }
}

TEST(Tutorial, SkippingItHandsEveryControlBackAndTakesTheFirstQuest) {
    PlayDriver game(NewGame());
    TutorialPlayer::ResumeAt(game, OpenInvetory);
    TutorialPlayer(game).AnswerMentor();
    // The stick is out of reach before the skip, so finding it touchable afterwards is the work of
    // the skip.
    ASSERT_FALSE(SceneObject::FindByName("Stick"));
    (*CheatsManager::OnSkipTutorial)();
    TutorialPlayer(game).AnswerMentor();  // the first quest's lines

    EXPECT_EQ(TutorialPlayer::Step(), Completed);
    EXPECT_EQ(SceneObject::FindFirst<TutorialManager>(), nullptr);
    EXPECT_TRUE(game.CanTouch(game.Find("Stick")));
    EXPECT_TRUE(game.CanTouch(game.Find("Touchpad")));
    EXPECT_FALSE(*FirstPersonControl::IsLockMove);
    const auto quests = GetModule<QuestModule>().GetActiveQuests();
    EXPECT_TRUE(
        std::ranges::any_of(quests, [](const QuestPtr& quest) { return quest->QuestId == "home_island_start_quest"; }));
}

// The driver gets no settings of its own here, unlike in the other tests, and starts with the
// tutorial behind it. No manager may remain, and no image of these controls may be left disabled.
TEST(Tutorial, TheSceneKeepsNoTutorialOnceItIsCompleted) {
    PlayDriver game;
    game.Start();
    game.Step(3);
    EXPECT_EQ(SceneObject::FindFirst<TutorialManager>(), nullptr);
    for (const std::string_view control : {"Inventory", "Aiming", "Raft"}) {
        const SceneObject& found = PlayDriver::Find(control);
        for (const Image* image : found.GetAllInChildren<Image>())
            EXPECT_TRUE(image->IsEnabled()) << control;
    }
}

}  // namespace
}  // namespace Testing
