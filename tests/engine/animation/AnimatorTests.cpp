/*
 * Runs an Animator through a small controller and checks its states, clip events and bones. Each
 * test has Make put a two-node model and an Animator on the fixture's body, sets parameters and
 * lets time pass. What comes of it shows in the states, the head's place or the names that the
 * Listener heard. Clip lengths, event times and waits depend on each other, so changing one shifts
 * the expected values.
 */
#include "engine/animation/Animator.h"
#include "engine/render/ModelInstance.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using When = AnimatorCondition;
using Type = AnimatorParameter::Type;
using Names = std::vector<std::string>;

struct Listener : Component, IClipEventHandler, IAnimatorIKHandler {
    void OnClipEvent(std::string_view name) override {
        // Stored before onEvent runs, so that the name is kept even when onEvent throws.
        heard.emplace_back(name);
        if (onEvent)
            onEvent();
    }
    void OnAnimatorIK() override {
        if (onIk)
            onIk();
    }

    Names heard;
    std::function<void()> onEvent;
    std::function<void()> onIk;
};

/// Moves the head along x at a steady pace.
AnimationClip Slide(std::string name, float seconds, float from, float to,
                    std::vector<AnimationClip::Event> events = {}) {
    // Node 1 is Head in the model that Make builds; another order of nodes there would move
    // another bone.
    const AnimationClip::Track track{
        1, AnimationClip::Track::Target::Position, false, {0, seconds}, {{from, 0, 0, 0}, {to, 0, 0, 0}}};
    return {std::move(name), seconds, {track}, std::move(events)};
}

// Move mixes Idle and Run by Pace, while Attack plays one clip, chosen by Weapon, and goes back
// once isAttack is false and the pass has ended. Death is a layer of its own, whose Fall does not
// loop and so keeps its last pose.
AnimatorController Fighter() {
    return {
        .parameters =
            {{"Pace"}, {"Weapon"}, {"AttackSpeed", Type::Float, 1}, {"isAttack", Type::Bool}, {"Die", Type::Trigger}},
        .layers = {{.states = {{.name = "Move",
                                .motions = {{"Idle", 0}, {"Run", 4}},
                                .selector = "Pace",
                                .blend = true,
                                .transitions = {{"Attack", {When::If("isAttack")}}}},
                               {.name = "Attack",
                                .tag = "Using",
                                .motions = {{"Swing", 0}, {"Stab", 1}},
                                .selector = "Weapon",
                                .speedParameter = "AttackSpeed",
                                .transitions = {{"Move", {When::IfNot("isAttack")}, 1.0f}}}}},
                   {.name = "Death",
                    .states = {{.name = "Alive"}, {.name = "Dead", .motions = {{"Fall"}}, .loop = false}},
                    .fromAnyState = {{"Dead", {When::If("Die")}}}}},
    };
}

class AnimatorTest : public Testing::EngineTest {
protected:
    Animator& Make(AnimatorController controller = Fighter()) {
        auto model = std::make_shared<Model>();
        model->path = "Models/dummy";
        model->nodes = {{"Chest"}, {"Head", 0}};
        model->clips = {Slide("Idle", 1, 0, 0), Slide("Run", 1, 8, 8),
                        Slide("Swing", 1, 0, 1, {{"Lift", 0}, {"Hit", 0.5f}}), Slide("Stab", 1, 0, 1, {{"Stab", 0.5f}}),
                        Slide("Fall", 2, 0, -3, {{"Thud", 2}})};
        head = AddModel(body, model).FindChild("Head");
        return body.Add<Animator>(std::move(controller));
    }

    SceneObject& body = SceneObject::Create("Body");
    Listener& listener = body.Add<Listener>();
    // Null until Make has run.
    SceneObject* head = nullptr;
};

// The setter alone starts nothing; the next step does. No next state, and a layer of -1, both read
// as a state with an empty name.
TEST_F(AnimatorTest, TransitionBeginsInTheFirstFrameThatSeesItsParameter) {
    Animator& animator = Make();
    animator.SetBool("isAttack", true);
    EXPECT_FALSE(animator.IsInTransition());
    Step();
    EXPECT_TRUE(animator.GetCurrentState().IsName("Move"));
    EXPECT_TRUE(animator.GetNextState().IsTag("Using"));
    Wait(0.2f);
    EXPECT_TRUE(animator.GetCurrentState().IsTag("Using"));
    EXPECT_EQ(animator.GetNextState().name, "");
    EXPECT_EQ(animator.GetCurrentState(-1).name, "");
}

TEST_F(AnimatorTest, EventsComeOncePerPassWhateverTheFrameLength) {
    Animator& animator = Make();
    animator.SetFloat("AttackSpeed", 9);
    animator.SetBool("isAttack", true);
    for (const int frames : {1, 3, 40}) {
        // Has to start Attack from 0 again, or a later round would go on from the middle of a
        // pass.
        animator.Play("Attack");
        listener.heard.clear();
        for (int i = 0; i < frames; ++i)
            runtime.Step(0.3f / static_cast<float>(frames));
        EXPECT_EQ(listener.heard, (Names{"Lift", "Hit", "Lift", "Hit", "Lift", "Hit"})) << frames;
    }
    EXPECT_FLOAT_EQ(animator.GetCurrentState().length, 1.0f / 9);
}

