#pragma once

#include <map>
#include <memory>

#include "engine/ui/PointerEvents.h"
#include "shell/Shell.h"

namespace Core {

/// A named axis: what an on-screen control writes, plus the keys or the mouse while that control could be touched.
class CustomAxis {
public:
    static inline Global<std::map<std::string, std::shared_ptr<CustomAxis>, std::less<>>> AllAxis;

    CustomAxis(std::string name, SceneObject& control) : _name(std::move(name)), _control(control) {}

    /// Replaces any earlier axis of the name.
    static std::shared_ptr<CustomAxis> Register(const std::string& name, SceneObject& control);
    /// The value of the axis of that name. Raises when no control has registered it.
    static float ValueOf(std::string_view name);

    float GetAxisValue() const;

    float Value = 0;
    float PlatformScale = 1;

private:
    std::string _name;
    Ref<SceneObject> _control;
};

/// An on-screen button that the game looks up by name. A press or release, by a finger or from code, is reported in
/// exactly one frame: the one after it happened. It registers when its object is first active.
class CustomButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static inline Global<std::map<std::string, Ref<CustomButton>, std::less<>>> AllButtons1;

    explicit CustomButton(std::string name = {}) : _name(std::move(name)) {}

    /// Raises when there is none.
    static CustomButton& Named(std::string_view name);

    void Press();
    void Release();
    void SetDefault();

    bool GetButton() const { return _isPressed; }
    bool GetButtonDown() const;
    bool GetButtonUp() const;

    void OnPointerDown(const PointerEvent&) override { Press(); }
    void OnPointerUp(const PointerEvent&) override { Release(); }

    std::string _name;

protected:
    void OnCreate() override;
    void OnDisable() override { SetDefault(); }

private:
    static constexpr int64_t Never = -1;

    bool _isPressed = false;
    int64_t _lastPressedFrame = Never;
    int64_t _lastReleasedFrame = Never;
};

/// The movement stick. Its object is the area that takes touches; the stick is drawn wherever the finger lands.
class CustomJoyStick : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    struct JoystickType {
        std::string Name;
        bool HideOnRelease = false;
        Vec3 StartPos;  ///< the local position at which base and knob rest
    };

    /// 0 for play, 1 for build mode, 2 for the tutorial's movement steps.
    void SetNewType(int type);
    void Show(bool state);
    void ForceUp();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { ForceUp(); }

    std::vector<JoystickType> _joystickType;
    int _actualType = 0;
    float _movementRange = 80;  ///< canvas units
    Ref<SceneObject> _joystickBase;
    Ref<SceneObject> _stick;  ///< a sibling of the base
    std::string _vertAxisName = "Vertical";
    std::string _horAxisName = "Horizontal";

protected:
    void OnCreate() override { SetNewType(_actualType); }
    void OnDisable() override { ForceUp(); }

private:
    void OnUpdate() override;
    const JoystickType& Type() const { return _joystickType.at(static_cast<size_t>(_actualType)); }

    std::shared_ptr<CustomAxis> _vertAxis;
    std::shared_ptr<CustomAxis> _horAxis;
    bool _isPressed = false;
};

/// The area that turns the view. Its axes hold the last drag's distance, not a rate.
class CustomTouchPad : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
public:
    void ChangeSensetivity();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;

    std::string _horAxisName = "Mouse X";
    std::string _vertAxisName = "Mouse Y";
    float _sensetivity = 0.15f;  ///< degrees a pixel, at the default setting

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Write(Vec2 value);

    float _settingsSens = 5;
    std::shared_ptr<CustomAxis> _vertAxis;
    std::shared_ptr<CustomAxis> _horAxis;
    int64_t _lastDragFrameNumber = 0;
    bool _isCurrentlyTweaking = false;
};

}  // namespace Core
