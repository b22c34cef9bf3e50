/*
 * Reads the registry's shop, lootbox and offer rows and turns them into what cards and windows
 * show: tab, ribbon, drop amounts, sorted items and time texts. The functions hold no state of
 * their own; each works from its arguments and the game data. The Find look-up answers null for an
 * unknown id, while the Require look-ups raise std::invalid_argument, so their callers can use the
 * reference at once.
 */
#include "shop/ShopCommon.h"

#include <algorithm>

#include "rules/definitions/Definitions.h"
#include "rules/definitions/GameItem.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

ShopType TabOf(const ShopResource& resource) {
    return ParseEnum<ShopType>(resource.ShopType);
}

Ribbon RibbonOf(const ShopResource& resource) {
    const auto ribbon = ParseEnum<SpecialOfferRibbon>(resource.SpecialOffer);
    // The label is looked up before the None check, so a hidden ribbon still carries text. "Hot"
    // gives the label key "Hot_key" and the sprite name "Hot_ribbon".
    Ribbon result{nullptr, Localize(NameOf(ribbon) + "_key")};
    if (ribbon != SpecialOfferRibbon::None)
        result.sprite = SpriteOf(GameItem::LoadShopSprite(resource.SpecialOffer + "_ribbon"));
    return result;
}

std::vector<const ShopResource*> SortedShopResources() {
    std::vector<const ShopResource*> all = Definitions::GetAll<ShopResource>();
    std::ranges::stable_sort(all, {}, &ShopResource::ShopOrder);
    return all;
}

const ShopResource* FindShopResource(std::string_view id) {
    return Definitions::Get<ShopResource>([id](const ShopResource& row) { return row.id == id; });
}

const ShopResource& RequireShopResource(std::string_view id) {
    if (const ShopResource* resource = FindShopResource(id))
        return *resource;
    throw std::invalid_argument(Format("The shop has no entry \"{0}\"", id));
}

const LootboxConfig& RequireLootboxConfig(std::string_view entryId) {
    if (const auto* config = Definitions::Get<LootboxConfig>([entryId](const auto& row) { return row.Id == entryId; }))
        return *config;
    throw std::invalid_argument(Format("The shop entry \"{0}\" has no lootbox config", entryId));
}

std::vector<const LootboxConfig*> LootboxOptions(std::string_view entryId) {
    std::vector<const LootboxConfig*> options;
    for (const LootboxConfig* config : Definitions::GetAll<LootboxConfig>())
        if (config->Id == entryId)
            options.push_back(config);
    return options;
}

const SpecialOfferConfig& RequireOfferConfig(std::string_view offerId) {
    if (const auto* config =
            Definitions::Get<SpecialOfferConfig>([offerId](const auto& row) { return row.Id == offerId; }))
        return *config;
    throw std::invalid_argument(Format("Special offer from config is null ! BAD CONFIG ! ({0})", offerId));
}

std::vector<DropModule::DropObject> FirstDropItems(const ShopResource& resource) {
    if (resource.DropId.empty())
        throw std::invalid_argument(Format("The shop entry \"{0}\" has no drop", resource.id));
    // Only the first drop id counts; further ids of the entry are ignored here and so in
    // PackAmount.
    return GetModule<DropModule>().GetAllPossibleDrop(resource.DropId.front());
}

int PackAmount(const ShopResource& resource) {
    int amount = 0;
    for (const DropModule::DropObject& item : FirstDropItems(resource))
        amount += item.Count;
    return amount;
}

void SortByRarity(std::vector<DropModule::DropObject>& items, int order) {
    const auto rarity = [](const DropModule::DropObject& item) {
        const GameItem* definition = Definitions::TryGet<GameItem>(item.Id);
        return definition ? definition->Rarity : RarityType::norarity;
    };
    // Both directions use a strict comparison, as the sort requires, so items of equal rarity keep
    // their order. An order of 0 sorts like -1.
    std::ranges::stable_sort(
        items, [&](const auto& x, const auto& y) { return order > 0 ? rarity(x) < rarity(y) : rarity(x) > rarity(y); });
}

std::string LocalizeLines(std::string_view key) {
    std::string text = Localize(key);
    // Each replacement shortens the text by one character, so the search resumes right behind the
    // inserted line break.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string HoursAndMinutes(int64_t seconds) {
    // Whole days are dropped: 90061 seconds are 25 hours and 1 minute, and show as 1 hour and 1
    // minute.
    return Format("{0}{1} {2}{3}", seconds / 3600 % 24, Localize("hour"), seconds / 60 % 60, Localize("minute"));
}

std::string Clock(int64_t seconds) {
    // A time already past shows as 00:00:00 instead of negative parts. 90061 seconds give
    // 25:01:01.
    seconds = std::max<int64_t>(seconds, 0);
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace Core
