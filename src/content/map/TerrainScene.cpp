/*
 * Sets up a scene whose island is grown at run time. Generators for the heights, the mesh and the
 * textures share one object and one renderer, and two more scatter models from children of it. The
 * form drawn here confines the land to the middle of the grid. Around the island the scene gets
 * its outdoors, a camera, spawn markers and a fence. Heights on the island count from SeaBed,
 * those of the markers from the scene's origin.
 */
#include "content/map/TerrainScene.h"

#include "content/Content.h"
#include "content/islands/Islands.h"
#include "content/world/Outdoors.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelInstance.h"
#include "engine/scene/Scenes.h"
#include "shell/Layers.h"
#include "worldmap/terrain/IslandGenerator.h"

namespace Content {
namespace {

using namespace IslandGeneration;

// Metres between neighbouring grid points. The mesh, the scattered models and the scene's bounds
// all have to use the same value.
constexpr float Spacing = 0.5f;
constexpr float MaxHeight = 17;
// The island's object stands at this height, so the ground can reach 8.6 + 17 = 25.6 at most.
constexpr float SeaBed = 8.6f;
constexpr float FenceRadius = 48;  ///< metres from the middle: in the shallows all round

// Where the player lands, on the southern beach facing the hills, and the height the ground grows to there.
constexpr float SpawnZ = -35;
// Fits the settings in AddGeneratedIsland: another seed, form or MaxHeight moves the ground, and
// this value has to be measured anew.
constexpr float SpawnGround = 14.1f;
constexpr float RaftZ = -43;  ///< moored in the shallows behind the player

/// A wobbly disc that fades out well within the grid.
TexturePtr IslandForm() {
    const auto form = std::make_shared<Texture>(GridSize, GridSize);
    for (int y = 0; y < GridSize; ++y) {
        for (int x = 0; x < GridSize; ++x) {
            // Maps the grid to -1..1, with 0 in the middle.
            const Vec2 place = Vec2(x, y) / (GridSize / 2.0f) - 1.0f;
            const float heading = std::atan2(place.y, place.x);
            // The two waves add up to 0.11 at most, so the shore stays between 0.76 and 0.98 and
            // never reaches the grid's edge at 1. Whole multiples of the heading let the outline
            // close without a step where atan2 jumps from Pi to -Pi.
            const float shore = 0.87f + 0.07f * std::sin(heading * 3) + 0.04f * std::sin(heading * 5 + 1);
            // Red carries the form: 1 up to 0.15 from the middle, then falling smoothly to 0 at
            // the shore.
            form->SetPixel(x, y, ToPixel({1 - glm::smoothstep(0.15f, shore, glm::length(place)), 0, 0, 1}));
        }
    }
    return form;
}

void AddScatter(SceneObject& island, const char* name, int seed, float frequency,
                const std::vector<std::string>& models) {
    auto& scatter = island.AddChild(name).Add<IslandObjectsGenerator>();
    scatter._parentName = name + std::string("Group");
    scatter._spacing = Spacing;
    scatter._islandLayer = MaskOf(Layers::Ground);
    scatter._seed = seed;
    scatter._frequency = frequency;
    // Each builder copies its model's name, because the list is gone by the time the builders run.
    for (const std::string& model : models)
        scatter._objects.emplace_back(model, [model](SceneObject& root) { AddModel(root, "Models/Nature/" + model); });
}

void AddGeneratedIsland(SceneObject& root) {
    SceneObject& island = root.AddChild("Island", {0, SeaBed, 0});
    // The same layer that AddScatter gives its generators as the island's.
    island.SetLayer(Layers::Ground);
    island.Add<IslandGenerator>();
    auto& ground = island.Add<MeshRenderer>(nullptr, Material::Create(Shader::Terrain));

    auto& heights = island.Add<IslandHeightsGenerator>();
    heights._seed = 4;
    heights._frequency = 2.2f;
    heights._lacunarity = 2.2f;
    heights._persistance = 0.35f;
    heights._octaves = 3;
    heights._displacement = 0.25f;
    heights._smooth = 8;
    heights._islandForm = IslandForm();

    auto& mesh = island.Add<IslandMeshGenerator>();
    mesh._meshFilter = ground;
    // Until the ground has grown, a pad at its height holds up the player who lands on it.
    const Vec3 pad{0, SpawnGround - SeaBed, SpawnZ};
    // A square of 4 by 4 metres, 14.1 - 8.6 = 5.5 above the island's origin. Both triangles wind
    // the same way, so they face the same side.
    mesh._meshCollider = island.Add<MeshCollider>(
        std::vector<Vec3>{pad + Vec3(-2, 0, -2), pad + Vec3(-2, 0, 2), pad + Vec3(2, 0, 2), pad + Vec3(2, 0, -2)},
        std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    mesh._spacing = Spacing;
    mesh._maxHeight = MaxHeight;

    auto& textures = island.Add<IslandTexturesGenerator>();
    textures._meshRenderer = ground;
    textures._sandGrassCurve = {{{0.26f, 1}, {0.31f, 0}}};
    textures._stoneCurve = {{{0.02f, 0}, {0.032f, 1}}};

    AddScatter(island, "Trees", 2, 9, {"tree_palm_1", "tree_palm_2", "tree_palm_3", "tree_broadleaf_1"});
    AddScatter(island, "Rocks", 3, 6, {"rock_stone_1", "rock_stone_2", "bush_green", "bush_bloom"});
}

void BuildTerrainScene(SceneObject& root) {
    // The island is centred on the origin, so the bounds run half its side each way.
    const float half = GridSize * Spacing / 2;
    AddIslandOutdoors(root, {.fogDistance = 900}, {{-half, SeaBed, -half}, {half, SeaBed + MaxHeight, half}});
    AddGeneratedIsland(root);

    SceneObject& eye = root.AddChild("Camera", {18, 46, -76});
    eye.SetTag("MainCamera");
    eye.LookAt({0, 13, -4});
    eye.Add<Camera>().fieldOfView = 42;

    SceneObject& markers = root.AddChild("Markers");
    markers.AddChild("PlayerSpawn", {0, SpawnGround, SpawnZ}).SetTag("PlayerSpawn");
    // Floats at sea level, 8 metres behind the player and still inside the fence, as 43 is less
    // than 48.
    SceneObject& raft = markers.AddChild("RaftSpawn", {0, IslandSeaLevel, RaftZ});
    raft.SetEulerAngles({0, 180, 0});
    raft.SetTag("RaftSpawn");

    Loop shallows;
    // 32 points, 11.25 degrees apart, without repeating the first. The straight sides come at most
    // 0.23 metres nearer to the middle than the radius.
    for (int i = 0; i < 32; ++i)
        shallows.push_back(FenceRadius * Vec2(std::cos(i * Pi / 16), std::sin(i * Pi / 16)));
    AddFence(root.AddChild("Barrier"), "Shallows", shallows);
}

}  // namespace

void RegisterTerrainScene() {
    Scenes::Register(TerrainScene, BuildTerrainScene);
}

}  // namespace Content
