#pragma once

#include "content/Content.h"

namespace Content {

/// The player, the corpse, the held tools and the hit effects.
void RegisterPlayer();

}  // namespace Content
