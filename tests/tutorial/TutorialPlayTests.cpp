#include <gtest/gtest.h>

#include "play/driver/TutorialPlayer.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/boot/SceneNames.h"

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

}  // namespace
}  // namespace Testing
