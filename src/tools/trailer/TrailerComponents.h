#pragma once

#include "shell/utilities/FiniteStateMachine.h"
#include "tools/trailer/Timer.h"

namespace Engine {
class Animator;
}

namespace Core {

class CharacterMover;

/// Small components that developers place in test scenes or use to film trailers. Nothing in the game creates or
/// calls them, and none touches the rules.

/// Puts its object on a cubic Bézier curve of four points, at the parameter `speed`.
class ShipMoverTest : public Component {
public:
    /// By repeated linear interpolation; `t` is clamped to 0..1.
    static Vec3 GetBezQuadPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

    Ref<SceneObject> tP0, tP1, tP2, tP3;
    float speed = 0.5f;

private:
    void OnUpdate() override;
};

/// Puts its object on the Bézier curve of any number of points, at `_time`. Without points it stays.
class BezierTest : public Component {
public:
    /// None for no points; `t` is clamped to 0..1.
    static std::optional<Vec3> GetPoint(std::vector<Vec3> points, float t);

    std::vector<Vec3> _points;
    float _time = 0;

private:
    void OnUpdate() override;
};

/// Flies a camera from way point to way point, leg after leg, and then from the first leg again. With fewer than two
/// way points it stays.
class CameraMoverForTrailer : public Component {
public:
    Ref<SceneObject> _trailerCamera;
    float _cameraSpeed = 1;
    std::vector<Ref<SceneObject>> _cameraPoints;
    int _actualPoint = 1;  ///< the way point being approached
    float _time = 0;       ///< within the current leg

private:
    void OnUpdate() override;
};

/// Walks by the "Vertical" and "Horizontal" axes and lets the character models below it animate as they go.
class SimpleMoving : public Component {
public:
    float _speed = 3;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Ref<CharacterMover>> _charMovers;
    std::vector<Ref<Engine::Animator>> _anims;
    Ref<SceneObject> _selfTrans;
    Vec3 _oldPos{0};
};

/// A sphere that only an editor's scene view would draw; the game draws nothing.
class GizmosOnObject : public Component {
public:
    float radius = 3;
};

/// For controls in a test scene.
class UITest : public Component {
public:
    /// The label shows the name, a blank and the value.
    void ChangeValue(float value);
    /// By the index in the list of scenes.
    static void LoadLevel(int levelIndex);

    std::string Name;
    Ref<Label> _label;
};

/// Logs what the on-screen button "Test" does, and the look axes.
class TestButton : public Component {
private:
    void OnUpdate() override;
};

/// A two-state machine that the Space key drives, logging each step.
class TestStateController : public Component {
public:
    enum class States { Idle, SomeBehaviour };
    using State = FSMState<TestStateController, States>;

    void ChangeState(States newState) { _fsm->ChangeState(newState); }
    States CurrentState() const { return _fsm->GetCurrentState()->StateID(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    std::unique_ptr<FiniteStateMachine<TestStateController, States>> _fsm;
};

class TestInitState : public TestStateController::State {
public:
    TestStateController::States StateID() const override { return TestStateController::States::Idle; }
    void Enter() override;
    void Execute() override;
    void Exit() override;

    TestStateController::States nextState = TestStateController::States::SomeBehaviour;
};

class TestBehaviourState : public TestStateController::State {
public:
    TestStateController::States StateID() const override { return TestStateController::States::SomeBehaviour; }
    void Enter() override;
    void Execute() override;
    void Exit() override;

    TestStateController::States nextState = TestStateController::States::Idle;
};

/// Shows two dialogs, one from the other, when the Space key is released.
class DialogTester : public Component {
private:
    void OnUpdate() override;
};

/// A frame counter meant for the top left corner. It removes itself when it starts, so it never shows a count.
class FPS : public Component {
public:
    std::string _label;
    int _frames = 0;

private:
    void OnStart() override;
    void OnUpdate() override { ++_frames; }
    Routine Count();
};

/// Loads the current scene again.
class Restarter : public Component {
public:
    static void RestartScene();
};

/// Marks a scene object; it does nothing.
class Cheats : public Component {};

}  // namespace Core
