#pragma once

#include "rules/definitions/Definition.h"

namespace ConcreteSharedLogic {

/// A recipe for crafting by hand. It is known by its product, of which it is the only recipe.
struct CraftRecipe final : Definition {
    std::string ProductId;
    int Count = 0;
    ItemCountMap Requirements;
    int CraftTimeInSeconds = 0;
    int OpenCost = 0;  ///< skill points
    int RequiredLevel = 0;
    int Limit = 0;          ///< pieces of this furniture that may stand at once; -1 for any number
    bool IsOpened = false;  ///< open in a new game

    std::vector<Field> Fields() override;
};

/// A recipe of an oven or a factory. It has one input.
struct FabriqueReciepes final : Definition {
    std::string RecipeId;
    std::string ProductId;
    std::string FactoryID;  ///< the furniture that runs it
    int Count = 0;
    ItemCountMap Requirements;
    int CraftTimeInSeconds = 0;

    std::vector<Field> Fields() override;
};

/// One weighted alternative of a drop: the tiers to roll, one for each slot.
struct RootDiceDef final : Definition {
    std::string DropId;
    std::vector<std::string> Slots;
    float Weight = 0;

    std::vector<Field> Fields() override;
};

/// One weighted alternative of a tier.
struct TierDiceDef final : Definition {
    std::string TierId;
    std::string BlockId;
    float Weight = 0;

    std::vector<Field> Fields() override;
};

/// One weighted alternative of a block: an item, how many, and how worn.
struct BlockDiceDef final : Definition {
    std::string BlockId;
    std::string Id;
    int Count = 0;
    float Weight = 0;
    float DurabilityMinMult = 0;
    float DurabilityMaxMult = 0;

    std::vector<Field> Fields() override;
};

struct DailyRewardConfig final : Definition {
    int Day = 0;  ///< of the month
    ItemCountMap Reward;

    std::vector<Field> Fields() override;
};

struct ExperienceDef final : Definition {
    int Lvl = 0;
    int XpAbs = 0;  ///< the total at which the level is reached

    std::vector<Field> Fields() override;
};

struct RandomIslandConfig final : Definition {
    std::string IslandName;       ///< an island id
    int LifeTime = 0;             ///< seconds
    bool CanReachInTime = false;  ///< false: it leaves before a normal trip can arrive

    std::vector<Field> Fields() override;
};

/// One condition of a group that lets a random island appear. The three kinds are enumeration member names.
struct ConditionConfig final : Definition {
    std::string ConditionID;
    std::string ConditionType;
    std::string TemporaryType;
    std::string CompareType;
    std::string ItemId;
    int Counter = 0;
    std::vector<std::string> IslandPool;
    int ConditionCooldown = 0;  ///< seconds

    std::vector<Field> Fields() override;
};

struct SpecialOfferConfig final : Definition {
    std::string Id;
    std::string IllustrationName;
    std::string IconName;
    int Discount = 0;  ///< per cent
    std::vector<std::string> DropId;
    int ShowItems = 0;  ///< 1: the window lists what it grants
    int PossibleBuyCounter = 0;
    bool InShop = false;
    int64_t Timer = 0;          ///< seconds it is shown for
    int64_t CooldownTimer = 0;  ///< seconds from its end until it may start again
    int64_t DelayTimer = 0;     ///< seconds from meeting its conditions until it is shown
    std::string PairKey;

    /// Ties the offer to the pack entry of the shop that has the same key.
    const std::string& GetPairKey() const { return PairKey.empty() ? Id : PairKey; }
    std::vector<Field> Fields() override;
};

struct SpecialOfferConditionConfig final : Definition {
    std::string OfferId;
    std::string ConditionType;
    std::string CompareId;
    int CompareCounter = 0;
    std::string CompareType;

    std::vector<Field> Fields() override;
};

/// An entry of the shop.
struct ShopResource final : Definition {
    std::string id;
    std::string ImageName;
    std::vector<std::string> DropId;
    std::string SpecialOffer;  ///< its ribbon
    int LiveTime = 0;
    bool DropAll = false;  ///< grants all that the drop can yield, not one roll
    std::string ShopType;  ///< its tab
    bool Ads = false;
    int ShopOrder = 0;
    bool IsPack = false;
    bool Enabled = false;
    int PossibleBuyCounter = 0;  ///< -1 for no limit
    int RefreshTimer = 0;        ///< seconds until a video entry is back
    bool IsLootbox = false;
    std::string PairKey;

    /// Ties a pack to the special offer that has the same key.
    const std::string& GetPairKey() const { return PairKey.empty() ? id : PairKey; }
    std::vector<Field> Fields() override;
};

struct LootboxConfig final : Definition {
    std::string Id;  ///< a shop entry
    int Counter = 0;
    std::string IconName;
    int RerollCount = 0;
    std::vector<int> RerollCosts;  ///< coins; the last price repeats
    std::string ResID;             ///< the lootbox item

    std::vector<Field> Fields() override;
};

/// A trader's order for players within a range of levels.
struct TradeConfig final : Definition {
    std::string TradeId;  ///< also the drop rolled for what the trader asks
    int MinLevel = 0;
    int MaxLevel = 0;
    std::string RewardID;
    std::string Description;

    std::vector<Field> Fields() override;
};

/// The delay of a local notification.
struct PushConfig final : Definition {
    std::string Id;
    int64_t Offset = 0;  ///< seconds

    std::vector<Field> Fields() override;
};

/// Creatures that come hunting a player who lingers on an island.
struct AggroMobs final : Definition {
    std::string IslandName;  ///< a scene name
    std::string EnemyName;
    int SpawnTime = 0;        ///< seconds until the first
    int SpawnAfterFirst = 0;  ///< seconds until each later one

    std::vector<Field> Fields() override;
};

/// A way between two islands, good in both directions.
struct Route final : Definition {
    std::string From;
    std::string To;
    int Distance = 0;      ///< seconds
    int EnergyNeeded = 0;  ///< for a fast trip

    std::vector<Field> Fields() override;
};

/// One task of a quest.
struct QuestConditionsConfig final : Definition {
    std::string QuestId;
    std::string ActionString;
    std::string ActionType;
    std::vector<std::string> ItemIds;  ///< their counts add up
    std::string IconId;
    int Counter = 0;
    std::string ConditionInfo;
    std::string ConditionHelpInfo;

    std::vector<Field> Fields() override;
};

/// One thing that must hold before a quest is offered.
struct QuestRequiresConfig final : Definition {
    std::string QuestId;
    std::string QuestRequiresType;
    std::string CompareType;
    std::string Requirement;

    std::vector<Field> Fields() override;
};

}  // namespace ConcreteSharedLogic
