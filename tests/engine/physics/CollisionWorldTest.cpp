/*
 * Tests the collision world by itself, without scene objects: rays, sphere casts, overlaps and the
 * walker's movement. Each test fills a fresh `CollisionWorld` with shapes whose surfaces can be
 * worked out by hand, and compares the answers with those numbers. `Hillside` supplies the ground
 * and `WalkFor` drives a walker over it.
 */
#include "engine/physics/CollisionWorld.h"

#include "engine/physics/CollisionMesh.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// Level for z < 0, then rising at `degrees`; made of one-metre squares, so that walkers cross many edges.
Shape Hillside(float degrees) {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
    for (int z = -10; z <= 10; ++z)
        for (int x = -10; x <= 10; ++x) {
            // The grid has 21 vertices to a row, so `i + 1` is the next one in x and `i + 21` the
            // next one in z. The last row and column start no square.
            const auto i = static_cast<uint32_t>(vertices.size());
            vertices.emplace_back(x, static_cast<float>(std::max(z, 0)) * std::tan(glm::radians(degrees)), z);
            if (x < 10 && z < 10)
                indices.insert(indices.end(), {i, i + 21, i + 22, i, i + 22, i + 1});
        }
    return Shape::Mesh(std::make_shared<CollisionMesh>(vertices, indices), glm::vec3(1));
}

/// Where the feet end up after walking and falling as the player does, thirty times a second.
glm::vec3 WalkFor(const CollisionWorld& world, glm::vec3 feet, glm::vec3 velocity, float seconds) {
    // The walker is placed by its centre, 0.9 above the feet, which is half its height of 1.8. The
    // slope limit of 45 degrees and the step height of 0.5 decide which hills and ledges below can
    // be climbed.
    Walker walker{feet + glm::vec3(0, 0.9f, 0), 0.4f, 1.8f, 45, 0.5f};
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame)
        for (const glm::vec3& motion : {velocity, glm::vec3(0, -9.81f, 0)})
            walker.centre = world.Walk(walker, motion / 30.f, {}).centre;
    return walker.centre - glm::vec3(0, 0.9f, 0);
}

TEST(CollisionWorld, ARayFindsTheExactSurfaceAndCanGoOnFromJustInside) {
    const glm::quat turned = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
    const struct {
        PlacedShape solid;
        // Heights under x = 0.3. The box is given by half extents, so its top is 1 + 2 = 3. The
        // round shapes curve away: the sphere has sqrt(0.25 - 0.09) = 0.4 above its centre, giving
        // 1.4, and the capsule the same above its upper cap's centre at 2, giving 2.4.
        float top;
    } cases[] = {{{Shape::Box({1, 2, 3}), {0, 1, 0}, turned}, 3},
                 {{Shape::Sphere(0.5f), {0, 1, 0}}, 1.4f},
                 {{Shape::Capsule(0.5f, 3), {0, 1, 0}}, 2.4f},
                 {{Hillside(0), {0, 1, 0}}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        CollisionWorld world;
        world.Add(c.solid, 0, false);
        // The direction has length 2, yet the distance must come back in metres and not in
        // multiples of the direction.
        const auto hits = world.Raycast({0.3f, 500, 0}, {0, -2, 0}, Unlimited, {});
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_NEAR(hits[0].point.y, c.top, 0.0005f);
        EXPECT_NEAR(hits[0].distance, 500 - c.top, 0.001f);
        EXPECT_GT(hits[0].normal.y, 0.79f);
        // A ray that starts a millimetre under the surface must not meet the same shape again,
        // which lets a caller go on past a hit.
        EXPECT_TRUE(world.Raycast(hits[0].point - glm::vec3(0, 0.001f, 0), {0, -1, 0}, 10, {}).empty());
        // This ray ends 0.1 m above the surface.
        EXPECT_TRUE(world.Raycast({0.3f, 10, 0}, {0, -1, 0}, 9.9f - c.top, {}).empty());
    }
}

TEST(CollisionWorld, ASphereCastPutsWhatItStartsInFirstWithARealPoint) {
    CollisionWorld world;
    const BodyId ahead = world.Add({Shape::Sphere(0.5f), {0, 0, 3}}, 0, false);
    const BodyId beside = world.Add({Shape::Box(glm::vec3(0.5f)), {1.2f, 0, 0}}, 0, true);
    const BodyId around = world.Add({Shape::Sphere(0.5f)}, 0, false);
    // Out of reach: the two radii add up to 1.5, so the cast sphere would touch it after 3.6 - 1.5
    // = 2.1, and the cast is 2 long. `ahead` is touched after 3 - 1.5 = 1.5.
    world.Add({Shape::Sphere(0.5f), {0, 0, 3.6f}}, 0, false);
    const auto hits = world.SphereCast({0, 0, 0}, 1, {0, 0, 1}, 2, {});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].body, around);
    EXPECT_EQ(hits[1].body, beside);
    EXPECT_EQ(hits[1].distance, 0);
    // The near face of the box, at 1.2 - 0.5, although the cast starts in contact with it.
    EXPECT_NEAR(hits[1].point.x, 0.7f, 0.01f);
    EXPECT_NEAR(hits[1].normal.x, -1, 0.01f);
    EXPECT_EQ(hits[2].body, ahead);
    EXPECT_NEAR(hits[2].distance, 1.5f, 0.01f);
}

