#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

/// A widget that the player presses. It looks pressed while a finger is on it and dull while it is not interactable;
/// neither look changes the colours or sprites that other code has set.
class Control : public Widget, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// One that is not still swallows its touches.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsPressed() const { return _isPressed && _interactable; }

    void OnPointerDown(const PointerEvent&) override { _isPressed = true; }
    void OnPointerUp(const PointerEvent&) override { _isPressed = false; }
    void Affect(Painter& painter) override;

    /// On the same object. It shows the sprites below, the pressed one only in place of the normal one.
    Ref<Image> face;
    SpritePtr normalSprite;
    SpritePtr pressedSprite;
    SpritePtr disabledSprite;
    float pressDepth = 0;  ///< canvas units by which its children sink

protected:
    void OnDisable() override { _isPressed = false; }

private:
    bool _interactable = true;
    bool _isPressed = false;
};

}  // namespace Engine
