#pragma once

#include "player/movement/CharacterMover.h"
#include "player/movement/FirstPersonControl.h"

namespace Engine {
class Camera;
}

namespace Core {

class CharacterAttacker;

/// Keeps a camera at a body's head, level with the horizon.
struct FPCamera {
    Vec3 _camOffset;
    LayerMask _camLayers = AllLayers;

    void Init(SceneObject& originTrans, SceneObject& camTrans);
    void PosChange() const;

private:
    Ref<SceneObject> _originTrans;
    Ref<Camera> _mainCam;
};

/// Gives the main camera to the head of its body rig.
class CameraMover : public Component {
public:
    FPCamera _firstPersonCamera;

protected:
    void OnStart() override;

private:
    void OnUpdate() override { _firstPersonCamera.PosChange(); }
};

/// Turns the on-screen axes into a body rig's move input and look point.
class MovingInput {
public:
    void Init(SceneObject& headTrans);
    void SetInputs(Vec2& moveInput) const;
    void SetInputs(Vec2& moveInput, Vec3& targetPos, float deltaTime);
    void SetLookAtTarget(SceneObject* lookAtTrans) { _lookAtTrans = lookAtTrans; }

    void UpdateSettings();
    void FollowSettings();
    void StopFollowingSettings();

    std::string _moveVertInput = "Vertical";
    std::string _moveHorInput = "Horizontal";
    std::string _mouseVertInput = "Mouse Y";
    std::string _mouseHorInput = "Mouse X";
    Vec3 _targetOffset{0, 0, 10};
    float _targetSens = 3;
    float _lookAtTargetSens = 3;
    float _minLimit = -10;
    float _maxLimit = 80;

private:
    Owner _listener;
    Ref<SceneObject> _lookAtTrans;
    Ref<SceneObject> _targetTrans;
    Ref<SceneObject> _headTrans;
    Vec3 _newTargetAngle;
};

/// Drives a full body from the on-screen controls. The islands use `FirstPersonControl` and the arms instead.
class PlayerInput : public Component {
public:
    static inline Global<bool> IsLockMove;

    CharacterMover* GetCharacterMover() const { return _charMover.Get(); }
    MovingInput& GetFirstPersonMovingInput() { return _firstPersonMoving; }
    SceneObject* GetLookTarget() const { return _target.Get(); }
    void SetLookAtTarget(SceneObject* target);

    MovingInput _firstPersonMoving;
    AttackInput _attack;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    Ref<CharacterMover> _charMover;
    Ref<CharacterAttacker> _charAttacker;
    Ref<CharacterController> _charContr;
    Ref<SceneObject> _headTrans;
    Ref<SceneObject> _target;
};

/// Walks a body after the player without ever attacking, for trying a rig out.
class BotInput : public Component {
public:
    float _attackDistance = 2.5f;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    Ref<CharacterMover> _charMover;
    Ref<CharacterAttacker> _charAttacker;
    Ref<NavAgent> _navMeshAgent;
    Ref<SceneObject> _targetTrans;
};

}  // namespace Core
