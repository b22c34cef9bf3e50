/*
 * Builds theme nodes on a canvas and checks where they land and how its widgets answer input. Each
 * test describes a node, adds it to the fixture's canvas, then reads back its area or drives it
 * with simulated taps, swipes and keys. Widget tests keep a Ref that the builder fills, and
 * collect change reports in a vector so that extra or missing reports show up.
 */
#include "content/theme/Theme.h"
#include "engine/ui/PointerRouter.h"
#include "support/UiTest.h"

namespace Content {
namespace {

using Theme = Testing::UiTest;

TEST_F(Theme, NodesLandWhereTheyAreDescribed) {
    const struct {
        // Corners are in screen units with y pointing up. A square of 100 at the top right, set in
        // by {10, 20}, spans x from 1280 - 10 - 100 = 1170 and y from 720 - 20 - 100 = 600. Fill
        // takes its margins as left, bottom, right, top, so {1, 2, 3, 4} ends at 1277 and 716.
        Node node;
        Vec2 min, max;
    } cases[] = {
        {Stack{}, {0, 0}, {1280, 720}},
        {Stack{}.Size(100), {590, 310}, {690, 410}},
        {Stack{}.Size(100).At(Anchor::TopRight, {10, 20}), {1170, 600}, {1270, 700}},
        {Stack{}.Fill({1, 2, 3, 4}), {1, 2}, {1277, 716}},
        {Stack{}.Height(50).At(Anchor::Top, {0, 10}).FillWidth(20), {20, 660}, {1260, 710}},
        {Row{Cell({}, 50), Cell({}, 30)}.Gap(10).At(Anchor::BottomLeft), {0, 0}, {90, 50}},
    };
    for (const auto& sample : cases)
        EXPECT_TRUE(RectOf(sample.node.AddTo(canvas)).ScreenArea() == (Area{sample.min, sample.max}))
            << &sample - cases;
}

TEST_F(Theme, ADropdownOpensOnScreenOverItsNeighboursAndReportsTheChoice) {
    Ref<Engine::Dropdown> dropdown;
    Dropdown(dropdown, {"English", "Español", "Português"}).At(Anchor::Bottom).AddTo(canvas);
    // Added after the dropdown, the backdrop covers all but the bottom 100 units, so options
    // opening upwards are touchable only if they are raised above it.
    Backdrop().Fill({0, 100, 0, 0}).AddTo(canvas);
    std::vector<int> reported;
    dropdown->OnValueChanged.Add([&](int value) { reported.push_back(value); });

    Tap(dropdown->Object());
    const auto options = dropdown->Object().GetAllInChildren<Engine::Toggle>();
    ASSERT_EQ(options.size(), 3u);
    for (const Engine::Toggle* option : options)
        EXPECT_TRUE(PointerRouter::CanTouch(option->Object()));
    Tap(options[2]->Object());
    EXPECT_EQ(dropdown->caption->Text(), "Português");
    EXPECT_FALSE(dropdown->IsOpen());

    Tap(dropdown->Object());
    Swipe({{10, 700}});
    EXPECT_FALSE(dropdown->IsOpen());
    // An index below the range is clamped, so -4 is reported as 0. Closing the list by touching
    // elsewhere reports nothing, which leaves just the 2 and the 0.
    dropdown->SetValue(-4);
    EXPECT_EQ(reported, (std::vector{2, 0}));
}

TEST_F(Theme, ATextFieldEditsWholeCharactersAndGivesTheKeysBack) {
    Ref<InputField> field;
    TextField(field).AddTo(canvas);
    // The limit counts characters and not bytes: each of these letters takes two bytes in UTF-8,
    // yet four of the five are kept.
    field->maxLength = 4;
    std::vector<std::string> reported;
    field->OnValueChanged.Add([&](const std::string& text) { reported.push_back(text); });

    Tap(field->Object());
    EXPECT_TRUE(Input::IsTyping());
    Input::Type("Марен");
    Step();
    Input::PressKey(Key::Backspace);
    Step();
    // The field already holds this text after the backspace, so setting it adds no third report.
    field->SetText("Мар");
    Swipe({{10, 10}});
    EXPECT_FALSE(Input::IsTyping());
    EXPECT_EQ(reported, (std::vector<std::string>{"Маре", "Мар"}));

    Tap(field->Object());
    canvas.SetActive(false);
    EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
}  // namespace Content
