#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class LayerPlayer;
class ModelInstance;

/// A component that hears the clip events of the animator on its own object, enabled or not.
class IClipEventHandler {
public:
    virtual void OnClipEvent(std::string_view name) = 0;

protected:
    ~IClipEventHandler() = default;
};

/// An enabled component with this is called once a frame by the animator on its own object, after the states have
/// advanced. It is the place to set the look-at.
class IAnimatorIKHandler {
public:
    virtual void OnAnimatorIK() = 0;

protected:
    ~IAnimatorIKHandler() = default;
};

/// Where a layer stands in one state. All empty for no state.
struct AnimatorStateInfo {
    bool IsName(std::string_view other) const { return name == other; }
    bool IsTag(std::string_view other) const { return tag == other; }

    std::string name;
    std::string tag;
    float length = 0;          ///< seconds that one pass takes at the present speed
    float normalizedTime = 0;  ///< passes since the state began
};

/// Found by the nodes' names "Head", "Chest", "LeftHand" and "RightHand".
enum class Bone { Chest = 8, Head = 10, LeftHand = 17, RightHand = 18 };

/// Plays the clips of the first animated model on or under its object, as its controller says.
///
/// States, hooks and clip events advance every frame, seen or not: they are game logic. No event is skipped by a long
/// frame. The bones are only moved when someone needs them: a camera that may see them, `GetBoneTransform`, or
/// `alwaysPose`. Disabling it freezes everything and loses nothing.
class Animator : public Component {
public:
    explicit Animator(AnimatorController controller = {});
    ~Animator() override;

    bool HasParameter(AnimatorId id) const;
    // Setting a parameter that the controller lacks does nothing, and it reads as 0.
    void SetFloat(AnimatorId id, float value);
    /// Covers about two thirds of the way to `value` in `dampTime` seconds.
    void SetFloat(AnimatorId id, float value, float dampTime, float deltaTime);
    void SetInteger(AnimatorId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(AnimatorId id, bool value) { SetFloat(id, value ? 1 : 0); }
    void SetTrigger(AnimatorId id) { SetFloat(id, 1); }
    void ResetTrigger(AnimatorId id) { SetFloat(id, 0); }
    float GetFloat(AnimatorId id) const;
    int GetInteger(AnimatorId id) const { return RoundToInt(GetFloat(id)); }
    bool GetBool(AnimatorId id) const { return GetFloat(id) != 0; }

    /// -1 when there is none.
    int GetLayerIndex(std::string_view name) const;
    /// During a cross-fade, the state being left. Empty for a layer that does not exist.
    AnimatorStateInfo GetCurrentState(int layer = 0);
    /// The state being entered; empty outside a cross-fade.
    AnimatorStateInfo GetNextState(int layer = 0);
    bool IsInTransition(int layer = 0);
    /// Jumps into a state, that share of the way through, without a cross-fade or the events before that point.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    /// Posed for this frame; null when the model has none of that name.
    SceneObject* GetBoneTransform(Bone bone);
    SceneObject* GetBoneTransform(std::string_view name);

    /// The look-at turns chest and head in the frame in which its weights are set. `eyes` adds to the head, as our
    /// faces have no eyes that move; `clamp` runs from 0, free, to 1, fixed.
    void SetLookAtWeight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f);
    void SetLookAtPosition(Vec3 position) { _lookAt.position = position; }

    /// For game logic that keeps hold of a bone, or of something under one.
    bool alwaysPose = false;
    float speed = 1;

    // For the frame loop and the cameras.
    static void UpdateAll();
    /// Every created animator on an active object, the disabled ones too.
    static std::vector<Animator*> Posable();
    Sphere Reach();
    void ApplyPose();

protected:
    void OnCreate() override;

private:
    friend class LayerPlayer;

    struct LookAt {
        Vec3 position{0};
        float body = 0;
        float head = 0;
        float limit = 0;  ///< degrees
    };

    LayerPlayer* PlayerOf(int layer);
    void Bind();
    void Advance(float seconds);
    void Raise(const std::string& event);
    void UseTrigger(AnimatorId id);
    SceneObject* FindBone(std::string_view name) const;
    void ApplyLookAt();

    AnimatorController _controller;
    Ref<ModelInstance> _instance;
    std::vector<std::unique_ptr<LayerPlayer>> _layers;
    std::vector<int> _animatedNodes;
    LookAt _lookAt;
    bool _poseIsStale = true;
};

}  // namespace Engine
