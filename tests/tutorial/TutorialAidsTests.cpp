/*
 * Checks the helpers that guide a player through the tutorial: buttons switched off and on,
 * borders and spawn points by step, markers over targets, and gestures on the screen. Each test
 * builds a small scene by hand, fills the manager's fields, calls it directly and looks at the
 * objects it changed. Where a destroyed object must be gone, a frame is stepped before the check.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "support/UiTest.h"
#include "tutorial/TutorialAids.h"

namespace Testing {
namespace {

using namespace Core;
using TutorialAids = UiTest;

TEST_F(TutorialAids, AControlGoesBackToHowItWasWhateverTheStepsDid) {
    SceneObject& control = Box(canvas, "Craft", {0, 0}, {100, 100});
    auto& hiddenGlyph = control.AddChild("Glyph").Add<Image>();
    // Hidden before InitAllButtons, so that "off" is this image's starting state, unlike the
    // frame's.
    hiddenGlyph.SetEnabled(false);
    auto& caption = control.AddChild("Caption").Add<Label>();
    caption.SetColor(Color::White());
    auto& buttons = canvas.Add<TutorialButtonsManager>();
    buttons._buttonUnits.emplace_back("Craft", &control);
    // Comes after the children are in place and set, because this is the state that the buttons
    // later go back to.
    buttons.InitAllButtons();
    const Image& frame = control.Require<Image>();

    buttons.DisableButton("Craft");
    EXPECT_FALSE(frame.IsEnabled());
    // A disabled control must also let the pointer through, not merely be invisible.
    EXPECT_NE(PointerRouter::Hit(RectOf(control).ScreenCenter()), &control);
    EXPECT_EQ(caption.GetColor(), Color::Clear());

    // Enabling turns on all that belongs to the control, even the glyph that was off at the start.
    buttons.EnableButton("Craft");
    EXPECT_TRUE(hiddenGlyph.IsEnabled());
    EXPECT_TRUE(hiddenGlyph.TakesTouches());
    EXPECT_EQ(caption.GetColor(), Color::White());

    // Going back differs from enabling: the glyph is off again while the frame stays on.
    buttons.SetToStartingStateAllButtons();
    EXPECT_FALSE(hiddenGlyph.IsEnabled());
    EXPECT_FALSE(hiddenGlyph.TakesTouches());
    EXPECT_TRUE(frame.IsEnabled());
    EXPECT_TRUE(frame.TakesTouches());

    // The HUD switches the touches of its use button by itself; going back keeps what it set last.
    control.Require<Image>().SetTakesTouches(false);
    buttons.DisableButton("Craft");
    buttons.SetToStartingStateButton("Craft");
    EXPECT_FALSE(frame.TakesTouches());

    // Names that it does not know change nothing, but a highlight needs one.
    buttons.DisableButton("Nothing");
    EXPECT_TRUE(frame.IsEnabled());
    EXPECT_THROW(buttons.ActiveButtonOn("Nothing", 1), std::invalid_argument);
}

TEST_F(TutorialAids, OnlyTheStepsBordersStandAndItsFirstUnitGivesTheSpawnPoint) {
    SceneObject& world = SceneObject::Create("World");
    SceneObject& landing = world.AddChild("Landing");
    SceneObject& grove = world.AddChild("Grove");
    SceneObject& spot = world.AddChild("Spot");
    auto& borders = world.Add<BorderManager>();
    using enum TutorialStep;
    // Each unit has a step, a border and a spawn point, and the last two may be null. Chop has two
    // units and War has no border.
    borders._borderUnits = {
        {Chop, landing, nullptr}, {Chop, grove, spot}, {Completed, grove, spot}, {War, nullptr, spot}};

    // Chop raises both borders but has no spawn point, because its first unit has none and the
    // second is not asked. Completed names the grove and its spot, yet gives just the spot: its
    // border stays down. Build has no unit and gets nothing.
    const struct {
        TutorialStep step;
        bool landing, grove;
        SceneObject* spawn;
    } cases[] = {
        {Chop, true, true, nullptr},
        {War, false, false, &spot},
        {Completed, false, false, &spot},
        {Build, false, false, nullptr},
    };
    for (const auto& c : cases) {
        // The rows share the borders, so War also shows that those raised for Chop come down
        // again.
        borders.SetupBorders(c.step);
        EXPECT_EQ(landing.IsActiveSelf(), c.landing) << NameOf(c.step);
        EXPECT_EQ(grove.IsActiveSelf(), c.grove) << NameOf(c.step);
        EXPECT_EQ(borders.GetSpawnPoint(c.step), c.spawn) << NameOf(c.step);
    }
}

TEST_F(TutorialAids, AMarkerFloatsAboveItsParentOverAGroundEffect) {
    SceneObject& world = SceneObject::Create("World");
    auto& targets = world.Add<TargetManager>();
    // The templates build nothing, as the test needs just the objects and their places.
    targets._tutTargetTemplate = {"Marker", [](SceneObject&) {}};
    targets._tutEffectTemplate = {"Effect", [](SceneObject&) {}};
    SceneObject& tree = world.AddChild("Tree", {10, 2, 10});
    SceneObject& other = world.AddChild("Other");

    targets.CreateTarget({13, 7, 10}, &tree);
    targets.CreateTarget({0, 5, 0}, nullptr);
    // The marker with a parent brings a ground effect along, the one without does not: 2 + 1 = 3.
    // Asserted first because the next lines index the list.
    ASSERT_EQ(targets._tutTargetObjects.size(), 3);
    // The marker stands over the tree at the height asked for: x is the tree's 10, not the 13
    // given, and y is the given 7.
    EXPECT_EQ(targets._tutTargetObjects[0]->Position(), Vec3(10, 7, 10));
    EXPECT_EQ(targets._tutTargetObjects[1]->Parent(), &tree);
    EXPECT_EQ(targets._tutTargetObjects[2]->Position(), Vec3(0, 5, 0));

    targets.AddUnit("Pirate_Tutor", tree);
    targets.AddUnit("Pirate_Tutor", other);
    // Under a repeated name the first unit is the one found, and an unknown name gives null.
    EXPECT_EQ(targets.GetTargetObj("Pirate_Tutor"), &tree);
    EXPECT_EQ(targets.GetTargetObj("Nobody"), nullptr);

    targets.DeleteAllTargets();
    Step();
    EXPECT_TRUE(targets._tutTargetObjects.empty());
    // The effect was a child of the tree, so clearing the list alone would not be enough.
    EXPECT_EQ(tree.ChildCount(), 0);
}

TEST_F(TutorialAids, ANewGestureReplacesTheOneOnScreen) {
    auto& gestures = canvas.Add<GestureManager>();
    gestures._swipeGestureTemplate = {"Swipe", [](SceneObject&) {}};
    gestures._moveGestureTemplate = {"Move", [](SceneObject&) {}};
    gestures.CreateGesture(GestureManager::GestureType::Swipe, {});
    // Held as a Ref to tell whether the first gesture was destroyed or merely forgotten.
    const Ref<SceneObject> swipe = gestures._actualGesture;
    gestures.CreateGesture(GestureManager::GestureType::Move, {40, 30, 0});
    Step();
    EXPECT_FALSE(swipe);
    ASSERT_TRUE(gestures.IsGestureOnScene());
    EXPECT_EQ(gestures._actualGesture->LocalPosition(), Vec3(40, 30, 0));
    gestures.DeleteGesture();
    EXPECT_FALSE(gestures.IsGestureOnScene());
}

}  // namespace
}  // namespace Testing
