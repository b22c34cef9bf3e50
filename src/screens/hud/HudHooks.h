#pragma once

#include "shell/Shell.h"

namespace Core {

/// What the HUD asks of the screens above it. `content/` connects them.
struct HudHooks {
    /// The shop has been shown, and is to turn to its page of coins.
    Signal<> ShowCoinsTab;
};

inline Global<HudHooks> hudHooks;

}  // namespace Core
