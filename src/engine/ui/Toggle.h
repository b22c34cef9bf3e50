#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class ToggleGroup;

/// A switch. A change from code is reported as a tap is, also while it is inactive; setting the value it has is not.
class Toggle : public Control, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    ToggleGroup* Group() const { return _group.Get(); }
    /// Joining while on switches the group's other toggles off.
    void SetGroup(ToggleGroup* group);
    /// The object that is active while the toggle is on.
    void SetMark(SceneObject& mark);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<bool> OnValueChanged;

private:
    void Change(bool on, bool notify);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<SceneObject> _mark;
};

/// Keeps at most one of its toggles on. The old one reports that it is off before the new one reports that it is on.
class ToggleGroup : public Component {
public:
    Toggle* Current() const { return _current.Get(); }
    void SetAllOff();

    bool allowsSwitchOff = false;  ///< by tapping the toggle that is on; code always may

private:
    friend class Toggle;

    Ref<Toggle> _current;
};

}  // namespace Engine
