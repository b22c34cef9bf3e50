/*
 * Drives HUD widgets through a PlayDriver, which starts a whole game, taps its buttons and moves
 * time on by frames or seconds, then checks what the scene shows. Results are read from the
 * widgets' own fields and compared with tables of cases or with the rules modules that hold the
 * state. Order matters: a start time is set before Start, and a tap is usually followed by a step
 * or a wait before its effect is read. The daily rewards tests share one helper that opens the
 * calendar through the quest log. The number formatting test needs no game at all.
 */
#include <gtest/gtest.h>

#include <regex>

#include "core/SharedTime.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/driver/PlayDriver.h"
#include "player/PlayerHooks.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/quests/Quest.h"
#include "rules/rewards/DailyRewardsModule.h"
#include "screens/hud/DailyRewardsView.h"
#include "screens/hud/NumberText.h"
#include "screens/hud/SmallWindows.h"
#include "screens/hud/StatusWarnings.h"
#include "screens/hud/WayNotifier.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

TEST(NumberText, IsCachedAndTheSameInEveryLanguage) {
    const struct {
        float value;
        const char* whole;
        // Whole numbers are cut towards zero, so 7.9 gives "7" and -0.5 gives "0" without a minus
        // sign. Tenths round a tie away from zero: -12.25 is exact in binary and must give
        // "-12.3", where rounding ties to even would give "-12.2".
        const char* tenths;
    } cases[] = {
        {7.9f, "7", "7.9"}, {-0.5f, "0", "-0.5"}, {3, "3", "3.0"}, {-12.25f, "-12", "-12.3"}, {100, "100", "100.0"},
    };
    for (const auto& [value, whole, tenths] : cases) {
        EXPECT_EQ(IntToStringCacher::GetString(value), whole) << value;
        EXPECT_EQ(FloaToStringCacher::GetString(value), tenths) << value;
        // Comparing addresses, not text, proves that a repeated value gets the same stored string
        // instead of a newly built one.
        EXPECT_EQ(&FloaToStringCacher::GetString(value), &FloaToStringCacher::GetString(value));
    }
    // A float has no room for this number: above 16777216 it holds only even integers, so a detour
    // through float would print 20000000. The 64-bit argument has to stay an integer all the way.
    EXPECT_EQ(IntToStringCacher::GetString(int64_t{20'000'001}), "20000001");
    // Converting NaN to an integer is undefined in C++, so it needs a case of its own, and that
    // case yields "0".
    EXPECT_EQ(IntToStringCacher::GetString(std::nanf("")), "0");
}

TEST(StatusWarnings, ColourWornThingsAndShowNeedsWhenLow) {
    PlayDriver game;
    game.Start();
    auto& body = *SceneObject::FindFirst<BodyStatusShower>();
    const struct {
        float wear;
        Color color;
    } wear[] = {{0.6f, Color::White()}, {0.5f, body._yellowColor}, {0.25f, body._yellowColor}, {0.24f, body._redColor}};
    // Both limits belong to yellow: 0.5 and 0.25 are yellow, 0.24 is already red, and 0.6 is still
    // white.
    for (const auto& [share, color] : wear)
        EXPECT_EQ(body.WearColor(share), color) << share;
    game.Step();
    EXPECT_FALSE(body._imagesContainer->IsActiveSelf()) << "nothing is worn";

    const auto& needs = *SceneObject::FindFirst<DehydratedAndHungerChecker>();
    auto& stats = GetModule<PlayerStatsModule>();
    const struct {
        float thirst;
        bool shown;
        bool pulses;
    } thirst[] = {{21, false, false}, {20, true, false}, {0, true, true}};
    for (const auto& [value, shown, pulses] : thirst) {
        // AddThirst takes a change, not a level, so the difference from the current thirst is what
        // brings the stat to the wanted value.
        stats.AddThirst(value - stats.GetThirst());
        // A pulse shows only as alpha that dips for some frames. The flag therefore gathers over
        // 40 frames any alpha below 0.9, since a single look could fall on a bright moment.
        bool faded = false;
        for (int frame = 0; frame < 40; ++frame) {
            game.Step();
            faded |= needs._dehydrated->GetColor().a < 0.9f;
        }
        EXPECT_EQ(needs._dehydrated->Object().IsActiveSelf(), shown) << value;
        EXPECT_EQ(faded, pulses) << value;
        EXPECT_FALSE(needs._starved->Object().IsActiveSelf()) << value;
    }
}

