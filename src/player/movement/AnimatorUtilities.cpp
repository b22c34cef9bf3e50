/*
 * Small helpers for the movement code: animator and tag checks, factories for state hooks, a
 * ground speed measured between calls, and a pitch blend with limits.
 */
#include "player/movement/AnimatorUtilities.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Application.h"

namespace Core {

bool AnimContainParam::ContainsParam(const Animator& anim, AnimatorId paramID) {
    return anim.HasParameter(paramID);
}

bool IsPlayerChecker::IsPlayerComponent(const Component& comp) {
    return comp.Object().Root().Tag() == PlayerTag;
}

bool IsCurrentAnimTag(Animator& animator, int layer, std::string_view tag) {
    return layer >= 0 && (animator.GetCurrentState(layer).tag == tag || animator.GetNextState(layer).tag == tag);
}

AnimatorStateHook FloatRandomizer(AnimatorId floatName, float minValue, float maxValue, bool isStep) {
    return {.onExit = [=](Animator& animator) {
        const float value = Random::Range(minValue, maxValue);
        animator.SetFloat(floatName, isStep ? static_cast<float>(RoundToInt(value)) : value);
    }};
}

AnimatorStateHook TurnOffParameters(std::vector<AnimatorId> parameters) {
    return {.onUpdate = [parameters = std::move(parameters)](Animator& animator) {
        for (const AnimatorId parameter : parameters)
            animator.SetBool(parameter, false);
    }};
}

Vec3 MoveSampler::Sample(Vec3 position) {
    const Vec3 from = _oldPos == Vec3() ? position : _oldPos;
    _oldPos = position;
    // The position is stored even when no time has passed, and that call gives zero rather than
    // dividing by zero.
    return Time::DeltaTime() > 0 ? Flat(position - from) / Time::DeltaTime() : Vec3();
}

float BlendPitch(float from, float to, float t, float minLimit, float maxLimit) {
    // DeltaAngle makes the angle signed before the clamp: 350 becomes -10, which limits of -10 and
    // 80 keep, where clamping 350 itself would give 80.
    return std::clamp(DeltaAngle(0, LerpAngle(from, to, t)), minLimit, maxLimit);
}

}  // namespace Core
