/*
 * Tests pictures, meshes, models and the choice of what a view draws by reading the engine's own
 * data instead of a finished image. The scene tests build objects under root, set the camera or
 * the quality level, then ask Collector::Plan for a ViewPlan and inspect its batches: world holds
 * what is drawn, casters what throws shadows. The plan is asked for again after a change to the
 * scene, a material or the level. Unless a test moves it, the camera stands at the origin and
 * looks along +z, so objects meant to be seen get a positive z.
 */
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DecorBatch.h"
#include "engine/render/Environment.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/frame/Collector.h"
#include "engine/render/frame/ShoreMap.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"
#include "support/Plans.h"

namespace Engine {
namespace {

constexpr const char* Palm = "Models/Nature/tree_palm_1";

using Testing::CostOf;
using Testing::Places;

class RenderTest : public Testing::EngineTest {
protected:
    // Boxes start out with the same mesh and the same material, so they can share a batch until a
    // test gives one a changed private material.
    MeshRenderer& AddBox(Vec3 position) { return root.AddChild("Box", position).Add<MeshRenderer>(box, paint); }

    // Members are initialised in the order they stand here, and camera is created under root, so
    // root has to come first.
    SceneObject& root = SceneObject::Create("Root");
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    MeshPtr box = Mesh::Box(Vec3(1));
    MaterialPtr paint = Material::Create(Shader::Lit);
};

TEST(Texture, SurvivesPngAndRefusesWhatIsNoPicture) {
    Texture picture(3, 2);
    picture.SetPixel(2, 1, {1, 2, 3, 4});
    // Changes are reported as whole rows: the one pixel set at (2, 1) gives x 0, y 1, the full
    // width of 3 and a height of 1.
    EXPECT_EQ(picture.TakeChangedRows(), (PixelRect{0, 1, 3, 1}));
    EXPECT_THROW(picture.SetPixel(3, 0, {}), std::out_of_range);

    const std::string png = picture.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Texture::Decode(png)->Pixels(), picture.Pixels()));
    // Forty bytes keep the PNG header but cut off the pixel data. Decode has to answer with an
    // empty pointer, not with a partly filled texture.
    EXPECT_FALSE(Texture::Decode(png.substr(0, 40)));
}

TEST(Sprite, APictureDecodedAheadIsTheOneItsFileHolds) {
    // The second path has no picture behind it. DecodeAhead must get past it without throwing, or
    // the test ends here.
    const std::string_view paths[] = {"Sprites/logo", "Sprites/no_such_picture"};
    Sprite::DecodeAhead(paths);
    const TexturePtr fromFile = Texture::Decode(Resources::LoadText("Sprites/logo", ".png"));
    const TexturePtr ahead = Sprite::Load("Sprites/logo")->GetTexture();
    // Widths are compared as well because equal pixel sequences could still be cut into rows of
    // different length.
    EXPECT_EQ(ahead->Width(), fromFile->Width());
    EXPECT_TRUE(std::ranges::equal(ahead->Pixels(), fromFile->Pixels()));
}

TEST(Mesh, CombiningKeepsFacesOutwardInAMirroredPart) {
    const MeshPtr box = Mesh::Box(Vec3(1));
    // The scale of -2 mirrors the part, which reverses the winding of its triangles. Combine has
    // to turn the winding back, and the normals recalculated from the faces below reveal it if it
    // does not.
    const Mesh::Placed part{box.get(), Compose({}, Euler(0, 30, 0), {-2, 1, 1})};
    const MeshPtr combined = Mesh::Combine({&part, 1});
    combined->RecalculateNormals();
    // The part is not moved, so the box stays centred on the origin and a vertex position serves
    // as an outward direction. A normal facing inward would give a negative product.
    for (size_t i = 0; i < combined->vertices.size(); ++i)
        EXPECT_GT(glm::dot(combined->normals[i], combined->vertices[i]), 0);
}

