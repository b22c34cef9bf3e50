/*
 * Adds up frame time during a press, shows the item's hint when HoldSeconds is reached, and takes
 * it back on release.
 */
#include "screens/craft/HoldHint.h"

#include "shell/ShellHooks.h"

namespace Core {

void HoldHint::OnPointerDown(const PointerEvent& event) {
    _isDown = true;
    _positionDown = event.position;
    _timeDown = 0;
}

void HoldHint::OnUpdate() {
    if (!_item || !_isDown)
        return;
    _timeDown += Time::DeltaTime();
    if (_timeDown < HoldSeconds)
        return;
    shellHooks->ShowHint(*_item, Vec3(_positionDown, 0), 0.6f);
    _shown = true;
    _timeDown = 0;
    // Ending the press here keeps one hold from showing the hint twice.
    _isDown = false;
}

void HoldHint::Release() {
    _isDown = false;
    _timeDown = 0;
    if (std::exchange(_shown, false))
        shellHooks->HideHint();
}

}  // namespace Core
