/*
 * Registers the shop's windows first and then its screens and hooks.
 */
#include "content/shop/ShopContent.h"

namespace Content {

void RegisterShop() {
    RegisterShopWindows();
    RegisterShopScreens();
}

}  // namespace Content
