/*
 * Checks pathfinding over small pieces of hand-made ground. Some tests load a baked graph into
 * `Navigation` and step frames, so that agents, cuts and path requests run as components of a
 * scene. The ledge and shallows tests instead bake a `GraphSource` into a `NavGraph` of their own
 * and query it directly, without stepping a frame.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/GraphBaker.h"
#include "engine/navigation/NavGraph.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class NavigationTest : public Testing::EngineTest {
protected:
    // A flat square from -20 to 20 in x and z at height 0, as two triangles over four shared
    // corners.
    static void LoadMeadow() {
        Navigation::Load(BakeGraph({{{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}, {0, 1, 2, 0, 2, 3}}));
    }
};

TEST_F(NavigationTest, AnAgentChasesRoundACutWhileBeingPutOnTheGraphEachFrame) {
    // The cut reaches from x = -4 to 4 across the straight way to the prey, which is why `widest`
    // must pass 4: the hunter has to go round an end.
    SceneObject::Create("wall").Add<NavCut>(Vec3(8, 2, 1), Vec3(0, 1, 4));
    SceneObject& hunter = SceneObject::Create("hunter");
    SceneObject& prey = SceneObject::Create("prey");
    auto& agent = hunter.Add<NavAgent>();
    agent.maxSpeed = 5;
    hunter.Add<DestinationFollower>().target = prey;
    LoadMeadow();

    float widest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        // The prey slides from z = 8 to 12 in the first 40 frames and then rests, so the goal
        // moves during the chase and 110 frames are left for catching up.
        prey.SetPosition({0, 0, 8 + std::min(4.f, static_cast<float>(frame) / 10)});
        hunter.SetPosition(Navigation::Nearest(hunter.Position()));
        Step();
        widest = std::max(widest, std::abs(hunter.Position().x));
    }
    EXPECT_GT(widest, 4);
    EXPECT_LT(Distance(hunter.Position(), prey.Position()), 0.3f);

    // It keeps its last goal, from wherever it is set down, for as long as it may move.
    prey.Destroy();
    // The kept goal is near (0, 0, 12), about 15 m along +x. At 5 m/s that takes three seconds, so
    // after one the hunter still runs at full speed with a yaw of 90.
    hunter.SetPosition({-15, 0, 12});
    Wait(1);
    EXPECT_NEAR(agent.Velocity().x, 5, 0.1f);
    EXPECT_NEAR(hunter.EulerAngles().y, 90, 2);
    agent.canMove = false;
    const Vec3 stopped = hunter.Position();
    Wait(1);
    EXPECT_EQ(hunter.Position(), stopped);
    EXPECT_EQ(agent.DesiredVelocity(), Vec3());
}

TEST_F(NavigationTest, OnlyTheLatestPathRequestIsAnsweredAndOnlyOnceThereIsAGraph) {
    auto& seeker = SceneObject::Create("seeker").Add<PathSeeker>();
    std::vector<Vec3> ends;
    // Both requests are made while there is no graph, and the second replaces the first: of the
    // goals 5 and 9, only 9 may reach `ends`.
    for (const float x : {5.f, 9.f})
        seeker.StartPath({}, {x, 0, 0}, [&](const std::vector<Vec3>& points) { ends.push_back(points.back()); });
    Step();
    LoadMeadow();
    EXPECT_TRUE(ends.empty());
    Step(2);
    EXPECT_EQ(ends, std::vector{Vec3(9, 0, 0)});
}

/// A quad of ground, clockwise from above, between two corners.
void AddQuad(GraphSource& source, Vec3 low, Vec3 high) {
    // Read before the insert, so that the new indices point at this quad's corners and several
    // quads can share one source.
    const auto first = static_cast<uint32_t>(source.vertices.size());
    // `low.y` belongs to the edge at `low.z` and `high.y` to the one at `high.z`, so different
    // heights give a slope along z.
    source.vertices.insert(
        source.vertices.end(),
        {{low.x, low.y, low.z}, {low.x, high.y, high.z}, {high.x, high.y, high.z}, {high.x, low.y, low.z}});
    source.indices.insert(source.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// A terrace 3 m above a meadow, with a wall under its edge: a walker steps off it, and never climbs back.
TEST_F(NavigationTest, AWayStepsOffALedgeButNeverClimbsOne) {
    GraphSource source;
    AddQuad(source, {-10, 0, -10}, {10, 0, 10});
    AddQuad(source, {-10, 3, -10}, {0, 3, 10});
    // The terrace's face, which is no ground.
    source.vertices.insert(source.vertices.end(), {{0, 0, -10}, {0, 3, -10}, {0, 3, 10}, {0, 0, 10}});
    const auto face = static_cast<uint32_t>(source.vertices.size() - 4);
    source.indices.insert(source.indices.end(), {face, face + 1, face + 2, face, face + 2, face + 3});
    auto graph = std::make_unique<NavGraph>(BakeGraph(source, {.cellSize = 0.2f}));

    const Vec3 terrace{-5, 3, 0}, meadow{6, 0, 0};
    const std::vector<Vec3> down = graph->FindPath(terrace, meadow);
    ASSERT_FALSE(down.empty());
    EXPECT_LT(Distance(down.back(), meadow), 0.1f) << "it leads all the way down";
    // A goal out of reach still gives a path, which ends at the nearest place the walker can get
    // to.
    const std::vector<Vec3> up = graph->FindPath(meadow, terrace);
    ASSERT_FALSE(up.empty());
    EXPECT_LT(up.back().y, 0.5f) << "it ends at the foot of the wall";
}

// Ground under shallow water is there for walkers that wade, and not for creatures.
TEST_F(NavigationTest, OnlyAWaderWalksThroughTheShallows) {
    GraphSource source;
    AddQuad(source, {-7, -0.2f, -10}, {7, -0.2f, 10});
    AddQuad(source, {10, 1, -10}, {20, 1, 10});
    AddQuad(source, {-20, 1, -10}, {-10, 1, 10});
    // Gentle ramps down into the water and out again.
    for (const float x : {-10.f, 7.f}) {
        // The west ramp falls from 1 to -0.2 over x = -10 to -7, and the east one rises again over
        // x = 7 to 10.
        const float top = x < 0 ? 1 : -0.2f, bottom = x < 0 ? -0.2f : 1;
        source.vertices.insert(source.vertices.end(),
                               {{x, top, -10}, {x, top, 10}, {x + 3, bottom, 10}, {x + 3, bottom, -10}});
        const auto ramp = static_cast<uint32_t>(source.vertices.size() - 4);
        source.indices.insert(source.indices.end(), {ramp, ramp + 1, ramp + 2, ramp, ramp + 2, ramp + 3});
    }
    auto graph = std::make_unique<NavGraph>(BakeGraph(source, {.cellSize = 0.2f, .dryAbove = 0.5f}));

    const Vec3 water{0, -0.2f, 0};
    EXPECT_LT(Distance(*graph->Nearest(water, Footing::Wading), water), 0.1f);
    EXPECT_GT(graph->Nearest(water)->y, 0.5f) << "a creature is taken out of the water";
    const Vec3 west{-15, 1, 0}, east{15, 1, 0};
    EXPECT_LT(Distance(graph->FindPath(west, east, Footing::Wading).back(), east), 0.1f);
    EXPECT_LT(graph->FindPath(west, east).back().x, -7) << "a creature stays on its shore";
}

TEST_F(NavigationTest, TheGraphEndsWithItsScene) {
    LoadMeadow();
    SceneObject& survivor = SceneObject::Create("survivor");
    survivor.KeepAcrossScenes();
    survivor.Add<NavAgent>();
    survivor.Add<NavCut>();
    Scenes::Register("empty", [](SceneObject&) {});
    Scenes::Load("empty");
    Step(2);
    EXPECT_FALSE(Navigation::HasGraph());
    // Without a graph a point comes back unchanged. One left over would have moved x = 99 to the
    // meadow, which ends at 20.
    EXPECT_EQ(Navigation::Nearest({99, 1, 0}), Vec3(99, 1, 0));
}

}  // namespace
}  // namespace Engine
