#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace Core {

/// The animator parameters that the game's code knows by name.
namespace AnimatorHashes {
inline constexpr AnimatorId MoveSpeed = "MoveSpeed", Vert = "Vert", Hor = "Hor", State = "State", Rot = "Rot",
                            isRot = "isRot", isAttack = "isAttack", AttackID = "AttackID", RHWeight = "RHWeight",
                            LHWeight = "LHWeight", IsRightChange = "IsRightChange", IsLeftChange = "IsLeftChange",
                            Impact = "Impact", Sneak = "Sneak", IsUse = "IsUse", UseID = "UseID",
                            AttackSpeed = "AttackSpeed", Death = "Death", DeathType = "DeathType", PickUp = "PickUp",
                            WeaponChange = "WeaponChange", MoveDelta = "MoveDelta";
}  // namespace AnimatorHashes

namespace AnimContainParam {
bool ContainsParam(const Animator& anim, AnimatorId paramID);
}

namespace IsPlayerChecker {
inline constexpr std::string_view PlayerTag = "Player";
bool IsPlayerComponent(const Component& comp);
}  // namespace IsPlayerChecker

/// Whether the layer is in a state with the tag, or on its way to one. False for a layer of -1.
bool IsCurrentAnimTag(Animator& animator, int layer, std::string_view tag);

/// A state hook that sets a float at random whenever the state is left; to a whole number with `isStep`.
AnimatorStateHook FloatRandomizer(AnimatorId floatName, float minValue, float maxValue, bool isStep = true);
/// A state hook that keeps bools false for as long as the state runs.
AnimatorStateHook TurnOffParameters(std::vector<AnimatorId> parameters);

/// Measures how fast an object moves over the ground, from one call to the next.
class MoveSampler {
public:
    /// The first call measures nothing.
    Vec3 Sample(Vec3 position);

private:
    Vec3 _oldPos;  ///< zero until the first sample
};

/// Blends a pitch towards another and keeps it within limits given in (-180, 180].
float BlendPitch(float from, float to, float t, float minLimit, float maxLimit);

}  // namespace Core
