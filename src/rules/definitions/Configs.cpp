/*
 * Lists, for each kind of row, the names its values go by and pointers to the members that hold
 * them. Reading and exporting both work from this list, so a member left out of it takes part in
 * neither. The pointers lead into the very row that was asked, so a list must not be used after
 * its row is gone, and a copied row needs a list of its own. The type of the pointer picks the
 * alternative of Field::Value, so a member whose type has no alternative there does not compile.
 */
#include "rules/definitions/Configs.h"

namespace ConcreteSharedLogic {

std::vector<Field> CraftRecipe::Fields() {
    // Designated initializers reach namesItem past the spreadsheet settings, which keep their
    // defaults. ProductId needs the flag because it is a plain text; the keys of Requirements are
    // item ids as well, but count maps are covered without it.
    return {{.name = "ProductId", .value = &ProductId, .namesItem = true},
            {"Count", &Count},
            {"Requirements", &Requirements},
            {"CraftTimeInSeconds", &CraftTimeInSeconds},
            {"OpenCost", &OpenCost},
            {"RequiredLevel", &RequiredLevel},
            {"Limit", &Limit},
            {"IsOpened", &IsOpened}};
}

std::vector<Field> FabriqueReciepes::Fields() {
    return {{"RecipeId", &RecipeId},         {.name = "ProductId", .value = &ProductId, .namesItem = true},
            {"FactoryID", &FactoryID},       {"Count", &Count},
            {"Requirements", &Requirements}, {"CraftTimeInSeconds", &CraftTimeInSeconds}};
}

std::vector<Field> RootDiceDef::Fields() {
    // A drop leads to items through three tables: Slots holds the tiers to roll, a tier row gives
    // a BlockId, and the block rows with that BlockId name the item in their Id. Only that last
    // text is an item id, so only it carries namesItem.
    return {{"DropId", &DropId}, {"Slots", &Slots}, {"Weight", &Weight}};
}

std::vector<Field> TierDiceDef::Fields() {
    return {{"TierId", &TierId}, {"BlockId", &BlockId}, {"Weight", &Weight}};
}

std::vector<Field> BlockDiceDef::Fields() {
    // For both multipliers an empty spreadsheet cell stands for 1, not for the 0 that the members
    // start from, and the range runs from 0 to 1. The game's reader ignores these two settings, so
    // the 1 has to be in the document already when the game reads it.
    return {{"BlockId", &BlockId},
            {.name = "Id", .value = &Id, .namesItem = true},
            {"Count", &Count},
            {"Weight", &Weight},
            {.name = "DurabilityMinMult",
             .value = &DurabilityMinMult,
             .range = Field::Bounds{0, 1},
             .defaultIfEmpty = 1.0f},
            {.name = "DurabilityMaxMult",
             .value = &DurabilityMaxMult,
             .range = Field::Bounds{0, 1},
             .defaultIfEmpty = 1.0f}};
}

std::vector<Field> DailyRewardConfig::Fields() {
    return {{"Day", &Day}, {"Reward", &Reward}};
}

std::vector<Field> ExperienceDef::Fields() {
    return {{"Lvl", &Lvl}, {"XpAbs", &XpAbs}};
}

std::vector<Field> RandomIslandConfig::Fields() {
    return {{"IslandName", &IslandName}, {"LifeTime", &LifeTime}, {"CanReachInTime", &CanReachInTime}};
}

std::vector<Field> ConditionConfig::Fields() {
    // The kinds are listed as plain texts, not as EnumField, so this list offers no parse function
    // that could tell an unknown name.
    return {{"ConditionID", &ConditionID},
            {"ConditionType", &ConditionType},
            {"TemporaryType", &TemporaryType},
            {"CompareType", &CompareType},
            {"ItemId", &ItemId},
            {"Counter", &Counter},
            {"IslandPool", &IslandPool},
            {"ConditionCooldown", &ConditionCooldown}};
}

std::vector<Field> SpecialOfferConfig::Fields() {
    // PairKey is listed as it is stored. The fallback to Id happens in GetPairKey, so an empty key
    // stays empty here.
    return {{"Id", &Id},
            {"IllustrationName", &IllustrationName},
            {"IconName", &IconName},
            {"Discount", &Discount},
            {"DropId", &DropId},
            {"ShowItems", &ShowItems},
            {"PossibleBuyCounter", &PossibleBuyCounter},
            {"InShop", &InShop},
            {"Timer", &Timer},
            {"CooldownTimer", &CooldownTimer},
            {"DelayTimer", &DelayTimer},
            {"PairKey", &PairKey}};
}

std::vector<Field> SpecialOfferConditionConfig::Fields() {
    return {{"OfferId", &OfferId},
            {"ConditionType", &ConditionType},
            {"CompareId", &CompareId},
            {"CompareCounter", &CompareCounter},
            {"CompareType", &CompareType}};
}

std::vector<Field> ShopResource::Fields() {
    return {{"id", &id},
            {"ImageName", &ImageName},
            {"DropId", &DropId},
            {"SpecialOffer", &SpecialOffer},
            {"LiveTime", &LiveTime},
            {"DropAll", &DropAll},
            {"ShopType", &ShopType},
            {"Ads", &Ads},
            {"ShopOrder", &ShopOrder},
            {"IsPack", &IsPack},
            {"Enabled", &Enabled},
            {"PossibleBuyCounter", &PossibleBuyCounter},
            {"RefreshTimer", &RefreshTimer},
            {"IsLootbox", &IsLootbox},
            {"PairKey", &PairKey}};
}

std::vector<Field> LootboxConfig::Fields() {
    return {{"Id", &Id},
            {"Counter", &Counter},
            {"IconName", &IconName},
            {"RerollCount", &RerollCount},
            {"RerollCosts", &RerollCosts},
            {"ResID", &ResID}};
}

std::vector<Field> TradeConfig::Fields() {
    return {{"TradeId", &TradeId},
            {"MinLevel", &MinLevel},
            {"MaxLevel", &MaxLevel},
            {"RewardID", &RewardID},
            {"Description", &Description}};
}

std::vector<Field> PushConfig::Fields() {
    // Offset is 64 bits wide and so takes the int64_t alternative; code that visits the values has
    // to handle it apart from int.
    return {{"Id", &Id}, {"Offset", &Offset}};
}

std::vector<Field> AggroMobs::Fields() {
    return {{"IslandName", &IslandName},
            {"EnemyName", &EnemyName},
            {"SpawnTime", &SpawnTime},
            {"SpawnAfterFirst", &SpawnAfterFirst}};
}

std::vector<Field> Route::Fields() {
    // From and To name islands, not items, so neither carries namesItem.
    return {{"From", &From}, {"To", &To}, {"Distance", &Distance}, {"EnergyNeeded", &EnergyNeeded}};
}

std::vector<Field> QuestConditionsConfig::Fields() {
    return {{"QuestId", &QuestId},
            {"ActionString", &ActionString},
            {"ActionType", &ActionType},
            {"ItemIds", &ItemIds},
            {"IconId", &IconId},
            {"Counter", &Counter},
            {"ConditionInfo", &ConditionInfo},
            {"ConditionHelpInfo", &ConditionHelpInfo}};
}

std::vector<Field> QuestRequiresConfig::Fields() {
    // Requirement is a text whatever the QuestRequiresType, so a number in it has to be converted
    // where it is used.
    return {{"QuestId", &QuestId},
            {"QuestRequiresType", &QuestRequiresType},
            {"CompareType", &CompareType},
            {"Requirement", &Requirement}};
}

}  // namespace ConcreteSharedLogic
