/*
 * Describes the state machine of the player's arms as data, in a single layer. Idle and Walk are
 * the resting states, from which actions start and to which they return through Idle. Within a
 * state the clip is chosen by the attack or use id, so the lists of clips have to follow the order
 * of Hold and Work. Death can be entered from any state and has no way out.
 */
#include "content/player/ArmsAnimator.h"

#include "player/movement/AnimatorUtilities.h"

namespace Content {

namespace {

using When = AnimatorCondition;
using Type = AnimatorParameter::Type;
namespace Id = AnimatorHashes;

/// One clip for each id, counting from 0.
std::vector<AnimatorMotion> ById(std::initializer_list<const char*> clips) {
    std::vector<AnimatorMotion> motions;
    // The size is read before the clip is added, so the first gets 0, the second 1 and so on.
    for (const char* clip : clips)
        motions.push_back({clip, static_cast<float>(motions.size())});
    return motions;
}

}  // namespace

AnimatorController ArmsAnimator() {
    // Idle and Walk change over at the same speed, in both directions.
    constexpr float walking = 0.5f;  // metres a second
    // Every state but death gives way to a change at once: chopping looks for it only two frames after asking.
    const AnimatorTransition change{"Change", {When::If(Id::IsRightChange)}, {}, 0.2f};
    // A transition names its target, its conditions, the share of the clip that has to play first,
    // and the length of the blend. Where the share is left empty, as here, the change need not
    // wait.
    const AnimatorTransition use{"Use", {When::If(Id::IsUse)}};
    const AnimatorTransition attack{"Attack", {When::If(Id::isAttack)}, {}, 0.06f};
    const AnimatorTransition pickUp{"PickUp", {When::If(Id::PickUp)}};
    // Only Idle and Walk lead here, so a blow does not break off an action that is under way.
    const AnimatorTransition flinch{"Impact", {When::If(Id::Impact)}, {}, 0.05f};
    // A blow taken in mid-action is not acted out afterwards.
    const AnimatorStateHook steady = TurnOffParameters({Id::Impact});

    // With a spear the attack id is 2, which gives SpearIdle, SpearWalk and Thrust; a pickaxe's
    // use id of 1 gives Mine. The actions are driven by flags that stay set until they are
    // cleared: Attack goes back to Idle only once its flag is off and 0.95 of the clip has played.
    // Impact has no flag to wait for and moves on by itself after 0.6 of its clip. AttackSpeed
    // starts at 1, so that attacks play at normal speed until it is set.
    return {
        .parameters = {{Id::MoveDelta},
                       {Id::AttackSpeed, Type::Float, 1},
                       {Id::AttackID},
                       {Id::UseID},
                       {Id::isAttack, Type::Bool},
                       {Id::IsUse, Type::Bool},
                       {Id::PickUp, Type::Bool},
                       {Id::IsRightChange, Type::Bool},
                       {Id::Death, Type::Trigger},
                       {Id::Impact, Type::Trigger}},
        .layers = {{
            .name = "Base",
            .states =
                {
                    {.name = "Idle",
                     .motions = ById({"FistIdle", "Idle", "SpearIdle", "AimIdle"}),
                     .selector = Id::AttackID,
                     .transitions = {change,
                                     use,
                                     attack,
                                     pickUp,
                                     flinch,
                                     {"Walk", {When::Above(Id::MoveDelta, walking)}, {}, 0.2f}}},
                    {.name = "Walk",
                     .motions = ById({"FistWalk", "Walk", "SpearWalk", "AimWalk"}),
                     .selector = Id::AttackID,
                     .transitions = {change,
                                     use,
                                     attack,
                                     pickUp,
                                     flinch,
                                     {"Idle", {When::Below(Id::MoveDelta, walking)}, {}, 0.2f}}},
                    {.name = "Attack",
                     .motions = ById({"Punch", "Swing", "Thrust", "Shoot"}),
                     .selector = Id::AttackID,
                     .speedParameter = Id::AttackSpeed,
                     .transitions = {change, use, {"Idle", {When::IfNot(Id::isAttack)}, 0.95f}},
                     .hooks = {steady}},
                    {.name = "Use",
                     .tag = "Using",
                     .motions = ById({"Chop", "Mine", "Fish"}),
                     .selector = Id::UseID,
                     .transitions = {change, {"Idle", {When::IfNot(Id::IsUse)}, 0.9f}},
                     .hooks = {steady}},
                    {.name = "PickUp",
                     .motions = {{"PickUp"}},
                     .transitions = {change, use, {"Idle", {When::IfNot(Id::PickUp)}, 0.85f, 0.15f}},
                     .hooks = {steady}},
                    {.name = "Change",
                     .tag = "Changing",
                     .motions = {{"Change"}},
                     .transitions = {{"Idle", {When::IfNot(Id::IsRightChange)}, 0.65f, 0.22f}},
                     .hooks = {steady}},
                    {.name = "Impact",
                     .motions = {{"Impact"}},
                     .loop = false,
                     .transitions = {change, use, attack, pickUp, {"Idle", {}, 0.6f, 0.16f}}},
                    {.name = "Death", .motions = {{"Death"}}, .loop = false},
                },
            .fromAnyState = {{"Death", {When::If(Id::Death)}}},
        }},
    };
}

}  // namespace Content
