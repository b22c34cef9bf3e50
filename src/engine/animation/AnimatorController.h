#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator;

/// Names an animator parameter. Made from the name wherever one is expected; keep one to hash the name only once.
struct AnimatorId {
    constexpr AnimatorId(std::string_view name) {
        for (const char letter : name)
            hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    }
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view{name}) {}

    bool operator==(const AnimatorId&) const = default;

    uint32_t hash = 2166136261u;
};

/// All types hold a number (a bool is 0 or 1), so any setter suits any parameter. A trigger stays set until a
/// transition has used it.
struct AnimatorParameter {
    enum class Type { Float, Int, Bool, Trigger };

    AnimatorId id;
    Type type = Type::Float;
    float value = 0;
};

struct AnimatorCondition {
    enum class Test { Greater, Less, Equal, NotEqual };

    static AnimatorCondition If(AnimatorId id) { return {id, Test::NotEqual, 0}; }
    static AnimatorCondition IfNot(AnimatorId id) { return {id, Test::Equal, 0}; }
    static AnimatorCondition Above(AnimatorId id, float value) { return {id, Test::Greater, value}; }
    static AnimatorCondition Below(AnimatorId id, float value) { return {id, Test::Less, value}; }
    static AnimatorCondition Equals(AnimatorId id, float value) { return {id, Test::Equal, value}; }

    AnimatorId parameter;
    Test test;
    float value;
};

struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> when;  ///< all must hold
    /// None: taken in the first evaluation that finds its conditions true. Otherwise a share of the clip, up to 1: a
    /// looping state leaves only as it passes that point, any other from that point on.
    std::optional<float> exitTime;
    float duration = 0.12f;  ///< seconds of cross-fade
};

/// A clip of the model, and the value of its state's `selector` at which it plays.
struct AnimatorMotion {
    std::string clip;
    float threshold = 0;
    float speed = 1;
};

/// Code that belongs to a state. Either function may be empty.
struct AnimatorStateHook {
    std::function<void(Animator&)> onUpdate;
    std::function<void(Animator&)> onExit;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    /// By rising threshold. With none, the state lasts a second and lets the layers below show.
    std::vector<AnimatorMotion> motions;
    /// Picks the motion with the nearest threshold at the start of each pass or, with `blend`, mixes two all the time.
    std::optional<AnimatorId> selector;
    bool blend = false;
    bool loop = true;
    float speed = 1;
    std::optional<AnimatorId> speedParameter;     ///< multiplies `speed`
    std::vector<AnimatorTransition> transitions;  ///< the first that can be taken is
    std::vector<AnimatorStateHook> hooks;
};

/// A state machine. It starts in its first state and overrides the layers before it.
struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    /// Tried before the state's own, from every state but the one they lead to.
    std::vector<AnimatorTransition> fromAnyState;
    std::string maskRoot;  ///< the layer moves this bone and those under it; empty for all
};

/// Says which clips an `Animator` plays and when:
///
///     using When = AnimatorCondition;
///     AnimatorController{
///         .parameters = {{"MoveSpeed"}, {"isAttack", AnimatorParameter::Type::Bool}},
///         .layers = {{.name = "Base", .states = {
///             {.name = "Move", .motions = {{"idle", 0}, {"run", 4}}, .selector = "MoveSpeed", .blend = true,
///              .transitions = {{"Bite", {When::If("isAttack")}}}},
///             {.name = "Bite", .motions = {{"attack"}}, .transitions = {{"Move", {When::IfNot("isAttack")}, 1.f}}},
///         }}}};
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

}  // namespace Engine
