/*
 * Plays the tutorial through PlayDriver and checks what is drawn over what: the mentor's bubble,
 * the light that the blocker leaves open, the gestures, the notes and the tool in the hand. Some
 * tests register a callback that runs after each frame and gathers findings while TutorialPlayer
 * plays on, and judge them once the play has ended. Others bring the game to a chosen step with
 * ResumeAt and check single moments. A callback sees only the frames that follow its registration,
 * so it is set up before the play that it observes.
 */
#include <gtest/gtest.h>

#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "play/driver/TutorialPlayer.h"
#include "player/weapons/WeaponChangers.h"
#include "rules/items/EquipmentModule.h"
#include "screens/hud/HudButtons.h"
#include "shell/feed/NotificationViews.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/ModalBlockerUI.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "shell/settings/SettingsUI.h"
#include "tools/cheats/DeveloperMenu.h"
#include "tutorial/TutorialAids.h"

namespace Testing {
namespace {

using enum TutorialStep;

// The tutorial runs only because tutorialDone is cleared here; a test that needs more, such as the
// cheats, changes the returned settings before it makes its driver.
PlaySettings NewGame(glm::ivec2 screen = {1280, 720}) {
    PlaySettings settings;
    settings.tutorialDone = false;
    settings.screen = screen;
    return settings;
}

/// The frames in which the hands hold another tool than the one worn, from the frame in which the worn one changes:
/// that frame, and those of the change clip until its event takes up the new tool.
int ChangeFrames(const FPWeaponChanger& hands) {
    // The event's time is rounded up to whole frames, and one is added for the frame of the change
    // itself: with frames of 0.1 s, an event at 0.25 s gives 1 + ceil(2.5) = 4.
    for (const ModelInstance* arms : hands.Object().GetAllInChildren<ModelInstance>())
        if (const AnimationClip* change = arms->model->FindClip("Change"))
            for (const AnimationClip::Event& event : change->events)
                if (event.name == "ChangeWeapon")
                    return 1 + static_cast<int>(std::ceil(event.time / PlayDriver::FrameTime));
    // Without the event there is no bound to compare with, so the test ends here with an
    // exception.
    throw std::runtime_error("The arms have no change clip that takes up the new tool");
}

/// Where the blocker lets a touch through, in pixels, while it is seen.
std::optional<Area> SeenHole() {
    const SceneObject* blocker = SimpleUI::Instance()->Find(ModalBlockerUI::TypeName);
    const ModalBlockerUI* ui = blocker && blocker->IsActive() ? blocker->Get<ModalBlockerUI>() : nullptr;
    const CanvasGroup* fade = SimpleUI::Instance()->Object().Get<CanvasGroup>();
    // A hole that is active may still be invisible, because a canvas group on the whole UI can
    // fade it to zero. Without such a group the UI counts as seen.
    if (!ui || !ui->_hole->IsActive() || (fade && fade->Alpha() == 0))
        return std::nullopt;
    return ui->_hole->Require<RectTransform>().ScreenArea();
}

// A step is noted as spoken when the bubble and the hole are seen in the same frame, and as
// covered when their areas also overlap. The sets make a fault that lasts many frames one failure
// for its step and screen size.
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
        // Guards against an empty success: if the bubble and the hole were never seen together,
        // nothing could be covered and the loop below would report nothing.
        EXPECT_TRUE(spoken.contains(AutoHarvest));
        for (const TutorialStep step : covered)
            ADD_FAILURE() << "The mentor hides the light in step " << NameOf(step);
    }
}

