#include "worldmap/travel/CameraMover.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerRouter.h"
#include "rules/GameEvents.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/screens/SimpleUI.h"
#include "worldmap/panels/GlobalMapUI.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/regions/AreaManager.h"
#include "worldmap/travel/RaftMover.h"
#include "worldmap/travel/TravelManager.h"

namespace Core::GlobalMap {
namespace {

// In pixels. What moves less in one frame is taken to rest; a mouse is steadier than a finger.
constexpr float FingerSlack = 5;
constexpr float MouseSlack = 2;
constexpr float PinchPerNotch = 120;

bool IsOverWidget(Vec2 pixel) {
    return PointerRouter::Hit(pixel) != nullptr;
}

Vec3 OnSea(Vec2 screenMove) {
    return {screenMove.x, 0, screenMove.y};
}

}  // namespace

void CameraMover::SetPositionToMove(Vec3 position) {
    _subject = position;
    _newCamPos = _mainCam ? EyeShowing(position) : position + _camOffset;
    _isMovingToPos = true;
}

void CameraMover::ShowIsland(const AreaIsland& island) {
    Bounds drawn;
    for (const Renderer* part : island._islandModel->GetAllInChildren<Renderer>())
        drawn.Include(part->WorldBounds());
    SetPositionToMove(drawn.IsEmpty() ? island.Object().Position() : drawn.Center());
}

Routine CameraMover::SetUp() {
    co_await EndOfFrame{};
    _mainCam = Camera::First();
    _fov = _mainCam->fieldOfView;
    _startDragPos = RaftMover::Get().Object().Position() + _camOffset;
    Eye().SetPosition(_startDragPos);
    _screen = Application::ScreenSize();
    // A region that has opened in this very frame is still to be shown.
    if (!_isMovingToPos) {
        _newCamPos = _startDragPos;
        _subject = RaftMover::Get().Object().Position();
    }
    // The map has opened over the raft; from now on an arrival is a trip's end, seen while the map is open.
    Events().SubscribeTo<IslandReachedEvent>(*this, [this](const auto&) { _arrived = true; });
}

void CameraMover::OnDisable() {
    Events().UnSubscribeTo<IslandReachedEvent>(*this);
}

void CameraMover::OnUpdate() {
    if (!_mainCam)
        return;
    if (std::exchange(_arrived, false))
        ShowArrival();
    // A window of another shape shows the free part elsewhere, and the picked island must move with it.
    if (const Vec2 screen = Application::ScreenSize(); std::exchange(_screen, screen) != screen && _subject)
        _isMovingToPos = true;
    if (_isMovingToPos)
        Glide();
    else if (!SimpleUI::Instance()->IsActiveAny())
        HandleTouches();
}

void CameraMover::Glide() {
    // Again each frame: the trip panel that frames the subject may have opened or taken its size since.
    if (_subject)
        _newCamPos = EyeShowing(*_subject);
    const float distance = Distance(Eye().Position(), _newCamPos);
    _isMovingToPos = distance > 2;
    Eye().SetPosition(MoveTowards(Eye().Position(), _newCamPos, _moveCamSpeed * Time::DeltaTime() * distance));
}

void CameraMover::HandleTouches() {
    const std::vector<Touch>& fingers = Input::Touches();
    const bool overWidget = !fingers.empty() && IsOverWidget(fingers[0].position);

    if (fingers.size() == 1 && IsInMoveArea()) {
        if (_isPointerOverUiInLastFrame)
            return;
        Drag(fingers[0]);
    } else if (fingers.empty()) {
        if (Distance(_startDragPos, _newCamPos) > 10 || !IsInMoveArea())
            GlideBack();
        _startDrag = false;
    }

    if (fingers.size() >= 2 && !overWidget)
        Pinch(fingers[0], fingers[1]);
    if (Input::Wheel() != 0 && !IsOverWidget(Input::MousePosition()))
        Zoom(-Input::Wheel() * PinchPerNotch * _scrollSpeed);
    SpringBack();
    _isPointerOverUiInLastFrame = overWidget;
}

void CameraMover::Drag(const Touch& finger) {
    if (glm::length(finger.delta) > (finger.id == Input::MouseTouchId ? MouseSlack : FingerSlack)) {
        _startDrag = true;
        _subject.reset();
        _newCamPos = Eye().Position() - OnSea(finger.delta);
        Eye().SetPosition(glm::mix(Eye().Position(), _newCamPos, _moveCamSpeed * Time::DeltaTime()));
    } else if (finger.phase == TouchPhase::Ended && !_startDrag) {
        PickIsland(finger.position);
    }
}

void CameraMover::Pinch(const Touch& first, const Touch& second) {
    const float before = Distance(first.position - first.delta, second.position - second.delta);
    Zoom(_scrollSpeed * (before - Distance(first.position, second.position)));
}

void CameraMover::HandleMouse() {
    const Vec2 mouse = Input::MousePosition();
    const auto button = std::ranges::find(Input::Touches(), Input::MouseTouchId, &Touch::id);
    const bool released = button != Input::Touches().end() && button->phase == TouchPhase::Ended;
    const bool held = button != Input::Touches().end() && !released;

    if (released && !_isPointerOverUiInLastFrame && !_startDrag)
        PickIsland(mouse);
    if (!held) {
        GlideBack();
        _startDrag = false;
    } else if (IsInMoveArea() && Distance(mouse, _prevMousePos) > MouseSlack && !IsOverWidget(mouse)) {
        _newCamPos = Eye().Position() - OnSea(Normalized(mouse - _prevMousePos)) * _mouseMoverSens;
        Eye().SetPosition(Lerp(Eye().Position(), _newCamPos, _moveCamSpeed * 2 * Time::DeltaTime()));
        _startDrag = true;
        _subject.reset();
    }
    _prevMousePos = mouse;

    Zoom(Input::GetAxis("Mouse ScrollWheel") * _scrollSpeed * -50);
    SpringBack();
    _isPointerOverUiInLastFrame = IsOverWidget(mouse);
}

void CameraMover::GlideBack() {
    const Vec3 shift = FreeShift();
    const Vec3 target = AreaManager::Get().GetClampedVector3(_newCamPos - _camOffset + shift) - shift + _camOffset;
    _startDragPos = Lerp(Eye().Position(), target, _moveCamSpeed * Time::DeltaTime());
    Eye().SetPosition(_startDragPos);
}

void CameraMover::Zoom(float degrees) {
    _fov = std::clamp(_mainCam->fieldOfView + degrees, _currentFov - _zoomBonus, _currentFov + _zoomBonus);
    _mainCam->fieldOfView = _fov;
}

void CameraMover::SpringBack() {
    if (std::abs(_fov - _currentFov) <= 0.1f)
        return;
    _fov = Lerp(_fov, _currentFov, _returningSpeed * Time::DeltaTime());
    _mainCam->fieldOfView = _fov;
}

void CameraMover::PickIsland(Vec2 pixel) {
    const auto hit = Physics::Raycast(_mainCam->ScreenPointToRay(pixel));
    if (!hit || hit->object->Tag() != AreaIsland::Tag)
        return;
    if (const auto* island = hit->object->Get<AreaIsland>(); island && island->CanTravel()) {
        TravelManager::Get().ShowStartTripInformationCanvas(island->nameKey);
        // As a tap on its name does. Picked by the edge, it would otherwise stay there, under its own trip panel.
        ShowIsland(*island);
    }
}

void CameraMover::ShowArrival() {
    // A glide under way, such as to the region that this arrival has opened, shows what it was sent to.
    if (_isMovingToPos)
        return;
    if (const Ref<AreaIsland> island = TravelManager::Get().GetCurrentIsland())
        ShowIsland(*island);
}

Vec3 CameraMover::EyeShowing(Vec3 point) const {
    // The eye only slides over the sea, so a point moves on the screen as the eye does: whatever the eye now shows in
    // that middle at the point's height is as far from the point as the eye is from where it must be.
    const Vec2 middle =
        *GlobalMapUI::Instance ? GlobalMapUI::Get().FreeArea().Center() : Application::ScreenSize() / 2.0f;
    const Ray ray = _mainCam->ScreenPointToRay(middle);
    const Vec3 shown = ray.At((point.y - ray.origin.y) / ray.direction.y);
    return Eye().Position() + Vec3(point.x - shown.x, 0, point.z - shown.z);
}

Vec3 CameraMover::FreeShift() const {
    const Vec3 lookPoint = Eye().Position() - _camOffset;
    return Eye().Position() - EyeShowing(lookPoint);
}

bool CameraMover::IsInMoveArea() const {
    return AreaManager::Get().CanMoveCam(Eye().Position() - _camOffset + FreeShift());
}

SceneObject& CameraMover::Eye() const {
    return _mainCam->Object();
}

}  // namespace Core::GlobalMap
