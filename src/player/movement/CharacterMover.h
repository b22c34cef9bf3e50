#pragma once

#include "engine/animation/Animator.h"
#include "player/movement/AnimatorUtilities.h"

namespace Engine {
class CharacterController;
}

namespace Core {

/// A body rig's way of moving. Its order is not that of `FirstPersonControl::MoveStyle`.
enum class MoveStyle { Crouch, Walk, Run };

struct MoveStats {
    float AnimSens = 7;       ///< how fast the animation follows its inputs, each second
    float RotationLuft = 60;  ///< degrees that the look may stray before a standing body turns
    float IKWeight = 1;
    float IKBodyWeight = 0.7f;
    float IKHeadWeight = 0.9f;
    float IKEyesWeight = 1;
    float IKClamp = 0;
};

struct AttackStats {
    float AttackLength = 1.5f;  ///< how far the sphere is cast
    float AttackWidth = 5;      ///< the sphere's radius
    float AttackSpeed = 1;
    LayerMask AttackLayer = AllLayers;
    float Damage = 10;
};

class CharacterStats : public Component {
public:
    Core::MoveStats MoveStats;
    Core::AttackStats AttackStats;
};

/// The behaviour that drives a humanoid. Its die controller switches it off.
class IHumanoidBehaviour {
public:
    /// A calm humanoid looks where it walks, whatever look target it is given.
    virtual bool IsCalm() const = 0;

protected:
    ~IHumanoidBehaviour() = default;
};

/// The animator parameters of a body rig's locomotion. The last three are optional.
struct Moving {
    AnimatorId Vertical = AnimatorHashes::Vert;
    AnimatorId Horizontal = AnimatorHashes::Hor;
    AnimatorId State = AnimatorHashes::State;
    AnimatorId IsRot = AnimatorHashes::isRot;
    AnimatorId Rot = AnimatorHashes::Rot;
};

/// Turns a move input and a look target into a body's animator parameters, gaze and facing.
class CharacterMoving {
public:
    CharacterMoving(Animator& anim, const MoveStats& moveStats, const Moving& movingParams);

    const MoveStats& CurrentMoveStats() const { return _moveStats; }
    void Move(SceneObject& body, Vec3 target, Vec2 moveAxis, float state, bool isSimpleRot, float deltaTime);
    /// With `isRot` the body keeps its facing, and the animator is told when to turn it in place.
    void Rot(SceneObject& body, Vec3 target, bool isRot, float deltaTime);

private:
    Moving _movingParams;
    Ref<Animator> _anim;
    MoveStats _moveStats;
    bool _isRotation = false;
    bool _containState;
    bool _containRot;
    bool _containIsRot;
};

/// The legs and gaze of a full body, fed each frame by its behaviour. Only a player's body is also moved by it.
class CharacterMover : public Component, public IAnimatorIKHandler {
public:
    void SetMoveInputs(Vec2 moveInput, Vec3 targetPos, bool isSimpleRot);
    void SetStateInput(float state) { _state = state; }
    Vec3 GetMoveDelta() { return _motion.Sample(Object().Position()); }
    Vec3 GetTargetPos() const { return _targetPos; }
    Vec2 GetMoveInput() const { return _moveInput; }

    Moving _animatorParams;
    bool IsPlayer = false;

protected:
    void OnCreate() override;
    void OnStart() override { _targetPos = Object().Position() + Object().Forward() * 25.f; }

private:
    void OnUpdate() override;
    void OnAnimatorIK() override;

    Ref<Animator> _anim;
    Ref<CharacterController> _charContr;
    Ref<IHumanoidBehaviour> _humanoidInput;
    std::optional<CharacterMoving> _moving;
    bool _isSimpleRot = false;
    Vec2 _moveInput;
    float _state = 0;
    Vec3 _targetPos;
    MoveSampler _motion;
};

/// Blends a body's move style into its animator's "Sneak".
class MoveStyleManager : public Component {
public:
    MoveStyle GetMoveStyle() const { return _moveStyle; }
    void SetMoveStyle(MoveStyle moveStyle) { _moveStyle = moveStyle; }
    /// The player's also stands up, through the HUD's button.
    void SetStyleToRun();

    MoveStyle _moveStyle = MoveStyle::Walk;
    float _sens = 5;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    Ref<Animator> _anim;
    bool _containSneak = false;
};

}  // namespace Core
