#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "play/driver/TutorialPlayer.h"
#include "rules/crafting/CraftModule.h"
#include "screens/craft/CraftView.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/ModalBlockerUI.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

using enum TutorialStep;

bool IsOfTheBlocker(const SceneObject& hit) {
    return hit.Get<ModalBlockerHole>() || hit.Get<ModalBlockerUI>();
}

/// Whether a touch there would reach the control if the blocker were not shown.
bool TakesATouch(Vec2 point, const SceneObject& control) {
    for (const SceneObject* hit : PointerRouter::HitAll(point))
        if (!IsOfTheBlocker(*hit))
            return hit->IsWithin(control) || control.IsWithin(*hit);
    return false;
}

/// Whether a touch there reaches the control: straight, or through the blocker's hole to what lies under it.
bool Reaches(Vec2 point, const SceneObject& control) {
    const std::vector<SceneObject*> hits = PointerRouter::HitAll(point);
    if (hits.empty())
        return false;
    if (!hits[0]->Get<ModalBlockerHole>())
        return hits[0]->IsWithin(control);
    return hits.size() >= 3 && (hits[2]->IsWithin(control) || control.IsWithin(*hits[2]));
}

bool FallsInTheHole(Vec2 point) {
    const std::vector<SceneObject*> hits = PointerRouter::HitAll(point);
    return !hits.empty() && hits[0]->Get<ModalBlockerHole>();
}

/// Points just outside each edge of a control.
std::vector<Vec2> PointsAround(const Area& control) {
    constexpr float Out = 6;
    const Vec2 middle = control.Center();
    return {{control.min.x - Out, middle.y},
            {control.max.x + Out, middle.y},
            {middle.x, control.min.y - Out},
            {middle.x, control.max.y + Out}};
}

TEST(TutorialTaps, EveryLitControlTakesATouchAnywhereOnItAndNothingAroundIt) {
    for (const glm::ivec2& screen :
         {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720), glm::ivec2(800, 480)}) {
        SCOPED_TRACE(Format("{0} x {1}", screen.x, screen.y));
        PlaySettings settings;
        settings.tutorialDone = false;
        settings.screen = screen;
        PlayDriver game(settings);
        std::set<std::string> lit, faults;
        // On every frame, also while a panel slides the control in: where the next touch would go.
        game.AfterEachFrame([&] {
            const Ref<ModalBlockerUI> blocker = SimpleUI::Instance()->Get<ModalBlockerUI>();
            RectTransform* control = blocker ? blocker->LitControl() : nullptr;
            if (!control || !ModalBlockerUI::SeenHoleArea() || *Dialog::Instance)
                return;
            const std::string name =
                Format("{0} in step {1}", control->Object().Name(), NameOf(TutorialPlayer::Step()));
            lit.insert(name);
            // One that is dulled swallows every touch.
            if (const Control* pressable = control->Object().Get<Control>(); pressable && !pressable->IsInteractable())
                faults.insert(Format("{0}: it is lit while it cannot be pressed", name));
            const Area area = control->ScreenArea();
            // Where the control would take a touch of its own, and only there, the blocker lets it through.
            for (const Vec2& point : TutorialPlayer::TouchPoints(area))
                if (PlayDriver::IsOnScreen(point) && TakesATouch(point, control->Object()) &&
                    !Reaches(point, control->Object()))
                    faults.insert(Format("{0}: a touch at ({1}, {2}) does not reach it", name, point.x, point.y));
            for (const Vec2& point : PointsAround(area))
                if (PlayDriver::IsOnScreen(point) && FallsInTheHole(point))
                    faults.insert(Format("{0}: a touch at ({1}, {2}) beside it gets through", name, point.x, point.y));
        });
        game.Start();
        // Its taps land on the middle and near each edge in turn, and raise where one does not go through.
        TutorialPlayer(game).PlayThrough(Completed);
        EXPECT_EQ(TutorialPlayer::Step(), Completed);
        for (const char* control : {"BuildModeButton in step Build", "Tab_furniture in step BuildChest",
                                    "CloseBuildMode in step BuildChest", "BuildAction in step BuildChest"})
            EXPECT_TRUE(lit.contains(control)) << control;
        for (const std::string& fault : faults)
            ADD_FAILURE() << fault;
    }
}

// From the press of the craft button to the end of the craft, the light falls on nothing that would swallow a tap: the
// first tap wherever it falls next, in the very frame in which it is seen, closes the craft screen.
TEST(TutorialTaps, AfterTheCraftIsPressedTheFirstTapOnTheLightClosesTheCraftScreen) {
    const struct {
        TutorialStep step, next;
        std::string language;
        glm::ivec2 screen;
    } cases[] = {
        {CraftAxe, Chop, "en", {1280, 720}},
        {CraftBox, BuildChest, "es", {800, 480}},
        {CraftBox, BuildChest, "ru", {1680, 720}},
    };
    for (const auto& [step, next, language, screen] : cases) {
        SCOPED_TRACE(Format("{0} in {1} at {2} x {3}", NameOf(step), language, screen.x, screen.y));
        PlaySettings settings;
        settings.tutorialDone = false;
        settings.language = language;
        settings.screen = screen;
        PlayDriver game(settings);
        TutorialPlayer::ResumeAt(game, step);
        TutorialPlayer player(game);
        // The recipe's cell, unless it is chosen already, and then the craft button.
        for (int taps = 0; taps < 2 && GetModule<CraftModule>().CanReset(); ++taps)
            ASSERT_TRUE(player.TapTheLight());
        ASSERT_FALSE(GetModule<CraftModule>().CanReset()) << "the craft runs";
        std::optional<Area> lit;
        for (int frames = 0; frames < 150 && !(lit = ModalBlockerUI::SeenHoleArea()); ++frames)
            game.Step();
        ASSERT_TRUE(lit) << "the light came back";
        const std::string name = SimpleUI::Instance()->Get<ModalBlockerUI>()->LitControl()->Object().Name();
        game.Tap(lit->Center());
        EXPECT_FALSE(SimpleUI::Instance()->Get<CraftView>()->Object().IsActive()) << "a tap on the lit " << name;
        EXPECT_EQ(NameOf(TutorialPlayer::Step()), NameOf(next));
    }
}

}  // namespace
}  // namespace Testing
