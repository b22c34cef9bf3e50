/*
 * Drives the scene layer frame by frame and checks its order of events: component callbacks,
 * routines, scene changes, tweens, touches and preferences. Probes write each callback they get
 * into one global trace, and Taken returns that text and empties it, so each expectation covers
 * just what happened since the last one. Step moves the run on by frames and Wait by time. Many
 * tests act in the middle of a frame, because that is where the order matters.
 */
#include "base/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Listed.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "support/EngineTest.h"
#include "support/OddFiles.h"
#include "support/TestSupport.h"

namespace Engine {
namespace {

// Shared by all probes and by the routines below, and it outlives a single test, so the fixture
// clears it on construction.
std::string trace;

std::string Taken() {
    return std::exchange(trace, {});
}

// A component that records its callbacks and can do one thing in the middle of a chosen one: set
// `on` to the callback's name and `act` to the action.
struct Probe : Component {
    explicit Probe(std::string label, int order = 0) : label(std::move(label)), order(order) {}

    void Note(std::string_view what) {
        trace += label + "." + std::string(what) + " ";
        if (on == what)
            std::exchange(act, [] {})();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    int Order() const override { return order; }

    std::string label;
    int order;
    std::string on;
    std::function<void()> act;
};

struct Idle : Component {};

struct Counted : Listed<Counted> {};

class Scene : public Testing::EngineTest {
protected:
    Scene() { trace.clear(); }

