/*
 * Checks the island ground at two levels: the vertex, index and uv layout that GenerateMeshParams
 * returns, and the meshes that the Generating routine leaves on the MeshRenderer. The second test
 * steps the engine until the mesh appears, then casts rays onto each lighter mesh to compare its
 * height with the full one.
 */
#include <thread>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "worldmap/terrain/MeshGenerator.h"

namespace IslandGeneration {
namespace {

TEST(TerrainMesh, ALatticeShiftsItsOddRowsAndJoinsThemInOrder) {
    const MeshParams small = IslandMeshGenerator::GenerateMeshParams(3, 1, Grid(3, 3), 5);
    // Vertices are numbered row by row, so 5 ends row 1. Row 1 joins row 0 with two triangles, row
    // 2 joins row 1 with one.
    EXPECT_EQ(small.triangles, (std::vector<uint32_t>{5, 2, 1, 5, 1, 4, 7, 5, 4}));

    Grid heights(256, 256);
    heights(0, 1) = 0.5f;
    const MeshParams full = IslandMeshGenerator::GenerateMeshParams(256, 1, heights, 5);
    // Odd rows give 2 * 256 - 4 = 508 triangles and even rows 507: 128 * 508 + 127 * 507 = 129413.
    EXPECT_EQ(full.triangles.size(), 129'413u * 3);
    EXPECT_EQ(full.vertexRows[0][0], Vec3(-128, 0, -128));
    // The height 0.5 times 5 gives 2.5, and the odd row shifts half a spacing towards -x; the uvs
    // keep whole columns.
    EXPECT_EQ(full.vertexRows[1][0], Vec3(-128.5f, 2.5f, -127));
    EXPECT_EQ(full.uvs[256 + 3], Vec2(3, 1));
}

class TerrainTest : public Testing::EngineTest {};

// The lighter grounds that the lower qualities draw are lattices of the same heights, lifted where the full ground
// bulges between their vertices, so that what stands on the full ground never floats over them.
TEST_F(TerrainTest, TheLighterGroundsNeverLieBelowTheFullOne) {
    constexpr int Width = 64;
    auto heights = std::make_shared<Grid>(Width, Width);
    for (int y = 0; y < Width; ++y)
        for (int x = 0; x < Width; ++x)
            (*heights)(x, y) =
                0.5f + 0.25f * std::sin(static_cast<float>(x) * 0.2f) * std::cos(static_cast<float>(y) * 0.15f);

    SceneObject& island = SceneObject::Create("Island");
    auto& generator = island.Add<IslandMeshGenerator>();
    generator._meshFilter = island.Add<MeshRenderer>();
    generator._meshCollider =
        island.Add<MeshCollider>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, std::vector<uint32_t>{0, 1, 2});
    generator._spacing = 0.5f;
    generator._maxHeight = 10;
    generator.StartRoutine(generator.Generating(heights));
    // The worker takes real time, which the stepped clock does not count.
    const auto start = std::chrono::steady_clock::now();
    // Step() advances the routine while the sleep leaves the worker time; after 30 seconds the
    // assertion below fails instead of the loop hanging.
    while (!generator._meshFilter->mesh && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const MeshRenderer& ground = *generator._meshFilter;
    ASSERT_TRUE(ground.mesh);
    EXPECT_EQ(ground.mesh->triangles.size(), 7'781u * 3);  // odd rows 124 each, even rows 123
    ASSERT_EQ(ground.lighter.size(), 2u);
    EXPECT_EQ(ground.lighter[0]->vertices.size(), 32u * 32);
    EXPECT_EQ(ground.lighter[1]->vertices.size(), 16u * 16);

    for (const MeshPtr& lighter : ground.lighter) {
        SceneObject& surface = SceneObject::Create("Lighter");
        surface.SetLayer(5);
        surface.Add<MeshCollider>(lighter->vertices, lighter->triangles);
        float lowest = 0;
        float highest = 0;
        for (const Vec3& vertex : ground.mesh->vertices) {
            // The ray runs from 20 above the vertex to 20 below it, and the mask keeps it off
            // colliders on other layers.
            const auto hit = Physics::Raycast({vertex + Vec3(0, 20, 0), Axis::Down}, 40, MaskOf(5));
            if (!hit)
                continue;
            lowest = std::min(lowest, hit->point.y - vertex.y);
            highest = std::max(highest, hit->point.y - vertex.y);
        }
        EXPECT_GT(lowest, -0.01f) << lighter->name;
        EXPECT_LT(highest, 0.6f) << lighter->name;
        // Both surfaces use layer 5, so this one must go before the next is measured.
        surface.SetActive(false);
    }
}

}  // namespace
}  // namespace IslandGeneration
