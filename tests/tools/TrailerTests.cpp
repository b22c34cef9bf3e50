/*
 * Checks the trailer's helpers one by one and then together in their scene. The Bezier test calls
 * plain functions with known results. The tests of the Trailer fixture build objects by hand, move
 * time on with Wait and Step, and compare what the components have done by then. The last test
 * launches whole games with PlayDriver, first without the developer tools and then with them.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "play/driver/PlayDriver.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/Dialog.h"
#include "support/EngineTest.h"
#include "tools/trailer/TrailerComponents.h"

namespace Testing {
namespace {

using namespace Core;

// Measures the distance between the points, so one tolerance covers all three axes, and prints the
// actual point on a failure.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
}

// No points give no result, and a single point is its own curve. A parameter of 3 counts as 1 and
// -1 as 0, so the curve stops at its ends. With three points at 0.5 the weights are 1/4, 1/2 and
// 1/4: x is 10/4 = 2.5 and y is 10/2 + 10/4 = 7.5.
TEST(Bezier, InterpolatesAnyNumberOfPointsWithAClampedParameter) {
    const struct {
        std::vector<Vec3> points;
        float t;
        std::optional<Vec3> expected;
    } cases[] = {
        {{}, 0.5f, std::nullopt},
        {{{1, 2, 3}}, 0.7f, Vec3(1, 2, 3)},
        {{{0, 0, 0}, {10, 0, 0}}, 0.25f, Vec3(2.5f, 0, 0)},
        {{{0, 0, 0}, {10, 0, 0}}, 3, Vec3(10, 0, 0)},
        {{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}}, 0.5f, Vec3(2.5f, 7.5f, 0)},
        {{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, -1, Vec3(0, 0, 0)},
    };
    for (const auto& c : cases) {
        const auto point = BezierTest::GetPoint(c.points, c.t);
        ASSERT_EQ(point.has_value(), c.expected.has_value());
        if (point)
            ExpectNear(*point, *c.expected);
    }
    // Four points at 0.5 weigh 1/8, 3/8, 3/8 and 1/8: x is 30/8 + 10/8 = 5 and y is 30/8 + 30/8 =
    // 7.5.
    ExpectNear(ShipMoverTest::GetBezQuadPoint({0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, 0.5f), {5, 7.5f, 0});
}

class Trailer : public EngineTest {};

TEST_F(Trailer, TheCameraFliesLegAfterLegAndLoops) {
    SceneObject& root = SceneObject::Create("Flight");
    auto& flight = root.Add<CameraMoverForTrailer>();
    flight._trailerCamera = root.AddChild("Camera");
    for (const Vec3& position : {Vec3(0, 0, 0), Vec3(30, 0, 0), Vec3(30, 0, 30)})
        flight._cameraPoints.emplace_back(root.AddChild("Point", position));
    // At this speed a leg takes one second, so half a second covers 15 of its 30.
    flight._cameraSpeed = 1;

    const auto at = [&] { return flight._trailerCamera->Position(); };
    Wait(0.5f);
    ExpectNear(at(), {15, 0, 0});
    Wait(0.5f + FrameTime);  // the leg ends, then a frame moves on to the next
    Wait(0.5f);
    ExpectNear(at(), {30, 0, 15});
    Wait(0.5f + FrameTime);
    Wait(0.5f);
    // After the last point the camera is on the first leg again. A leg leading back from (30, 0,
    // 30) would have its middle at (15, 0, 15).
    ExpectNear(at(), {15, 0, 0});
    EXPECT_EQ(flight._actualPoint, 1);

    // A single point leaves no leg to fly, and the camera has to stay where it is.
    flight._cameraPoints.resize(1);
    const Vec3 still = at();
    Step(5);
    EXPECT_EQ(at(), still);
}

TEST_F(Trailer, ATimerCompletesOnceUnlessAborted) {
    // `meddle` runs half way through, and the test then waits past the end, so a forced timer that
    // completed a second time would be noticed.
    const struct {
        const char* what;
        float start;
        std::function<void(Utils::Timer&)> meddle;
        int completions;
    } cases[] = {
        {"left alone", 0, [](Utils::Timer&) {}, 1},
        {"aborted", 0, [](Utils::Timer& timer) { timer.Abort(); }, 0},
        {"forced", 0, [](Utils::Timer& timer) { timer.ForceComplete(); }, 1},
        {"begun half way", 0.5f, [](Utils::Timer&) {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto timer = Utils::Timer::GetTimerWithProgress(c.start);
        int completions = 0;
        timer->Begin(2, [&] { ++completions; });
        Wait(1);
        // The timer spreads what is left over the full 2 seconds: a start of 0.5 reads 0.5 + 0.5 *
        // 0.5 = 0.75 after one second. PassedTime follows the progress, not the clock, and gives
        // 1.5 there.
        EXPECT_NEAR(timer->Progress, c.start + (1 - c.start) * 0.5f, 0.02f);
        EXPECT_NEAR(timer->PassedTime(), timer->Progress * 2, 1e-4f);
        c.meddle(*timer);
        Wait(2);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(timer->IsRunning());
    }
    // A start above 1 is cut to 1.
    EXPECT_EQ(Utils::Timer::GetTimerWithProgress(7)->Progress, 1);
}

TEST_F(Trailer, TheStateMachineFollowsTheSpaceKey) {
    auto& machine = SceneObject::Create("Machine").Add<TestStateController>();
    Step();
    EXPECT_EQ(machine.CurrentState(), TestStateController::States::Idle);
    Input::PressKey(Key::Space);
    // Two frames let the machine see the key and finish the change of state.
    Step(2);
    EXPECT_EQ(machine.CurrentState(), TestStateController::States::SomeBehaviour);
    Input::ReleaseKey(Key::Space);
    Step(2);
    EXPECT_EQ(machine.CurrentState(), TestStateController::States::Idle);
    // At least once, not exactly: the idle state is entered twice in this test, and the behaviour
    // may run in several frames.
    for (const char* line : {"idle started", "idle ended", "beh started", "beh executed", "beh ended"})
        EXPECT_GE(CountLogged(line), 1) << line;
}

TEST_F(Trailer, SimpleMovingWalksByTheAxesAndTheFrameCounterRemovesItself) {
    SceneObject& walker = SceneObject::Create("Walker");
    walker.Add<SimpleMoving>()._speed = 3;
    Step();
    Input::PressKey(Key::W);
    Step(31);
    Input::ReleaseKey(Key::W);
    Step();
    // 3 in 31 frames is about 0.1 a frame, so the slack is worth about two frames of walking.
    EXPECT_NEAR(walker.Position().z, 3, 0.2f);
    EXPECT_NEAR(walker.Position().x, 0, 1e-4f);

    auto& counter = SceneObject::Create("Counter").Add<FPS>();
    // The component removes itself, which would leave `counter` dangling; the Ref can still be
    // asked.
    const Ref<FPS> fps(counter);
    Step(2);
    EXPECT_FALSE(fps);
}

TEST(TrailerScene, HoldsTheComponentsInBuildsWithTheDeveloperTools) {
    {
        // A build without the tools must not even have the scene. The block ends this game before
        // the next is made.
        PlaySettings release;
        release.build.cheats = false;
        PlayDriver shipped(release);
        shipped.Launch();
        EXPECT_FALSE(Scenes::Has(ScenePathConfig::TestScene));
    }
    PlaySettings settings;
    settings.build.cheats = true;
    PlayDriver game(settings);
    game.Launch();
    // The first scene, so that no screen of the islands stands over it.
    Scenes::Load(ScenePathConfig::TestScene);
    game.Step(2);
    ASSERT_EQ(SceneNames::CurrentScene(), ScenePathConfig::TestScene);
    const Vec3 raft = game.Find("Raft").Position();
    game.Wait(1);
    // The camera has to leave this place by itself within the second, while the raft, with no key
    // pressed, has to stay.
    EXPECT_NE(game.Find("Trailer camera").Position(), Vec3(0, 20, -60));
    EXPECT_EQ(game.Find("Raft").Position(), raft);

    // One press of Space opens the first dialog. The key is released before the tap, so the second
    // dialog comes from the Next button.
    Input::PressKey(Key::Space);
    game.Step();
    Input::ReleaseKey(Key::Space);
    game.Step(2);
    ASSERT_TRUE(*Dialog::Instance);
    EXPECT_EQ((*Dialog::Instance)->GetTitle().Text(), "TestTitle_1");
    game.Tap((*Dialog::Instance)->GetNextButton().Object());
    game.Step();
    ASSERT_TRUE(*Dialog::Instance);
    EXPECT_EQ((*Dialog::Instance)->GetTitle().Text(), "TestTitle_2");
    // Exactly once each: the first dialog was shown and clicked, the second shown.
    for (const char* line : {"Show_1", "Click_1", "Show_2"})
        EXPECT_EQ(CountLogged(line), 1) << line;
}

}  // namespace
}  // namespace Testing
