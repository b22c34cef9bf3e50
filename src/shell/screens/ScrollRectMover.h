#pragma once

#include "shell/Shell.h"

namespace Core {

/// Scrolls a dropdown's list, on whose scroll view it sits, to the chosen option.
class ScrollRectMover : public Component {
    void OnStart() override;
    Routine Scroll(int value, size_t maxValue);
};

}  // namespace Core
