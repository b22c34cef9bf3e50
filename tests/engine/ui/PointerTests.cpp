/*
 * Tests how presses, drags and the wheel reach interface elements and what the controls make of
 * them. Simulated input goes through the pointer routing, and Presses and Drags write the events
 * they receive into the fixture's log as "name event". A test then compares the log as a whole, so
 * the order of events counts as much as their presence. Tests with several gestures empty the log
 * between them through std::exchange where they compare one at a time.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

// Refers to a log owned by the test, so several elements can write into one list and their
// relative order shows.
struct Presses : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerExitHandler {
    explicit Presses(Lines& log) : log(log) {}

    void Note(const char* event) { log.push_back(Object().Name() + " " + event); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }

    Lines& log;
};

struct Drags : Presses, IDragHandler {
    using Presses::Presses;

    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& event) override { Note(Format("drag {0}", event.delta.x).c_str()); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class Pointers : public Testing::UiTest {
protected:
    /// A 200 x 200 view at the origin over ten rows, each 100 high.
    ScrollView& MakeList() {
        // Ten rows make the content 1000 high in a view of 200, so it can scroll by 800. Anchored
        // and pivoted at its top edge, the content has y 0 at the top of the list and 800 at the
        // bottom, and row1 fills the lower half of the view at first.
        SceneObject& frame = Box(canvas, "list", {0, 0}, {200, 200});
        frame.Add<Clip>();
        auto& view = frame.Add<ScrollView>();
        view.content = frame.AddChild("content").Add<ColumnLayout>().Rectangle();
        view.content->SetAnchors({0, 1}, {1, 1});
        view.content->SetPivot({0, 1});
        view.content->Object().Add<SizeFitter>(false, true);
        for (int i = 0; i < 10; ++i)
            Box(view.content->Object(), Format("row{0}", i), {}, {0, 100}).Add<Presses>(log);
        return view;
    }

    static Lines HitsAt(Vec2 point) {
        Lines names;
        for (const SceneObject* hit : PointerRouter::HitAll(point))
            names.push_back(hit->Name());
        return names;
    }

    Lines log;
};

TEST_F(Pointers, EventsGoToTheNearestHandlerAndStayWithIt) {
    SceneObject& item = Box(canvas, "item", {0, 0}, {100, 100});
    item.Add<Drags>(log);
    Box(item, "icon", {0, 0}, {50, 50});
    Box(canvas, "button", {200, 0}, {100, 100}).Add<Presses>(log);

    // The icon has no handler, so a press on it goes to the item. Item and button show the
    // difference between them: one that takes drags begins one after a single pixel and gets no
    // click, while the button is still clicked after a long move within its bounds. A pointer
    // pressed on empty ground gives the button no down, up or click when it slides over.
    const struct {
        std::vector<Vec2> path;
        Lines events;
    } cases[] = {
        {{{10, 10}}, {"item down", "item up", "item click", "item exit"}},
        {{{10, 10}, {11, 10}, {150, 10}},
         {"item down", "item begin", "item drag 1", "item exit", "item drag 139", "item up", "item end"}},
        {{{210, 10}, {290, 90}}, {"button down", "button up", "button click", "button exit"}},
        {{{210, 10}, {400, 10}}, {"button down", "button exit", "button up"}},
        {{{400, 10}, {210, 10}}, {"button exit"}},
    };
    for (const auto& gesture : cases) {
        Swipe(gesture.path);
        EXPECT_EQ(std::exchange(log, {}), gesture.events);
    }
}

TEST_F(Pointers, EachFingerKeepsItsOwnTarget) {
    Box(canvas, "stick", {0, 0}, {100, 100}).Add<Drags>(log);
    Box(canvas, "fire", {200, 0}, {100, 100}).Add<Presses>(log);
    Input::PressTouch(1, {10, 10});
    Input::PressTouch(2, {250, 10});
    Step();
    // Both moves fall into one frame and arrive as a single drag of 50 - 10 = 40.
    Input::MoveTouch(1, {30, 10});
    Input::MoveTouch(1, {50, 10});
    Input::ReleaseTouch(2);
    Step();
    EXPECT_EQ(log,
              (Lines{"stick down", "fire down", "stick begin", "stick drag 40", "fire up", "fire click", "fire exit"}));
}

TEST_F(Pointers, HitsComeFrontFirstAndPassOverWhatCannotBeTouched) {
    // The return type is spelled out because a plain lambda would return the object by value.
    const auto box = [](SceneObject & parent, const char* name) -> auto& {
        return Box(parent, name, {0, 0}, {100, 100});
    };
    // The canvas with order 5 comes before the other; within a canvas later siblings come before
    // earlier ones, and a child before its parent.
    box(SceneObject::Create("front").Add<Canvas>(5).Object(), "dialog");
    box(box(canvas, "parent"), "child");
    // An element faded to nothing can still be touched; it takes admitsTouches to bar a group.
    box(canvas, "faded").Add<CanvasGroup>().SetAlpha(0);
    box(canvas, "off").SetActive(false);
    // Destroyed with no frame in between, yet it must be missing from the hits at once.
    box(canvas, "doomed").Destroy();
    box(canvas, "disabled").Require<Image>().SetEnabled(false);
    box(canvas, "picture").Require<Image>().SetTakesTouches(false);
    box(canvas, "barred").Add<CanvasGroup>().admitsTouches = false;
    box(Box(canvas, "mask", {0, 0}, {20, 20}).Add<Clip>().Object(), "clipped");
    // A width of zero leaves nothing to hit, while the mirrored box covers the same area as
    // before, turned about its centre.
    box(canvas, "flat").SetLocalScale({0, 1, 1});
    box(canvas, "mirrored").SetLocalScale({-1, 1, 1});
    EXPECT_EQ(HitsAt({40, 40}), (Lines{"dialog", "mirrored", "faded", "child", "parent"}));
}

TEST_F(Pointers, AListTakesThePressFromARowOnlyOnceItIsDragged) {
    ScrollView& view = MakeList();
    // A move of 4 pixels is still a tap for the list, so the row is clicked and the content stays
    // put.
    Swipe({{50, 50}, {50, 54}});
    EXPECT_EQ(std::exchange(log, {}), (Lines{"row1 down", "row1 up", "row1 click", "row1 exit"}));
    EXPECT_EQ(view.content->AnchoredPosition().y, 0);

    Swipe({{50, 20}, {50, 60}, {50, 90}});
    // On taking over, the list ends the row's press with an up but no click.
    EXPECT_EQ(log, (Lines{"row1 down", "row1 up", "row1 exit"}));
    // The finger itself moves the content by 90 - 20 = 70; anything beyond is the coasting after
    // release.
    EXPECT_GT(view.content->AnchoredPosition().y, 70) << "it coasts on";
}

TEST_F(Pointers, AListStaysWithinItsContent) {
    ScrollView& view = MakeList();
    // The wheel acts on what lies under the mouse, so the mouse goes over the list first.
    Input::MoveMouse({50, 50}, {});
    Input::TurnWheel(-100);
    Step();
    EXPECT_EQ(HitsAt({50, 10}).front(), "row9");
    EXPECT_EQ(view.NormalizedPosition().y, 0);

    view.SetVerticalPosition(0.5f);
    // Half of the 800 units that the content can scroll.
    EXPECT_EQ(view.content->AnchoredPosition().y, 400);
    view.content->Object().DestroyChildren();
    Step();
    // Content shorter than the view has to return to the top, on the next frame at the latest.
    EXPECT_EQ(view.content->AnchoredPosition().y, 0);
}

TEST_F(Pointers, AButtonOutlivesListenersThatClearThrowOrDestroy) {
    const Ref<Button> button = Box(canvas, "ok", {0, 0}, {100, 100}).Add<Button>();
    button->OnClickFixed.Add([&] { log.push_back("fixed"); });
    // Empties the list that is being called, then throws. The button has to survive both, and
    // OnClickFixed keeps its listener, as the second "fixed" in the log shows.
    button->OnClick.Add([&] {
        button->OnClick.Clear();
        throw std::runtime_error("listener failed");
    });
    Testing::ExpectError("listener failed");
    Tap(button->Object());

    // The listener after this one must still run although the button is destroyed by then;
    // afterwards the Ref reads as empty.
    button->OnClick.Add([&] { button->Object().Destroy(); });
    button->OnClick.Add([&] { log.push_back("last"); });
    button->SetInteractable(false);
    // A button that is not interactable calls neither list, so this tap leaves no entry in the
    // log.
    Tap(button->Object());
    button->SetInteractable(true);
    Tap(button->Object());
    EXPECT_EQ(log, (Lines{"fixed", "fixed", "last"}));
    EXPECT_FALSE(button);
}

TEST_F(Pointers, AGroupReportsTheOldToggleOffBeforeTheNewOneOn) {
    auto& group = canvas.Add<ToggleGroup>();
    const auto make = [&](std::string name, float x) -> Toggle& {
        auto& toggle = Box(canvas, name, {x, 0}, {100, 100}).Add<Toggle>();
        toggle.SetGroup(&group);
        // The name is captured by value because the listener outlives this call.
        toggle.OnValueChanged.Add([this, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
        return toggle;
    };
    Toggle &a = make("a", 0), &b = make("b", 100);
    a.SetOn(true);
    Tap(b.Object());
    Tap(b.Object());
    // Listeners must also be told of changes made while the toggles are inactive.
    canvas.SetActive(false);
    a.SetOn(true);
    EXPECT_EQ(log, (Lines{"a on", "a off", "b on", "b off", "a on"}));
}

TEST_F(Pointers, ASliderFollowsTheFingerInWholeStepsAndATweenWhileInactive) {
    auto& slider = Box(canvas, "slider", {100, 0}, {500, 50}).Add<Slider>();
    slider.handle = slider.Object().AddChild("handle").Add<RectTransform>();
    slider.SetRange(0, 5, true);
    slider.OnValueChanged.Add([&](float value) { log.push_back(Format("{0}", value)); });
    Swipe({{290, 10}, {310, 10}, {900, 400}});
    // The track runs from x 100 to 600. At 290 the value is 1.9 and rounds to 2; at 310 it is 2.1,
    // still 2, so nothing is reported; 900 is held at the end, 5.
    EXPECT_EQ(log, (Lines{"2", "5"}));
    EXPECT_EQ(slider.handle->Object().Position().x, 600);

    slider.Object().SetActive(false);
    Tweens::Slide(slider, 0, 1);
    Wait(0.4f);
    // On the way from 5 to 0 in one second, 0.4 seconds bring the value down by 2.
    EXPECT_EQ(slider.Value(), 3);
}

}  // namespace
}  // namespace Engine
