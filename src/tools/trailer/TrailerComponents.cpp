/*
 * Holds small test components that work on their own, mostly from their per-frame OnUpdate. The
 * two curve components share one Bézier evaluation, while the camera and walking components
 * advance by the frame time. The state test builds its machine in OnStart and then forwards each
 * update to it; the states themselves ask for the change to the other state. The rest log input,
 * open dialogs or load scenes.
 */
#include "tools/trailer/TrailerComponents.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "player/controls/CustomInput.h"
#include "player/movement/AnimatorUtilities.h"
#include "player/movement/CharacterMover.h"
#include "shell/screens/Dialog.h"

namespace Core {

namespace {

// One round of interpolation between neighbours: n points give n - 1, and one point or none gives
// an empty list.
std::vector<Vec3> Between(const std::vector<Vec3>& points, float t) {
    std::vector<Vec3> next;
    for (size_t i = 1; i < points.size(); ++i)
        next.push_back(Lerp(points[i - 1], points[i], t));
    return next;
}

}  // namespace

Vec3 ShipMoverTest::GetBezQuadPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // Four points always give a value, so the optional can be dereferenced without a check.
    return *BezierTest::GetPoint({p0, p1, p2, p3}, t);
}

void ShipMoverTest::OnUpdate() {
    // All four references are needed; while one is unset the object stays where it is.
    if (tP0 && tP1 && tP2 && tP3)
        Object().SetPosition(
            GetBezQuadPoint(tP0->Position(), tP1->Position(), tP2->Position(), tP3->Position(), speed));
}

std::optional<Vec3> BezierTest::GetPoint(std::vector<Vec3> points, float t) {
    if (points.empty())
        return std::nullopt;
    t = std::clamp(t, 0.f, 1.f);
    // Each round drops one point until the curve point is left. For the coordinates 0, 0, 1, 1 at
    // t = 0.5 the rounds give 0, 0.5, 1, then 0.25, 0.75, then 0.5.
    while (points.size() > 1)
        points = Between(points, t);
    return points.front();
}

void BezierTest::OnUpdate() {
    if (const auto point = GetPoint(_points, _time))
        Object().SetPosition(*point);
}

void CameraMoverForTrailer::OnUpdate() {
    if (!_trailerCamera || _cameraPoints.size() < 2)
        return;
    if (_time < 1) {
        _time += Time::DeltaTime() * _cameraSpeed;
        // _actualPoint must stay at 1 or above, because the leg starts at the point before it.
        const SceneObject& from = *_cameraPoints[_actualPoint - 1];
        const SceneObject& to = *_cameraPoints[_actualPoint];
        // The last step of a leg may carry _time past 1; clamping makes the camera stop exactly on
        // the way point.
        const float t = std::clamp(_time, 0.f, 1.f);
        _trailerCamera->SetPose(Lerp(from.Position(), to.Position(), t), Slerp(from.Rotation(), to.Rotation(), t));
        return;
    }
    // Changing legs takes a frame in which the camera does not move, and the time beyond 1 is
    // dropped. With three points _actualPoint goes 1, 2, 1, so after the last point the camera
    // jumps to the first.
    _time = 0;
    if (++_actualPoint >= std::ssize(_cameraPoints))
        _actualPoint = 1;
}

void SimpleMoving::OnStart() {
    _selfTrans = Object();
    for (CharacterMover* mover : Object().GetAllInChildren<CharacterMover>())
        _charMovers.emplace_back(mover);
    for (Engine::Animator* animator : Object().GetAllInChildren<Engine::Animator>())
        _anims.emplace_back(animator);
    // Without this the first update would measure a velocity from the origin.
    _oldPos = Object().Position();
}

