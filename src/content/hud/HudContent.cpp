#include "content/hud/HudContent.h"

#include "content/hud/HudScreens.h"

namespace Content {

void RegisterHud() {
    RegisterHudScreen();
}

}  // namespace Content
