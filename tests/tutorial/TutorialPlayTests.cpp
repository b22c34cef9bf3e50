#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "play/driver/TutorialPlayer.h"
#include "player/movement/FirstPersonControl.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/boot/SceneNames.h"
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

TEST(Tutorial, ANewGameIsLedFromLookingAroundToTheChest) {
    PlayDriver game(NewGame());
    game.Start();
    TutorialPlayer player(game);
    player.AwaitStep(EyeControl);
    player.PlayThrough(MoveControlToChest);
    EXPECT_EQ(player.Step(), OpenContainer);
}

TEST(Tutorial, ARestartedGameGoesOnAtTheSavedStep) {
    const struct {
        TutorialStep resumed, last;
    } cases[] = {
        {MoveControlToChest, MoveControlToChest},
        {OpenInvetory, CloseInventory},
        {Chop, Chop},
        {War, War},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.resumed));
        PlayDriver game(NewGame());
        TutorialPlayer::ResumeAt(game, c.resumed);
        TutorialPlayer player(game);
        EXPECT_EQ(player.Step(), c.resumed);
        player.PlayThrough(c.last);
        EXPECT_GT(player.Step(), c.last);
    }
}

TEST(Tutorial, SkippingItHandsEveryControlBackAndTakesTheFirstQuest) {
    PlayDriver game(NewGame());
    TutorialPlayer::ResumeAt(game, OpenInvetory);
    TutorialPlayer(game).AnswerMentor();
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
