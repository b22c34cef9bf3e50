/*
 * Tests physics as scene components use it: raycasts through `Physics`, the character controller,
 * and contact sensors. Queries and moves take effect at once, while destruction and sensor events
 * wait for a `Step`, so where the steps stand in a test is part of what it checks.
 */
#include "engine/physics/Physics.h"

#include "support/EngineTest.h"

namespace Engine {
namespace {

using PhysicsTest = Testing::EngineTest;

template <typename T, typename... Args>
T& Spawn(Vec3 position, Args... arguments) {
    SceneObject& object = SceneObject::Create("solid");
    object.SetPosition(position);
    return object.Add<T>(arguments...);
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeWithinTheFrame) {
    SceneObject& parent = SceneObject::Create("parent");
    auto& box = parent.AddChild("box", {0, 0, 5}).Add<BoxCollider>();
    // The distance to the front face, rounded to a tenth so that it can be compared exactly, or -1
    // when nothing is hit.
    const auto distance = [](LayerMask layers = AllLayers, Triggers triggers = Triggers::Ignore) {
        const auto hit = Physics::Raycast({{}, Axis::Forward}, Infinity, layers, triggers);
        return hit ? std::round(hit->distance * 10) / 10 : -1;
    };
    EXPECT_EQ(Physics::Raycast({{}, Axis::Forward})->object, &box.Object());
    parent.SetPosition({0, 0, 1});
    // The centre is at 1 + 5 = 6 and the box is 1 deep, so its face is at 5.5. Doubling the
    // parent's scale puts the centre at 1 + 10 = 11 and the face at 10.
    EXPECT_EQ(distance(), 5.5f);
    parent.SetLocalScale(Vec3(2));
    EXPECT_EQ(distance(), 10);
    box.Object().SetLayer(4);
    EXPECT_EQ(distance(MaskOf(0)), -1);
    box.SetTrigger(true);
    EXPECT_EQ(distance(), -1);
    EXPECT_EQ(distance(MaskOf(4), Triggers::Include), 10);
    box.SetTrigger(false);
    parent.SetActive(false);
    EXPECT_EQ(distance(), -1);
    parent.SetActive(true);
    EXPECT_EQ(distance(), 10);
    parent.Destroy();
    // A destroyed object can still be hit until the next step removes it.
    EXPECT_EQ(distance(), 10);
    Step();
    EXPECT_EQ(distance(), -1);
}

TEST_F(PhysicsTest, AControllerIsStoppedOnlyBySolidsOfLayersItCollidesWith) {
    Spawn<BoxCollider>({0, 0, 2}).SetTrigger(true);
    Spawn<BoxCollider>({0, 0, 4}).Object().SetLayer(3);
    Spawn<BoxCollider>({0, 0, 8}, Vec3(4));
    Physics::IgnoreLayerCollision(3, 0);
    auto& walker = Spawn<CharacterController>({});
    // A collider on the walker's own child, which must not hold the walker back.
    walker.Object().AddChild("shield").Add<SphereCollider>();

    walker.Move({0, 0, 20});
    // Past the trigger and the ignored layer, the solid box has its face at 8 - 2 = 6, and the
    // walker stops its radius of 0.5 before it.
    EXPECT_NEAR(walker.Object().Position().z, 5.5f, 0.01f);
    walker.SetEnabled(false);
    walker.Move({0, 0, -1});
    EXPECT_NEAR(walker.Object().Position().z, 5.5f, 0.01f);
}

TEST_F(PhysicsTest, ASensorReportsWhoWalksInButNotTheGroundItLiesOn) {
    Spawn<BoxCollider>({0, -1.5f, 0}, Vec3(30, 1, 30));
    auto& zone = Spawn<BoxCollider>({0, 0, 5}, Vec3(3));
    zone.SetTrigger(true);
    auto& walker = Spawn<CharacterController>({});
    std::string log;
    const auto record = [&](Component& on, const std::string& name) {
        auto& sensor = on.Object().Add<ContactSensor>();
        // `name` and `sign` are copied because the callbacks outlive this call; `log` is shared by
        // reference and must outlive the sensors' events.
        const auto note = [&log, name](char sign) {
            return [&log, name, sign](ContactKind kind, Collider&) {
                log += name + sign + (kind == ContactKind::Trigger ? "T " : "C ");
            };
        };
        sensor.OnEnter.Add(note('+'));
        sensor.OnStay.Add(note('='));
        sensor.OnExit.Add(note('-'));
        return &sensor;
    };
    record(zone, "zone");
    for (int i = 0; i < 4; ++i) {
        // Each step sees the walker where the previous move left it: z = 0, 3.2, 6.4 and 9.6. The
        // zone covers 3.5 to 6.5, so with the walker's radius these are outside, enter, stay and
        // exit.
        Step();
        walker.Move({0, 0, 3.2f});
    }
    EXPECT_EQ(std::exchange(log, ""), "zone+T zone=T zone-T ");
    record(walker, "feet");
    Step();
    EXPECT_EQ(log, "feet+C ");
}

}  // namespace
}  // namespace Engine