TEST(GuideLine, GrowsAlongTheGroundFadesAndGoes) {
    PlayDriver game;
    game.Start();
    const Vec3 from = SceneObject::FindWithTag("Player")->Position();
    const Vec3 to = SceneObject::FindWithTag("RaftSpawn")->Position();
    auto& way = Templates::Load("WayNotifier").Instantiate().Require<WayNotifier>();
    // Once the guide line removes itself, the reference `way` no longer points at a live object.
    // This Ref can still be asked at the end whether the object exists.
    const Ref<SceneObject> object = way.Object();
    way.ShowWay(from, to, 3, 1, false);
    // The path isn't there as soon as ShowWay returns, so the test waits up to a second for it
    // before reading its points.
    ASSERT_TRUE(game.WaitUntil([&] { return !way.Path().empty(); }, 1));
    const size_t points = way.Path().size();
    // More than three points are needed, or the line could already be complete when its growth is
    // checked below.
    EXPECT_GT(points, 3U);
    for (size_t i = 1; i < points; ++i)
        EXPECT_LT(glm::distance(way.Path()[i - 1], way.Path()[i]), 1.01f) << i;
    const auto& line = way._trailRenderer->points;
    // The line starts with one point and gains one a frame, so two steps later it has three.
    EXPECT_EQ(line.size(), 1U);
    game.Step(2);
    EXPECT_EQ(line.size(), 3U);
    // The two waits bracket the end of the line: it still exists a little over 3.5 s after its
    // path came and is gone a little over 4.1 s after.
    game.Wait(3.5f);
    EXPECT_TRUE(object);
    game.Wait(0.6f);
    EXPECT_FALSE(object) << "gone about 3.95 s after its path came";
}

TEST(GuideLine, ThatLoopsDrawsItselfAgain) {
    PlayDriver game;
    game.Start();
    auto& way = Templates::Load("WayNotifier").Instantiate().Require<WayNotifier>();
    way.ShowWay(SceneObject::FindWithTag("Player")->Position(), SceneObject::FindWithTag("RaftSpawn")->Position(), 1,
                1000, true);
    ASSERT_TRUE(game.WaitUntil([&] { return way._trailRenderer->points.size() == way.Path().size(); }, 5));
    game.Wait(2.2f);
    // Fewer points than the path has, on an object that is still active, means that the line is
    // being drawn anew rather than left finished or removed.
    EXPECT_LT(way._trailRenderer->points.size(), way.Path().size());
    EXPECT_TRUE(way.Object().IsActive());
}

TEST(GuideLine, LeadsToTheRaftFromTheRaftButton) {
    PlayDriver game;
    game.Start();
    game.Tap(game.Find("Raft"));
    ASSERT_TRUE(game.WaitUntil([] { return SceneObject::FindFirst<WayNotifier>() != nullptr; }, 1));
    const WayNotifier& way = *SceneObject::FindFirst<WayNotifier>();
    ASSERT_TRUE(game.WaitUntil([&] { return !way.Path().empty(); }, 1));
    // Height is dropped, so that only the distance over the ground counts.
    const auto flat = [](Vec3 point) { return Vec2(point.x, point.z); };
    const Vec2 raft = flat(SceneObject::FindWithTag("RaftSpawn")->Position());
    // The raft floats off the beach, where the walkable ground ends.
    EXPECT_LT(glm::distance(flat(way.Path().back()), raft), 10);
    // Checking both ends fixes the direction too: a path running from the raft to the player would
    // fail here.
    EXPECT_GT(glm::distance(flat(way.Path().front()), raft), 15);
}

