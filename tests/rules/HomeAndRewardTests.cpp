/*
 * Checks what a new game contains with the shipped data and that this survives a save and a load:
 * house, workshops, starter chest, mail, regions, tutorial, clock and daily rewards. Each test
 * gets a fresh core and reaches the rules through Get(). Reload() writes the state of the core and
 * builds another core from it, so module references and event subscriptions from before belong to
 * the old one. Time comes from the host, whose clock the tests set or advance themselves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "rules/ConcreteSLCreater.h"
#include "rules/building/BuildModule.h"
#include "rules/building/FurnitureModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/rewards/DailyRewardsModule.h"
#include "rules/rewards/ProVersionModule.h"
#include "rules/time/TimeModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/travel/GlobalMapRegionModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "support/LateGame.h"
#include "support/ShippedDataHost.h"
#include "support/TestSupport.h"

namespace {

using namespace ConcreteSharedLogic;
using namespace Testing;
using namespace std::chrono_literals;

struct NewGame : testing::Test {
    template <typename Module>
    Module& Get() {
        return core->Get<Module>();
    }

    void Reload() {
        // The state must be written out before it is read back. The old core lives until the new
        // one is complete and takes its place.
        core->UpdateSerializedState();
        core = ConcreteSLCreater::CreateNewSharedLogic(core->SerializedState());
    }

    // Sets the host to a date and a time of day, counted in milliseconds from the Unix epoch. The
    // default of 20:00 leaves four hours until midnight, and the waiting times expected below
    // build on that.
    void SetClock(std::chrono::year_month_day date, std::chrono::milliseconds time = 20h) {
        host.now = SharedTime::UnixEpoch + (std::chrono::sys_days(date) + time).time_since_epoch().count();
    }

    std::vector<int> TakeableDays() {
        std::vector<int> days;
        // Asks for all 31 numbers whatever the length of the month, so a day wrongly open anywhere
        // in the calendar shows up.
        for (uint8_t day = 1; day <= 31; ++day)
            if (Get<DailyRewardsModule>().CanGetReward(day))
                days.push_back(day);
        return days;
    }

    // Declared before the core, so that the host is there when the core is created and is
    // destroyed after it.
    ShippedDataHost host{ProjectFolder()};
    std::unique_ptr<SharedLogicCore> core = ConcreteSLCreater::CreateNewSharedLogic();
};

TEST_F(NewGame, KeepsWhatItStartsWithThroughASaveAndALoad) {
    // The modules are created before the save, so that the starting state of each one goes through
    // it.
    Testing::CreateEveryModule(*core);
    Reload();
    EXPECT_EQ(Get<BuildModule>().GetContainers().size(), 41u);
    std::vector<std::pair<int, FabriqueState>> workshops;
    for (const auto& [id, fabrique] : Get<FabriquesModule>().State.Fabriques)
        workshops.emplace_back(id, fabrique->StateOfFabrique);
    EXPECT_EQ(workshops, (std::vector<std::pair<int, FabriqueState>>{
                             {0, FabriqueState::Broken}, {1, FabriqueState::Broken}, {2, FabriqueState::Normal}}));

    // The starter chest is the last piece of furniture, and its IntID is the number of the storage
    // that holds the kit.
    const int chest = Get<FurnitureModule>().GetContainers().back()->IntID;
    const std::pair<const char*, int> kit[] = {{"firearm_handmade_pistol_iron", 1},
                                               {"armor_hat_copper", 1},
                                               {"armor_shirt_copper", 1},
                                               {"armor_pants_copper", 1},
                                               {"armor_boots_copper", 1},
                                               {"food_meat_fried", 10},
                                               {"res_scrap_copper", 5},
                                               {"res_rope", 5}};
    for (const auto& [item, count] : kit)
        EXPECT_EQ(Get<StoragesModule>().Count(chest, item), count) << item;

    EXPECT_EQ(Get<MailStorageModule>().GetItemCountByID("res_wood"), 10);
    EXPECT_EQ(Get<MailStorageModule>().GetItemCountByID("res_grass"), 4);
    EXPECT_EQ(Get<EnergyModule>().GetCurrentEnergy(), 100);
    EXPECT_EQ(Get<EnergyModule>().GetMaxEnergy(), 100);
}

TEST_F(NewGame, HasAHouseWhosePiecesComeAfterTheirCarriers) {
    const BuildContainerList& pieces = Get<BuildModule>().GetContainers();
    std::map<std::string, int> kinds;
    std::map<int, int> levels;
    for (const auto& piece : pieces) {
        // A piece has a higher number than the one that carries it, which also rules out pieces
        // that carry each other in a circle.
        EXPECT_LT(piece->BuildParentID, piece->BuildID);
        ++kinds[NameOf(static_cast<BuildPathBad>(piece->BuildPath))];
        ++levels[piece->Level];
    }
    // Both tallies cover the whole house: 22 + 8 + 6 + 3 + 2 and 13 + 14 + 14 each make 41.
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"FoundWoodNew", 22},
                                                 {"HalfWallWoodNew", 8},
                                                 {"WallWoodNew", 6},
                                                 {"WindowWoodNew", 3},
                                                 {"StairWoodNew", 2}}));
    EXPECT_EQ(levels, (std::map<int, int>{{1, 13}, {2, 14}, {3, 14}}));
    EXPECT_EQ(pieces.back()->BuildID, 41);
    EXPECT_NEAR(pieces.at(3)->Stability, 99.6006, 1e-4);

    // An empty house must stay empty. If the load took it for a new game, the 41 starting pieces
    // would be back.
    Get<BuildModule>().SetContainers({});
    Reload();
    EXPECT_TRUE(Get<BuildModule>().GetContainers().empty());
}

TEST_F(NewGame, GetsItsWorkshopsAndItsStarterChestOnce) {
    // Called for its effect: the starting furniture is handed out here and saved, so a second
    // handout after the load would show as extra entries below.
    Get<FurnitureModule>();
    Reload();
    std::vector<std::pair<int, int>> owned;
    for (const auto& item : Get<FurnitureModule>().GetContainers())
        owned.emplace_back(item->ID, item->IntID);
    // Each pair is ID and IntID. The IntID alone does not identify an item, since both 7 and 13
    // have 0.
    EXPECT_EQ(owned, (std::vector<std::pair<int, int>>{{7, 0}, {6, 1}, {13, 0}, {4, 2}, {0, 5}}));
    EXPECT_EQ(Get<FurnitureModule>().GetContainersCount(7), 1);
    EXPECT_EQ(Get<FurnitureModule>().GetContainersCount(1), 0);

    std::vector<FabriqueState> states;
    for (const auto& [id, fabrique] : Get<FabriquesModule>().State.Fabriques)
        states.push_back(fabrique->StateOfFabrique);
    EXPECT_EQ(states, (std::vector{FabriqueState::Broken, FabriqueState::Broken, FabriqueState::Normal}));
    // Storage 5 belongs to the last item of the list above. A kit given twice would show 2 and 10
    // here.
    EXPECT_EQ(Get<StoragesModule>().Count(5, "firearm_handmade_pistol_iron"), 1);
    EXPECT_EQ(Get<StoragesModule>().Count(5, "res_rope"), 5);
}

TEST_F(NewGame, OpensOnlyTheFirstRegionAndAStoredFlagWinsOverTheScenes) {
    const Owner map;
    int updates = 0;
    core->EventManager.SubscribeTo<RegionUpdateEvent>(map, [&](const auto&) { ++updates; });
    auto& regions = Get<GlobalMapRegionModule>();
    // SecondRegion already has a stored flag, which SetRegion leaves as it is. Reef has none yet
    // and takes the given value.
    regions.SetRegion("SecondRegion", true);
    regions.SetRegion("Reef", true);
    regions.ActivateDeactivateRegion("Nowhere", true);
    EXPECT_TRUE(regions.IsRegionActive("FirstRegion") && regions.IsRegionActive("Reef"));
    EXPECT_FALSE(regions.IsRegionActive("SecondRegion"));
    EXPECT_THROW(regions.IsRegionActive("Nowhere"), std::out_of_range);

    regions.ActivateDeactivateRegion("SecondRegion", true);
    // One event for four calls: neither SetRegion nor the attempt on an unknown region announces
    // anything. This is checked before the reload, because the subscription belongs to the old
    // core.
    EXPECT_EQ(updates, 1);
    Reload();
    EXPECT_TRUE(Get<GlobalMapRegionModule>().IsRegionActive("SecondRegion"));
}

TEST_F(NewGame, KeepsItsTutorialStepAndCounters) {
    const Owner button;
    std::string announced;
    core->EventManager.SubscribeTo<SetStepEvent>(
        button, [&](const SetStepEvent& event) { announced += NameOf(event.TutorialStep); });
    EXPECT_EQ(Get<TutorialModule>().GetStep(), TutorialStep::EyeControl);
    for (int i = 0; i < 3; ++i)
        Get<TutorialModule>().IncreaseTutorialStepCounter(TutorialStep::Build);
    Get<TutorialModule>().SetStep(TutorialStep::Completed);
    Reload();
    // The text would hold more names if raising a counter announced a step as well.
    EXPECT_EQ(announced, "Completed");
    EXPECT_TRUE(Get<TutorialModule>().IsTutorialCompleted());
    EXPECT_EQ(Get<TutorialModule>().GetTutorialStepCounter(TutorialStep::Build), 3);
    EXPECT_EQ(Get<TutorialModule>().GetTutorialStepCounter(TutorialStep::Chop), 0);
}

TEST_F(NewGame, MeasuresTimeFromWhenItWasFirstAskedTo) {
    // This first call fixes the start of the count, and the 1500 ms pass after it. A start that
    // was not saved would be set anew after the load and give 0.
    Get<TimeModule>();
    host.Advance(1500);
    Reload();
    EXPECT_EQ(Get<TimeModule>().GetTimeSinceStart(), 1500);
}

TEST_F(NewGame, MailsTheStartGiftOnceAndForGood) {
    // The mailbox of a new game is not empty, so the gift is recognised by the growth of the list.
    const size_t before = Get<MailStorageModule>().GetAllItems().size();
    EXPECT_TRUE(Get<ProVersionModule>().GetStartGift());
    const auto mail = Get<MailStorageModule>().GetAllItems();
    ASSERT_GT(mail.size(), before);
    EXPECT_EQ(mail.back()->lifeTime, -1);
    Reload();
    EXPECT_FALSE(Get<ProVersionModule>().GetStartGift());
    EXPECT_EQ(Get<MailStorageModule>().GetAllItems().size(), mail.size());
}

TEST_F(NewGame, TakesDailyRewardsInOrderAndOneOnEachDate) {
    SetClock(2024y / 3 / 5);
    // Day 2 is refused while day 1 has not been taken.
    EXPECT_FALSE(Get<DailyRewardsModule>().GetReward(2));
    EXPECT_TRUE(Get<DailyRewardsModule>().GetReward(1));
    Reload();

    const auto& [itemId, count] = Definitions::GetAll<DailyRewardConfig>().front()->Reward.back();
    // The last item of the reward is compared with the newest letter, which relies on a reward
    // being mailed in its own order.
    const auto mail = Get<MailStorageModule>().GetAllItems().back();
    EXPECT_EQ(std::tuple(std::string(mail->ItemId), mail->Count.Value(), mail->lifeTime),
              std::tuple(itemId, count, 2'592'000));
    EXPECT_TRUE(host.analytics.back().starts_with("DayilyRewardGet 1 "));

    EXPECT_TRUE(TakeableDays().empty());
    // At 20:00 it is 4 hours until day 2 opens at midnight, and day 3 opens 24 hours later, which
    // makes 28.
    EXPECT_EQ(Get<DailyRewardsModule>().TimeToGetReward(3), std::chrono::milliseconds(28h).count());
    // Midnight itself already belongs to the new date.
    SetClock(2024y / 3 / 6, 0h);
    EXPECT_EQ(TakeableDays(), std::vector{2});
}

TEST_F(NewGame, StartsEachCalendarMonthAtDayOneAndOpensTheNextDayAtMidnight) {
    using std::chrono::milliseconds;
    struct Moment {
        std::chrono::year_month_day date;
        std::chrono::milliseconds time;
    };
    // Each case takes day 1 at one moment, or not at all, and then looks at the calendar at
    // another. Cases with the same day number in another month or year fail if only the day of the
    // month is compared, and the 31st and the 1st lie just one hour apart.
    const struct {
        const char* what;
        std::optional<Moment> taken;  ///< when day 1 was taken
        Moment now;
        std::vector<int> takeable;
        int64_t toNext;
    } cases[] = {
        {"a new game on a 1st", {}, {2024y / 3 / 1, 20h}, {1}, 0},
        {"the same day", Moment{2024y / 3 / 5, 20h}, {2024y / 3 / 5, 23h}, {}, milliseconds(1h).count()},
        {"the same month, the next day", Moment{2024y / 3 / 5, 20h}, {2024y / 3 / 6, 0h}, {2}, 0},
        {"the next month on the same day number", Moment{2024y / 3 / 5, 20h}, {2024y / 4 / 5, 20h}, {1}, 0},
        {"the same month a year later", Moment{2024y / 3 / 5, 20h}, {2025y / 3 / 5, 20h}, {1}, 0},
        {"the 31st then the 1st", Moment{2024y / 1 / 31, 23h}, {2024y / 2 / 1, 0h}, {1}, 0},
        {"December then January", Moment{2024y / 12 / 31, 20h}, {2025y / 1 / 31, 20h}, {1}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new core for each case, so that no reward taken in an earlier one is remembered.
        core = ConcreteSLCreater::CreateNewSharedLogic();
        if (c.taken) {
            SetClock(c.taken->date, c.taken->time);
            ASSERT_TRUE(Get<DailyRewardsModule>().GetReward(1));
        }
        SetClock(c.now.date, c.now.time);
        auto& calendar = Get<DailyRewardsModule>();
        EXPECT_EQ(TakeableDays(), c.takeable);
        EXPECT_EQ(calendar.TimeToNextReward(), c.toNext);
        // If nothing can be taken, day 1 was taken on this very date and day 2 comes next.
        // Otherwise the next day is the one that is open now.
        const int next = c.takeable.empty() ? 2 : c.takeable.front();
        // Day 1 counts as taken only within its own month. In a new month the calendar starts
        // over, so `next` is 1 and the mark is gone.
        EXPECT_EQ(calendar.IsRewardGetted(1), next == 2);
        EXPECT_EQ(calendar.TimeToGetReward(static_cast<uint8_t>(next)), c.toNext);
        // The day after is a full 24 hours further on. At 23:00 with day 1 taken, day 2 is 1 hour
        // away and day 3 is 25. If a day is open now, its follower is shown as 24 hours away, even
        // at 20:00 when midnight is nearer.
        EXPECT_EQ(calendar.TimeToGetReward(static_cast<uint8_t>(next + 1)), c.toNext + SharedTime::MsPerDay);
    }
}

}  // namespace
