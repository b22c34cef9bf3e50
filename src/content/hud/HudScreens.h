#pragma once

#include "content/Content.h"

namespace Content {

/// The HUD itself.
void RegisterHudScreen();

}  // namespace Content