TEST(ShoreMap, WaterDeepensAwayFromTheWaterlineAndBeyondTheSeabed) {
    const MeshPtr beach = Mesh::Plane({20, 20});
    // The plane's centre lies at the water height of 12 and the plane is tilted 10 degrees about
    // x, so the waterline runs along z = 50, with land at smaller z and a falling seabed at larger
    // z.
    const Mesh::Placed land{beach.get(), Compose({100, 12, 50}, Euler(10, 0, 0), Vec3(1))};
    const ShoreMap map = ShoreMap::Bake({&land, 1}, 12, 1);
    // Turns a world z on the line x = 100 into a pixel through the map's origin and size, and
    // scales the bytes to 0..1.
    const auto at = [&map](float z) {
        const glm::ivec2 pixel((Vec2(100, z) - map.origin) / map.size *
                               Vec2(map.texture->Width(), map.texture->Height()));
        return Vec4(map.texture->GetPixel(pixel.x, pixel.y)) / 255.0f;
    };
    EXPECT_EQ(at(45), Vec4(0, 0, 1, 1));
    // Four units past the waterline the bed lies 4 * tan(10°), about 0.7, under water. Red holds
    // the square root of the depth as a share of DeepWater, so it is squared first; green is a
    // plain share of FarFromShore.
    EXPECT_NEAR(at(54).r * at(54).r * ShoreMap::DeepWater, 0.7f, 0.1f);
    EXPECT_NEAR(at(54).g * ShoreMap::FarFromShore, 4, 0.3f);
    // The tilted plane ends near z = 60, so there is no seabed here, and the map must read as
    // deepest and farthest.
    EXPECT_EQ(at(88), Vec4(1, 1, 0, 1));
}

TEST_F(RenderTest, EveryShippedModelLoadsWithFacesThatAgreeWithItsNormals) {
    for (const auto& group : std::filesystem::directory_iterator(Testing::ProjectFolder() / "resources/Models")) {
        const std::string folder = "Models/" + group.path().filename().string();
        for (const std::string& name : Resources::List(folder, ".glb")) {
            const MeshPtr mesh = Model::Load(folder + "/" + name)->NearMesh();
            // Works on a copy, since RecalculateNormals overwrites the normals that the comparison
            // needs from the file.
            Mesh faces = *mesh;
            faces.RecalculateNormals();
            float agreement = 0;
            for (size_t i = 0; i < faces.normals.size(); ++i)
                agreement += glm::dot(faces.normals[i], mesh->normals[i]);
            // The mean agreement has to exceed 0.3, not reach 1: smoothed normals may lean away
            // from their faces, while reversed faces would pull the sum below zero.
            EXPECT_GT(agreement, 0.3f * static_cast<float>(faces.normals.size())) << folder << "/" << name;
        }
    }
}

TEST_F(RenderTest, ABrokenModelIsAnErrorThatNamesIt) {
    Bytes file = Resources::LoadBytes(Palm, ".glb");
    file.resize(file.size() / 2);
    try {
        Model::Parse(file, "Models/half");
        // Reached when Parse accepts the half file, which would otherwise let the test pass
        // without checking the message.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Models/half"), std::string::npos);
    }
}

TEST_F(RenderTest, ScreenRaysLeadBackToTheirPoints) {
    camera.Object().SetPose({3, 20, -7}, Euler(37, -20, 0));
    // Seen from the camera the point lies at a yaw of about -3 degrees, while the camera is turned
    // to -20, so it must appear right of the middle. The check on pixel.x catches a mirrored
    // projection, which a round trip alone would miss.
    const Vec3 point{2, 1, 15};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        EXPECT_GT(pixel.x, 640);
        EXPECT_GT(pixel.z, 0);
        const Ray ray = camera.ScreenPointToRay(Vec2(pixel));
        // The distance is measured from the ray's own origin, which in the orthographic case need
        // not be the camera's position.
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 0.01f);
    }
}

