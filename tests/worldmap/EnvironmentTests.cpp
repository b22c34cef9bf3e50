/*
 * Checks how the environment is drawn on small scenes built by hand from one box mesh: shader
 * levels, foam, snow, reversed meshes, batching, merged levels of detail and the glow of chests.
 * Components are added to a root object, the engine is stepped where they work by frames, and the
 * outcome is read from renderers, meshes and the global shader state. Since the box is shared,
 * several tests also make sure that a component changes a copy and not the box itself.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Quality.h"
#include "engine/render/ShaderGlobals.h"
#include "player/objects/ChestVFX.h"
#include "shell/settings/SettingsController.h"
#include "support/EngineTest.h"
#include "worldmap/environment/LodMerging.h"
#include "worldmap/environment/RenderManagers.h"
#include "worldmap/environment/SceneEffects.h"
#include "worldmap/environment/foamCamera.h"

namespace Core {
namespace {

class EnvironmentTest : public Testing::EngineTest {
protected:
    // Parts share the fixture's box until a test gives them another mesh. A null name makes a
    // renderer without a material.
    MeshRenderer& AddPart(SceneObject& parent, const char* material, Vec3 position = {}) {
        return parent.AddChild("Part", position)
            .Add<MeshRenderer>(box, material ? Material::Create(Shader::Lit, {}, material) : nullptr);
    }

    Camera& AddFoamCamera(float quality) {
        // Stored before the component is added, so that the foam finds this quality from its first
        // moment on.
        Preferences::SetFloat("GlobalSettings", quality);
        SceneObject& object = root.AddChild("Foam");
        object.Add<foamCamera>();
        return object.Add<Camera>();
    }

    SceneObject& root = SceneObject::Create("Palm");
    MeshPtr box = Mesh::Box(Vec3(1));
};

// Level 0 gives 100 and level 5 gives 600, a hundred for each level counted from one. Level 1
// would give 200, so the 600 that remains at the end shows that the disabled manager no longer
// listens.
TEST_F(EnvironmentTest, ShaderLevelFollowsTheSettingsOnlyWhileTheManagerIsEnabled) {
    auto& manager = root.Add<renderManager_v2>();
    manager._lightType = renderManager_v2::lightType::Vector;
    manager._lightVector = {0, 3, 4};
    Quality::SetLevel(0);
    Step();
    EXPECT_EQ(ShaderGlobals::MaximumLevel(), 100);
    // The vector is passed on as it is, not normalized: its length is 5, and the fourth component
    // is 0.
    EXPECT_EQ(ShaderGlobals::GetVector("_lightMain"), Vec4(0, 3, 4, 0));

    Quality::SetLevel(5);
    SettingsController::OnSettingsUpdated();
    EXPECT_EQ(ShaderGlobals::MaximumLevel(), 600);
    manager.SetEnabled(false);
    Quality::SetLevel(1);
    SettingsController::OnSettingsUpdated();
    EXPECT_EQ(ShaderGlobals::MaximumLevel(), 600);
}

TEST_F(EnvironmentTest, FoamIsDrawnForTwoFramesOnRequestAndLeavesWithItsScene) {
    Camera& camera = AddFoamCamera(3);
    // The second round shows that a request can be repeated; in each, four of the six frames must
    // pass without the camera.
    for (int request = 0; request < 2; ++request) {
        foamCamera::NeedUpdate = true;
        int frames = 0;
        for (int i = 0; i < 6; ++i) {
            Step();
            frames += camera.IsEnabled() ? 1 : 0;
        }
        EXPECT_EQ(frames, 2);
    }
    EXPECT_EQ(ShaderGlobals::GetTexture("_foamTexture"), camera.targetTexture);
    EXPECT_EQ(camera.replacementShader, Shader::Foam);
    root.DestroyNow();
    EXPECT_FALSE(ShaderGlobals::GetTexture("_foamTexture"));
}

TEST_F(EnvironmentTest, FoamStaysOffOnceItHasMetALowQuality) {
    // The order matters. The second camera has a quality above the 3 that draws foam in the test
    // before, yet stays off because the first one met 2.
    for (const float quality : {2.0f, 5.0f}) {
        const Camera& camera = AddFoamCamera(quality);
        Step();
        EXPECT_FALSE(camera.IsEnabled());
        Step(3);
        EXPECT_FALSE(ShaderGlobals::GetTexture("_foamTexture"));
    }
}

TEST_F(EnvironmentTest, SnowSwapsTheGroundAndCopesWithItsLoss) {
    MeshRenderer& ground = AddPart(root, "Grass");
    SceneObject& event = root.AddChild("Event");
    // Kept inactive while its fields are filled in, so that the swap happens on activation, when
    // the ground and the new material are known.
    event.SetActive(false);
    auto& snow = event.Add<shaderSpecialEvent>();
    snow.Terrain = ground.Object();
    snow.newMaterial = Material::Create(Shader::Ground);
    snow.extraContent = root.AddChild("Snowman");
    event.SetActive(true);
    EXPECT_EQ(ground.SharedMaterial(), snow.newMaterial);
    event.SetActive(false);
    EXPECT_EQ(ground.SharedMaterial()->name, "Grass");

    event.SetActive(true);
    // The ground is destroyed while it wears the snow. Switching the event off then has no
    // material to restore, but must still clear the keyword and hide the extra content.
    ground.Object().DestroyNow();
    event.SetActive(false);
    EXPECT_FALSE(ShaderGlobals::IsKeywordEnabled("_SNOW_ON"));
    EXPECT_FALSE(snow.extraContent->IsActive());
}

TEST_F(EnvironmentTest, AReversedMeshFacesInwardAndLeavesTheSharedOneAlone) {
    MeshRenderer& room = AddPart(root, "Wall");
    room.Object().Add<MeshCollider>(box->vertices, box->triangles);
    room.Object().Add<ReverseNormals>();
    // Also proves that the shared box is untouched: had it been flipped in place, both sides would
    // stem from the same normals and differ in sign.
    EXPECT_EQ(room.mesh->normals[0], -box->normals[0]);
    // The ray starts inside the box, whose faces lie 0.5 from the middle, and has to meet one of
    // them from within.
    EXPECT_TRUE(Physics::Raycast({Vec3(0.1f, 0.2f, 0), Axis::Forward}, 2));
}

TEST_F(EnvironmentTest, StaticBatchingTakesMeshesFromThreeHundredVertices) {
    const auto padded = [this](size_t vertices) -> MeshRenderer& {
        MeshRenderer& part = AddPart(root, "Rock");
        // Each part gets its own copy, as the new size and the readable flag would otherwise reach
        // every part that uses the box.
        part.mesh = std::make_shared<Mesh>(*box);
        part.mesh->vertices.resize(vertices);
        part.mesh->normals.clear();
        part.mesh->uvs.clear();
        return part;
    };
    const MeshRenderer& small = padded(299);
    const MeshRenderer& large = padded(300);
    padded(300);
    padded(300).mesh->isReadable = false;
    root.Add<RealTimeStaticBatching>();
    Step();
    EXPECT_TRUE(small.IsEnabled());
    EXPECT_FALSE(large.IsEnabled());
    // Just the two readable meshes of 300: the one of 299 would have made it 899, and the
    // unreadable one 900.
    EXPECT_EQ(root.FindChild("Batched Rock")->Require<MeshRenderer>().mesh->vertices.size(), 600u);
    EXPECT_EQ(Testing::CountLogged("Box is not readable"), 1);
}

TEST_F(EnvironmentTest, ALevelsPartsMergeInPlaceIntoOneMesh) {
    root.SetPose({10, 0, 0}, Euler(0, 90, 0));
    box->colors.assign(box->vertices.size(), Pixel(9));
    // Held by reference to see below that the merge destroys the original part.
    const Ref<Renderer> part = AddPart(root, "Leaves", {0, 0, 4});
    auto& group = root.Add<LodGroup>();
    group.SetLevels({{0.3f, 0, {part, AddPart(root, "Leaves"), AddPart(root, nullptr)}}, {0.1f}});
    EXPECT_TRUE(root.Add<LodOptimizer>()._optimized);

    EXPECT_FALSE(part);
    ASSERT_EQ(root.ChildCount(), 1);
    const auto& merged = root.FindChild("LOD0")->Require<MeshRenderer>();
    EXPECT_EQ(merged.SharedMaterial()->name, "Leaves");
    // Turned by 90 degrees, the part's local z of 4 points along the world's x: 10 + 4, and 0.5
    // for half the box, make 14.5.
    EXPECT_NEAR(merged.WorldBounds().max.x, 14.5f, 0.001f);
    EXPECT_EQ(group.Levels()[0].screenRelativeTransitionHeight, 0.3f);
    EXPECT_FALSE(box->colors.empty());
}

TEST_F(EnvironmentTest, MergingLeavesSinglePartsAloneAndRefusesMixedMaterials) {
    auto& group = root.Add<LodGroup>();
    group.SetLevels({{0.3f, 0, {AddPart(root, "Leaves")}}});
    EXPECT_FALSE(root.Add<LodOptimizer>()._optimized);

    Testing::ExpectError("Palm, LOD index: 1");
    // The first level is empty, so the expected message has to name the level by its index, 1,
    // where the two materials meet.
    group.SetLevels({{0.3f}, {0.1f, 0, {AddPart(root, "Leaves"), AddPart(root, "Bark")}}});
    EXPECT_FALSE(root.Add<LodOptimizer>()._optimized);
}

TEST_F(EnvironmentTest, TheCombinerGathersItsChildrensGroups) {
    auto& combiner = root.Add<LodCombiner>();
    EXPECT_THROW(combiner.Optimize(), std::logic_error);
    for (const float height : {0.2f, 0.4f}) {
        SceneObject& child = root.AddChild("Child");
        child.Add<LodGroup>().SetLevels({{height, 0, {AddPart(child, "Leaves")}}});
    }
    combiner.Optimize();
    // The larger of the two heights is taken, although its child was added last.
    EXPECT_EQ(root.Require<LodGroup>().Levels().at(0).screenRelativeTransitionHeight, 0.4f);
    EXPECT_EQ(LodGroup::All().size(), 1u);
    ASSERT_EQ(Renderer::All().size(), 1u);
    EXPECT_EQ(root.FindChild("LOD0")->Require<MeshRenderer>().mesh->vertices.size(), 2 * box->vertices.size());
}

TEST_F(EnvironmentTest, AChestGlowsInItsRarityOrNotAtAll) {
    MeshRenderer& glow = AddPart(root, "Plain");
    auto& effect = root.Add<ChestVFX>();
    effect._vfxObject = glow.Object();
    effect._vfxMaterials = {{"Purple", VisualEffects::Mythical, Material::Create(Shader::Additive)}};

    effect.InitEffect(VisualEffects::Mythical);
    EXPECT_EQ(glow.SharedMaterial(), effect._vfxMaterials[0].EffectMaterial);
    // A rarity without a material is a logic error, and a number outside the enum is reported as
    // out of range, the narrower type.
    EXPECT_THROW(effect.InitEffect(VisualEffects::Rare), std::logic_error);
    EXPECT_THROW(effect.InitEffect(static_cast<VisualEffects>(7)), std::out_of_range);
    effect.InitEffect(VisualEffects::Norarity);
    EXPECT_FALSE(glow.Object().IsActive());
}

}  // namespace
}  // namespace Core
