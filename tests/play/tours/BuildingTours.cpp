/*
 * Three tours of the building screens, each a constant holding a name and a function that plays a
 * scene and calls `look` wherever a picture is wanted. Within a tour the state carries over: what
 * is built, added or chosen before one picture is still there for the next, so moving a line can
 * change all the later pictures.
 */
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
    game.Tap(game.Find("FoldBuildPanel"));
    AwaitFold(game);
    look("build_mode_folded");
    // The second tap undoes the first, so the entries chosen next are on an open panel.
    game.Tap(game.Find("FoldBuildPanel"));
    AwaitFold(game);

    ChooseEntry(game, "Found_1_icon");
    StandAndLook(game, Yard, {1, 0, 5});
    look("build_preview_floor");
    StandAndLook(game, Yard, {-4, 0, 8});
    look("build_preview_floating");
    // Back to the first spot, since the floating preview was only for the picture and the floor is
    // to be built here.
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

namespace Testing {
namespace {

const Tour panels("build_panels", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    OpenBuildMode(game);
    ChooseCategory(game, "furniture");
    // Taken before any furniture is added to the pockets below.
    look("build_furniture_none");

    auto& inventory = GetModule<PlayerInventoryModule>();
    for (const char* item : {"furniture_box_wood", "furniture_box_iron", "furniture_sawmill", "decor_chair_wood"})
        inventory.Add(item, 3);
    game.Step(2);
    ChooseEntry(game, "furniture_box_iron_icon");
    StandAndLook(game, Yard, {3, 0, 3});
    look("build_furniture_limits");
    ChooseEntry(game, "furniture_sawmill_icon");
    StandAndLook(game, {7, 0.3f, 9.5f}, {7, 0.25f, 11});
    look("build_furniture_on_floor");

    ChooseCategory(game, "upgrade");
    StandAndLook(game, {1.5f, 0, 5}, {4, 0.95f, 5});
    look("build_upgrade");
    ChooseCategory(game, "delete");
    look("build_delete");
    StandAndLook(game, Yard, {-3, 0, -2});
    look("build_delete_nothing");

    // Too far from the site, the button only points the way.
    game.Tap(game.Find("CloseBuildMode"));
    const Vec3 site = Ref(SceneObject::FindWithTag("BuildingSite"))->Position();
    // The offset of (-8, 1, -28) puts the player about 29 units from the site.
    Player().SetPosition(site + Vec3(-8, 1, -28));
    game.Wait(2);
    game.Tap(game.Find("BuildModeButton"));
    game.Wait(0.5f);
    look("build_too_far");
});

}  // namespace
}  // namespace Testing