void SimpleMoving::OnUpdate() {
    const float dt = Time::DeltaTime();
    // The velocity below divides by dt, so a frame without time is skipped.
    if (dt <= 0)
        return;
    const Vec3 position = _selfTrans->Position();
    // The inverse rotation turns the world velocity into the object's own axes, so x is sideways
    // and z is forward.
    const Vec3 velocity = glm::inverse(_selfTrans->Rotation()) * ((position - _oldPos) / dt);
    _oldPos = position;
    // Scaled so that walking at _speed gives 1: at speed 3, moving 0.06 forward in 0.02 s is a
    // velocity of 3 and an input of 1.
    const Vec2 input(velocity.x / _speed, velocity.z / _speed);
    Log::Info("({0}, {1})", input.x, input.y);
    for (const Ref<CharacterMover>& mover : _charMovers)
        if (mover)
            mover->SetMoveInputs(input, position + 10.f * _selfTrans->Forward() + Axis::Up, true);
    for (const Ref<Engine::Animator>& animator : _anims)
        if (animator)
            animator->SetFloat(AnimatorHashes::MoveSpeed, _speed);
    // This shift comes after _oldPos was stored, so the next update measures it and the models
    // follow one frame later.
    _selfTrans->SetPosition(position + _selfTrans->Forward() * (_speed * dt * Input::GetAxis("Vertical")));
    // The position is read again, so that the sideways shift adds to the forward one instead of
    // replacing it.
    _selfTrans->SetPosition(_selfTrans->Position() +
                            _selfTrans->Right() * (_speed * dt * Input::GetAxis("Horizontal")));
}

void UITest::ChangeValue(float value) {
    if (_label)
        _label->SetText(Format("{0} {1}", Name, value));
}

void UITest::LoadLevel(int levelIndex) {
    Scenes::Load(levelIndex);
}

void TestButton::OnUpdate() {
    const auto& buttons = *CustomButton::AllButtons1;
    if (const auto found = buttons.find("Test"); found != buttons.end() && found->second) {
        const CustomButton& button = *found->second;
        if (button.GetButtonDown())
            Log::Info("{0} was down", Object().Name());
        if (button.GetButton())
            Log::Info("{0} was pressed", Object().Name());
        if (button.GetButtonUp())
            Log::Info("{0} was uped", Object().Name());
    }
    const auto axis = [](std::string_view name) {
        const auto& axes = *CustomAxis::AllAxis;
        const auto found = axes.find(name);
        // An axis that is not registered reads as 0.
        return found != axes.end() ? found->second->GetAxisValue() : 0.f;
    };
    Log::Info("Mouse X - {0}___Mouse Y - {1}", axis("Mouse X"), axis("Mouse Y"));
}

void TestStateController::OnStart() {
    _fsm = std::make_unique<FiniteStateMachine<TestStateController, States>>(*this);
    // Both states are registered before the first change, which looks for the one whose StateID is
    // Idle.
    _fsm->RegisterState(std::make_unique<TestInitState>());
    _fsm->RegisterState(std::make_unique<TestBehaviourState>());
    _fsm->ChangeState(States::Idle);
}

void TestStateController::OnUpdate() {
    if (_fsm)
        _fsm->Update();
}

void TestInitState::Enter() {
    Log::Info("idle started");
}

void TestInitState::Execute() {
    // This state leaves while Space is held and the other one when it is released, so a press
    // starts the second state and letting go ends it.
    if (Input::GetKey(Key::Space))
        _entity->ChangeState(nextState);
    Log::Info(" idle executed");
}

void TestInitState::Exit() {
    Log::Info("idle ended");
}

void TestBehaviourState::Enter() {
    Log::Info("beh started");
}

void TestBehaviourState::Execute() {
    Log::Info("beh executed");
    if (Input::GetKeyUp(Key::Space))
        _entity->ChangeState(nextState);
}

void TestBehaviourState::Exit() {
    Log::Info("beh ended");
}

void DialogTester::OnUpdate() {
    if (!Input::GetKeyUp(Key::Space))
        return;
    Dialog::Show(
        "TestTitle_1", "TestText_1", nullptr, [] { Log::Info("Show_1"); },
        [] {
            Log::Info("Click_1");
            // The second dialog is opened from the click handler of the first, so it appears only
            // after that click.
            Dialog::Show(
                "TestTitle_2", "TestText_2", nullptr, [] { Log::Info("Show_2"); }, [] { Log::Info("Click_2"); },
                [] { Log::Info("Close_2"); });
        },
        [] { Log::Info("Close_1"); });
}

void FPS::OnStart() {
    DestroyComponent();
    StartRoutine(Count());
}

Routine FPS::Count() {
    while (true) {
        co_await RealSeconds{1};
        _label = std::to_string(_frames);
        _frames = 0;
    }
}

void Restarter::RestartScene() {
    const std::vector<std::string> names = Scenes::Names();
    // Scenes load by index, so the active name is looked up in the list; a name that is not listed
    // loads nothing.
    const auto current = std::find(names.begin(), names.end(), Scenes::ActiveName());
    if (current != names.end())
        Scenes::Load(static_cast<int>(current - names.begin()));
}

}  // namespace Core
