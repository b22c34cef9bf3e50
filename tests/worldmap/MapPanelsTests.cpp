#include <gtest/gtest.h>

#include "content/theme/Theme.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "play/driver/PlayDriver.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/travel/GlobalMapRegionModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/SimpleUI.h"
#include "worldmap/markers/IslandMarkers.h"
#include "worldmap/markers/MapPointers.h"
#include "worldmap/panels/GlobalMapUI.h"
#include "worldmap/panels/StartTripUI.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/regions/AreaManager.h"
#include "worldmap/travel/CameraMover.h"
#include "worldmap/travel/TravelManager.h"

namespace Testing {
namespace {

constexpr Vec2 Screen{1280, 720};
constexpr float Gap = 6;

Area Box(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, top}};
}

// Panels as the map has them: one in the upper left corner, two side by side in the upper right, one in the lower
// right.
const std::vector<Area> Panels{Box(16, 628, 236, 704), Box(770, 632, 970, 704), Box(984, 632, 1264, 704),
                               Box(1076, 16, 1264, 104)};

struct Way {
    const char* what;
    Area area;
    Vec2 expected;
};

TEST(MapPanels, WhatSticksToTheSeaSlidesOutFromUnderAPanelTowardsTheMiddle) {
    const Way ways[] = {
        {"clear of them all", Box(400, 300, 590, 372), {0, 0}},
        {"under the corner's lower edge", Box(30, 600, 220, 672), {0, -(672 - 628 + Gap)}},
        {"over the corner's right edge", Box(230, 400, 420, 660), {236 + Gap - 230, 0}},
        {"half above the screen, under the corner", Box(40, 680, 230, 752), {0, -(752 - 628 + Gap)}},
        {"under both upper right panels", Box(900, 640, 1090, 712), {0, -(712 - 632 + Gap)}},
        {"in the gap between them", Box(972, 650, 982, 700), {0, -(700 - 632 + Gap)}},
        {"under the lower right one", Box(1100, 60, 1200, 130), {0, 104 + Gap - 60}},
        {"over the lower right one's top", Box(1100, 90, 1200, 150), {0, 104 + Gap - 90}},
        {"nothing drawn", Box(100, 650, 100, 650), {0, 0}},
    };
    for (const auto& [what, area, expected] : ways) {
        const Vec2 way = WayClearOf(area, Panels, Screen, Gap);
        EXPECT_NEAR(way.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(way.y, expected.y, 0.01f) << what;
    }
}

TEST(MapPanels, AWidgetOnTheSeaIsDrawnOnlyWholeAndClearOfWhatCameFirst) {
    const std::vector<Area> covers{Box(0, 620, 240, 720)};
    const struct {
        const char* what;
        std::vector<Area> wanted;
        std::vector<bool> shown;
    } cases[] = {
        {"apart, on the screen", {Box(400, 300, 500, 340), Box(520, 300, 620, 340)}, {true, true}},
        {"cut by the left edge", {Box(-10, 300, 90, 340)}, {false}},
        {"cut by the top edge", {Box(400, 700, 500, 740)}, {false}},
        {"touching the right edge", {Box(1180, 300, 1280, 340)}, {true}},
        {"under a panel", {Box(200, 600, 300, 640)}, {false}},
        {"on one that came first", {Box(400, 300, 500, 340), Box(450, 320, 550, 360)}, {true, false}},
        {"on a hidden one only", {Box(-50, 300, 50, 340), Box(20, 300, 120, 340)}, {false, true}},
        {"side by side", {Box(400, 300, 500, 340), Box(500, 300, 600, 340)}, {true, true}},
        {"nowhere", {Box(0, 0, 0, 0)}, {false}},
    };
    for (const auto& [what, wanted, shown] : cases)
        EXPECT_EQ(WhichAreShown(wanted, covers, Screen), shown) << what;
}

/// The camera's look point on the sea.
Vec3 LookPoint() {
    const auto& mover = GlobalMap::CameraMover::Get();
    return Ref(Camera::Main())->Object().Position() - mover._camOffset;
}

/// Drags the map as far as it goes towards `direction` (screen pixels), and lets it glide back within its bounds.
void DragToTheBound(PlayDriver& game, Vec2 direction) {
    for (int drag = 0; drag < 8; ++drag) {
        // A drag that starts on a widget does not move the map, so it starts on the open sea.
        Vec2 start = Application::ScreenSize() / 2.0f;
        for (float x = 0.3f; x < 0.8f && PointerRouter::Hit(start); x += 0.1f)
            for (float y = 0.3f; y < 0.8f && PointerRouter::Hit(start); y += 0.1f)
                start = Application::ScreenSize() * Vec2(x, y);
        game.Drag(start, start + direction * 200.0f, 6);
    }
    game.Wait(3);
}

const glm::ivec2 Screens[] = {{1280, 720}, {1024, 768}, {1680, 720}, {800, 480}};

std::string Where(glm::ivec2 screen, const std::string& view) {
    return Format(" at {0} x {1}, {2}", screen.x, screen.y, view);
}

/// What the map draws on the sea now, and how many it holds back.
struct Drawn {
    std::vector<SceneObject*> shown;
    int hidden = 0;
};

/// Every widget drawn on the sea stands wholly on the screen, clear of the panels and of every other, and a name
/// stands where its island puts it.
Drawn CheckTheSea(glm::ivec2 screen, const std::string& view) {
    const std::vector<Area> covers = GlobalMapUI::Get().CoveringAreas();
    EXPECT_GE(covers.size(), 4u);
    const Area whole{{0, 0}, Vec2(screen)};
    Drawn drawn;
    std::vector<Area> areas;
    for (SceneObject* widget : GlobalMapUI::Get().GetOnMapUiTransform().Children()) {
        const Area area = DrawnArea(*widget);
        if (!widget->IsActive() || area.IsEmpty())
            continue;
        if (!OnMapLayout::IsShown(*widget)) {
            ++drawn.hidden;
            const SceneObject* front = PointerRouter::Hit(area.Center());
            EXPECT_FALSE(front && front->IsWithin(*widget))
                << widget->Name() << " is hidden but takes touches" << Where(screen, view);
            continue;
        }
        EXPECT_EQ(area.Intersection(whole), area) << widget->Name() << " is cut by the edge" << Where(screen, view);
        for (const Area& cover : covers)
            EXPECT_TRUE(area.Intersection(cover).IsEmpty())
                << widget->Name() << " is under a panel" << Where(screen, view);
        for (size_t i = 0; i < areas.size(); ++i)
            EXPECT_TRUE(area.Intersection(areas[i]).IsEmpty())
                << widget->Name() << " lies on " << drawn.shown[i]->Name() << Where(screen, view);
        if (const auto* marker = widget->Get<IslandMarker>()) {
            const Vec2 own = MapToScreen(marker->Target()->Position() + marker->_offset);
            EXPECT_NEAR(glm::distance(own, Vec2(widget->Position())), 0, 0.5f)
                << widget->Name() << " has left its island" << Where(screen, view);
        }
        if (const auto* arrow = widget->Get<GlobalMapObjectPointer>()) {
            EXPECT_FALSE(whole.Contains(MapToScreen(arrow->TargetPoint())))
                << widget->Name() << " points at what is on the screen" << Where(screen, view);
        }
        drawn.shown.push_back(widget);
        areas.push_back(area);
    }
    return drawn;
}

bool IsShown(std::string_view widget) {
    SceneObject* found = SceneObject::FindByName(widget);
    return found && found->IsActive() && OnMapLayout::IsShown(*found) && !DrawnArea(*found).IsEmpty();
}

// However the map is dragged and whatever the screen's shape, whatever stands on the sea is drawn whole on the
// screen, clear of the panels, the arrows and the other names, or not at all.
TEST(MapPanels, WhatStandsOnTheSeaIsDrawnWholeAndClearOrNotAtAll) {
    int shownArrows = 0, hidden = 0;
    for (const glm::ivec2& screen : Screens) {
        PlayDriver game({.screen = screen});
        game.Start();
        GetModule<GlobalMapRegionModule>().ActivateDeactivateRegion("SecondRegion", true);
        game.GoTo(SceneNames::WorldMap);
        for (const char* island : {"event_wreck", "event_pearl_atoll", "trader_wharf"})
            GetModule<RandomIslandsGeneratorModule>().StartRandomIsland(island, 3600, 0);
        SimpleUI::Instance()->CloseAll();
        game.Wait(1);
        EXPECT_TRUE(IsShown("IslandButton") && IsShown("RaftMarker")) << Where(screen, "on opening");
        EXPECT_TRUE(IsShown("Icon_region1_home (Copy)")) << Where(screen, "on opening");

        const Vec2 directions[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
        for (const Vec2& direction : directions) {
            const std::string view = Format("dragged by ({0}, {1})", direction.x, direction.y);
            if (direction != Vec2(0)) {
                DragToTheBound(game, direction);
                // The finger pulls the sea along, so the look point goes the other way; y on the screen is z.
                const Vec3 away = -Vec3(direction.x, 0, direction.y);
                const Vec3 beyond =
                    (LookPoint() - AreaManager::Get().GetClampedVector3(LookPoint() + away * 1000.0f)) * away;
                EXPECT_GE(std::min(beyond.x, beyond.z), -2) << view;
            }
            const Drawn drawn = CheckTheSea(screen, view);
            EXPECT_FALSE(drawn.shown.empty()) << Where(screen, view);
            hidden += drawn.hidden;
            shownArrows += static_cast<int>(std::ranges::count_if(
                drawn.shown, [](const SceneObject* widget) { return widget->Get<GlobalMapObjectPointer>(); }));
        }
    }
    EXPECT_GT(shownArrows, 0) << "some drag leaves an island beyond the edge";
    EXPECT_GT(hidden, 0) << "some drag takes a name to the edge or under a panel";
}

/// Where an island's middle is drawn.
Vec2 IslandOnScreen(const char* island) {
    return MapToScreen(TravelManager::Get().GetIslandTrans(island).Position());
}

// An island picked by a tap on it comes into view beside its trip panel, and at the end of a trip the island that the
// raft has reached comes into view with its name and the button ashore, wherever the map was dragged meanwhile.
TEST(MapPanels, APickedIslandAndTheRaftsArrivalComeIntoView) {
    constexpr const char* Ridge = "region1_copper_ridge";
    for (const glm::ivec2& screen : Screens) {
        PlayDriver game({.screen = screen});
        game.Start();
        game.GoTo(SceneNames::WorldMap);
        SimpleUI::Instance()->CloseAll();
        game.Wait(1);

        // The ridge lies to the east of the home island, at the right of the opening view, where the panel opens.
        const Vec2 ridge = IslandOnScreen(Ridge);
        ASSERT_TRUE(PlayDriver::IsOnScreen(ridge) && !PointerRouter::Hit(ridge)) << Where(screen, "on opening");
        game.Tap(ridge);
        game.Wait(3);
        const Area panel = GlobalMapUI::Get().CoveringAreas().back();
        ASSERT_TRUE(game.Find("TripPanel").IsActive()) << Where(screen, "tapped the ridge");
        EXPECT_FALSE(panel.Contains(IslandOnScreen(Ridge))) << "the ridge is under its panel" << Where(screen, "");
        EXPECT_TRUE(IsShown("Icon_region1_copper_ridge (Copy)")) << Where(screen, "tapped the ridge");
        CheckTheSea(screen, "with the trip panel open");

        game.Tap(game.Find("FastTripButton"));
        ASSERT_TRUE(GetModule<RaftTravelModule>().GetIsTravel()) << Where(screen, "sailing");
        // The player looks back home while the raft sails.
        game.Drag(Vec2(screen) * Vec2(0.3f, 0.5f), Vec2(screen) * Vec2(0.8f, 0.5f), 6);
        game.Await("the arrival", [] { return !GetModule<RaftTravelModule>().GetIsTravel(); });
        game.Wait(3);
        EXPECT_TRUE(IsShown("IslandButton")) << Where(screen, "after the trip");
        EXPECT_TRUE(IsShown("Icon_region1_copper_ridge (Copy)")) << Where(screen, "after the trip");
        CheckTheSea(screen, "after the trip");
    }
}

// The button ashore is the most important thing on the sea, and a widget that the layout knows nothing of comes last,
// wherever it stands among the others.
TEST(MapPanels, TheButtonAshoreComesFirstAndAStrangerLast) {
    PlayDriver game;
    game.Start();
    game.GoTo(SceneNames::WorldMap);
    SimpleUI::Instance()->CloseAll();
    game.Wait(1);
    SceneObject& shore = game.Find("IslandButton");
    const Template<> picture("Stranger", [](SceneObject& root) { Content::Image("round").Size(300).BuildOn(root); });
    SceneObject& stranger = GlobalMapUI::Get().AddBeneath(picture);
    stranger.SetPosition(shore.Position());
    game.Wait(0.5f);
    ASSERT_FALSE(DrawnArea(stranger).Intersection(DrawnArea(shore)).IsEmpty());
    EXPECT_TRUE(IsShown("IslandButton"));
    EXPECT_FALSE(OnMapLayout::IsShown(stranger));
}

/// The pixels that an island's model is drawn on.
Area IslandArea(const char* id) {
    Bounds bounds;
    for (const Renderer* renderer : TravelManager::Get().GetIslandByName(id)._islandModel->GetAllInChildren<Renderer>())
        bounds.Include(renderer->WorldBounds());
    std::optional<Area> area;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z);
        const Vec2 pixel = MapToScreen(point);
        area = area ? Area{glm::min(area->min, pixel), glm::max(area->max, pixel)} : Area{pixel, pixel};
    }
    return area.value();
}

