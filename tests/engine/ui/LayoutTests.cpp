/*
 * Tests where interface rectangles end up, for the canvas as a whole and for rows, columns, grids
 * and fitted containers. The tests build boxes, change a size, a text or a parent and read the
 * areas straight away, without stepping a frame, so reading has to settle whatever layout is
 * pending. Sizes and anchored positions are in canvas units, while ScreenArea and Position are in
 * pixels; y grows upward.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "support/UiTest.h"

namespace Engine {

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of Area
// and not in the unnamed one below.
void PrintTo(const Area& area, std::ostream* out) {
    *out << area.min.x << "," << area.min.y << " to " << area.max.x << "," << area.max.y;
}

namespace {

using Layouts = Testing::UiTest;

TEST_F(Layouts, TheCanvasKeepsItsReferenceSizeInViewAtEveryShape) {
    RectTransform& corner = RectOf(Box(canvas, "corner", {}, {100, 100}));
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetAnchoredPosition({-50, -50});
    // The scale is the smaller of width / 1280 and height / 720, so the reference size fits whole.
    // For 640 x 480 that is min(0.5, 0.67) = 0.5, which makes the canvas 1280 x 960 units.
    const struct {
        Vec2 screen, units;
        float scale;
    } cases[] = {{{1280, 720}, {1280, 720}, 1}, {{640, 480}, {1280, 960}, 0.5f}, {{3360, 1440}, {1680, 720}, 2}};
    for (const auto& shape : cases) {
        Application::SetScreenSize(shape.screen);
        EXPECT_EQ(corner.ScreenArea(), (Area{shape.screen - 100 * shape.scale, shape.screen}));
        EXPECT_EQ(RectOf(canvas).Size(), shape.units);
    }
}

TEST_F(Layouts, WorldPositionsArePixelsAndMayBeSet) {
    Application::SetScreenSize({2560, 1440});
    SceneObject& panel = Box(canvas, "panel", {100, 100}, {200, 200});
    SceneObject& icon = Box(panel, "icon", {0, 0}, {20, 20});
    icon.SetPosition({400, 300, 0});
    // The scale is 2, so pixel (400, 300) is unit (200, 150), and the panel's lower left corner at
    // (100, 100) is taken off.
    EXPECT_EQ(RectOf(icon).AnchoredPosition(), Vec2(100, 50));

    RectOf(panel).SetAnchoredPosition({210, 200});
    // The panel's centre was at (200, 200), so it moves 10 units, which is 20 pixels for the icon.
    EXPECT_EQ(icon.Position(), Vec3(420, 300, 0));
    icon.SetParent(&canvas);
    // A new parent must not move the icon on the screen: its centre stays at (420, 300).
    EXPECT_EQ(RectOf(icon).ScreenArea(), (Area{{400, 280}, {440, 320}}));
}

TEST_F(Layouts, ARowSharesWhatIsLeftAndSkipsAbsentMembers) {
    SceneObject& row = Box(canvas, "row", {0, 0}, {500, 100});
    row.Add<RowLayout>().SetPadding(10);
    row.Require<RowLayout>().SetSpacing({20, 0});
    SceneObject& fixed = Box(row, "fixed", {}, {80, 40});
    RectTransform& one = RectOf(Box(row, "one", {}, {0, 0}));
    RectTransform& two = RectOf(Box(row, "two", {}, {0, 0}));
    one.SetGrow(1);
    two.SetGrow(2);
    RectOf(Box(row, "badge", {}, {30, 30})).SetIgnoresLayout(true);
    Box(row, "off", {}, {50, 50}).SetActive(false);

    // Padding leaves 480 of the 500 units. The fixed box takes 80 and two gaps take 40, so 360 are
    // shared 1 to 2 as 120 and 240. The badge and the inactive box get neither room nor a gap.
    EXPECT_EQ(RectOf(fixed).ScreenArea(), (Area{{10, 30}, {90, 70}}));
    EXPECT_EQ(one.ScreenArea(), (Area{{110, 10}, {230, 90}}));
    EXPECT_EQ(two.ScreenArea(), (Area{{250, 10}, {490, 90}}));
    two.Object().SetAsFirstSibling();
    EXPECT_EQ(two.ScreenArea().min.x, 10);
    two.Object().Destroy();
    // With one gap left, the remaining member takes 480 - 80 - 20 = 380.
    EXPECT_EQ(one.ScreenArea(), (Area{{110, 10}, {490, 90}}));
}

TEST_F(Layouts, AFittedGridIsRightAtOnceWhileInactive) {
    SceneObject& grid = Box(canvas, "grid", {0, 0}, {340, 0});
    RectOf(grid).SetPivot({0.5f, 0});
    grid.SetActive(false);
    auto& layout = grid.Add<GridLayout>();
    layout.SetSpacing({20, 20});
    grid.Add<SizeFitter>(false, true);
    for (int i = 0; i < 4; ++i)
        Box(grid, "cell", {5, 5}, {10, 10});
    // Three cells of 100 with gaps of 20 fill the width of 340, so four cells need two rows: 2 *
    // 100 + 20 = 220.
    EXPECT_EQ(RectOf(grid).Size(), Vec2(340, 220));
    EXPECT_EQ(RectOf(grid.Child(2)).ScreenArea(), (Area{{240, 120}, {340, 220}}));
    EXPECT_EQ(RectOf(grid.Child(3)).ScreenArea(), (Area{{0, 0}, {100, 100}}));

    grid.SetActive(true);
    layout.SetEnabled(false);
    // The cells' own places must survive the layout, to return once it is disabled.
    EXPECT_EQ(RectOf(grid.Child(2)).ScreenArea(), (Area{{5, 5}, {15, 15}}));
}

TEST_F(Layouts, ALongerTextGrowsEveryFittedContainerAboveIt) {
    SceneObject& window = Box(canvas, "window", {0, 0}, {200, 0});
    window.Add<ColumnLayout>();
    window.Add<SizeFitter>(false, true);
    SceneObject& row = Box(window, "row", {}, {0, 0});
    row.Add<RowLayout>();
    Box(row, "icon", {}, {100, 10});
    auto& label = row.AddChild("label").Add<Label>();
    const float line = label.Style().size * Font::LineHeight;

    label.SetText("Planks");
    EXPECT_FLOAT_EQ(RectOf(window).Size().y, line);
    label.SetText("Planks planks planks");
    // The icon leaves 100 of the 200 units, too few for two words side by side. The new height has
    // to pass from label to row to window.
    EXPECT_FLOAT_EQ(RectOf(window).Size().y, 3 * line);
    EXPECT_FALSE(label.Overflows());
}

}  // namespace
}  // namespace Engine