// Lift already clears the flag, yet Hit is heard, since Attack leaves at the end of its pass. The
// conditions must be checked again inside the frame, which has time for 2.7 passes.
TEST_F(AnimatorTest, AnEventThatClearsTheFlagEndsTheActionEvenInsideALongFrame) {
    Animator& animator = Make();
    listener.onEvent = [&] { animator.SetBool("isAttack", false); };
    animator.SetFloat("AttackSpeed", 9);
    animator.SetBool("isAttack", true);
    runtime.Step(0.3f);
    Wait(1);
    EXPECT_EQ(listener.heard, (Names{"Lift", "Hit"}));
    EXPECT_TRUE(animator.GetCurrentState().IsName("Move"));
}

// Weapon changes at 0.2 seconds, but Swing still sends Hit at 0.5. Stab starts at 1 and sends its
// event at 1.5, before the waits end at 1.7.
TEST_F(AnimatorTest, TheClipIsChosenAtTheStartOfEachPass) {
    Animator& animator = Make();
    animator.SetBool("isAttack", true);
    animator.SetInteger("Weapon", -1);
    Wait(0.2f);
    animator.SetInteger("Weapon", 1);
    Wait(1.5f);
    EXPECT_EQ(listener.heard, (Names{"Lift", "Hit", "Stab"}));
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndItsLayerOverridesTheBase) {
    Animator& animator = Make();
    animator.SetFloat("Pace", 1);
    Step();
    // A quarter of the way from Idle's 0 to Run's 8, as Pace is 1 of 4.
    EXPECT_FLOAT_EQ(animator.GetBoneTransform(Bone::Head)->LocalPosition().x, 2);

    animator.SetTrigger("Die");
    Wait(5);
    EXPECT_FALSE(animator.GetBool("Die"));
    EXPECT_TRUE(animator.GetCurrentState(animator.GetLayerIndex("Death")).IsName("Dead"));
    EXPECT_EQ(listener.heard, Names{"Thud"});
    EXPECT_FLOAT_EQ(animator.GetBoneTransform(Bone::Head)->LocalPosition().x, -3);
}

TEST_F(AnimatorTest, BonesMoveOnlyWhenSomeoneNeedsThem) {
    Animator& animator = Make();
    animator.SetFloat("Pace", 4);
    Step();
    // Read through `head`, since asking GetBoneTransform for the bone would itself bring the pose
    // up to date.
    EXPECT_EQ(head->LocalPosition().x, 0);
    animator.alwaysPose = true;
    Step();
    EXPECT_EQ(head->LocalPosition().x, 8);
}

// Swing runs for 0.4 seconds before the pause and 0.2 after it, so Hit, at 0.5, comes only in the
// second part, and Lift is not repeated.
TEST_F(AnimatorTest, DisablingFreezesItAndLosesNothing) {
    Animator& animator = Make();
    animator.SetBool("isAttack", true);
    Wait(0.4f);
    animator.SetEnabled(false);
    Wait(2);
    EXPECT_EQ(listener.heard, Names{"Lift"});
    animator.SetEnabled(true);
    Wait(0.2f);
    EXPECT_EQ(listener.heard, (Names{"Lift", "Hit"}));
}

TEST_F(AnimatorTest, HooksRunWhileInAStateAndOnceOnLeavingIt) {
    int exits = 0;
    AnimatorController controller = Fighter();
    // This is Attack. Its first hook clears the flag at once, but the pass lasts 1 second, so
    // there is no exit at 0.9.
    controller.layers[0].states[1].hooks = {
        {[](Animator& own) { own.SetBool("isAttack", false); }, [&](Animator&) { ++exits; }}};
    Make(controller).SetBool("isAttack", true);
    Wait(0.9f);
    EXPECT_EQ(exits, 0);
    Wait(3);
    EXPECT_EQ(exits, 1);
}

TEST_F(AnimatorTest, AFailingHandlerDoesNotKeepTheEventFromOthers) {
    Testing::ExpectError("clumsy");
    listener.onEvent = [] { throw std::runtime_error("clumsy"); };
    const Listener& other = body.Add<Listener>();
    Make().SetBool("isAttack", true);
    Step();
    EXPECT_EQ(other.heard, Names{"Lift"});
}

TEST_F(AnimatorTest, LookAtTurnsTheHeadWithoutPilingUp) {
    Animator& animator = Make();
    animator.alwaysPose = true;
    listener.onIk = [&] {
        animator.SetLookAtWeight(1, 0.7f, 1, 1, 0);
        animator.SetLookAtPosition({5, 0, 5});
    };
    // The target is as far aside as ahead, hence 45 degrees. A turn added to that of the frame
    // before would grow past it in ten steps.
    Step(10);
    EXPECT_NEAR(head->EulerAngles().y, 45, 0.1f);
    listener.SetEnabled(false);
    Step();
    EXPECT_NEAR(Angle(head->Forward(), Axis::Forward), 0, 0.1f);
}

TEST_F(AnimatorTest, AMissingClipIsReportedOnceWithItsModel) {
    Testing::ExpectError("\"Dance\" in the model Models/dummy");
    Make({.layers = {{.states = {{.name = "Only", .motions = {{"Dance"}}}}}}});
    Step(3);
    EXPECT_EQ(Testing::CountLogged("Dance"), 1);
}

}  // namespace
}  // namespace Engine