/// The island and its name are drawn wholly on the screen, clear of what covers the sea.
void ExpectInView(const char* id, const std::string& where) {
    const Area whole{{0, 0}, Application::ScreenSize()};
    const SceneObject& name = *GlobalMapUI::Get().GetOnMapUiTransform().FindChild(Format("Icon_{0} (Copy)", id));
    EXPECT_TRUE(OnMapLayout::IsShown(name)) << id << "'s name is hidden" << where;
    for (const auto& [what, area] : {std::pair{"island", IslandArea(id)}, std::pair{"name", DrawnArea(name)}}) {
        EXPECT_EQ(area.Intersection(whole), area) << id << "'s " << what << " is cut by the edge" << where;
        for (const Area& cover : GlobalMapUI::Get().CoveringAreas())
            EXPECT_TRUE(area.Intersection(cover).IsEmpty()) << id << "'s " << what << " is under a panel" << where;
    }
}

// A picked island comes with its name into the part of the screen that its trip panel leaves free, and stays there
// when the window changes its shape; the panel never covers the buttons of the corner. With the panel closed, the
// island that the raft is moored at stays in view whatever the shape.
TEST(MapPanels, APickedIslandAndTheMooredOneStayInViewAtEveryShapeOfScreen) {
    const glm::ivec2 shapes[] = {{800, 480}, {800, 600}, {1024, 768}, {1280, 720}, {1680, 720}, {2560, 1080}};
    const char* const islands[] = {"region1_palm_cove",  "region1_copper_ridge", "region1_smugglers_bay",
                                   "region1_lighthouse", "region2_iron_fang",    "region2_ashen_crown"};
    PlayDriver game({.screen = shapes[0]});
    game.Start();
    GetModule<GlobalMapRegionModule>().ActivateDeactivateRegion("SecondRegion", true);
    game.GoTo(SceneNames::WorldMap);
    SimpleUI::Instance()->CloseAll();
    game.Wait(1);
    const auto expectCornerInReach = [&](const std::string& where) {
        const Area panel = DrawnArea(*GlobalMapUI::Get()._startTripUi->_tripWindow);
        for (const char* button : {"FindRaftButton", "BackpackButton"})
            EXPECT_TRUE(DrawnArea(game.Find(button)).Intersection(panel).IsEmpty())
                << "the panel covers the " << button << where;
    };

    for (size_t i = 0; i < std::size(shapes); ++i) {
        game.Resize(shapes[i]);
        const glm::ivec2 other = shapes[(i + 3) % std::size(shapes)];
        for (const char* island : islands) {
            // As a tap on its name does, wherever that is.
            game.Find(Format("Icon_{0} (Copy)", island)).Require<IslandMarker>().OnButtonClick();
            game.Wait(3);
            ASSERT_TRUE(game.Find("TripPanel").IsActive()) << island << Where(shapes[i], "picked");
            ExpectInView(island, Where(shapes[i], "picked"));
            expectCornerInReach(Where(shapes[i], island));
            game.Resize(other);
            game.Wait(3);
            ExpectInView(island, Where(other, Format("picked at {0} x {1}", shapes[i].x, shapes[i].y)));
            game.Resize(shapes[i]);
            game.Wait(3);
        }
        game.Tap(GlobalMapUI::Get()._startTripUi->_closeTripButton->Object());
        game.Wait(0.5f);
        game.Tap(game.Find("FindRaftButton"));
        game.Wait(3);
        ExpectInView("region1_home", Where(shapes[i], "moored"));
        EXPECT_TRUE(IsShown("IslandButton")) << Where(shapes[i], "moored");
        game.Resize(other);
        game.Wait(1);
        ExpectInView("region1_home", Where(other, Format("moored, from {0} x {1}", shapes[i].x, shapes[i].y)));
        EXPECT_TRUE(IsShown("IslandButton")) << Where(other, "moored");
    }
}

}  // namespace
}  // namespace Testing
