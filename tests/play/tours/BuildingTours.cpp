#include "play/driver/Builder.h"
#include "play/driver/Tour.h"
#include "rules/items/PlayerInventoryModule.h"

namespace Testing {
namespace {

const Tour house("home_house", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    Player();
    StandAndLook(game, {-3, 0, -2}, {8, 1, 7});
    look("house_outside");
    StandAndLook(game, {7, 0.3f, 5}, {5, 0.3f, 3});
    look("house_workshops");
});

const Tour placing("build_mode", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    GetModule<PlayerInventoryModule>().Add("res_wood", 12);
    OpenBuildMode(game);
    look("build_mode");

    ChooseEntry(game, "Found_1_icon");
    StandAndLook(game, Yard, {1, 0, 5});
    look("build_preview_floor");
    StandAndLook(game, Yard, {-4, 0, 8});
    look("build_preview_floating");
    StandAndLook(game, Yard, {1, 0, 5});
    Use(game, "Build");
    game.Wait(0.5f);
    look("build_rising");
    ChooseEntry(game, "Wall_1_icon");
    StandAndLook(game, Yard, {1, 0.3f, 4.4f});
    look("build_preview_wall");
    Use(game, "Build");
    ChooseEntry(game, "Found_1_icon");
    StandAndLook(game, Yard, {1, 2.8f, 4});
    look("build_preview_ceiling");
});

}  // namespace
}  // namespace Testing