    // A parent and child whose orders oppose the tree: the child has -1 and the parent 0, which
    // shows whether a callback follows the tree or the order.
    const Template<Probe> pair{"Pair", [](SceneObject& root) {
                                   root.Add<Probe>("a");
                                   root.AddChild("Child").Add<Probe>("b", -1);
                               }};
};

TEST_F(Scene, CallbacksRunInTheirOrder) {
    const Ref<Probe> a = pair.Instantiate();
    // Creation and enabling follow the tree, parent first, and all objects are created before the
    // first is enabled. Start, update and late update below go by Order, so b comes before a.
    EXPECT_EQ(Taken(), "a.create b.create a.enable b.enable ");
    Step();
    EXPECT_EQ(Taken(), "b.start a.start b.update a.update b.late a.late ");

    a->Object().Destroy();
    // A second call before the frame ends must not disable or destroy anything twice.
    a->Object().Destroy();
    EXPECT_EQ(Taken(), "a.disable b.disable ");
    // Disabling happens at once but the object lasts until the end of the frame, so references to
    // it still hold here.
    EXPECT_TRUE(a);
    Step();
    EXPECT_EQ(Taken(), "a.destroy b.destroy ");
    EXPECT_FALSE(a);
}

TEST_F(Scene, AListOfAKindKeepsTheOrderOfEnablingWhateverLeavesIt) {
    std::vector<Ref<Counted>> all;
    for (int i = 0; i < 5; ++i)
        all.push_back(
            Template<>("Counted", [](SceneObject& root) { root.Add<Counted>(); }).Instantiate().Get<Counted>());
    // Turns the list into indices into `all`, so an expected {2, 1, 4} names the objects by the
    // order of their creation.
    const auto listed = [&] {
        std::vector<int> places;
        for (const Counted* one : Counted::All())
            places.push_back(static_cast<int>(std::ranges::find(all, one, &Ref<Counted>::Get) - all.begin()));
        return places;
    };
    all[1]->SetEnabled(false);
    all[3]->Object().SetActive(false);
    // Switching off the component or its whole object takes it out and closes the gap without
    // moving the others.
    EXPECT_EQ(listed(), (std::vector{0, 2, 4}));
    all[1]->SetEnabled(true);
    all[0]->SetEnabled(false);
    all[4]->SetEnabled(false);
    all[4]->SetEnabled(true);
    // From 0 2 4: enabling 1 gives 0 2 4 1, removing 0 gives 2 4 1, and switching 4 off and on
    // moves it to the end, 2 1 4.
    EXPECT_EQ(listed(), (std::vector{2, 1, 4}));
    all[2]->Object().Destroy();
    all[3]->Object().SetActive(true);
    EXPECT_EQ(listed(), (std::vector{1, 4, 3}));
}

TEST_F(Scene, StartWaitsUntilAComponentStaysEnabled) {
    SceneObject& object =
        Template<>("Off", [](SceneObject& root) { root.Add<Probe>("a").SetEnabled(false); }).Instantiate();
    // Enabled and switched off again before a frame passes, so OnEnable and OnDisable run but
    // OnStart does not.
    object.Require<Probe>().SetEnabled(true);
    object.SetActive(false);
    Step();
    EXPECT_EQ(Taken(), "a.create a.enable a.disable ");
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    Step();
    // However often it was switched before the frame, OnStart runs once, ahead of the first
    // update.
    EXPECT_EQ(Taken(), "a.enable a.disable a.enable a.start a.update a.late ");
}

TEST_F(Scene, ACallbackMayThrowSwitchOffOrDestroyItsOwnTree) {
    const struct {
        std::function<void(SceneObject&)> act;
        // What the trace holds after b.update in that frame. b runs first, so its action strikes
        // while a is still waiting for its update. A throw costs the others nothing, whereas
        // switching off or destroying the tree takes away a's update and both late updates.
        std::string_view rest;
    } cases[] = {
        {[](SceneObject&) { throw std::runtime_error("refused"); }, "a.update b.late a.late "},
        {[](SceneObject& root) { root.SetActive(false); }, "a.disable b.disable "},
        {[](SceneObject& root) { root.DestroyNow(); }, "a.disable b.disable a.destroy b.destroy "},
    };
    Testing::ExpectError("refused");
    for (const auto& [act, rest] : cases) {
        const Ref<SceneObject> root = pair.Instantiate().Object();
        Step();
        Probe& b = root->Child(0).Require<Probe>();
        b.on = "update";
        b.act = [&, &act = act] { act(*root); };
        // Drops the callbacks of creation and of the first frame.
        Taken();
        Step();
        EXPECT_EQ(Taken(), "b.update " + std::string(rest));
        // Null in the case that destroyed its own tree; the others are cleared here so they do not
        // update in the next case.
        if (root)
            root->DestroyNow();
    }
}

TEST_F(Scene, AReferenceNeverRevivesWhenItsSlotIsReused) {
    const Ref<SceneObject> old = SceneObject::Create("Old");
    old->DestroyNow();
    const Ref<SceneObject> next = SceneObject::Create("Next");
    // Makes sure that the slot really was reused, since the checks below would prove little
    // otherwise: the slot number alone no longer tells the two objects apart.
    ASSERT_EQ(old.Id().slot, next.Id().slot);
    EXPECT_EQ(old, nullptr);
    EXPECT_THROW(old->Name(), std::logic_error);
}

Routine Inner(bool fail) {
    trace += "inner ";
    co_await Seconds{0.1f};
    if (fail)
        throw std::runtime_error("inner failed");
}

Routine Outer(Component& owner, bool fail) {
    co_await Inner(fail);
    trace += "outer ";
    co_await EndOfFrame{};
    // Called from inside a routine that it stops. The code runs on to its next co_await, so
    // "stopped" is still written, but it is never resumed to write "never".
    owner.StopAllRoutines();
    trace += "stopped ";
    co_await NextFrame{};
    trace += "never ";
}

TEST_F(Scene, RoutinesNestSurviveDisablingAndCanStopThemselves) {
    Idle& owner = SceneObject::Create("Owner").Add<Idle>();
    owner.StartRoutine(Outer(owner, false));
    // Disabling the component does not stop its routine: the trace below still reaches "outer
    // stopped".
    owner.SetEnabled(false);
    Step(2);
    EXPECT_EQ(Taken(), "inner ");
    Step();
    EXPECT_EQ(Taken(), "outer stopped ");

    Testing::ExpectError("inner failed");
    // The error leaves Inner through the co_await in Outer and ends that too, so "outer" is
    // missing from the trace.
    owner.StartRoutine(Outer(owner, true));
    Step(5);
    owner.StartRoutine(Outer(owner, false));
    // Switching off the whole object does stop its routines, and switching it on again does not
    // resume them. That leaves one "inner" from each of the two starts.
    owner.Object().SetActive(false);
    owner.Object().SetActive(true);
    Step(5);
    EXPECT_EQ(Taken(), "inner inner ");
}

TEST_F(Scene, AChangeOfSceneWaitsToBeAllowedAndSparesWhatIsKept) {
    Scenes::Register("Next", [](SceneObject& scene) { scene.AddChild("New").Add<Probe>("new"); });
    Scenes::ActiveSceneChanged().Add([](const std::string&, const std::string& next) { trace += next + " "; });
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    // An inactive object is kept as well, and its timed destruction still counts down, as the end
    // of the test shows.
    kept->SetActive(false);
    kept->DestroyAfter(1);
    Probe& old = SceneObject::Create("Old").Add<Probe>("old");
    // Disabled here, so that leaving the scene gives old.destroy with no old.disable before it.
    old.SetEnabled(false);

    const auto load = Scenes::LoadAsync("Next");
    // Holds the load just before the change: the new scene counts as built, but the old one stays
    // in place and is the one that searches find.
    load->allowActivation = false;
    Taken();
    Step(3);
    EXPECT_EQ(load->progress, SceneLoad::Built);
    EXPECT_EQ(SceneObject::FindFirst<Probe>(), &old);
    load->allowActivation = true;
    Step();
    // The old scene is gone before the first object of the new one is created, and listeners are
    // told once the new scene is enabled.
    EXPECT_EQ(Taken(), "old.destroy new.create new.enable Next ");
    EXPECT_TRUE(kept);
    Wait(1);
    EXPECT_FALSE(kept);
}

TEST_F(Scene, ADamagedFileEndsTheRunOnTheLastSceneWhateverIsAskedLater) {
    // As the game does: a scene that cannot be built names its damaged file, and the run ends on a notice.
    Testing::ExpectError("Islands/Cove.graph");
    Scenes::Register("Cove", [](SceneObject& scene) {
        scene.AddChild("Shore").Add<Probe>("shore");
        // Thrown after the shore was added. Its probe leaves nothing in the trace, so a scene that
        // fails halfway gives its objects no callbacks.
        throw DamagedFile("Islands/Cove.graph", "Islands/Cove.graph: cut short");
    });
    Scenes::Register("Notice", [](SceneObject& scene) { scene.AddChild("Words").Add<Probe>("notice"); });
    Scenes::Register("Home", [](SceneObject& scene) { scene.AddChild("Hut").Add<Probe>("home"); });
    int told = 0;
    OnDamagedFile([&](const DamagedFile& damaged) {
        ++told;
        EXPECT_EQ(damaged.File(), "Islands/Cove.graph");
        // Asked for while the failed build is still being handled. From here on the notice is
        // final: the later LoadAsync and Unload have no effect.
        Scenes::LoadLast("Notice");
    });

    const auto cove = Scenes::LoadAsync("Cove");
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "Notice");
    EXPECT_FALSE(cove->isDone) << "the scene whose builder asked for another never comes in";
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Taken(), "notice.create notice.enable notice.start notice.update notice.late ");

