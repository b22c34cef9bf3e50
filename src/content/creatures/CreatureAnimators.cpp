/*
 * Builds the state machines that pose the animals, the pirates and the trader. Animals and pirates
 * are each described by a Fighter, from which the same three layers are made: the moves and blows
 * of the body, a flinch of the head, and life or death. The death layer also feeds the body: while
 * the creature lives, it turns Vert and Hor into Pace, which tells standing from moving. The
 * trader has a small machine of his own with none of this.
 */
#include "content/creatures/CreatureAnimators.h"

#include "engine/animation/Animator.h"
#include "player/movement/AnimatorUtilities.h"

namespace Content {

namespace {

using When = AnimatorCondition;
using Type = AnimatorParameter::Type;
using Transitions = std::vector<AnimatorTransition>;
namespace Id = AnimatorHashes;

/// From 0, standing, to 1, under way. It is "Vert" and "Hor" smoothed, since a chase stops and starts by the frame.
constexpr AnimatorId Pace = "Pace";
// Compared with Pace, so after the division by fullPace: a speed of 0.44 for a pirate, whose
// fullPace is 2, and of 0.22 for an animal.
constexpr float Underway = 0.22f;
/// "MoveSpeed" of every walk lies below this, and that of every run above.
constexpr float Hurried = 2;

/// What differs between those who fight on two legs and on four.
struct Fighter {
    AnimatorId hit;
    AnimatorId death;
    float fullPace;  ///< the "Vert" of a run
    Transitions attacks;
    std::vector<AnimatorState> blows;
    std::vector<AnimatorMotion> deaths;
};

/// The clip, standing or on the run, once in every attack time.
AnimatorState Blow(const std::string& clip, Transitions transitions) {
    // The clips stand at 0.1 and 0.7 on Pace, so a creature at 0.4 is midway between them. Each
    // blow needs a second clip with Run before its name, such as RunChop.
    return {.name = clip,
            .motions = {{clip, 0.1f}, {"Run" + clip, 0.7f}},
            .selector = Pace,
            .blend = true,
            .speedParameter = Id::AttackSpeed,
            .transitions = std::move(transitions)};
}

AnimatorLayer Body(const Fighter& fighter) {
    // Pace tells standing from moving and MoveSpeed calm from alert, and the four pairs give four
    // states. At Pace 0.1, MoveSpeed 1 means Idle and 3 means Guard; at Pace 0.5 the same values
    // mean Walk and Run.
    const When moving = When::Above(Pace, Underway), standing = When::Below(Pace, Underway);
    const When alert = When::Above(Id::MoveSpeed, Hurried), calm = When::Below(Id::MoveSpeed, Hurried);
    const AnimatorTransition idle{"Idle", {standing, calm}, {}, 0.3f}, guard{"Guard", {standing, alert}, {}, 0.18f};
    const AnimatorTransition walk{"Walk", {moving, calm}, {}, 0.18f}, run{"Run", {moving, alert}};
    const AnimatorTransition hit{"Hit", {When::If(fighter.hit)}, {}, 0.04f};
    // Attacks go ahead of the other ways out. For a pirate in Idle the list becomes Slash, Chop,
    // Hit, Walk, Run, Guard.
    const auto attackOr = [&](const Transitions& others) {
        Transitions all = fighter.attacks;
        all.insert(all.end(), others.begin(), others.end());
        return all;
    };

    AnimatorLayer layer{
        .name = "Base",
        .states = {
            {.name = "Idle", .motions = {{"Idle"}}, .transitions = attackOr({hit, walk, run, guard})},
            {.name = "Guard", .motions = {{"Guard"}}, .transitions = attackOr({hit, walk, run, idle})},
            {.name = "Walk",
             .motions = {{"Walk"}},
             .speedParameter = Id::MoveSpeed,
             .transitions = attackOr({run, idle, guard})},
            {.name = "Run",
             .motions = {{"Run"}},
             .speedParameter = Id::MoveSpeed,
             .transitions = attackOr({walk, idle, guard})},
            {.name = "Hit", .motions = {{"Hit"}}, .loop = false, .transitions = attackOr({run, {"Guard", {}, 0.8f}})},
        }};
    // Transitions find their target by name, so each name in attacks must be that of a blow added
    // here.
    layer.states.insert(layer.states.end(), fighter.blows.begin(), fighter.blows.end());
    return layer;
}

/// A hit that the body is too busy for still throws the head back. So no blow of the player's breaks off an attack.
AnimatorLayer Flinch(const Fighter& fighter) {
    // Steady has no clip, so the head is left to the body until a hit comes.
    return {.name = "Flinch",
            .states =
                {
                    {.name = "Steady", .transitions = {{"Hit", {When::If(fighter.hit)}, {}, 0.04f}}},
                    {.name = "Hit", .motions = {{"Hit"}}, .loop = false, .transitions = {{"Steady", {}, 0.7f}}},
                },
            .maskRoot = "Neck"};
}

AnimatorLayer Death(const Fighter& fighter) {
    // Alive outlasts the body's changes of state, so the measuring hangs here and ends with death.
    // fullPace is copied because the hook outlives the Fighter. With fullPace 2, Vert 1 and Hor 0,
    // Pace is drawn towards 0.5.
    const AnimatorStateHook measurePace{.onUpdate = [fullPace = fighter.fullPace](Animator& animator) {
        const float speed = std::hypot(animator.GetFloat(Id::Vert), animator.GetFloat(Id::Hor));
        animator.SetFloat(Pace, Clamp01(speed / fullPace), 0.07f, Time::DeltaTime());
    }};
    // Dead has no way out. DeathType picks one clip without blending, and the hook turns off the
    // attack and the hit.
    return {
        .name = "Death",
        .states = {
            {.name = "Alive", .transitions = {{"Dead", {When::If(fighter.death)}, {}, 0.1f}}, .hooks = {measurePace}},
            {.name = "Dead",
             .tag = "Death",
             .motions = fighter.deaths,
             .selector = Id::DeathType,
             .loop = false,
             .hooks = {TurnOffParameters({Id::isAttack, fighter.hit})}},
        }};
}

// AttackSpeed starts at 1, so a blow plays at its own rate until another value is set.
AnimatorController ControllerOf(const Fighter& fighter) {
    return {.parameters = {{Id::Vert},
                           {Id::Hor},
                           {Pace},
                           {Id::MoveSpeed},
                           {Id::AttackSpeed, Type::Float, 1},
                           {Id::AttackID},
                           {Id::isAttack, Type::Bool},
                           {Id::DeathType, Type::Int},
                           {fighter.hit, Type::Trigger},
                           {fighter.death, Type::Trigger}},
            .layers = {Body(fighter), Flinch(fighter), Death(fighter)}};
}

// Holds only once isAttack is off. Until then an animal's Attack repeats, and a pirate goes on to
// his other blow.
const AnimatorTransition BreakOff{"Guard", {When::IfNot(Id::isAttack)}, 0.95f};

}  // namespace

// With a single blow, AttackID makes no difference to an animal.
AnimatorController AnimalAnimator() {
    return ControllerOf({.hit = "IsHit",
                         .death = "IsDeath",
                         .fullPace = 1,
                         .attacks = {{"Attack", {When::If(Id::isAttack)}}},
                         .blows = {Blow("Attack", {BreakOff})},
                         .deaths = {{"Death"}}});
}

AnimatorController PirateAnimator() {
    const When attack = When::If(Id::isAttack);
    std::vector<AnimatorMotion> deaths;
    // Death0 to Death5 stand at 0 to 5, the values of DeathType that select them.
    for (int type = 0; type < 6; ++type)
        deaths.push_back({Format("Death{0}", type), static_cast<float>(type)});
    // His weapon picks the first blow, and then the two take turns.
    return ControllerOf({.hit = Id::Impact,
                         .death = Id::Death,
                         .fullPace = 2,
                         .attacks = {{"Slash", {attack, When::Equals(Id::AttackID, 1)}}, {"Chop", {attack}}},
                         .blows = {Blow("Chop", {BreakOff, {"Slash", {attack}, 1.f}}),
                                   Blow("Slash", {BreakOff, {"Chop", {attack}, 1.f}})},
                         .deaths = std::move(deaths)});
}

// Wave can start from any state and ends in Idle. Dance has no transition of its own, so Wave is
// what leads out of it, and Idle leads back to it while HipHop is set.
AnimatorController TraderAnimator() {
    return {
        .parameters = {{"Wave", Type::Trigger}, {"HipHop", Type::Bool}},
        .layers = {{.name = "Base",
                    .states =
                        {
                            {.name = "Idle",
                             .motions = {{"Idle"}},
                             .transitions = {{"Dance", {When::If("HipHop")}, {}, 0.3f}}},
                            {.name = "Wave", .motions = {{"Wave"}}, .loop = false, .transitions = {{"Idle", {}, 1.f}}},
                            {.name = "Dance", .motions = {{"Dance"}}},
                        },
                    .fromAnyState = {{"Wave", {When::If("Wave")}, {}, 0.25f}}}}};
}

}  // namespace Content
