#pragma once

#include "content/Content.h"

namespace Content {

/// The animals, the pirates and their weapons, the trader, and the hunter's timer.
void RegisterCreatures();

}  // namespace Content
