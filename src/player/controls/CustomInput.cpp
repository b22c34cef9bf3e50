/*
 * Turns touches on screen controls into axes and buttons that are looked up by name. The joystick
 * and the touch pad register their axes in the shared table AllAxis and write `Value` from pointer
 * events; GetAxisValue adds the platform's own input to it. Buttons enter AllButtons1 and record
 * the frames of their press and release. Axes must be registered before a control is moved or
 * reset, since those steps write to them.
 */
#include "player/controls/CustomInput.h"

#include "engine/ui/Canvas.h"
#include "player/controls/KeyBinding.h"
#include "shell/settings/SettingsController.h"

namespace Core {

namespace {

constexpr float DefaultSensitivitySetting = 5;
/// The platform's mouse axes count a tenth of the pixels.
constexpr float PixelsPerMouseUnit = 10;

}  // namespace

// Replaces an axis already registered under the name; a control that still holds the old one then
// writes to an axis that ValueOf no longer finds.
std::shared_ptr<CustomAxis> CustomAxis::Register(const std::string& name, SceneObject& control) {
    return (*AllAxis)[name] = std::make_shared<CustomAxis>(name, control);
}

float CustomAxis::ValueOf(std::string_view name) {
    const auto found = AllAxis->find(name);
    if (found == AllAxis->end())
        throw std::out_of_range(Format("There is no axis named {0}", name));
    return found->second->GetAxisValue();
}

float CustomAxis::GetAxisValue() const {
    const float platform = Input::GetAxis(_name) * PlatformScale;
    return platform != 0 && _control && FindTouchablePoint(*_control) ? Value + platform : Value;
}

CustomButton& CustomButton::Named(std::string_view name) {
    const auto found = AllButtons1->find(name);
    if (found == AllButtons1->end() || !found->second)
        throw std::out_of_range(Format("There is no button named {0}", name));
    return *found->second;
}

void CustomButton::OnCreate() {
    (*AllButtons1)[_name] = this;
    if (KeyBinding::Actions->contains(_name))
        Object().Add<KeyBinding>(_name);
}

void CustomButton::Press() {
    _isPressed = true;
    _lastPressedFrame = Time::FrameCount();
}

void CustomButton::Release() {
    _isPressed = false;
    _lastReleasedFrame = Time::FrameCount();
}

// Unlike Release, leaves nothing for GetButtonUp to report.
void CustomButton::SetDefault() {
    _isPressed = false;
    _lastReleasedFrame = Never;
}

// True for one frame, the one after the press: pressed in frame 10, the button reports it in frame
// 11. An object that updated before the press in frame 10 therefore does not miss it. GetButtonUp
// works alike.
bool CustomButton::GetButtonDown() const {
    return _lastPressedFrame != Never && Time::FrameCount() == _lastPressedFrame + 1;
}

bool CustomButton::GetButtonUp() const {
    return _lastReleasedFrame != Never && Time::FrameCount() == _lastReleasedFrame + 1;
}

void CustomJoyStick::SetNewType(int type) {
    _actualType = type;
    _vertAxis = CustomAxis::Register(_vertAxisName, Object());
    _horAxis = CustomAxis::Register(_horAxisName, Object());
    ForceUp();
    // ForceUp can hide the stick but not show it, so a type that stays visible is shown here.
    Show(!Type().HideOnRelease);
}

void CustomJoyStick::Show(bool state) {
    _joystickBase->SetActive(state);
    _stick->SetActive(state);
}

void CustomJoyStick::ForceUp() {
    _joystickBase->SetLocalPosition(Type().StartPos);
    _stick->SetLocalPosition(Type().StartPos);
    _vertAxis->Value = _horAxis->Value = 0;
    if (Type().HideOnRelease)
        Show(false);
}

void CustomJoyStick::OnPointerDown(const PointerEvent& event) {
    _joystickBase->SetPosition({event.position, 0});
    _stick->SetPosition({event.position, 0});
    Show(true);
    _isPressed = true;
}

void CustomJoyStick::OnDrag(const PointerEvent& event) {
    const Vec3 base = _joystickBase->Position();
    const float limit = Canvas::ScaleFactor() * _movementRange;
    // The knob follows the finger no farther than `limit` from the base. With a limit of 100, a
    // drag of 50 to the right gives a horizontal value of 0.5, and one of 250 gives 1.
    const Vec3 knob = MoveTowards(base, Vec3(event.position, base.z), limit);
    _stick->SetPosition(knob);
    _horAxis->Value = std::clamp((knob.x - base.x) / limit, -1.f, 1.f);
    _vertAxis->Value = std::clamp((knob.y - base.y) / limit, -1.f, 1.f);
}

void CustomJoyStick::OnUpdate() {
    if (_isPressed && Input::TouchCount() == 0) {
        ForceUp();
        _isPressed = false;
    }
}

void CustomTouchPad::OnCreate() {
    _vertAxis = CustomAxis::Register(_vertAxisName, Object());
    _horAxis = CustomAxis::Register(_horAxisName, Object());
}

void CustomTouchPad::OnEnable() {
    SettingsController::onSettingsUpdated->Add(*this, [this] { ChangeSensetivity(); });
    ChangeSensetivity();
}

void CustomTouchPad::OnDisable() {
    Write({});
    SettingsController::onSettingsUpdated->Remove(*this);
}

void CustomTouchPad::ChangeSensetivity() {
    _settingsSens = SettingsController::GetSettingsByType(SettingsType::Sensetivity);
    // The mouse turns the view as far as a finger that covers the same distance.
    _horAxis->PlatformScale = _vertAxis->PlatformScale =
        _settingsSens * _sensetivity * PixelsPerMouseUnit / DefaultSensitivitySetting;
}

void CustomTouchPad::Write(Vec2 value) {
    _horAxis->Value = value.x;
    _vertAxis->Value = value.y;
}

void CustomTouchPad::OnPointerDown(const PointerEvent& event) {
    _isCurrentlyTweaking = true;
    OnDrag(event);
}

void CustomTouchPad::OnDrag(const PointerEvent& event) {
    Write(_settingsSens * (_sensetivity * event.delta) / DefaultSensitivitySetting);
    _lastDragFrameNumber = Time::FrameCount();
}

void CustomTouchPad::OnPointerUp(const PointerEvent&) {
    _isCurrentlyTweaking = false;
    Write({});
}

// The axes hold the movement of the last drag event, which would go on turning the view while the
// finger rests. After a drag in frame 10 they keep it through frame 12 and are zeroed in frame 13.
void CustomTouchPad::OnUpdate() {
    if (_isCurrentlyTweaking && _lastDragFrameNumber < Time::FrameCount() - 2)
        Write({});
}

}  // namespace Core
