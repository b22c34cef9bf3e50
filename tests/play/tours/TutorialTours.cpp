#include "play/driver/Tour.h"
#include "play/driver/TutorialPlayer.h"

namespace Testing {
namespace {

PlaySettings NewGame() {
    PlaySettings settings;
    settings.tutorialDone = false;
    return settings;
}

/// Looking about, walking and the first chest, as a newcomer plays them.
const Tour start("tutorial_start", NewGame(), [](PlayDriver& game, const Look& look) {
    game.Start();
    TutorialPlayer(game, look).PlayThrough(TutorialStep::MoveControlToChest);
    look("tutorial_04_OpenContainer_mentor");
});

}  // namespace
}  // namespace Testing
