#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "play/driver/TutorialPlayer.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/ModalBlockerUI.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

using enum TutorialStep;

PlaySettings NewGame(glm::ivec2 screen = {1280, 720}) {
    PlaySettings settings;
    settings.tutorialDone = false;
    settings.screen = screen;
    return settings;
}

/// Where the blocker lets a touch through, in pixels, while it is seen.
std::optional<Area> SeenHole() {
    const SceneObject* blocker = SimpleUI::Instance()->Find(ModalBlockerUI::TypeName);
    const ModalBlockerUI* ui = blocker && blocker->IsActive() ? blocker->Get<ModalBlockerUI>() : nullptr;
    const CanvasGroup* fade = SimpleUI::Instance()->Object().Get<CanvasGroup>();
    if (!ui || !ui->_hole->IsActive() || (fade && fade->Alpha() == 0))
        return std::nullopt;
    return ui->_hole->Require<RectTransform>().ScreenArea();
}

TEST(TutorialOverlay, TheMentorNeverHidesTheControlThatTheBlockerLetsThrough) {
    for (const glm::ivec2& screen : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
        SCOPED_TRACE(Format("{0} x {1}", screen.x, screen.y));
        PlayDriver game(NewGame(screen));
        std::set<TutorialStep> spoken, covered;
        game.AfterEachFrame([&] {
            const Dialog* bubble = Dialog::Instance->Get();
            const std::optional<Area> hole = SeenHole();
            if (!bubble || !bubble->Object().IsActive() || !hole)
                return;
            spoken.insert(TutorialPlayer::Step());
            if (!bubble->_panel->ScreenArea().Intersection(*hole).IsEmpty())
                covered.insert(TutorialPlayer::Step());
        });
        game.Start();
        // The player reads each of the mentor's first lines while the HUD comes in behind them.
        TutorialPlayer(game, [&](const std::string&) { game.Wait(1.5f); }).PlayThrough(Completed);
        EXPECT_TRUE(spoken.contains(AutoHarvest));
        for (const TutorialStep step : covered)
            ADD_FAILURE() << "The mentor hides the light in step " << NameOf(step);
    }
}

}  // namespace
}  // namespace Testing
