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

/// The bag: the amulet and the machete.
const Tour inventory("tutorial_inventory", NewGame(), [](PlayDriver& game, const Look& look) {
    TutorialPlayer::ResumeAt(game, TutorialStep::OpenInvetory);
    TutorialPlayer(game, look).PlayThrough(TutorialStep::CloseInventory);
});

/// Gathering, chopping, the pirate and his body.
const Tour gather("tutorial_gather", NewGame(), [](PlayDriver& game, const Look& look) {
    TutorialPlayer::ResumeAt(game, TutorialStep::ResourceCollection);
    game.Wait(0.5f);
    look("tutorial_09_ResourceCollection_mentor");
    TutorialPlayer(game).AnswerMentor();
    look("tutorial_09_ResourceCollection");
});

const Tour fight("tutorial_fight", NewGame(), [](PlayDriver& game, const Look& look) {
    TutorialPlayer::ResumeAt(game, TutorialStep::Chop);
    TutorialPlayer player(game, look);
    player.PlayThrough(TutorialStep::War);
    player.AnswerMentor();
    look("tutorial_15_OpenPirateContainer");
});

/// The axe at the workbench.
const Tour craft("tutorial_craft", NewGame(), [](PlayDriver& game, const Look& look) {
    TutorialPlayer::ResumeAt(game, TutorialStep::OpenCraftForAxe);
    TutorialPlayer(game, look).PlayThrough(TutorialStep::CloseCraftAfterAxe);
});

/// Looting the pirate, the floors, the box and auto-play, to the end.
const Tour build("tutorial_build", NewGame(), [](PlayDriver& game, const Look& look) {
    TutorialPlayer::ResumeAt(game, TutorialStep::OpenPirateContainer);
    TutorialPlayer(game, look).PlayThrough(TutorialStep::Completed);
});

}  // namespace
}  // namespace Testing
