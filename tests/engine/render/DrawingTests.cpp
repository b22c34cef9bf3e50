/*
 * Draws real frames into an offscreen window and reads single pixels back, to check shadows,
 * shaders, the sea, cameras, overlays and texture uploads. Scene tests place objects under `root`,
 * and `Look` steps one frame and answers the colour at a world point. Overlay tests call
 * `Display::Draw` directly and take a screenshot afterwards. Most comparisons leave a margin, so
 * that they hold for the effect and not for one exact shade.
 */
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Environment.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/Quality.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/gl/ShaderSource.h"
#include "support/EngineTest.h"
#include "support/SteppedMachine.h"

namespace Engine {
namespace {

const glm::ivec2 Size{160, 90};

/// A base of its own, so that the context outlives the engine.
struct WithWindow {
    Window window{{.size = Size, .offscreen = true}};
};

// The order of the bases matters: the window is made before the engine and destroyed after it.
class DrawingTest : WithWindow, public Testing::EngineTest {
protected:
    DrawingTest() {
        // The camera turns world points into pixels by this size, so it has to match the window's
        // for `Look` to read the right place.
        Application::SetScreenSize(Size);
        camera.clear = Camera::Clear::SolidColor;
    }

    MeshRenderer& Add(MeshPtr mesh, Vec3 position, Shader shader, Color color = {}) {
        return root.AddChild("Shape", position).Add<MeshRenderer>(std::move(mesh), Material::Create(shader, color));
    }

    /// Draws a frame and answers the colour at a point of the world.
    Pixel Look(Vec3 point) {
        TexturePtr picture;
        // The picture is taken in the callback, while the step's frame is there to be read.
        runtime.Step(FrameTime, [&picture] { picture = Display::Screenshot(); });
        const glm::ivec2 pixel(camera.WorldToScreenPoint(point));
        // Screen points and texture rows count from opposite ends, so row 0 of the one is row 89
        // of the other.
        return picture->GetPixel(pixel.x, Size.y - 1 - pixel.y);
    }

