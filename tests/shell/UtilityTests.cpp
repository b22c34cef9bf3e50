/*
 * Exercises the small helpers of the shell one at a time, from singletons, timers and the state
 * machine to pools, log files and analytics lines. Tests that need a scene, frames or a data
 * folder run on the EngineTest fixture under the name ShellUtilities, and the others work on plain
 * values. Time passes through Step, Wait and the stepped machine, so the timing checks do not
 * depend on the real clock.
 */
#include "shell/analytics/AnalManager.h"
#include "shell/boot/GameHost.h"
#include "shell/boot/LogManager.h"
#include "shell/singletons/DelayedActionManager.h"
#include "shell/utilities/FiniteStateMachine.h"
#include "shell/utilities/GenericPool.h"
#include "shell/utilities/ProgressUnit.h"
#include "shell/utilities/PropertyContainer.h"
#include "shell/utilities/StoredData.h"
#include "shell/utilities/SwapManager.h"
#include "shell/utilities/Utils.h"
#include "support/EngineTest.h"

namespace Core {
namespace {

using ShellUtilities = Testing::EngineTest;

// The field stays 0 unless the template has run, so the 7 found later proves that the instance was
// built from it.
struct Keeper : SingletonBehaviour<Keeper> {
    static constexpr std::string_view TypeName = "Keeper";
    int fromTemplate = 0;
};

TEST_F(ShellUtilities, ASingletonIsMadeOnceAndNotAgainUntilAFullReload) {
    // The key ends in the TypeName of the class, and the template has to be registered before the
    // first call of Instance, which builds the object.
    Templates::Register("Singletones/Keeper", [](SceneObject& root) { root.Add<Keeper>().fromTemplate = 7; });
    const Ref<Keeper> first = Keeper::Instance();
    EXPECT_EQ(first->Object().Name(), "~Keeper");
    EXPECT_EQ(first->fromTemplate, 7);

    const Ref<Keeper> duplicate = SceneObject::Create("Second").Add<Keeper>();
    Step();
    // A Ref turns false once its target is destroyed. The second Keeper is gone after a frame and
    // the first stays in charge.
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_FALSE(DelayedActionManager::Instance());

    SingletonBehaviours::DestroyAll();
    // HasInstance looks without creating. The call of Instance after it builds a new Keeper, so
    // the order of these two checks matters.
    EXPECT_FALSE(Keeper::HasInstance());
    EXPECT_TRUE(Keeper::Instance());
}

TEST_F(ShellUtilities, DelayedActionsRunOncePerLookHoweverLongTheGameWasAway) {
    SetHost(&GameHost::Get());
    int once = 0, repeated = 0, chained = 0;
    const auto manager = DelayedActionManager::Instance();
    manager->SetRepeatedActionByName(
        "Tick", [&] { ++repeated; }, 10);
    manager->SetDelayedAction(
        [&] {
            ++once;
            // Adds an action while the manager is running one. Even with a delay of 0 it waits for
            // the next look, which is why chained is still 0 when once turns 1.
            manager->SetDelayedAction([&] { ++chained; }, 0);
        },
        7);
    // After 9 seconds the 7-second action is overdue but has not run: actions start when the
    // manager looks, and that look falls between the two waits.
    Wait(9);
    EXPECT_EQ(std::tuple(once, repeated, chained), std::tuple(0, 0, 0));
    Wait(2);
    EXPECT_EQ(std::tuple(once, repeated, chained), std::tuple(1, 1, 0));
    // An hour holds 360 periods of 10 seconds, yet repeated goes up by one, from 1 to 2. Missed
    // periods are not made up for.
    machine.Advance(3600);
    Wait(5);
    EXPECT_EQ(std::tuple(once, repeated, chained), std::tuple(1, 2, 1));
}

enum class Mood { Calm, Startled, Fleeing, Unknown };

// Writes a plus or minus and its number into the entity, so the string records the order of
// entering and leaving.
template <Mood Id>
struct Feeling : FSMState<std::string, Mood> {
    // There is one pointer per Mood, as each instantiation has its own static. Startled is the one
    // that uses it, so the test sets that one alone.
    static inline FiniteStateMachine<std::string, Mood>* machine;