TEST(HoldCircle, RunsItsActionOnceFullAndNeverWhenStopped) {
    PlayDriver game;
    game.Start();
    int opened = 0;
    // The hold takes 2 s. At 1.9 s nothing has run, at 2.2 s the action has run once, and a
    // further second must not run it again.
    playerHooks->StartLongInteraction([&] { ++opened; }, 2);
    game.Wait(1.9f);
    EXPECT_EQ(opened, 0);
    game.Wait(0.3f);
    EXPECT_EQ(opened, 1);
    game.Wait(1);
    EXPECT_EQ(opened, 1);

    playerHooks->StartLongInteraction([&] { ++opened; }, 2);
    game.Wait(1);
    playerHooks->StopLongInteraction();
    // The hold was stopped halfway. With these 2 s, 3 s have passed since it began, well beyond
    // its length, so an action that survived the stop would have run by now.
    game.Wait(2);
    EXPECT_EQ(opened, 1);
}

TEST(WaitingWindow, WaitsThenClosesOnOkAndRunsTheResultsAction) {
    PlayDriver game;
    game.Start();
    // One window serves both passes, so the second also shows that nothing is left over from the
    // first, such as an OK button that is already visible.
    auto& window = SimpleUI::Instance()->GetOrCreate<WaitingPopUp>();
    for (const bool withAction : {false, true}) {
        int ran = 0;
        window.ShowAndWait();
        // Asking twice must not stack up: a single result and a single tap on OK still close the
        // window.
        window.ShowAndWait();
        game.Wait(0.5f);
        EXPECT_TRUE(window.IsWaiting());
        EXPECT_FALSE(window._okButton->Object().IsActive());
        if (withAction)
            window.PositiveReslut("success_key", [&] { ++ran; });
        else
            window.NegativeResult("error_key");
        game.Step();
        game.Tap(game.Find("WaitingOkButton"));
        game.Wait(0.5f);
        EXPECT_FALSE(window.Object().IsActive()) << withAction;
        EXPECT_EQ(ran, withAction ? 1 : 0);
    }
}

TEST(QuestHint, SitsOnTheRowItExplains) {
    PlayDriver game({.screen = {2560, 1440}});
    game.Start();
    auto& canvas = SimpleUI::Instance()->GetCanvas().Object();
    auto& row = canvas.AddChild("Row").Add<RectTransform>();
    row.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The row is 40 high and the bubble below is made 60 high, so their centres lie 20 + 30 = 50
    // canvas units apart when the bubble rests on top of the row. At a canvas scale of 2 that is
    // the 100 pixels expected further down.
    row.SetSizeDelta({100, 40});
    auto& hint = SimpleUI::Instance()->GetOrCreate<QuestHintPanelUI>();
    SimpleUI::Instance()->Show<QuestHintPanelUI>();
    RectTransform& bubble = *hint._bubble;
    bubble.SetSizeDelta({300, 60});
    QuestConditionObj condition{.ConditionHelpInfo = "daily_reward_take_key"};
    const Template<> copy{"RowCopy", [](SceneObject& root) { root.Add<RectTransform>(); }};
    hint.SetQuestNotification(&condition, &row.Object(), copy);
    game.Step();
    // The bubble takes the row's width of 100 in place of the 300 it was given.
    EXPECT_FLOAT_EQ(bubble.Size().x, 100);
    EXPECT_NEAR(bubble.ScreenCenter().y - row.ScreenCenter().y, 100, 0.5f) << "pixels, at a canvas scale of 2";
    // The copy made from the template lies over the row itself, while the bubble sits above it.
    EXPECT_NEAR(hint._conditionObject->Require<RectTransform>().ScreenCenter().y, row.ScreenCenter().y, 0.5f);
    EXPECT_EQ(hint._text->Text(), Localize("daily_reward_take_key"));

    // Without a condition there is nothing to explain: the call throws, and it also leaves the
    // hint hidden although it was showing before.
    EXPECT_THROW(hint.SetQuestNotification(nullptr, &row.Object(), copy), std::invalid_argument);
    EXPECT_FALSE(hint.Object().IsActiveSelf());
}