TEST_F(RenderTest, PrivateMaterialsShareADrawCallUntilOneChanges) {
    MeshRenderer& first = AddBox({0, 0, 5});
    AddBox({2, 0, 5}).OwnMaterial();
    // This box is behind the camera and the next one is on a masked layer, so two boxes remain to
    // be counted.
    AddBox({0, 0, -5});
    AddBox({0, 2, 5}).Object().SetLayer(3);
    camera.cullingMask = ~MaskOf(3);
    // Sets the colour that paint already has, so the private material still equals the shared one
    // and both boxes fit in one batch.
    first.OwnMaterial()->SetColor("_outlineColor", Color::Black());
    ViewPlan plan = Collector::Plan(camera);
    ASSERT_EQ(plan.world.size(), 1u);
    EXPECT_EQ(plan.world[0].matrices.size(), 2u);

    first.OwnMaterial()->SetColor("_outlineColor", {0, 1, 0, 0});
    plan = Collector::Plan(camera);
    // Three batches: the two boxes no longer match, and the changed one is drawn again in the
    // Outline pass.
    ASSERT_EQ(plan.world.size(), 3u);
    EXPECT_EQ(plan.world[1].pass, Pass::Outline);
    // The change must stay in the private material and not reach the shared one.
    EXPECT_EQ(paint->GetColor("_outlineColor"), Color::Black());
}

TEST_F(RenderTest, AModelTurnsIntoItsFarVersionSoonerOnALowerQuality) {
    SceneObject& palm = AddModel(root, Palm);
    const struct {
        int quality;
        float distance;
        const char* version;
    } cases[] = {{2, 10, "Near"}, {2, 60, "Far"}, {5, 60, "Near"}, {0, 24, "Far"}};
    for (const auto& [quality, distance, version] : cases) {
        Quality::SetLevel(quality);
        palm.SetPosition({0, 0, distance});
        const ViewPlan plan = Collector::Plan(camera);
        // An empty plan would let the loop below pass without checking a thing.
        ASSERT_FALSE(plan.world.empty());
        for (const Batch& batch : plan.world)
            EXPECT_TRUE(batch.mesh->name.ends_with(version)) << quality << " at " << distance;
    }
}

TEST_F(RenderTest, ACrowdedViewKeepsItsBudgetAndWhatIsNearest) {
    root.AddChild("Sun").Add<Light>().Object().SetEulerAngles({50, 0, 0});
    auto& decor = root.Add<DecorBatch>();
    // The integer division sets 50 rows of 80 places, x from -40 to 39 and z from 6 to 55, with a
    // palm and a tuft of grass on each.
    for (int i = 0; i < 4000; ++i) {
        const Vec3 place(i % 80 - 40, -2, 6 + i / 80);
        decor.Add(Palm, place);
        decor.Add("Models/Nature/grass_green", place);
    }
    // Different colours keep these boxes from sharing a batch, which puts pressure on the draw
    // call budget as the decor does on triangles.
    for (int i = 0; i < 300; ++i)
        AddBox({i % 20 - 10, 0, 20 + i / 20}).OwnMaterial()->SetColor("_Color", {static_cast<float>(i) / 300});
    const MaterialPtr nearest = AddBox({0, 0, 1}).OwnMaterial();

    for (int level = 0; level < Quality::LevelCount; ++level) {
        Quality::SetLevel(level);
        // The second argument is a cost already spent elsewhere, 10 draw calls and 1000 triangles,
        // which the plan must leave free.
        const ViewPlan plan = Collector::Plan(camera, {10, 1000});
        EXPECT_LE(CostOf(plan).triangles, Quality::Current().triangleBudget - 1000) << level;
        // The lower bound matters too: a plan that dropped nearly everything would also stay
        // within its budget.
        EXPECT_GT(CostOf(plan).triangles, Quality::Current().triangleBudget * 3 / 4) << level;
        EXPECT_LE(CostOf(plan).drawCalls, Quality::Current().drawBudget - 10) << level;
        EXPECT_NE(std::ranges::find(plan.world, nearest, &Batch::material), plan.world.end()) << level;
    }
}

