#pragma once

#include "content/Content.h"

namespace Content {

/// The HUD itself.
void RegisterHudScreen();
/// The damage flash, the hold circle, the waiting window, the quest hint, the guide line and the calendar.
void RegisterHudWindows();

}  // namespace Content
