#pragma once

#include <gtest/gtest.h>

#include "core/SharedLogicCore.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/statistics/StatisticModule.h"
#include "support/TestHost.h"

namespace ConcreteSharedLogic {

using Texts = std::vector<std::string>;

/// A game-data document from an object that holds the rows of each kind under its short name.
std::string MakeGameData(std::string_view rowsByKind);

/// The slots as "res_wood:10 - ore:2", without the empty ones at the end.
std::string Describe(const StackList& stacks);

/// A new game over the small data of GameData.json, on a clock that moves only when told to.
class RulesTest : public testing::Test, public Owner {
protected:
    RulesTest();

    /// Saves, closes the game for a while and opens it again. Subscriptions and references to modules end with it.
    void Reload(int64_t closedForMs = 0);

    template <typename Module>
    Module& Get() {
        return core->Get<Module>();
    }

    PlayerInventoryModule& Inventory() { return Get<PlayerInventoryModule>(); }
    EquipmentModule& Equipment() { return Get<EquipmentModule>(); }
    StoragesModule& Storages() { return Get<StoragesModule>(); }
    MailStorageModule& Mail() { return Get<MailStorageModule>(); }

    std::string Slots(int storageId) { return Describe(Storages().GetAllElements(storageId)); }
    int Counted(ActionType type, std::string_view key) { return Get<StatisticModule>().GetStatisticCount(type, key); }

    /// A container with one stack of uncollected units in each slot that is named.
    int Chest(const std::vector<std::pair<std::string, int>>& stacks, int capacity = 4);
    /// Adds an item to the inventory and uses it.
    void Wear(std::string_view item);
    /// Leaves no slot of the inventory empty.
    void FillInventory() { Inventory().Add("pebble", 1000); }

    /// Appends `name` to `heard` at every such event.
    template <typename Event>
    void Hear(std::string name) {
        core->EventManager.SubscribeTo<Event>(*this, [this, name](const Event&) { heard.push_back(name); });
    }

    Testing::TestHost host;
    std::unique_ptr<SharedLogicCore> core;
    Texts heard;
};

}  // namespace ConcreteSharedLogic

/// Expects an exception whose message contains `fragment`.
#define EXPECT_RAISES(statement, fragment)                                 \
    try {                                                                  \
        statement;                                                         \
        ADD_FAILURE() << #statement " did not raise";                      \
    } catch (const std::exception& error) {                                \
        EXPECT_PRED_FORMAT2(testing::IsSubstring, fragment, error.what()); \
    }
