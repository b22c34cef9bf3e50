#pragma once

#include "player/movement/AnimatorUtilities.h"

namespace Engine {
class CharacterController;
class NavAgent;
}  // namespace Engine

namespace Core {

class FPCharacterAttacker;

/// Reads the attack button.
struct AttackInput {
    std::string _attackInput = "Fire1";
    bool _isAttack = false;

    void SetInputs(bool& isAttack);
};

/// The player's body and view. Each frame it turns them by the look axes or towards the look target, walks by the
/// movement axes, falls, and passes the attack button on to the arms. It takes over the scene's camera when it starts.
class FirstPersonControl : public Component {
public:
    enum class MoveStyle { Walk, Run, Crouch };
    enum class ControlType { Player, AutoHarvester };

    /// Stops walking and falling; looking and attacking go on.
    static inline Global<bool> IsLockMove;

    SceneObject& CameraParent() const { return *_cameraParent; }
    MoveStyle CurrentMoveStyle() const { return _currentMoveStyle; }
    ControlType CurrentControlType() const { return _currentControlType; }
    /// Where the player means to go, in the world; zero while standing.
    Vec3 MoveDirection() const { return _moveDirection; }

    void SetMoveStyle(MoveStyle newStyle) { _currentMoveStyle = newStyle; }
    void SetMoveStyleRun() { _currentMoveStyle = MoveStyle::Run; }
    void SetControlType(ControlType controlType) { _currentControlType = controlType; }
    void SetLookAtTarget(SceneObject* target) { _currentTarget = target; }

    float GetResultSpeed() const;
    float GetYAngleForTarget(const SceneObject& target) const;
    float GetXAngleForTarget(const SceneObject& target) const;
    Vec3 GetCameraOffset() const;
    float GetCameraPositionInterpolationCoeff() const { return Time::DeltaTime() * _moveStyleSwitchSpeed; }
    float GetAnimatorMoveDelta();
    Vec3 GetMoveDelta() { return _motion.Sample(Object().Position()); }

    std::string _moveVertInput = "Vertical";
    std::string _moveHorInput = "Horizontal";
    std::string _mouseVertInput = "Mouse Y";
    std::string _mouseHorInput = "Mouse X";
    Ref<SceneObject> _cameraParent;
    float _minLimit = -10;  ///< degrees of pitch; positive looks down
    float _maxLimit = 80;
    float _speed = 10;     ///< metres a second
    float _lookSens = 20;  ///< share of the remaining turn made each second
    Vec3 _crouchOffset{0, -2, 0};
    Vec3 _autoHarvestOffset{0, 0.1f, 0};
    float _moveStyleSwitchSpeed = 5;
    AttackInput _attack;

    MoveStyle _currentMoveStyle = MoveStyle::Run;
    ControlType _currentControlType = ControlType::Player;
    /// While it is set the view turns to it. An enabled `FPTargetFinder` rewrites it every frame.
    Ref<SceneObject> _currentTarget;

protected:
    void OnStart() override;
    void OnDisable() override { _moveDirection = {}; }

private:
    void OnUpdate() override;
    void Look();
    void Move();
    void Attack();

    Ref<FPCharacterAttacker> _characterAttacker;
    Ref<CharacterController> _characterController;
    Ref<Animator> _anim;
    Ref<NavAgent> _aIPath;
    Vec3 _startCameraPos;
    Vec3 _moveDirection;
    MoveSampler _motion;
};

/// The share of full speed that is left while crouching.
inline constexpr float CrouchSpeedShare = 0.56f;

}  // namespace Core
