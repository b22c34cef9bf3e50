#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"
#include "play/driver/PlayDriver.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/travel/GlobalMapRegionModule.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/SimpleUI.h"
#include "worldmap/markers/IslandMarkers.h"
#include "worldmap/markers/MapPointers.h"
#include "worldmap/panels/GlobalMapUI.h"
#include "worldmap/regions/AreaManager.h"
#include "worldmap/travel/CameraMover.h"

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

// However the map is dragged and whatever the screen's shape, no island's name plate, countdown or arrow and neither
// the raft's marker nor the button ashore goes under the panels that stay put over the map, and an arrow at the edge
// stays whole on the screen.
TEST(MapPanels, NothingOnTheSeaGoesUnderTheFixedPanels) {
    int seenArrows = 0;
    for (const glm::ivec2& screen : {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
        PlayDriver game({.screen = screen});
        game.Start();
        GetModule<GlobalMapRegionModule>().ActivateDeactivateRegion("SecondRegion", true);
        game.GoTo(SceneNames::WorldMap);
        for (const char* island : {"event_wreck", "event_pearl_atoll", "trader_wharf"})
            GetModule<RandomIslandsGeneratorModule>().StartRandomIsland(island, 3600, 0);
        SimpleUI::Instance()->CloseAll();
        game.Wait(1);

        const Vec2 directions[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
        for (const Vec2& direction : directions) {
            if (direction != Vec2(0)) {
                DragToTheBound(game, direction);
                // The finger pulls the sea along, so the look point goes the other way; y on the screen is z.
                const Vec3 away = -Vec3(direction.x, 0, direction.y);
                const Vec3 beyond =
                    (LookPoint() - AreaManager::Get().GetClampedVector3(LookPoint() + away * 1000.0f)) * away;
                EXPECT_GE(std::min(beyond.x, beyond.z), -2)
                    << "dragged to the bound by (" << direction.x << ", " << direction.y << ")";
            }
            const std::vector<Area> panels = GlobalMapUI::Get().FixedPanelAreas();
            ASSERT_GE(panels.size(), 4u);
            int widgets = 0, arrows = 0;
            for (SceneObject* widget : GlobalMapUI::Get().GetOnMapUiTransform().Children()) {
                const Area drawn = DrawnArea(*widget);
                if (!widget->IsActive() || drawn.IsEmpty())
                    continue;
                ++widgets;
                for (const Area& panel : panels)
                    EXPECT_TRUE(drawn.Intersection(panel).IsEmpty())
                        << widget->Name() << " is under a panel at " << screen.x << " x " << screen.y
                        << " with the map dragged by (" << direction.x << ", " << direction.y << ")";
                // An arrow stands at the edge for what lies beyond it, so all of it is on the screen.
                if (widget->Get<GlobalMapObjectPointer>()) {
                    ++arrows;
                    EXPECT_TRUE(drawn.min.x >= 0 && drawn.min.y >= 0 && drawn.max.x <= screen.x &&
                                drawn.max.y <= screen.y)
                        << "an arrow at " << drawn.min.x << ", " << drawn.min.y << " to " << drawn.max.x << ", "
                        << drawn.max.y << " leaves the screen of " << screen.x << " x " << screen.y
                        << " with the map dragged by (" << direction.x << ", " << direction.y << ")";
                }
            }
            EXPECT_GE(widgets, 8) << "the islands' plates and the raft's marker are there";
            seenArrows += arrows;
        }
    }
    EXPECT_GT(seenArrows, 0) << "some drag leaves an island beyond the edge";
}

}  // namespace
}  // namespace Testing
