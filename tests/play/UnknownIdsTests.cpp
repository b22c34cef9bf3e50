#include <gtest/gtest.h>

#include "base/Files.h"
#include "play/driver/PlayDriver.h"
#include "shell/boot/SceneNames.h"
#include "support/StoredIds.h"

namespace Testing {
namespace {

void PlayWith(const SpoiltId& spoilt) {
    PlayDriver game;
    game.Start();
    // The rules need the running game's host to make the save.
    const std::filesystem::path save = game.DataFolder() / "save.bin";
    const Bytes spoiltSave = SpoiltSave(*ConcreteSLCreater::CreateNewSharedLogic(Files::Read(save)), spoilt.spoil);
    game.Quit();
    Files::WriteDurably(save, spoiltSave);

    game.Start();
    if (spoilt.lost) {
        game.Await("the notice", [&] { return game.FindText("save_partial_title"); });
        game.TapText("ok_key");
        game.Wait(0.5f);
    }
    ASSERT_EQ(SceneNames::CurrentScene(), SceneNames::WorldMap);
    EXPECT_FALSE(GetModule<RaftTravelModule>().GetIsTravel());
    game.Tap(game.Find("IslandButton"));
    game.AwaitScene(spoilt.lands);
    // Playable: the HUD takes touches, and play goes on.
    game.Tap(game.Find("InventoryButton"));
    game.Wait(1);
    game.Quit();
    // What the game no longer has is left out with a warning; what the save itself lacks is a lost part.
    EXPECT_EQ(std::filesystem::exists(game.DataFolder() / "save.bin.damaged-1"), spoilt.lost);
}

TEST(DamagedSave, AnUnknownIdIsLeftOutAndTheIslandIsPlayed) {
    for (const SpoiltId& spoilt : SpoiltIds()) {
        SCOPED_TRACE(spoilt.field);
        if (spoilt.lost)
            ExpectError("The save cannot be used");
        try {
            PlayWith(spoilt);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
}  // namespace Testing