    const auto home = Scenes::LoadAsync("Home");
    Scenes::Unload();
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "Notice");
    EXPECT_FALSE(home->isDone);
    EXPECT_TRUE(SceneObject::FindFirst<Probe>()) << "the notice stays";
}

TEST_F(Scene, PosesAreLeftHandedAndSurviveReparenting) {
    const auto near = [](Vec3 a, Vec3 b) { return Distance(a, b) < 1e-3f; };
    EXPECT_TRUE(near(Euler(0, 90, 0) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(near(Euler(90, 0, 0) * Axis::Forward, Axis::Down));
    // Angles come back between 0 and 360, so -30 reads as 330 and -100 as 260.
    EXPECT_TRUE(near(ToEuler(Euler(-30, -100, 20)), {330, 260, 20}));
    EXPECT_TRUE(near(ToEuler(LookRotation({1, 0, 1})), {0, 45, 0}));

    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLocalPose({1, 2, 3}, Euler(0, 90, 0), Vec3(2));
    SceneObject& child = SceneObject::Create("Child");
    child.SetPosition({5, 2, 3});
    child.SetParent(&parent);
    // The child lies 4 to the right of the parent. The parent's quarter turn makes its own forward
    // point right and its scale is 2, so that is 2 forward in local terms.
    EXPECT_TRUE(near(child.LocalPosition(), {0, 0, 2}));
    EXPECT_TRUE(near(child.Forward(), Axis::Forward));
    parent.SetPosition({});
    // Moved with its parent to the origin, the child keeps its offset of 4 to the right.
    EXPECT_TRUE(near(child.Position(), {4, 0, 0}));
    // A parent cannot become the child of its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(Scene, ADelayedTweenStartsFromWhereTheFirstOneEnded) {
    SceneObject& object = SceneObject::Create("Moved");
    // Tweens run on an inactive object too.
    object.SetActive(false);
    int completed = 0;
    Tweens::LocalMove(object, {10, 0, 0}, 0.5f);
    Tweens::LocalMove(object, {20, 0, 0}, 1).SetDelay(1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Wait(1.5f);
    // The first move ends at 10 after half a second. The second waits one second, takes its start
    // there and not at 0, and is halfway from 10 to 20 at 1.5 seconds.
    EXPECT_NEAR(object.LocalPosition().x, 15, 0.01);
    // A killed tween does not complete: had it done so, the sum below would be 11 and not 10.
    Tweens::Kill(object);
    Tweens::Scale(object, Vec3(2), 0).OnComplete([&] { completed += 10; });
    Wait(1);
    EXPECT_EQ(completed, 10);
}

TEST_F(Scene, AQuickFlickIsSpreadOverFrames) {
    Input::PressTouch(3, {10, 10});
    Input::MoveTouch(3, {20, 10});
    Input::MoveTouch(3, {30, 15});
    Input::ReleaseTouch(3);
    // All four inputs arrive before one frame has run. Press, movement and release each get a
    // frame, and the two moves are joined into one: from {10, 10} to {30, 15} is {20, 5}.
    for (const auto& [phase, delta] :
         {std::pair(TouchPhase::Began, Vec2(0)), {TouchPhase::Moved, {20, 5}}, {TouchPhase::Ended, Vec2(0)}}) {
        Step();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].delta, delta);
    }
}

TEST_F(Scene, PreferencesLastAndABrokenFileIsSetAside) {
    const auto file = dataFolder.Path() / "preferences.json";
    Preferences::SetFloat("level", 5);
    // A change is written when the frame ends, so the file has it before Load reads it back.
    Step();
    Preferences::Load(file);
    EXPECT_EQ(Preferences::GetFloat("level"), 5);
    // A number stored as a float is not turned into an int: asking for the other type gives the
    // fallback.
    EXPECT_EQ(Preferences::GetInt("level", -1), -1);

    Files::WriteDurably(file, "{\"level\": ");
    Preferences::Load(file);
    EXPECT_FALSE(Preferences::Has("level"));
    // The broken text is kept under a new name and not deleted, so it can still be looked at.
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-1"), "{\"level\": ");
}

TEST_F(Scene, PreferencesThatAreNoPlainFileAreSetAsideAtOnce) {
    using enum Testing::OddFile;
    const auto file = dataFolder.Path() / "preferences.json";
    for (const Testing::OddFile odd : {Pipe, Device, Folder, OverLarge}) {
        SCOPED_TRACE(NameOf(odd));
        Preferences::SetInt("level", 5);
        Step();
        std::filesystem::remove(file);
        // The sorts are a pipe, a device, a folder and a file over the size limit. None may be
        // opened and read as usual, since reading a pipe, for one, can wait forever.
        Testing::MakeOddFile(file, odd, Preferences::LargestFile);
        const auto kind = Testing::KindAt(file);
        Preferences::Load(file);
        EXPECT_FALSE(Preferences::Has("level"));
        // The same kind under the new name shows that the thing itself was moved and not copied as
        // text.
        EXPECT_EQ(Testing::KindAt(file.string() + ".damaged-1"), kind);
        // Frees the name for the next round, which expects .damaged-1 again.
        std::filesystem::remove_all(file.string() + ".damaged-1");

        Preferences::SetInt("level", 6);
        Step();
        Preferences::Load(file);
        EXPECT_EQ(Preferences::GetInt("level"), 6);
    }
}

TEST_F(Scene, PreferencesWhoseFolderWentAreWrittenAgainAtTheNextRetry) {
    const auto file = dataFolder.Path() / "preferences.json";
    Preferences::SetInt("level", 5);
    Step();
    std::filesystem::remove_all(dataFolder.Path());
    Step();
    // Nothing has changed since the last write, so a frame does not look whether the file is still
    // there. Retry writes it regardless and brings the folder back.
    EXPECT_FALSE(std::filesystem::exists(file)) << "not at the end of every frame";
    Preferences::Retry();
    Preferences::Load(file);
    EXPECT_EQ(Preferences::GetInt("level"), 5);
}

TEST_F(Scene, PreferencesThatCannotBeWrittenWaitForTheNextChangeASaveOrARetry) {
    Testing::ExpectError("preferences were not saved");
    int writes = 0;
    Files::FailWritesWhen([&](Files::WriteStep step) {
        // Each attempt opens its file once, so counting that step counts attempts. Returning true
        // makes each of them fail.
        writes += step == Files::WriteStep::Open;
        return true;
    });
    Preferences::SetInt("a", 1);
    Step(3);
    EXPECT_EQ(writes, 1) << "not once a frame";
    EXPECT_TRUE(Preferences::LastWriteError());
    Preferences::SetInt("b", 2);
    Step();
    Preferences::Retry();
    // One attempt for the change to a, one for the change to b and one for the retry. Frames
    // without a change add none, which keeps a full disk from being tried over and over.
    EXPECT_EQ(writes, 3);
    Preferences::Save();
    EXPECT_EQ(writes, 4) << "a save tries what a failed write left";
    Step();
    EXPECT_EQ(writes, 4);

    Files::FailWritesWhen({});
    // Writing would work again, but nothing changed, so this frame does not try and the error
    // stays until the retry.
    Step();
    EXPECT_TRUE(Preferences::LastWriteError());
    Preferences::Retry();
    EXPECT_FALSE(Preferences::LastWriteError());
    Preferences::Load(dataFolder.Path() / "preferences.json");
    // Read back from the file, 1 + 2 shows that both changes survived the failed writes.
    EXPECT_EQ(Preferences::GetInt("a") + Preferences::GetInt("b"), 3);
}

}  // namespace
}  // namespace Engine