TEST(CollisionWorld, OverlapsFollowTheShapesAndNotTheirBounds) {
    CollisionWorld world;
    const BodyId ground = world.Add({Hillside(0)}, 0, false);
    const BodyId post = world.Add({Shape::Box({0.1f, 1, 0.1f}), {1, 1, 1}}, 0, false);
    const auto plank = [](float yaw) {
        return PlacedShape{
            Shape::Box({0.1f, 0.1f, 2}), {0, 1, 0}, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0))};
    };
    // Turned by 45 degrees the plank points at the post. Turned the other way it misses, though
    // its bounds reach about 1.5 in x and z and so still hold the post at (1, 1).
    EXPECT_EQ(world.Overlap(plank(45), {}), std::vector{post});
    EXPECT_TRUE(world.Overlap(plank(-45), {}).empty());
    EXPECT_EQ(world.Overlap({Shape::Box({0.05f, 0.5f, 0.05f}), {1, 0.2f, 1}}, {}), (std::vector{ground, post}));
    // The post's nearest edge is at (0.9, 0.9), 1.27 away from the sphere's axis and so outside
    // its radius of 1.1, though inside its bounds.
    EXPECT_EQ(world.Overlap({Shape::Sphere(1.1f), {0, 1, 0}}, {}), std::vector{ground});
}

TEST(CollisionWorld, AWalkerClimbsGentleSlopesRestsOnThemAndIsStoppedBySteepOnes) {
    CollisionWorld gentle;
    gentle.Add({Hillside(35)}, 0, false);
    const glm::vec3 up = WalkFor(gentle, {0, 0, -3}, {1, 0, 6}, 1);
    EXPECT_NEAR(up.x, 1, 0.05f);
    EXPECT_NEAR(up.z, 3, 0.05f);
    // The slope must not slow the walk: z goes from -3 to 3 in one second, and 3 × tan 35° = 2.1.
    EXPECT_NEAR(up.y, 2.1f, 0.15f);
    EXPECT_LT(glm::distance(WalkFor(gentle, up, {}, 3), up), 0.005f);

    CollisionWorld steep;
    steep.Add({Hillside(55)}, 0, false);
    const glm::vec3 stopped = WalkFor(steep, {0, 0, -3}, {1, 0, 6}, 2);
    EXPECT_LT(stopped.y, 0.1f);
    // The hill takes away the movement towards it and leaves the movement along its foot.
    EXPECT_NEAR(stopped.x, 2, 0.1f);
}

TEST(CollisionWorld, AWalkerStepsOntoLowLedgesAndSlidesAlongHighOnes) {
    const struct {
        float ledge, speed;
        // With a step height of 0.5, 0.45 is climbed and 0.6 is not. At speed 1 a frame moves just
        // 0.03 m and must still get up; at 60 it moves 2 m and must not end up inside the block.
        bool climbs;
    } cases[] = {{0.2f, 3, true}, {0.45f, 3, true}, {0.45f, 1, true}, {0.6f, 3, false}, {3, 60, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ledge);
        CollisionWorld world;
        world.Add({Hillside(0)}, 0, false);
        world.Add({Shape::Box({8, c.ledge / 2, 4}), {0, c.ledge / 2, 4}}, 0, false);
        const glm::vec3 feet = WalkFor(world, {0, 0, -1}, {1, 0, c.speed}, 2);
        EXPECT_NEAR(feet.x, 2, 0.05f);
        EXPECT_NEAR(feet.y, c.climbs ? c.ledge : 0, 0.02f);
        // A climber covers the whole way, 2 × 3 - 1 = 5 for instance. The others stop with their
        // radius of 0.4 in front of the face at z = 0.
        EXPECT_NEAR(feet.z, c.climbs ? 2 * c.speed - 1 : -0.4f, 0.1f);
    }
}

TEST(CollisionWorld, AWalkerSetDownInsideSomethingComesOutOnTop) {
    CollisionWorld world;
    world.Add({Hillside(0)}, 0, false);
    world.Add({Shape::Capsule(0.3f, 6), {0, 2, 0.2f}}, 0, false);
    const glm::vec3 feet = WalkFor(world, {0, -0.7f, 0}, {}, 0.5f);
    EXPECT_NEAR(feet.y, 0, 0.02f);
    // Pushed out sideways by both radii: 0.2 - (0.3 + 0.4) = -0.5.
    EXPECT_NEAR(feet.z, -0.5f, 0.02f);
}

}  // namespace
}  // namespace Engine