TEST_F(RenderTest, WhatTheBudgetLeavesOutOfThePictureThrowsNoShadowIntoIt) {
    root.AddChild("Sun").Add<Light>().Object().SetEulerAngles({50, 20, 0});
    // Land is never left out: a ground of 80,000 triangles fills the lower levels' budgets by itself.
    const auto ground = std::make_shared<Mesh>();
    constexpr int Side = 201;
    for (int z = 0; z < Side; ++z)
        for (int x = 0; x < Side; ++x)
            ground->vertices.emplace_back(0.4f * static_cast<float>(x) - 40, -1, 0.4f * static_cast<float>(z));
    for (uint32_t z = 0; z + 1 < Side; ++z)
        for (uint32_t x = 0; x + 1 < Side; ++x) {
            // Vertices lie row by row, so corner + Side is the neighbour in the next row: x 2, z 1
            // gives corner 203 and the triangles 203, 404, 204 and 204, 404, 405. Both are wound
            // to face up.
            const uint32_t corner = z * Side + x;
            ground->triangles.insert(ground->triangles.end(),
                                     {corner, corner + Side, corner + 1, corner + 1, corner + Side, corner + Side + 1});
        }
    root.AddChild("Ground").Add<MeshRenderer>(ground, Material::Create(Shader::Ground));
    std::vector<Vec3> boxes;
    for (int i = 0; i < 40; ++i)
        boxes.push_back(AddBox({i % 8 - 4, 0, 4 + i / 8 * 2}).Object().Position());

    const struct {
        int quality;
        size_t drawn;
    } cases[] = {{0, 0}, {2, 0}, {5, boxes.size()}};
    for (const auto& [quality, drawn] : cases) {
        Quality::SetLevel(quality);
        const ViewPlan plan = Collector::Plan(camera);
        // Where boxes are expected there must be casters as well; at the lower levels the list may
        // be empty.
        ASSERT_FALSE(plan.casters.empty() && drawn > 0) << quality;
        size_t seen = 0;
        for (const Vec3& box : boxes) {
            seen += Places(plan.world, box);
            // Checked both ways: a box left out throws no shadow, and a drawn box keeps its own.
            EXPECT_EQ(Places(plan.casters, box), Places(plan.world, box))
                << quality << " at " << box.x << ", " << box.z;
        }
        EXPECT_EQ(seen, drawn) << quality;
    }
}

TEST_F(RenderTest, LeavesAreNotSeenFromWithinTheBushOrCrownThatTheEyeStandsIn) {
    auto& decor = root.Add<DecorBatch>();
    decor.Add("Models/Nature/bush_green", {0, 0, 0}, NoRotation, Vec3(1.5f));
    decor.Add(Palm, {0, 0, 8});
    // Counts batches with the Foliage shader only, so wood that is still drawn does not pass for
    // leaves.
    const auto seen = [&](std::string_view model) {
        const ViewPlan plan = Collector::Plan(camera);
        return std::ranges::count_if(plan.world, [&](const Batch& batch) {
            return batch.material->GetShader() == Shader::Foliage && batch.mesh->name.find(model) != std::string::npos;
        });
    };
    // In the last case the bush is missing because the view points almost straight up, not because
    // the eye is inside it.
    const struct {
        Vec3 eye;
        Vec3 towards;
        bool bushSeen;
        bool palmSeen;
    } cases[] = {
        {{0, 0.6f, -0.2f}, {0, 0.6f, 8}, false, true},  // in the bush, looking on to the palm
        {{0, 1.6f, -4}, {0, 0.6f, 0}, true, true},      // before the bush
        {{0.6f, 1.6f, 8}, {0, 9, 8}, false, true},      // at the palm's foot, looking up into its crown
    };
    for (const auto& [eye, towards, bushSeen, palmSeen] : cases) {
        camera.Object().SetPosition(eye);
        camera.Object().LookAt(towards);
        EXPECT_EQ(seen("bush") > 0, bushSeen) << eye.z;
        EXPECT_EQ(seen("palm") > 0, palmSeen) << eye.z;
    }
}

TEST_F(RenderTest, ABurstStartsWhereTheEffectStandsAtTheEndOfTheFrameAndDiesOut) {
    auto& chips = root.AddChild("Chips").Add<ParticleSystem>(ParticleSettings{.burst = 12});
    // The effect is moved after it was added, so particles released on adding would sit around x =
    // 0 instead of 50.
    chips.Object().SetPosition({50, 0, 0});
    Step();
    EXPECT_EQ(chips.ParticleCount(), 12u);
    EXPECT_NEAR(chips.WorldBounds().Center().x, 50, 0.5f);
    Wait(1);
    EXPECT_FALSE(chips.IsPlaying());
}

}  // namespace
}  // namespace Engine