/// The calendar as the quest log shows it, opened from the HUD.
DailyRewardsView& OpenCalendar(PlayDriver& game) {
    // A frame passes after each tap, so that the quest log is up before its daily tab is looked
    // for and the calendar before it is returned.
    game.Tap(game.Find("QuestButton"));
    game.Step();
    game.Tap(game.Find("DailyTab"));
    game.Step();
    return *SceneObject::FindFirst<DailyRewardsView>();
}

TEST(DailyRewards, HasADayForEachDayOfTheMonth) {
    // The starts are in milliseconds since 1970 and fall in a February of 28 days, on the last day
    // of a January and in a June.
    const struct {
        int64_t start;
        size_t days;
    } cases[] = {{1'802'260'800'000, 28}, {1'801'396'800'000, 31}, {1'781'524'800'000, 30}};
    for (const auto& [start, days] : cases) {
        PlayDriver game;
        game.Machine().start = start;
        game.Start();
        EXPECT_EQ(OpenCalendar(game).Elements().size(), days);
    }
}

TEST(DailyRewards, TakesTodaysRewardAndTellsWhenTheNextComes) {
    PlayDriver game;  // at noon on the 15th: day 1 is the one to take
    game.Start();
    DailyRewardsView& calendar = OpenCalendar(game);
    const auto status = [&] { return calendar._resultStatusText->Text(); };
    const auto tapDay = [&](int day) {
        game.Tap(calendar.Elements().at(day)->Object());
        game.Step();
    };
    tapDay(1);
    EXPECT_TRUE(calendar._claimRewardButton->Object().IsActive());
    const size_t mail = GetModule<MailStorageModule>().GetAllItems().size();
    game.Tap(game.Find("TakeDailyReward"));
    game.Step();
    // The reward isn't handed over directly but arrives as mail, so the mail count has to grow.
    EXPECT_GT(GetModule<MailStorageModule>().GetAllItems().size(), mail);
    EXPECT_FALSE(calendar._claimRewardButton->Object().IsActive());
    EXPECT_EQ(status(), Localize("daily_reward_claimed"));
    EXPECT_TRUE(calendar.Elements().at(1)->_completeLayer->IsActive());

    tapDay(2);
    // A day opens at midnight. From noon that is 12 hours less the few frames played, so the text
    // begins with 11 or 12. The pattern also accepts seconds of a single digit.
    EXPECT_TRUE(std::regex_match(status(), std::regex(R"(Ready in 1[12]:\d\d:\d\d?)"))) << status();
    tapDay(4);
    // Day 4 opens two and a half days after noon on the 15th, and the text keeps only the whole
    // days.
    EXPECT_EQ(status(), "Ready in 2 d.");

    game.Tap(game.Find("QuestTab"));
    game.Tap(game.Find("DailyTab"));
    game.Step();
    // Days count from 1, so 0 stands for no selection. Leaving the tab and coming back clears the
    // chosen day and its status text.
    EXPECT_EQ(calendar.CurrentSelected(), 0);
    EXPECT_FALSE(calendar._resultStatusObject->IsActive());
}

