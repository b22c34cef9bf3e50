/*
 * Builds what surrounds the ground of a scene: the sun with its air and sky, the sea, the camera
 * for the foam, and the glow of a chest. One Mood feeds both the air and the sea, so their colours
 * agree. The island and the world map share the same two helpers; the map then adjusts the light
 * and the sea that these return. The chest glow stands apart and needs no mood.
 */
#include "content/world/Outdoors.h"

#include "engine/render/Environment.h"
#include "engine/render/ParticleSystem.h"
#include "player/objects/ChestVFX.h"
#include "shell/Layers.h"
#include "shell/settings/SettingsControls.h"
#include "worldmap/environment/RenderManagers.h"
#include "worldmap/environment/foamCamera.h"

namespace Content {

using namespace Core;

namespace {

constexpr float FogOverDistance = 23;  ///< the fog's density times a mood's fog distance
constexpr int ChestSparksQuality = 2;  ///< the lowest graphics level at which a chest's glow sparkles

// Turns a mood into light, fog, wind and sky on one "Sun" object, and returns its Light for the
// caller to adjust. The light's power falls as the sun climbs, from 1.25 at 20 degrees to 0.99 at
// 58; at 46 degrees it is about 1.07.
Light& AddAir(SceneObject& root, const Mood& mood) {
    SceneObject& sun = root.AddChild("Sun");
    // The mood says where the sun stands, but the object faces the way its light travels, hence
    // the half turn: a sun at 235 degrees shines towards 55.
    sun.SetEulerAngles({mood.sunHeight, mood.sunHeading + 180, 0});

    auto& air = sun.Add<renderManager_v2>();
    air._lightType = renderManager_v2::lightType::Vector;
    // Points back towards the sun, against the light's travel. It is read from the object's
    // rotation, so the angles must be set first.
    air._lightVector = -sun.Forward();
    air._lightColor = Lerp(mood.sun, Color::White(), 0.2f);
    // A low sun is made stronger, so that level ground keeps its colours.
    air._lightPower = Lerp(1.25f, 0.99f, InverseLerp(20, 58, mood.sunHeight));
    air._shadowColor = Lerp(mood.ambient, Color{0.5f, 0.52f, 0.58f}, 0.42f);
    air._fogColor = mood.horizon;
    air._fogSunColor = Lerp(mood.horizon, mood.sun, 0.75f);
    air._fogMode = renderManager_v2::fogMode::Directional;
    // The further one can see, the thinner the fog: 23 / 330 is about 0.07 for a default mood, and
    // 23 / 4000 about 0.006 for the map.
    air._fogDistance = FogOverDistance / mood.fogDistance;
    air._depthMode = renderManager_v2::depthMode::None;
    air._contrast = 3.2f;
    air._saturation = 0.98f;
    air._windVector = {0.8f, 0, 0.6f};
    air._windPower = mood.wind;
    air._skyMat = Material::Create(Shader::Sky);
    air._skyMat->SetColor("_zenithColor", mood.zenith);
    // AddSea gives the water this same mix as its sky colour. Change both together, or the sea no
    // longer matches the sky above it.
    air._skyMat->SetColor("_skyColor", Lerp(mood.horizon, mood.zenith, 0.55f));
    air._skyMat->SetColor("_cloudColor", mood.cloud);
    return sun.Add<Light>();
}

Sea& AddSea(SceneObject& root, const Mood& mood, float level) {
    Sea& sea = root.AddChild("Sea", {0, level, 0}).Add<Sea>();
    sea.Object().SetLayer(Layers::HiddenFromFoam);
    const MaterialPtr water = sea.SharedMaterial();
    water->SetColor("_shallowColor", mood.shallows);
    water->SetColor("_deepColor", mood.deepSea);
    water->SetColor("_skyColor", Lerp(mood.horizon, mood.zenith, 0.55f));
    water->SetColor("_foamColor", Lerp(mood.cloud, Color::White(), 0.5f));
    return sea;
}

void AddFoamCamera(SceneObject& root, const Bounds& land) {
    // At 20 above the sea, with a far plane of 22, the view ends 2 below the surface. Here that is
    // from height 32 down to 10, with the sea at 12. Raising the camera means moving the far plane
    // too.
    SceneObject& object = root.AddChild("Foam camera", Flat(land.Center()) + Vec3(0, IslandSeaLevel + 20, 0));
    object.SetEulerAngles({90, 0, 0});
    auto& camera = object.Add<Camera>();
    // An orthographic size is half the height of the view, so land of 120 by 80 gives 60, enough
    // for its longer side.
    camera.orthographicSize = std::max(land.Size().x, land.Size().z) / 2;
    camera.farClipPlane = 22;
    // Off until the foam camera has pointed it at its texture, or it would pass for the scene's first camera.
    camera.SetEnabled(false);
    object.Add<foamCamera>();
}

/// A pool of light on the ground with a ring of rays that lean outwards from it and fade as they rise.
MeshPtr ChestRays() {
    // Built on the first call and then shared by every chest, so a change to the mesh for one
    // chest would show on all of them.
    static const MeshPtr rays = [] {
        constexpr int Count = 14;
        constexpr float Step = 360.0f / Count;
        auto mesh = std::make_shared<Mesh>();
        // Adds one corner, so three calls in a row make a triangle. Corners are not shared between
        // triangles, which lets each have its own alpha.
        const auto add = [&mesh](float yaw, float radius, float height, float alpha) {
            mesh->triangles.push_back(static_cast<uint32_t>(mesh->vertices.size()));
            mesh->vertices.push_back(Euler(0, yaw, 0) * Vec3(0, height, radius));
            mesh->colors.push_back(ToPixel({1, 1, 1, alpha}));
        };
        // Each turn adds a slice of the pool, which fades from the centre to nothing at 1.25, and
        // one ray, whose tip lies half a step round and further out than its foot. Tips alternate
        // between heights 1.6 and 1.0; an even count keeps that pattern unbroken where the ring
        // closes.
        for (int i = 0; i < Count; ++i) {
            const float yaw = Step * static_cast<float>(i);
            add(yaw, 0, 0.1f, 0.9f);
            add(yaw, 1.25f, 0.1f, 0);
            add(yaw + Step, 1.25f, 0.1f, 0);

            add(yaw, 0.66f, 0, 0.55f);
            add(yaw + Step / 2, 0.95f, i % 2 ? 1.0f : 1.6f, 0);
            add(yaw + Step, 0.66f, 0, 0.55f);
        }
        return mesh;
    }();
    return rays;
}

}  // namespace

void AddIslandOutdoors(SceneObject& root, const Mood& mood, const Bounds& land) {
    AddAir(root, mood);
    AddSea(root, mood, IslandSeaLevel);
    AddFoamCamera(root, land);
}

void AddMapOutdoors(SceneObject& root) {
    // Fields not named here keep the defaults of Mood. Those named must stay in the order of their
    // declaration.
    const Mood mood{
        .sunHeight = 50, .sunHeading = 230, .deepSea = Color::Hex(0x1770A2), .fogDistance = 4000, .wind = 0.2f};
    Light& light = AddAir(root, mood);
    light.shadowStart = 170;
    light.shadowReach = 1.8f;

    Sea& sea = AddSea(root, mood, 0);
    sea.shoreScale = 0.42f;
    sea.SharedMaterial()->SetFloat("_swell", 0.02f);
    sea.SharedMaterial()->SetFloat("_waveSize", 19);
}

void AddChestGlow(SceneObject& chest) {
    SceneObject& glow = chest.AddChild("Glow");
    glow.Add<MeshRenderer>(ChestRays(), Material::Create(Shader::Additive));
    auto& sparks = glow.AddChild("Sparks", {0, 0.3f, 0})
                       .Add<ParticleSystem>(ParticleSettings{.shape = ParticleSettings::Shape::Spark,
                                                             .glows = true,
                                                             .rate = 5,
                                                             .lifetime = {1.2f, 2},
                                                             .speed = {0.3f, 0.6f},
                                                             .size = {0.1f, 0.2f},
                                                             .color = Color::Hex(0xFFF3C4),
                                                             .spread = 12,
                                                             .radius = 0.75f,
                                                             .gravity = 0,
                                                             .spin = 40});
    // The sparks are limited by themselves, so the rays don't depend on the graphics level.
    chest.Add<SettingsLimiter>().counter = {{sparks, ChestSparksQuality}};

    auto& effect = chest.Add<ChestVFX>();
    effect._vfxObject = glow;
    // A rarity missing from this table gets no material of its own here. Each entry's name, such
    // as "Glow" followed by the rarity's name, also names its material.
    const std::pair<VisualEffects, uint32_t> colors[] = {
        {VisualEffects::Uncommon, 0x2FD05A}, {VisualEffects::Rare, 0x2F7DFF}, {VisualEffects::Mythical, 0xC03CFF}};
    for (const auto& [rarity, color] : colors) {
        const std::string name = "Glow" + NameOf(rarity);
        effect._vfxMaterials.push_back({name, rarity, Material::Create(Shader::Transparent, Color::Hex(color), name)});
    }
}

}  // namespace Content
