#pragma once

#include "content/Content.h"

namespace Content {

/// The quest log and the tracked quest's panel on the HUD.
void RegisterQuests();

}  // namespace Content