// The lower corner of the panel is compared with the one it had when that bubble was first seen. A
// frame without an active bubble is passed over and leaves the remembered place as it is, so a
// bubble that is hidden and shown again must come back to the same spot.
TEST(TutorialOverlay, TheMentorsBubbleIsDrawnWhereItStaysFromItsFirstFrame) {
    for (const glm::ivec2& screen :
         {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1680, 720), glm::ivec2(800, 480)}) {
        SCOPED_TRACE(Format("{0} x {1}", screen.x, screen.y));
        PlayDriver game(NewGame(screen));
        Ref<Dialog> last;
        Area first;
        std::set<TutorialStep> moved;
        game.AfterEachFrame([&] {
            const Ref<Dialog> bubble = *Dialog::Instance;
            if (!bubble || !bubble->Object().IsActive())
                return;
            const Area now = bubble->_panel->ScreenArea();
            // The exchange stores the current bubble and yields the former one, so a new bubble
            // sets its own starting place. After a start at x = 100, a corner at 100.3 is within
            // the half pixel allowed, and one at 101 marks the step as moved.
            if (std::exchange(last, bubble) != bubble)
                first = now;
            else if (glm::distance(now.min, first.min) > 0.5f)
                moved.insert(TutorialPlayer::Step());
        });
        game.Start();
        TutorialPlayer(game, [&](const std::string&) { game.Wait(1.5f); }).PlayThrough(Completed);
        for (const TutorialStep step : moved)
            ADD_FAILURE() << "The mentor's bubble moves after its first frame in step " << NameOf(step);
    }
}

/// Whether a canvas that holds the object is drawn this frame.
bool IsDrawn(const SceneObject& object) {
    // One enabled canvas around the object is enough, and an inactive object is not drawn whatever
    // its canvases do.
    const auto canvases = Canvas::Sorted();
    return object.IsActive() && std::ranges::any_of(canvases, [&](const Canvas* canvas) {
               return object.IsWithin(canvas->Object()) && canvas->IsActiveAndEnabled();
           });
}

TEST(TutorialOverlay, TheGesturesStandUnderEveryWindowAndNeverPeekFromBehindTheMentor) {
    PlayDriver game(NewGame());
    game.Start();
    // Looked up anew at each call, since the gesture may be replaced between steps; null when
    // there is no manager or no current gesture.
    const auto gesture = [] {
        const auto* gestures = SceneObject::FindFirst<GestureManager>();
        return gestures ? gestures->_actualGesture.Get() : nullptr;
    };
    // The swipe of the first step shows beside the mentor's first line, which speaks of it.
    ASSERT_TRUE(*Dialog::Instance);
    ASSERT_TRUE(gesture());
    EXPECT_TRUE(IsDrawn(*gesture()));
    TutorialPlayer player(game);
    player.AnswerMentor();
    ASSERT_TRUE(gesture());
    EXPECT_TRUE(IsDrawn(*gesture()));

    game.Tap(game.Find("SettingsButton"));
    ASSERT_TRUE(SimpleUI::Instance()->IsLastActiveSibling<SettingsUI>());
    // The gesture still exists here and is merely not drawn, as the dereference requires. The same
    // holds behind the mentor further down.
    EXPECT_FALSE(IsDrawn(*gesture()));
    SimpleUI::Instance()->Hide<SettingsUI>();
    game.Step(2);
    EXPECT_TRUE(IsDrawn(*gesture()));

    // The stick's gesture would lie half behind the mentor's next line, and waits for it to be read.
    player.PlayThrough(EyeControl);
    // Both have to be there in the same frame: the check that follows dereferences the gesture,
    // and would say nothing about the mentor if the bubble were still to come.
    game.Await("the mentor and the stick's gesture", [&] { return *Dialog::Instance && gesture(); });
    EXPECT_FALSE(IsDrawn(*gesture()));
    player.AnswerMentor();
    ASSERT_TRUE(gesture());
    EXPECT_TRUE(IsDrawn(*gesture()));
}

TEST(TutorialOverlay, AQuestionOfTheGameStandsAloneOverTheMentorsBubble) {
    PlayDriver game(NewGame());
    TutorialPlayer::ResumeAt(game, OpenInvetory);
    game.Await("the mentor", [] { return static_cast<bool>(*Dialog::Instance); });
    // The reference is kept over the question, so that the end of the test can tell a bubble that
    // was only hidden from one that was destroyed and opened again.
    const Ref<Dialog> bubble = *Dialog::Instance;
    ASSERT_TRUE(IsDrawn(bubble->Object()));
    YesNoDialog::Show(Localize("save_failed_title"), Localize("save_failed_description"), Localize("ok_key"));
    game.Step(2);
    EXPECT_FALSE(IsDrawn(bubble->Object()));
    game.Wait(0.5f);  // as it slides in
    game.Tap(game.Find("YesButton"));
    game.Wait(1);
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(IsDrawn(bubble->Object()));
}