    Mood StateID() const override { return Id; }
    void Enter() override {
        *_entity += Format("+{0}", static_cast<int>(Id));
        if (Id == Mood::Startled)
            machine->ChangeState(Mood::Fleeing);
    }
    void Exit() override { *_entity += Format("-{0}", static_cast<int>(Id)); }
};

TEST(FiniteStateMachine, AChangeFromInsideEnterIsTheOneThatStays) {
    std::string trace;
    FiniteStateMachine<std::string, Mood> machine(trace);
    Feeling<Mood::Startled>::machine = &machine;
    machine.RegisterStates<Feeling<Mood::Calm>, Feeling<Mood::Startled>, Feeling<Mood::Fleeing>>();
    machine.ChangeState(Mood::Calm);
    machine.ChangeState(Mood::Startled);
    EXPECT_THROW(machine.ChangeState(Mood::Unknown), std::logic_error);
    EXPECT_THROW(machine.RegisterStates<Feeling<Mood::Calm>>(), std::invalid_argument);
    // Calm gives +0, Startled gives -0+1, and the change made inside its Enter gives -1+2. The
    // outer ChangeState must not put Startled back afterwards. The two refused calls leave no
    // trace.
    EXPECT_EQ(trace, "+0-0+1-1+2");
    EXPECT_EQ(machine.GetCurrentState()->StateID(), Mood::Fleeing);
}

TEST(InFOV, TheThresholdIsLinearInTheAngle) {
    const auto sees = [](float off, float angle) {
        return InFOV::IsInFOVInAngles({}, Axis::Forward, Euler(0, off, 0) * Axis::Forward * 9.0f, angle);
    };
    // The edge lies near 60 degrees, which fits a cosine limit of 1 - 90 / 180 = 0.5. Halving the
    // angle to 45 degrees would fail the first check.
    EXPECT_TRUE(sees(59, 90));
    EXPECT_FALSE(sees(61, 90));
    // A target at the viewer's own position has no direction and counts as not seen.
    EXPECT_FALSE(InFOV::IsInFOV({}, Axis::Forward, {}, 0.1f));
}

TEST(PropertyContainer, ConvertsWhatItHolds) {
    const PropertyContainer bag({{"text", " 5"}, {"half", 2.5f}, {"list", "[1,2]"}, {"word", "five"}});
    // Leading blanks are skipped, 2.5 read as int gives 2, and an absent key gives the zero value.
    // A word that is no number throws instead.
    EXPECT_EQ(bag.GetProperty<float>("text"), 5);
    EXPECT_EQ(bag.GetProperty<int>("half"), 2);
    EXPECT_EQ(bag.GetProperty<std::string>("half"), "2.5");
    EXPECT_EQ(bag.GetProperty<float>("absent"), 0);
    EXPECT_THROW(bag.GetProperty<int>("word"), std::invalid_argument);
    std::vector<int> list;
    PropertyExtensions::GetProperty(bag, "list", list);
    EXPECT_EQ(list, (std::vector{1, 2}));
    EXPECT_EQ(Utils::RemoveBracketsInText("Box (1) (Copy)"), "Box");
}

TEST_F(ShellUtilities, MilestonesComeInOrderAndAStopFallsBackToTheLast) {
    ProgressUnitMilestoned unit;
    std::vector<float> reached;
    int completed = 0;
    for (const float percent : {50.0f, 20.0f, 80.0f})
        unit.AddMilestone(ProgressMilestone(percent));
    unit.ReachedEvent.Add([&](const ProgressMilestone& milestone) { reached.push_back(milestone.ProgressPercent()); });
    unit.CompleteEvent.Add([&] { ++completed; });
    unit.SetProcessTime(10);
    unit.Run();
    // At 6.5 of 10 seconds the unit is at 65 percent, past 20 and 50. Stop drops it back to 50, so
    // the second run needs 5 more seconds and the wait of 6 covers them. Milestones already
    // reached are not reported again.
    Wait(6.5f);
    unit.Stop();
    EXPECT_EQ(unit.Progress(), 50);
    unit.Run();
    Wait(6);
    EXPECT_EQ(reached, (std::vector<float>{20, 50, 80}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(unit.EstimatedTime, 0);
}

TEST_F(ShellUtilities, APoolReusesItsCopiesAndASwapKeepsOneOn) {
    int built = 0;
    GenericPool<AsyncProcessor> pool({"Spark", [&](SceneObject&) { ++built; }}, 2);
    AsyncProcessor &a = pool.GetObject(), &b = pool.GetObject(false);
    pool.ReleaseObject(a);
    // The same object is given back twice, once by component and once by scene object. The second
    // time must be ignored, or the pool would hand out a to two users.
    pool.ReleaseObject(a.Object());
    EXPECT_EQ(&pool.GetObject(), &a);
    EXPECT_EQ(built, 2);
    // Both prepared copies are in use by now, so this call builds a third, which makes up the "3
    // in use" below.
    EXPECT_NE(&pool.GetObject(), &a);
    EXPECT_EQ(pool.ToString(), "Spark: 3 in use, 0 free");

    SwapManager<int> swap({{1, {a.Object()}, {}}, {2, {b.Object()}, {}}});
    const auto on = [&] { return std::pair(a.Object().IsActive(), b.Object().IsActive()); };
    swap.Switch(2, false);
    swap.SetupInitialState(2);
    EXPECT_EQ(on(), std::pair(false, true));
    // No entry has the key 3, so both objects go off.
    swap.Switch(3, false);
    EXPECT_EQ(on(), std::pair(false, false));

    SortedStack<int> stack;
    for (const int item : {3, 1})
        stack.Push(item);
    // The smallest item comes first whatever the order of pushing, and an empty stack gives 0. The
    // braces guarantee that the three pops run from left to right.
    EXPECT_EQ((std::vector{stack.Pop(), stack.Pop(), stack.Pop()}), (std::vector{1, 3, 0}));
}

TEST_F(ShellUtilities, AFullLogFileIsMovedAsideAndCanBeReadAsAConfiguration) {
    LogManager manager(dataFolder.Path());
    // So small a limit that the first entry fills the file. The second write moves it to the old
    // name and starts a new file.
    manager._maxFileSize = 20;
    manager.Write(LogManager::LogType::Log, "first", "");
    manager.Write(LogManager::LogType::Error, "second", "");
    EXPECT_NE(TextDataService("LogFile.old", false).GetData()->find("Message: first"), std::string::npos);
    EXPECT_TRUE(TextDataService("LogFile", false).GetData()->starts_with("Error "));
    // Announced before the read that logs it, so the fixture does not take the message for an
    // unexpected error.
    Testing::ExpectError("can't find res: Nothing");
    EXPECT_FALSE(TextDataService("Nothing").GetData());
}

TEST_F(ShellUtilities, AnalyticsEventsCarryTheirParametersInOrder) {
    // This one call accounts for the first two expected lines. Resources are joined as name
    // (have/needed), and trade slots are numbered from 0.
    AnalManager::TutorialSteps(TutorialStep::Completed);
    AnalManager::BuildSiteUpdate("mill", {{"wood", 3, 10}, {"stone", 0, 5}}, 2, "Home");
    AnalManager::TradeEnded("deal", 4, {{"box", 1}, {"pearl", 2}});
    for (const char* line :
         {"event tutorial -2", "event tutorial 255",
          R"(BuildsiteUpdate BuildsiteId="mill" Resources="{wood (3/10),stone (0/5)}" CharacterLevel=2)",
          R"(TraderOrderComplete tradeId="deal" lvl=4 Slot0="box:1" Slot1="pearl:2")"})
        EXPECT_EQ(Testing::CountLogged(line), 1) << line;
}

}  // namespace
}  // namespace Core
