#include "engine/navigation/Navigation.h"

#include "engine/navigation/GraphBaker.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class NavigationTest : public Testing::EngineTest {
protected:
    static void LoadMeadow() {
        Navigation::Load(BakeGraph({{{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}, {0, 1, 2, 0, 2, 3}}));
    }
};

TEST_F(NavigationTest, AnAgentChasesRoundACutWhileBeingPutOnTheGraphEachFrame) {
    SceneObject::Create("wall").Add<NavCut>(Vec3(8, 2, 1), Vec3(0, 1, 4));
    SceneObject& hunter = SceneObject::Create("hunter");
    SceneObject& prey = SceneObject::Create("prey");
    auto& agent = hunter.Add<NavAgent>();
    agent.maxSpeed = 5;
    hunter.Add<DestinationFollower>().target = prey;
    LoadMeadow();

    float widest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        prey.SetPosition({0, 0, 8 + std::min(4.f, static_cast<float>(frame) / 10)});
        hunter.SetPosition(Navigation::Nearest(hunter.Position()));
        Step();
        widest = std::max(widest, std::abs(hunter.Position().x));
    }
    EXPECT_GT(widest, 4);
    EXPECT_LT(Distance(hunter.Position(), prey.Position()), 0.3f);

    // It keeps its last goal, from wherever it is set down, for as long as it may move.
    prey.Destroy();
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
    for (const float x : {5.f, 9.f})
        seeker.StartPath({}, {x, 0, 0}, [&](const std::vector<Vec3>& points) { ends.push_back(points.back()); });
    Step();
    LoadMeadow();
    EXPECT_TRUE(ends.empty());
    Step(2);
    EXPECT_EQ(ends, std::vector{Vec3(9, 0, 0)});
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
    EXPECT_EQ(Navigation::Nearest({99, 1, 0}), Vec3(99, 1, 0));
}

}  // namespace
}  // namespace Engine