TEST(TutorialOverlay, SkippingItFromTheDeveloperPanelTakesTheMentorAway) {
    PlaySettings settings = NewGame();
    settings.build.cheats = true;
    PlayDriver game(settings);
    TutorialPlayer::ResumeAt(game, OpenInvetory);
    game.Await("the mentor", [] { return static_cast<bool>(*Dialog::Instance); });

    game.Tap(game.Find("DeveloperButton"));
    CheatsManager& panel = *(*DeveloperMenu::Instance)->Panel();
    auto* scroll = panel.Object().GetInChildren<ScrollView>();
    // The button is near the foot of the panel.
    for (int step = 20; step >= 0 && !game.CanTouch(game.Find("CheatSkipTutorial")); --step) {
        scroll->SetVerticalPosition(static_cast<float>(step) / 20);
        game.Step();
    }
    game.Tap(game.Find("CheatSkipTutorial"));
    game.Step(3);
    game.Tap(panel._closeButton->Object());

    EXPECT_EQ(TutorialPlayer::Step(), Completed);
    // What may speak now is the first quest, whose lines come in the same bubble.
    const auto mentorSpeaks = [] {
        return *Dialog::Instance &&
               (*Dialog::Instance)->GetText().Text() == Localize("tutorial_mentor_inventory_intro");
    };
    EXPECT_FALSE(mentorSpeaks());
    TutorialPlayer(game).AnswerMentor();
    EXPECT_FALSE(*Dialog::Instance);
    EXPECT_TRUE(game.CanTouch(game.Find("Stick")));
    EXPECT_TRUE(game.CanTouch(game.Find("Touchpad")));
}

// Three notes are tried: one with the light alone, one added while a bubble is open, and one that
// is already running when a bubble opens. The dialogs with empty texts serve only as bubbles that
// have to be answered.
TEST(TutorialOverlay, NotesComeUnderTheLightButNeverUnderTheMentorsBubble) {
    PlayDriver game(NewGame());
    TutorialPlayer::ResumeAt(game, AutoHarvest);
    TutorialPlayer(game).AnswerMentor();
    ASSERT_TRUE(SeenHole());
    // The text alone is not enough: a view counts only while it is showing, so one that still
    // carries an old label is passed over.
    const auto shows = [&](std::string_view text) {
        const auto views = SceneObject::FindAll<NotificationView>();
        return std::ranges::any_of(
            views, [&](const NotificationView* view) { return view->IsShowing && view->_label->Text() == text; });
    };
    game.Wait(2);
    Notifications::Add(NotifSettings("+1 Coconut", nullptr, NotifType::Small));
    EXPECT_TRUE(game.WaitUntil([&] { return shows("+1 Coconut"); }, 0.5f));

    game.Wait(3);
    Dialog::Show("", "", nullptr, {}, [] {});
    Notifications::Add(NotifSettings("+4 Wood", nullptr, NotifType::Small));
    game.Wait(3);
    // Three seconds are six times the half second within which a note has to appear once nothing
    // holds it back, so the note is being withheld and is not just late.
    EXPECT_FALSE(shows("+4 Wood"));
    TutorialPlayer(game).AnswerMentor(0.1f);
    EXPECT_TRUE(game.WaitUntil([&] { return shows("+4 Wood"); }, 0.5f));

    // A bubble that opens while a note runs cuts it short, and the note comes again, whole, once it is answered.
    game.Wait(3);
    Notifications::Add(NotifSettings("+2 Stone", nullptr, NotifType::Small));
    ASSERT_TRUE(game.WaitUntil([&] { return shows("+2 Stone"); }, 0.5f));
    game.Step();
    Dialog::Show("", "", nullptr, {}, [] {});
    game.Step();
    EXPECT_FALSE(shows("+2 Stone"));
    game.Wait(3);
    EXPECT_FALSE(shows("+2 Stone"));
    TutorialPlayer(game).AnswerMentor(0.1f);
    EXPECT_TRUE(game.WaitUntil([&] { return shows("+2 Stone"); }, 0.5f));
    game.Wait(1);
    // Still seen a second after its return, so the note was started afresh and did not just finish
    // what was left of its time.
    EXPECT_TRUE(shows("+2 Stone"));
}

