#pragma once

#include "content/Content.h"

namespace Content {

/// The craft screen, the workshops' recipe list and the panels of workshops and trades.
void RegisterCraft();

void RegisterCraftScreen();
void RegisterRecipeList();
/// The workshop and trade panels of the inventory screen.
void RegisterWorkshopPanels();

}  // namespace Content
