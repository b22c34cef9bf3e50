#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Button : public Control, public IPointerClickHandler {
public:
    /// As a tap does: nothing while it is not interactable.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

    /// What the template wired. Raised first, and untouched by code that clears `OnClick`.
    Signal<> OnClickFixed;
    Signal<> OnClick;
};

}  // namespace Engine
