#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// What the rule modules announce on their core's event bus. Delivery is immediate, on the stack of the operation that
/// made the change, and a subscriber may call back into the rules. The shop, the tutorial and the map regions declare
/// their one event each beside their modules.
namespace ConcreteSharedLogic {

struct Quest;
enum class QuestParameterType;

// Equipment

struct WeaponChangeEvent {};
/// Also after every hit that worn armour took.
struct ArmorChangeEvent {};
/// The worn bag has changed.
struct BugChangeEvent {};
struct FastUsageSlotChangeEvent {};
struct SomethingBrokenEvent {
    std::string ID;
};

// Inventory

struct PlayerInventoryItemAddEvent {
    std::string ID;
    int Count = 0;
};
struct PlayerInventoryItemRemovedEvent {
    std::string ID;
    int Count = 0;
};
struct MailStorageUpdatedEvent {};

// Currencies and experience

/// A payment was refused.
struct SpendMoneyFalseEvent {
    uint32_t NeededMoney = 0;  ///< the coins that were missing
};
struct SkillPointsUpdateEvent {};
struct XPUpdateEvent {};
/// Once for each level gained, before the stats are refilled.
struct LevelUpEvent {};

// The player's stats

struct PlayerStatsStarvedEvent {};
struct PlayerStatsDehydratedEvent {};
struct PlayerStatsHealthChangedEvent {};
/// The stats are already full again when this arrives.
struct PlayerStatsDieEvent {};
struct PlayerStatsNameChangedEvent {};

// Fabriques and trades

/// Every fabrique was brought up to date, or one was removed.
struct FabriquesModuleChangeEvent {};
/// A broken fabrique was repaired.
struct FabriqueStateChangeEvent {};
struct ItemsTradeChangeEvent {
    int TradeID = 0;
};
/// The trade no longer exists when this arrives.
struct ItemsTradeCompleteEvent {
    int IndxOfTrade = 0;
};

// Islands and travel

struct FinishInteractEvent {
    std::string ID;  ///< the definition of the harvested object
};
struct RaftTravelStateChangedEvent {
    bool IsTravel = false;
};
struct IslandReachedEvent {
    std::string IslandName;  ///< an island id
};
struct IslandShowEvent {
    std::string IslandName;  ///< an island id
};
/// Arrives before the island's objects are forgotten.
struct IslandDeactivateEvent {
    std::string IslandName;  ///< an island id
};

// Quests

/// A flag was set, whether or not that changed it.
struct ParameterQuestUpdatedEvent {
    ConcreteSharedLogic::QuestParameterType QuestParameterType = {};
    std::string QuestID;
    bool StateValue = false;
};
/// Arrives once for each quest, before the flag is stored.
struct QuestTakedEvent {
    std::shared_ptr<const ConcreteSharedLogic::Quest> Quest;
};
/// Arrives once for each quest, before the flag is stored.
struct QuestRewardTakenEvent {
    std::shared_ptr<const ConcreteSharedLogic::Quest> Quest;
};

}  // namespace ConcreteSharedLogic
