#pragma once

#include "base/EnumNames.h"
#include "rules/definitions/Configs.h"
#include "rules/definitions/GameItem.h"
#include "rules/drops/DropModule.h"
#include "shell/Shell.h"

/// What the shop's windows and cards share: the tabs and ribbons as the game data names them, and the sums and
/// look-ups over its entries. Entries are the registry's own rows, which live as long as the game data.
namespace Core {

enum class ShopType { Best, Resource, Equipment, Experience, Gold, Mail, BlackMark };

constexpr auto EnumNames(ShopType) {
    using enum ShopType;
    return std::to_array<EnumEntry<ShopType>>({{Best, "Best"},
                                               {Resource, "Resource"},
                                               {Equipment, "Equipment"},
                                               {Experience, "Experience"},
                                               {Gold, "Gold"},
                                               {Mail, "Mail"},
                                               {BlackMark, "BlackMark"}});
}

/// The ribbon of a card. `None` hides it but still has a label.
enum class SpecialOfferRibbon { Profit, Limited, Hot, Sale, None };

constexpr auto EnumNames(SpecialOfferRibbon) {
    using enum SpecialOfferRibbon;
    return std::to_array<EnumEntry<SpecialOfferRibbon>>(
        {{Profit, "Profit"}, {Limited, "Limited"}, {Hot, "Hot"}, {Sale, "Sale"}, {None, "None"}});
}

/// Raises for a tab that the game data misspells.
ShopType TabOf(const ShopResource& resource);

struct Ribbon {
    SpritePtr sprite;  ///< none for `None`
    std::string label;
};
/// Raises for a ribbon that the game data misspells.
Ribbon RibbonOf(const ShopResource& resource);

/// In the order of `ShopOrder`, equal ones as the game data lists them.
std::vector<const ShopResource*> SortedShopResources();
const ShopResource* FindShopResource(std::string_view id);
const ShopResource& RequireShopResource(std::string_view id);
/// The first config of the lootbox entry, which holds the kind and the rerolls.
const LootboxConfig& RequireLootboxConfig(std::string_view entryId);
std::vector<const LootboxConfig*> LootboxOptions(std::string_view entryId);
const SpecialOfferConfig& RequireOfferConfig(std::string_view offerId);

/// All that the entry's first drop can yield. Raises for an entry without a drop.
std::vector<DropModule::DropObject> FirstDropItems(const ShopResource& resource);
/// The sum of the counts that the first drop lists: what a currency pack gives.
int PackAmount(const ShopResource& resource);
/// Lowest rarity first for `order` 1, highest first for -1; items without a definition count as the lowest.
void SortByRarity(std::vector<DropModule::DropObject>& items, int order);

/// A translated text in which the two characters backslash and n stand for a line break.
std::string LocalizeLines(std::string_view key);
/// "{0}{1} {2}{3}": whole hours within the day and minutes within the hour.
std::string HoursAndMinutes(int64_t seconds);
/// "{0:00}:{1:00}:{2:00}", the hours unbounded.
std::string Clock(int64_t seconds);

}  // namespace Core