    // Must stay before `camera`, which is made as its child; members are initialised in the order
    // of their declaration.
    SceneObject& root = SceneObject::Create("Root");
    Camera& camera = root.AddChild("Camera").Add<Camera>();
};

TEST_F(DrawingTest, WhatStandsThrowsAShadowOnEveryQualityLevel) {
    camera.Object().SetPose({0, 8, -6}, Euler(53, 0, 0));
    SceneObject& sun = root.AddChild("Sun");
    // The light falls at 45 degrees towards +x, so the box at height 3 throws its shadow around x
    // = 3. The point at x = -3 is as far from the camera and stays lit.
    sun.SetEulerAngles({45, 90, 0});
    sun.Add<Light>();
    Add(Mesh::Plane({40, 40}), {}, Shader::Ground);
    Add(Mesh::Box(Vec3(2)), {0, 3, 0}, Shader::Lit);
    for (int level = 0; level < Quality::LevelCount; ++level) {
        Quality::SetLevel(level);
        ShaderGlobals::SetMaximumLevel(level * 100 + 100);
        EXPECT_LT(Look({3, 0, 0}).r + 40, Look({-3, 0, 0}).r) << level;
    }
}

TEST_F(DrawingTest, TheForegroundShowsThroughAWallThatIsNearer) {
    // The red wall at z = 1 hides the green box at z = 3 until `DrawInFront` is added to the box.
    Add(Mesh::Box({9, 9, 0.1f}), {0, 0, 1}, Shader::Glow, {1, 0, 0});
    SceneObject& arm = Add(Mesh::Box(Vec3(1)), {0, 0, 3}, Shader::Glow, {0, 1, 0}).Object();
    EXPECT_GT(Look({0, 0, 3}).r, 240);
    arm.Add<DrawInFront>();
    EXPECT_GT(Look({0, 0, 3}).g, 240);
}

TEST_F(DrawingTest, EffectsRunFromWholeToGone) {
    const struct {
        Shader shader;
        const char* property;
        // The value at which the effect shows the shape in full; 0 makes it vanish for all three.
        float whole;
    } cases[] = {
        {Shader::Dissolve, "_dissolve", 0.5f}, {Shader::RegionFog, "_blend", 1}, {Shader::Transparent, "alphaFade", 1}};
    for (const auto& [shader, property, whole] : cases) {
        MeshRenderer& shape = Add(Mesh::Box(Vec3(1)), {0, 0, 3}, shader);
        shape.OwnMaterial()->SetFloat(property, whole);
        EXPECT_GT(Look({0, 0, 3}).g, 120) << property;
        shape.OwnMaterial()->SetFloat(property, 0);
        EXPECT_EQ(Look({0, 0, 3}).g, 0) << property;
        // The next shape goes to the same place and must be seen alone.
        shape.Object().Destroy();
    }
}

TEST_F(DrawingTest, TerrainShowsItsBlendUntilSnowFalls) {
    camera.Object().SetPose({0, 5, 0}, Euler(90, 0, 0));
    const auto blend = std::make_shared<Texture>(2, 1, Pixel(255, 0, 0, 255));
    // Left half red, right half green. The land reaches from x = -4 to 4, so the two looks at -3.5
    // and 3.5 fall near its opposite ends.
    blend->SetPixel(1, 0, {0, 255, 0, 255});
    MeshRenderer& land = Add(Mesh::Plane({8, 8}), {}, Shader::Terrain);
    land.OwnMaterial()->SetTexture("_BlendTex", blend);
    EXPECT_GT(Look({-3.5f, 0, 0}).r, Look({3.5f, 0, 0}).r + 60);

    land.SetSharedMaterial(Material::Create(Shader::Ground, {0, 0.5f, 0}));
    for (const char* keyword : {"_SNOW_ON", "_FOGDIR_ON", "_FOGHEIGHT_ON", "_POST_ON"})
        ShaderGlobals::SetKeyword(keyword, true);
    // The ground's own colour has no blue, so a high blue value can't come from it.
    EXPECT_GT(Look({0, 0, 0}).b, 180);
}

TEST_F(DrawingTest, TheSeaIsPaleOverSandAndDeepBlueBeyond) {
    camera.Object().SetPose({0, 60, 0}, Euler(90, 0, 0));
    // The sand lies 1 m under the height of `root` and covers x = -45 to -15, which leaves the
    // point at x = 40 over open water.
    Add(Mesh::Plane({30, 30}), {-30, -1, 0}, Shader::Ground, Color::Hex(0xE9D7A5));
    root.Add<Sea>();
    const Pixel deep = Look({40, 0, 0});
    EXPECT_GT(deep.b, deep.g);
    EXPECT_GT(Look({-30, 0, 0}).g, deep.g + 50);
}

TEST_F(DrawingTest, TheSeaFollowsLandThatMovedBetweenItsStartAndItsFirstFrame) {
    camera.Object().SetPose({0, 60, 0}, Euler(90, 0, 0));
    SceneObject& beach = Add(Mesh::Plane({30, 30}), {30, -1, 0}, Shader::Ground, Color::Hex(0xE9D7A5)).Object();
    root.Add<Sea>();
    // A frame without drawing: the sea starts, and begins its shore from the land where it stands then.
    runtime.Step(FrameTime);
    // The beach covered x = 15 to 45 when the sea started. Were the shore kept from then, the
    // point at 40 would look pale and the one at -30 deep.
    beach.SetPosition({-30, -1, 0});
    const Pixel deep = Look({40, 0, 0});
    EXPECT_GT(deep.b, deep.g);
    EXPECT_GT(Look({-30, 0, 0}).g, deep.g + 50);
}

TEST_F(DrawingTest, ACameraCanDrawIntoATextureAndThroughAnEffect) {
    Camera& other = root.AddChild("Other", {100, 0, 0}).Add<Camera>();
    // The lower depth makes this camera draw first, so that its texture is filled when the main
    // camera shows it on the box. It stands 100 m aside, where it sees nothing but its red
    // background.
    other.depth = -1;
    other.clear = Camera::Clear::SolidColor;
    other.backgroundColor = {1, 0, 0};
    other.targetTexture = std::make_shared<Texture>(8, 8);
    Add(Mesh::Box(Vec3(1)), {0, 0, 3}, Shader::Transparent).OwnMaterial()->SetTexture("_MainTex", other.targetTexture);
    EXPECT_EQ(Look({0, 0, 3}), Pixel(255, 0, 0, 255));

    camera.effect = Material::Create(Shader::Grade);
    camera.effect->SetFloat("_saturation", 0);
    for (const int level : {2, 5}) {
        Quality::SetLevel(level);
        // Without saturation pure red turns into a grey of about 0.3 × 255, and the effect must
        // give the same on both quality levels.
        EXPECT_NEAR(Look({0, 0, 3}).g, 77, 2) << level;
    }
}

TEST_F(DrawingTest, TheOverlayHonoursScissorShadersAndChangedPixels) {
    const auto texture = std::make_shared<Texture>(1, 1, Pixel(255));
    const MaterialPtr blocker = Material::Create(Shader::BlockerHole);
    // Centre and radius are in canvas units from the middle of the screen. At a scale of 2, (-20,
    // 10) is 40 and 20 pixels away from (80, 45), so the hole is around (40, 65) with a radius of
    // 16 pixels.
    blocker->SetVector("_CenterPos", {-20, 10, 0, 0});
    blocker->SetFloat("_Radius", 8);
    blocker->SetFloat("_ToAlphaLength", 8);
    OverlayBatch overlay;
    overlay.canvasScale = 2;
    // Takes fractions of the window, so the four corners cover all of it. One texture coordinate
    // will do for a texture of a single pixel.
    const auto corner = [](float x, float y) { return OverlayVertex{Vec2(x, y) * Vec2(Size), {}, Pixel(255)}; };
    overlay.AddQuad({texture, blocker, PixelRect{0, 20, 160, 70}},
                    {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    const auto redAt = [&overlay](int x, int y) {
        Display::Draw(overlay);
        return Display::Screenshot()->GetPixel(x, Size.y - 1 - y).r;
    };

    EXPECT_EQ(redAt(120, 65), 255);
    EXPECT_EQ(redAt(40, 65), 0);
    // Outside the scissor rectangle, which starts at 20.
    EXPECT_EQ(redAt(120, 10), 0);
    // The texture has been drawn already, so the change must reach the copy on the device.
    texture->SetPixel(0, 0, {100, 0, 0, 255});
    EXPECT_EQ(redAt(120, 65), 100);
    // One quad, although several frames were drawn: the count covers the last draw alone.
    EXPECT_EQ(Display::Statistics().triangles, 2);

    // The reverse of the hole, with the same centre and radius: now the circle is drawn and the
    // rest is not.
    blocker->SetShader(Shader::RoundFade);
    EXPECT_EQ(redAt(40, 65), 100);
    EXPECT_EQ(redAt(120, 65), 0);
    blocker->SetShader(Shader::Shine);
    for (const float slider : {0.0f, 0.75f, 1.5f}) {
        blocker->SetFloat("_slider", slider);
        // The shine passes over the middle halfway through its run from 0 to 1.5, and shows
        // nothing there at either end.
        EXPECT_EQ(redAt(80, 45) > 90, slider == 0.75f) << slider;
    }
}

TEST_F(DrawingTest, APictureThatGrowsByRowsShowsEachRowWherePutAsItGrows) {
    const auto page = std::make_shared<Texture>(4, 1024);
    page->growsByRows = true;
    // Without smoothing a row's colour is not mixed with that of its unpainted neighbours.
    page->smooth = false;
    const auto redAtRow = [&page](int row) {
        OverlayBatch overlay;
        // All corners get this same coordinate, so the whole window shows one row. The half aims
        // at the row's centre: row 100 is at 100.5 / 1024.
        const Vec2 uv(0.5f, (static_cast<float>(row) + 0.5f) / 1024);
        const auto corner = [&uv](float x, float y) { return OverlayVertex{Vec2(x, y) * Vec2(Size), uv, Pixel(255)}; };
        overlay.AddQuad({page, nullptr, {}}, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        Display::Draw(overlay);
        return Display::Screenshot()->GetPixel(80, 45).r;
    };
    const auto paint = [&page](int row, uint8_t red) {
        page->SetPixels({0, row, 4, 1}, std::vector(4, Pixel{red, 0, 0, 255}));
    };

    // Two rows far apart are changed before the first draw, so both must arrive with one upload.
    paint(0, 200);
    paint(100, 150);
    EXPECT_EQ(redAtRow(0), 200);
    EXPECT_EQ(redAtRow(100), 150);
    // Rows past what the copy holds make it larger, and it keeps those written before.
    paint(700, 90);
    EXPECT_EQ(redAtRow(700), 90);
    EXPECT_EQ(redAtRow(100), 150);
    EXPECT_EQ(redAtRow(0), 200);
    // The last row there is, which needs the copy at its full height.
    paint(1023, 60);
    EXPECT_EQ(redAtRow(1023), 60);
    EXPECT_EQ(redAtRow(700), 90);
}

TEST_F(DrawingTest, TheFirstFramesShaderSwitchesAreKeptForTheNextStartToPrepareWith) {
    ShaderGlobals::SetKeyword("_FOGDIR_ON", true);
    Display::Draw({});
    // The -1 stands for a value that was never written, which is thereby told apart from switches
    // that are all off.
    const int first = Preferences::GetInt("FirstFrameShaderSwitches", -1);
    EXPECT_EQ(first, static_cast<int>(ProgramKey::GlobalSwitches()));
    // Shows that the keyword set above is really among the stored switches; a 0 would match an
    // empty set as well.
    EXPECT_NE(first, 0);
    // Only the first frame of a run counts.
    ShaderGlobals::SetKeyword("_FOGDIR_ON", false);
    Display::Draw({});
    EXPECT_EQ(Preferences::GetInt("FirstFrameShaderSwitches", -1), first);
}

TEST(Drawing, APictureShownBeforeKeepsItsPixelsOnAFreshDevice) {
    // Opened here and not by the fixture, so that one window and its context span both runs of the
    // engine.
    const WithWindow opened;
    const auto picture = std::make_shared<Texture>(4, 4);
    // Only the upper two of the four rows in the texture's own order are written, so the copy has
    // to be right for a partly filled picture.
    picture->SetPixels({0, 0, 4, 2}, std::vector<Pixel>(8, Pixel{200, 0, 0, 255}));
    const auto redOnce = [&picture] {
        // Machine, folder and runtime are made anew in each call and go in reverse order at its
        // end, the runtime first, as it holds a pointer to the machine.
        Testing::SteppedMachine machine;
        const Testing::TemporaryFolder data;
        const Runtime runtime{{&machine, data.Path(), Testing::ProjectFolder() / "resources", {}, 1}};
        Application::SetScreenSize(Size);
        OverlayBatch overlay;
        const auto corner = [](float x, float y) {
            // Coordinates stay within the written rows: 0.49 × 4 = 1.96, just short of row 2.
            return OverlayVertex{Vec2(x, y) * Vec2(Size), {x * 0.99f, y * 0.49f}, Pixel(255)};
        };
        overlay.AddQuad({picture, nullptr, {}}, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        Display::Draw(overlay);
        return Display::Screenshot()->GetPixel(80, 45).r;
    };
    EXPECT_EQ(redOnce(), 200);
    // The first device took the picture's changes; the next must still copy what was written.
    EXPECT_EQ(redOnce(), 200);
}

}  // namespace
}  // namespace Engine
