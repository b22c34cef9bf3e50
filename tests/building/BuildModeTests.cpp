/*
 * Plays build mode the way a player does: a PlayDriver starts the game, the tests hand over
 * materials, open the mode, choose an entry or category, stand, look and press. Results are then
 * read from two sides, the pieces in the scene under Site() and the rules' modules for inventory,
 * statistics and stored pieces. The two sides agree only some frames after a press, so the steps
 * and waits between an action and its checks are part of what is tested. Places are given in the
 * site's own coordinates and turned into world positions by OnSite.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/navigation/Navigation.h"
#include "play/driver/Builder.h"
#include "player/interactions/AbstractInteraction.h"
#include "rules/building/BuildModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/statistics/StatisticModule.h"
#include "screens/hud/WayNotifier.h"
#include "screens/inventory/InventoryView.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

using Content::FloorHeight;

int Held(std::string_view item) {
    return GetModule<PlayerInventoryModule>().Count(item);
}

// Counts the rules' store, not the scene: a piece just placed is found by PieceAt before it is
// counted here.
size_t StoredPieces() {
    return GetModule<BuildModule>().GetContainers().size();
}

// The id names a level too, so an upgrade counts under the level reached: "build_halfwall_2" for a
// half wall raised from 1 to 2.
int Built(std::string_view id) {
    return GetModule<StatisticModule>().GetStatisticCount(ActionType::Build, id);
}

/// The piece whose origin stands at that place of the site.
BuildUnit* PieceAt(Vec3 onSite) {
    // Compares in world space, with 5 cm of slack for placement and rounding. The first match
    // wins.
    for (BuildUnit* piece : Site().GetAllInChildren<BuildUnit>())
        if (Distance(piece->Object().Position(), OnSite(onSite)) < 0.05f)
            return piece;
    // Null is an expected answer: tests use it to show that a piece is gone.
    return nullptr;
}

// Ask again after a piece is placed: the manager then holds another preview, so a reference taken
// earlier no longer names the current one.
BuildUnit& Preview() {
    return Ref(SceneObject::FindFirst<BuildManager>())->GetActual()->Require<BuildUnit>();
}

/// A free cell next to the yard, and where the view meets it.
const Vec3 FreeCell{1, FloorHeight, 5};
// The aim is at height 0, as no floor is there to look at yet; the piece itself comes to stand at
// FloorHeight.
const Vec3 FreeCellGround{1, 0, 5};

TEST(Placing, AFloorIsPaidForRaisedAndStoredTwoFramesLater) {
    PlayDriver game;
    game.Start();
    GetModule<PlayerInventoryModule>().Add("res_wood", 1);
    OpenBuildMode(game);
    ChooseEntry(game, "Found_1_icon");
    StandAndLook(game, Yard, FreeCellGround);

    BuildUnit& preview = Preview();
    EXPECT_NEAR(Distance(preview.Object().Position(), OnSite(FreeCell)), 0, 0.01f);
    EXPECT_NEAR(preview.GetStability(), 99.9f, 0.01f);
    EXPECT_EQ(preview.GetStabilityUnit().GetParent(), &Site());

    // Read before the press, because the check is on growth: the house's own pieces are in the
    // store already.
    const size_t before = StoredPieces();
    // Pressed by hand to keep count of the frames. After one step the piece stands, is paid for
    // and is in the statistics, while the store is unchanged; two steps later it is stored.
    game.Press(CustomButton::Named("Build").Object());
    game.Release();
    game.Step();
    BuildUnit* built = PieceAt(FreeCell);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetLevel(), 1);
    EXPECT_FALSE(built->IsCompleteBuilding());
    EXPECT_TRUE(Audio::IsPlaying("Build_Wood", built->Object()));
    EXPECT_EQ(Held("res_wood"), 0);
    EXPECT_EQ(Built("build_found_1"), 1);
    EXPECT_EQ(StoredPieces(), before);
    game.Step(2);
    EXPECT_EQ(StoredPieces(), before + 1);

    // A new piece has level 1 at once but is complete only when its blend has ended, which 1.1
    // seconds covers.
    game.Wait(1.1f);
    EXPECT_TRUE(built->IsCompleteBuilding());
    // The next preview of the kind is ready at once.
    EXPECT_NE(&Preview(), built);
}

TEST(Placing, IsRefusedWithoutSupportOrMaterialsOrRoomInTheStore) {
    const struct {
        const char* name;
        int wood;
        Vec3 aim;
        const char* notice;  ///< none for a refusal without a word
        size_t stored = 0;   ///< pieces in the store, when more than the house's
    } cases[] = {
        {"no wood", 0, FreeCellGround, "buildingUI_NotEnought"},
        {"floating", 5, {-20, 6, 30}, nullptr},
        {"a full store", 5, FreeCellGround, "BuildingUI_LimitReached", BuildContainers::MostPieces},
    };
    // Each case starts a game of its own, so wood, notices and statistics of one cannot leak into
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayDriver game;
        game.Start();
        GetModule<PlayerInventoryModule>().Add("res_wood", c.wood);
        if (c.stored > 0) {
            // Only the store is filled: the scene keeps the house, which the next save would store again.
            BuildContainerList pieces = GetModule<BuildModule>().GetContainers();
            // Works on a list of its own, filled with separate copies of the first piece; nothing
            // reaches the store before SetContainers. The list must not be empty at the start,
            // which the house sees to.
            while (pieces.size() < c.stored)
                pieces.push_back(std::make_shared<BuildContainer>(*pieces.front()));
            GetModule<BuildModule>().SetContainers(std::move(pieces));
        }
        OpenBuildMode(game);
        ChooseEntry(game, "Found_1_icon");
        StandAndLook(game, Yard, c.aim);
        // Counted with the preview already up, so a preview among the site's children is in both
        // counts and only a placed piece would make a difference.
        const size_t pieces = Site().GetAllInChildren<BuildUnit>().size();

        Use(game, "Build");
        game.Step(3);
        // A null notice becomes an empty view first, since a string_view must not be built from a
        // null pointer.
        const std::string_view notice = c.notice ? c.notice : "";
        // Checked in both directions: the floating piece and the full store must not be blamed on
        // missing materials.
        EXPECT_EQ(Notified(game, "buildingUI_NotEnought"), notice == "buildingUI_NotEnought");
        if (!notice.empty()) {
            EXPECT_TRUE(Notified(game, notice));
        }
        EXPECT_EQ(Held("res_wood"), c.wood);
        EXPECT_EQ(Built("build_found_1"), 0);
        EXPECT_EQ(Site().GetAllInChildren<BuildUnit>().size(), pieces);
        // Level 0 marks a piece that is still a preview; a placed one starts at level 1.
        EXPECT_EQ(Preview().GetLevel(), 0);
    }
}

/// Where the fold button's arrow points on the screen, y up.
Vec3 FoldArrow(PlayDriver& game) {
    // Turns the glyph's own right-hand direction by its rotation: a quarter turn clockwise takes
    // (1, 0, 0) to (0, -1, 0), an arrow that points down.
    return Ref(game.Find("FoldBuildPanel").FindChild("Glyph"))->LocalRotation() * Vec3(1, 0, 0);
}

TEST(Folding, TheMenuSinksBelowTheEdgeWhileTabsAndBuildingStay) {
    // One narrow and one wide screen, about 1.33 and 2.33 to 1, as the place of the menu depends
    // on the layout.
    for (const glm::ivec2& screen : {glm::ivec2(1024, 768), glm::ivec2(1680, 720)}) {
        SCOPED_TRACE(screen.x);
        PlayDriver game({.screen = screen});
        game.Start();
        GetModule<PlayerInventoryModule>().Add("res_wood", 1);
        OpenBuildMode(game);
        ChooseEntry(game, "Found_1_icon");
        game.Wait(1);
        EXPECT_NEAR(Distance(FoldArrow(game), {0, -1, 0}), 0, 1e-4f) << "points down to fold";

        game.Tap(game.Find("FoldBuildPanel"));
        EXPECT_TRUE(Audio::IsPlaying("GUI (1)"));
        AwaitFold(game);
        EXPECT_NEAR(Distance(FoldArrow(game), {0, 1, 0}), 0, 1e-4f) << "points up to unfold";
        // The entry's upper edge is what counts: with y up, a top below 1 means that no part of it
        // remains in view.
        const Area entry = Entry("Found_1_icon").Require<RectTransform>().ScreenArea();
        EXPECT_LT(entry.max.y, 1) << "the whole menu is below the screen's edge";
        for (const char* widget : {"Tab_build", "Tab_delete", "FoldBuildPanel", "CloseBuildMode"})
            EXPECT_TRUE(PlayDriver::CanTouch(game.Find(widget))) << widget;

        // Building goes on while folded.
        StandAndLook(game, Yard, FreeCellGround);
        ASSERT_TRUE(PlayDriver::CanTouch(CustomButton::Named("Build").Object()));
        Use(game, "Build");
        EXPECT_NE(PieceAt(FreeCell), nullptr);
        EXPECT_EQ(Held("res_wood"), 0);

        game.Tap(game.Find("FoldBuildPanel"));
        AwaitFold(game);
        EXPECT_TRUE(PlayDriver::CanTouch(Entry("Wall_1_icon")));
        EXPECT_NEAR(Distance(FoldArrow(game), {0, -1, 0}), 0, 1e-4f);
    }
}

/// The half wall on the west side of the house, at level 1.
const Vec3 WestHalfWall{4, FloorHeight, 5};

// The costs follow from the checks: level 2 takes 2 planks and 1 nails, and level 3 takes 3 stone
// blocks, as 2 are refused and a third lets it through.
TEST(Upgrading, TakesTheNextLevelsCostOnceItsBlendIsOver) {
    PlayDriver game;
    game.Start();
    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add("res_plank", 2);
    inventory.Add("res_nails", 1);
    OpenBuildMode(game);
    ChooseCategory(game, "upgrade");
    StandAndLook(game, {1.5f, 0, 5}, WestHalfWall + Vec3(0, 0.7f, 0));
    // The reference stays good through the whole test because an upgrade changes the level of the
    // same piece and does not replace it.
    BuildUnit& wall = *Ref(PieceAt(WestHalfWall));
    EXPECT_TRUE(PlayDriver::FindText(Localize("build_halfwall_2_key")));

    Use(game, "Build");
    EXPECT_EQ(wall.GetLevel(), 2);
    EXPECT_EQ(Held("res_plank"), 0);
    EXPECT_EQ(Held("res_nails"), 0);
    EXPECT_EQ(Built("build_halfwall_2"), 1);
    EXPECT_TRUE(PlayDriver::FindText(Localize("build_halfwall_3_key")));

    // Again before the blend is over: nothing, not even a notice.
    Use(game, "Build");
    EXPECT_EQ(wall.GetLevel(), 2);
    EXPECT_FALSE(Notified(game, "buildingUI_NotEnought"));

    game.Wait(1.1f);
    inventory.Add("res_stone_block", 2);
    inventory.Add("res_hardwood", 1);
    Use(game, "Build");
    EXPECT_EQ(wall.GetLevel(), 2);
    EXPECT_TRUE(Notified(game, "buildingUI_NotEnought"));
    // A refusal takes nothing, not even the part of the cost that is there.
    EXPECT_EQ(Held("res_stone_block"), 2);

    inventory.Add("res_stone_block", 1);
    Use(game, "Build");
    EXPECT_EQ(wall.GetLevel(), 3);
    game.Wait(1.1f);
    Use(game, "Build");
    EXPECT_TRUE(Notified(game, "buildingUI_upgradeFull"));
    game.Step(2);
    const auto& stored = GetModule<BuildModule>().GetContainers();
    // Store and scene are compared with each other, not with 1, so the test holds even if the
    // house has other pieces at level 3. The two steps before give the store time to follow.
    EXPECT_EQ(std::ranges::count(stored, 3, &BuildContainer::Level),
              std::ranges::count_if(Site().GetAllInChildren<BuildUnit>(),
                                    [](const BuildUnit* piece) { return piece->GetLevel() == 3; }));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

/// A floor on the free cell, a wall on its edge towards the yard, and a roof over the yard on that wall.
struct Shelter {
    // The pointers come from PieceAt, so one is null if its piece was not placed, and they must
    // not be used once the piece is removed.
    BuildUnit* floor;
    BuildUnit* wall;
    BuildUnit* roof;
};

// Six wood is enough for the three: a floor costs 1, so floor and roof take 2 and leave up to 4
// for the wall.
Shelter BuildShelter(PlayDriver& game) {
    GetModule<PlayerInventoryModule>().Add("res_wood", 6);
    OpenBuildMode(game);
    // The wait lets one piece finish before the next is put on it. The order matters as well: the
    // wall needs the floor, and the roof needs the wall.
    const auto place = [&](const char* icon, Vec3 aim) {
        ChooseEntry(game, icon);
        StandAndLook(game, Yard, aim);
        Use(game, "Build");
        game.Wait(1.1f);
    };
    place("Found_1_icon", {1, 0, 5});
    place("Wall_1_icon", {1, 0.3f, 4.4f});
    place("Found_1_icon", {1, 2.8f, 4});
    // Looked up where the pieces snap to, not where the player aimed: the wall aimed at z 4.4
    // stands at 4, and the roof aimed at z 4 has its origin at 3.
    return {PieceAt({1, FloorHeight, 5}), PieceAt({1, FloorHeight, 4}), PieceAt({1, FloorHeight + 2.67f, 3})};
}

TEST(Removing, WhatRestsOnlyOnARemovedPieceFallsWithIt) {
    PlayDriver game;
    game.Start();
    const Shelter shelter = BuildShelter(game);
    ASSERT_TRUE(shelter.floor && shelter.wall && shelter.roof);
    // Stability drops by 0.1 with each piece further from the ground: 99.9 for a floor, 99.8 for
    // the wall on it, 99.7 for the roof.
    EXPECT_NEAR(shelter.wall->GetStability(), 99.8f, 0.01f);
    EXPECT_NEAR(shelter.roof->GetStability(), 99.7f, 0.01f);
    EXPECT_EQ(shelter.roof->Object().Parent(), &shelter.wall->Object());

    ChooseCategory(game, "delete");
    StandAndLook(game, Yard, {1.2f, 1.2f, 4});
    EXPECT_TRUE(PlayDriver::FindText(Localize("build_wall_1_key")));
    Use(game, "Delete");
    EXPECT_TRUE(Audio::IsPlaying("Build_Remove"));
    game.Step(3);
    // Searched by place again, as the shelter's pointers to the wall and the roof may no longer be
    // valid.
    EXPECT_FALSE(PieceAt({1, FloorHeight, 4}));
    EXPECT_FALSE(PieceAt({1, FloorHeight + 2.67f, 3}));
    EXPECT_TRUE(PieceAt({1, FloorHeight, 5}));
    // The new floor and the 41 pieces stored before it; wall and roof have left the store too.
    EXPECT_EQ(GetModule<BuildModule>().GetContainers().size(), 42u);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

/// Whether a walk along the points crosses the box of the site between the two corners, on the ground.
bool Crosses(const std::vector<Vec3>& points, Vec2 low, Vec2 high) {
    // Writing i + 1 < size keeps an empty path from wrapping below zero; fewer than two points
    // give false.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // Samples every 2% of a stretch, so one of 8 metres is tested each 0.16 metres, well below
        // the size of the box.
        for (float t = 0; t <= 1; t += 0.02f) {
            // Path points are in world space and the box is in the site's. Height is ignored, and
            // the y of the corners is compared with z.
            const Vec3 local = Site().InverseTransformPoint(Lerp(points[i], points[i + 1], t));
            if (local.x > low.x && local.x < high.x && local.z > low.y && local.z < high.y)
                return true;
        }
    }
    return false;
}

std::vector<Vec3> PathAcross(PlayDriver& game) {
    auto& seeker = SceneObject::Create("Walker").Add<PathSeeker>();
    std::vector<Vec3> path;
    seeker.StartPath(OnSite({1, 0, 1}), OnSite({1, 0, 9}), [&](const std::vector<Vec3>& points) { path = points; });
    // The path arrives through the callback, which writes to a local. Waiting here until it is
    // filled keeps that local alive for the call.
    game.Await("a path", [&] { return !path.empty(); });
    seeker.Object().Destroy();
    return path;
}

TEST(Removing, ACreatureWalksRoundANewFloorAndWall) {
    PlayDriver game;
    game.Start();
    const Vec2 low{0.2f, 3.9f};
    const Vec2 high{1.8f, 6};
    // The control: without the shelter the way along x = 1 leads through the box, so the detour
    // below can only come from the new pieces.
    EXPECT_TRUE(Crosses(PathAcross(game), low, high));

    BuildShelter(game);
    game.Step(3);
    EXPECT_FALSE(Crosses(PathAcross(game), low, high));

    ChooseCategory(game, "delete");
    StandAndLook(game, Yard, {1.2f, 1.2f, 4});
    Use(game, "Delete");
    // The wall went first and took the roof along; now the floor is aimed at near its corner, and
    // the way is open again once both are gone.
    StandAndLook(game, Yard, {1.6f, FloorHeight, 4.2f});
    Use(game, "Delete");
    game.Step(3);
    EXPECT_TRUE(Crosses(PathAcross(game), low, high));
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST(Reach, BuildModeOpensOnlyNearTheSiteAndClosesAway) {
    PlayDriver game;
    game.Start();
    int ways = 0;
    buildingHooks->ShowWay.Add([&](Vec3, Vec3 to, float seconds) {
        ++ways;
        EXPECT_EQ(to, Ref(SceneObject::FindWithTag("BuildingSite"))->Position());
        EXPECT_EQ(seconds, 5);
    });
    const Vec3 site = Ref(SceneObject::FindWithTag("BuildingSite"))->Position();
    const Vec3 spawn = Ref(SceneObject::FindWithTag("PlayerSpawn"))->Position();
    const auto standAway = [&](float metres) {
        // Puts the player on the line from the site towards the spawn, so the distance over the
        // ground is the number given, one metre up.
        Player().SetPosition(site + Normalized(Flat(spawn - site)) * metres + Vec3(0, 1, 0));
        game.Wait(0.5f);
    };
    BuildingShower& shower = BuildMode();
    ShowHideBuildButton& button = *Ref(game.Find("BuildModeButton").Get<ShowHideBuildButton>());

    standAway(32);
    game.Tap(game.Find("BuildModeButton"));
    EXPECT_EQ(shower.GetBuildingUIState(), BuildingUIState::Hide);
    EXPECT_EQ(ways, 1);
    EXPECT_TRUE(Notified(game, "goto_buildingSite"));
    EXPECT_NE(SceneObject::FindFirst<WayNotifier>(), nullptr) << "the guide line is drawn";

    standAway(12);
    game.Tap(game.Find("BuildModeButton"));
    EXPECT_EQ(shower.GetBuildingUIState(), BuildingUIState::Show);
    // Walking away closes the mode without showing the way again: the count stays at 1, since only
    // the refused tap asked for the guide line.
    standAway(32);
    EXPECT_EQ(shower.GetBuildingUIState(), BuildingUIState::Hide);
    EXPECT_EQ(ways, 1);

    // The reach itself still counts as near.
    SceneObject& mark = SceneObject::Create("Mark");
    mark.SetPosition(site + Vec3(25, 0, 0));
    // A mark stands in for the player to set the distance to the centimetre. CheckPosition answers
    // true for too far: 25 gives false, 25.01 gives true.
    button.playerPos = mark;
    EXPECT_FALSE(button.CheckPosition(false));
    mark.SetPosition(site + Vec3(25.01f, 0, 0));
    EXPECT_TRUE(button.CheckPosition(false));
}

// The build panel is still sliding away, over the place of the use button that slides back, when the player taps it.
TEST(Closing, TheFirstTapOnUseReachesANewCampfireWhileThePanelsSlide) {
    PlayDriver game;
    game.Start();
    GetModule<PlayerInventoryModule>().Add("furniture_campfire", 1);
    OpenBuildMode(game);
    ChooseCategory(game, "furniture");
    ChooseEntry(game, "furniture_campfire_icon");
    StandAndLook(game, Yard, {1, 0, 3});
    Use(game, "Build");
    game.Wait(1.5f);
    ASSERT_EQ(Built("furniture_campfire"), 1);

    game.Tap(game.Find("CloseBuildMode"));
    game.Wait(1);
    // Guards the premise: were the panel already gone, the tap below would prove nothing about the
    // overlap.
    ASSERT_LT(game.Find("BuildPanel").Require<RectTransform>().AnchoredPosition().y, 0) << "still on its way out";
    ASSERT_TRUE(*AbstractInteraction::CurrentSelected);
    ASSERT_TRUE((*AbstractInteraction::CurrentSelected)->Object().Name().starts_with("furniture_campfire"));
    game.Tap(game.Find("InteractButton"));
    game.Step(2);
    const Ref<InventoryView> view = SimpleUI::Instance()->Get<InventoryView>();
    ASSERT_TRUE(view && view->Object().IsActive());
    // The context shows that the campfire opened the view, and not a plain look into the
    // inventory.
    EXPECT_EQ(view->CurrentContext, InventoryViewContext::Fabrique);
}

}  // namespace
}  // namespace Testing
