#pragma once

#include "content/Content.h"

namespace Content {

/// The shop, its buy windows and currency windows, the adverts' panel, the death pop-up, the save choice and the world
/// map's energy and offers; and the wiring of the hooks that lead to them.
void RegisterShop();

void RegisterShopWindows();
void RegisterShopScreens();

}  // namespace Content
