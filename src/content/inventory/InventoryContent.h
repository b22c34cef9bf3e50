#pragma once

#include "content/Content.h"
#include "screens/inventory/InventoryView.h"

namespace Content {

/// The inventory screen with its cells, the item hint, and the hooks of the player, the map and the shell that open
/// them.
void RegisterInventory();

void RegisterInventoryScreen();
void RegisterHintScreen();

/// Fills the empty panel of the inventory screen for the workshop, trader or build-site context. `build` gets the
/// panel's object, which covers the panel's place, and should give it the component that is its `IInventoryPanel`.
/// Call it before the screen is first made, as a `Register` function does.
void FillInventoryPanel(InventoryViewContext context, Builder build);

}  // namespace Content