TEST(DailyRewards, ShowsWhatTheModuleSaysAcrossMonthsAndYears) {
    PlayDriver game;
    game.Machine().start = 1'772'740'800'000;  // 20:00 on 5 March 2026
    game.Start();
    const auto& module = GetModule<DailyRewardsModule>();
    const auto reopen = [&] {
        game.Tap(game.Find("QuestTab"));
        game.Tap(game.Find("DailyTab"));
        game.Step();
        return SceneObject::FindFirst<DailyRewardsView>();
    };
    // Compares the cells first with the module and then with the given lists, so that the two
    // can't be wrong together unnoticed. The lists must be in the order in which Elements yields
    // the days.
    const auto expectShown = [&](const DailyRewardsView& calendar, std::vector<int> takeable, std::vector<int> taken) {
        std::vector<int> marked, done;
        for (const auto& [day, cell] : calendar.Elements()) {
            const auto asked = static_cast<uint8_t>(day);
            EXPECT_EQ(cell->_notifObject->IsActiveSelf(), module.CanGetReward(asked)) << day;
            EXPECT_EQ(cell->_completeLayer->IsActiveSelf(), module.IsRewardGetted(asked)) << day;
            if (cell->_notifObject->IsActiveSelf())
                marked.push_back(day);
            if (cell->_completeLayer->IsActiveSelf())
                done.push_back(day);
        }
        EXPECT_EQ(marked, takeable);
        EXPECT_EQ(done, taken);
    };
    const auto take = [&](DailyRewardsView& calendar, int day) {
        game.Tap(calendar.Elements().at(day)->Object());
        game.Step();
        // A failed ASSERT leaves only this lambda, and the test then carries on with its next
        // check.
        ASSERT_TRUE(calendar._claimRewardButton->Object().IsActive()) << day;
        game.Tap(game.Find("TakeDailyReward"));
        game.Step();
    };

    DailyRewardsView* calendar = &OpenCalendar(game);
    take(*calendar, 1);
    expectShown(*calendar, {}, {1});
    game.Tap(calendar->Elements().at(2)->Object());
    game.Step();
    const std::string wait = calendar->_resultStatusText->Text();
    // From 20:00 there are 4 hours to midnight, less the frames played.
    EXPECT_TRUE(std::regex_match(wait, std::regex(R"(Ready in [34]:\d\d:\d\d?)"))) << wait;

    const struct {
        const char* what;
        double days;  ///< after the last
        std::vector<int> takeable;
        std::vector<int> taken;
        bool takeDay1 = false;
    } visits[] = {
        {"the next day at 04:00", 1.0 / 3, {2}, {1}},
        {"the 5th of the next month", 31 - 1.0 / 3, {1}, {}, true},
        {"the 5th of the next year's April", 365, {1}, {}},
        {"the 1st of the month after", 26 - 1.0 / 3, {1}, {}},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.what);
        game.SkipTime(visit.days * 86'400);
        calendar = reopen();
        expectShown(*calendar, visit.takeable, visit.taken);
        // Taking day 1 here gives the next visit its point: it falls in the same month a year
        // later, and the old claim must not count there.
        if (visit.takeDay1) {
            take(*calendar, 1);
            expectShown(*calendar, {}, {1});
        }
    }
}

TEST(ChangeName, StoresEveryChangeAndShowsTheStoredName) {
    PlayDriver game;
    game.Start();
    auto& canvas = SimpleUI::Instance()->GetCanvas().Object();
    SceneObject& field = canvas.AddChild("NameField");
    field.Add<RectTransform>();
    auto& input = field.Add<InputField>();
    // The same component goes on an input field and on a label: on the first it stores what is
    // typed, on the second it only shows the stored name.
    field.Add<ChangeName>();
    SceneObject& label = canvas.AddChild("NameLabel");
    label.Add<RectTransform>();
    auto& shown = label.Add<Label>();
    label.Add<ChangeName>();
    game.Step();
    EXPECT_EQ(input.Text(), GetModule<PlayerStatsModule>().GetName());
    for (const char* typed : {"A", "An", "Ann"}) {
        input.SetText(typed);
        // No frame is stepped in between, so both the store and the label must follow within
        // SetText itself.
        EXPECT_EQ(GetModule<PlayerStatsModule>().GetName(), typed);
        EXPECT_EQ(shown.Text(), typed);
    }
}

}  // namespace
}  // namespace Testing