TEST(TutorialOverlay, TheFirstTreesNotesComeWhileTheFightBegins) {
    PlayDriver game(NewGame());
    // try_emplace keeps the first step in which a text was seen; later frames do not overwrite it.
    std::map<std::string, TutorialStep> shownIn;
    std::map<std::string, int> shownFor;  // frames
    int underTheBubble = 0;               // frames
    game.AfterEachFrame([&] {
        for (const NotificationView* view : SceneObject::FindAll<NotificationView>())
            if (view->IsShowing) {
                shownIn.try_emplace(view->_label->Text(), TutorialPlayer::Step());
                ++shownFor[view->_label->Text()];
                underTheBubble += *Dialog::Instance ? 1 : 0;
            }
    });
    // The callback is already in place, so notes that come while the step is being resumed are
    // counted too.
    TutorialPlayer::ResumeAt(game, Chop);
    // The player reads each of the mentor's first lines.
    TutorialPlayer(game, [&](const std::string&) { game.Wait(3); }).PlayThrough(OpenPirateContainer);
    const std::string coconut = Format("+1 {0}", Localize("food_coconut_key"));
    ASSERT_TRUE(shownIn.contains(coconut));
    EXPECT_EQ(shownIn[coconut], War);
    EXPECT_EQ(underTheBubble, 0);
    // The tree's wood too, although the fight's first line opens just as it falls: long enough to be read.
    constexpr float ReadingSeconds = 1;
    // The amount of wood is left open, so the entry is found by the word within its text and not
    // by the whole text.
    const auto wood = std::ranges::find_if(
        shownFor, [](const auto& entry) { return entry.first.find(Localize("res_wood_key")) != std::string::npos; });
    ASSERT_NE(wood, shownFor.end());
    // The seconds are turned into frames: with frames of 0.02 s, the note must have been showing
    // for at least 50.
    EXPECT_GE(wood->second, ReadingSeconds / PlayDriver::FrameTime);
}

// Two things are compared with the worn tool on every frame: the button's picture, which may never
// lag, and the tool in the hand, which may lag for as long as the change clip takes.
TEST(TutorialOverlay, TheHandTakesUpTheToolThatTheActionButtonShowsAsItChanges) {
    PlayDriver game(NewGame());
    TutorialPlayer::ResumeAt(game, AutoHarvest);
    TutorialPlayer player(game);
    player.AnswerMentor();
    const Image& shown = *SceneObject::FindFirst<MainWeaponView>()->_weaponImage;
    const int changeFrames = ChangeFrames(*SceneObject::FindFirst<FPWeaponChanger>());
    int apart = 0, changes = 0, longest = 0;
    std::string last;
    game.AfterEachFrame([&] {
        const auto* hands = SceneObject::FindFirst<FPWeaponChanger>();
        const ToolsGameItem& worn = *GetModule<EquipmentModule>().GetWeaponInfo();
        // A failed assertion leaves only this callback, not the test: the play goes on, and that
        // frame is missing from the counts below.
        ASSERT_EQ(shown.GetSprite(), SpriteOf(worn.LoadIcon()));
        const auto& held = hands->_weaponBoneTransform->Children();
        // Only the beginning of the name is compared, so a suffix on the held object does no harm.
        // Two tools in the hand at once count as not holding it.
        const bool holdsIt = held.size() == 1 && held[0]->Name().starts_with(worn.TemplateName);
        // The remembered id starts out empty, so the tool worn in the first observed frame counts
        // as a change as well.
        changes += std::exchange(last, worn.Id) != worn.Id ? 1 : 0;
        // Counts the mismatched frames in a row: three of them between two matches give 1, 2, 3, 0
        // and leave 3 as the longest.
        apart = holdsIt ? 0 : apart + 1;
        longest = std::max(longest, apart);
    });
    player.PlayThrough(AutoHarvest);
    EXPECT_GE(changes, 3);  // the machete, the axe and the machete again
    EXPECT_LE(longest, changeFrames);
    // The play must not end in the middle of a change: in the last observed frame the hand holds
    // the worn tool.
    EXPECT_EQ(apart, 0);
}

}  // namespace
}  // namespace Testing
