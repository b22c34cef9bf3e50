/*
 * Plays 3000 random actions for each seed and checks after every one that what the game holds
 * equals a ledger kept beside it. Step() draws an action, the action changes the game through its
 * modules, and `expected` is booked just where something enters or leaves the economy. Count()
 * rebuilds the same totals from the state of the modules. Moves between storages, mail and the
 * open trade book nothing, so any difference means that an item was lost or doubled.
 */
#include <map>
#include "RulesFixture.h"
#include "base/Rng.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/ItemsUsingModule.h"
#include "rules/trade/ItemsTradeModule.h"

namespace ConcreteSharedLogic {
namespace {

using Totals = std::map<std::string, int64_t>;

/// Plays at random and keeps books of its own. Whatever a rule turns an item into is counted as that item: a coin in
/// the purse, a plank as its wood, a line of a trade, food that was eaten.
class Conservation : public RulesTest, public testing::WithParamInterface<uint64_t> {
protected:
    Conservation() {
        Mail();
        _sawmill =
            Get<FabriquesModule>()
                .GetConcreteFabriqueinfo(Get<FabriquesModule>().RegisterNew("furniture_sawmill", FabriqueState::Normal))
                ->InventoryId;
        _chests = {Chest({}, 6), Chest({}, 6)};
        _trade = Get<ItemsTradeModule>().RegisterTrade("repair");
        // Counted last, so that whatever the modules start with becomes the opening balance.
        expected = Count();
    }

    void Step() {
        // An action is drawn as often as it is listed: of the fifteen entries three are Drag, and
        // Grant and Use have two each.
        const std::function<void()> actions[] = {
            [&] { Grant(); },   [&] { Grant(); },    [&] { Drag(); },  [&] { Drag(); }, [&] { Drag(); },
            [&] { Send(); },    [&] { Split(); },    [&] { Use(); },   [&] { Use(); },  [&] { ChangeEquipment(); },
            [&] { Discard(); }, [&] { TakeMail(); }, [&] { Trade(); }, [&] { Saw(); },  [&] { DieOrReload(); },
        };
        actions[Below(std::size(actions))]();
    }

    Totals Count() {
        Totals totals;
        const auto add = [&](const std::string& id, int64_t count) { Book(totals, id, count); };
        // Runs before the stacks are read, so that whatever it changes in the workshops is already
        // in the totals.
        Get<FabriquesModule>().UpdateState();
        // Storages 0 and 1 are listed by hand and the others come from the module's state. An id
        // that stood in both would be counted twice.
        std::vector<int> storages = {0, 1};
        for (const auto& [id, storage] : Storages().State.Storages)
            storages.push_back(id);
        for (const int storage : storages)
            for (const StackPtr& stack : Storages().GetAllElements(storage))
                add(stack->ItemId(), stack->Count());
        for (const auto& entry : Mail().GetAllItems())
            add(entry->ItemId, entry->Count.Value());
        // What was put into the open trade has left its storage but is not spent yet, so it counts
        // until the trade completes. A trade without info adds no lines.
        for (const auto& [hash, line] : Get<ItemsTradeModule>().GetInfo(_trade).value_or(TradeLines()))
            add(Definitions::Get(hash)->Id, line->Added);
        add("coins", Get<MoneyModule>().GetMoneyAmount());
        add("blackMark", Get<BlackMarkModule>().GetMarksAmount());
        // This counter makes up for the unit that eating takes from a stack, which is why Use()
        // books nothing for the food itself.
        for (const std::string food : {"food_water", "food_meat_fried"})
            add(food, Counted(ActionType::Use, food));
        return totals;
    }

    Totals expected;

private:
    // Erases an entry that comes to zero, because the totals are compared as whole maps and a name
    // with 0 would differ from a missing name. An empty stack thus leaves no trace. Wood sawn into
    // planks moves within one entry: 3 res_wood and 2 planks are booked as 5 res_wood.
    static void Book(Totals& totals, const std::string& id, int64_t count) {
        const std::string name = id == "plank" ? "res_wood" : id;
        if ((totals[name] += count) == 0)
            totals.erase(name);
    }

    // The limit itself is not drawn, so the result can serve as an index. The limit must be above
    // zero.
    int Below(size_t limit) { return _random.Range(0, static_cast<int>(limit)); }
    int AnySlot(int storage) { return Below(Storages().GetAllElements(storage).size()); }

    int AnyStorage() {
        // The inventory stands here three times so that it is drawn in 3 of 6 cases, or in 3 of 7
        // while the storage of a death exists.
        std::vector<int> open = {0, 0, 0, _sawmill, _chests[0], _chests[1]};
        if (const auto death = Get<IslandObjectsModule>().GetDieInfo())
            open.push_back(death->InventoryId);
        return open[Below(open.size())];
    }

    void Grant() {
        const Texts items = {"res_wood",
                             "res_wood",
                             "ore",
                             "gear",
                             "axe",
                             "knife",
                             "armor_hat_copper",
                             "bag_small",
                             "bag_large",
                             "food_water",
                             "food_meat_fried",
                             "coins",
                             "blackMark",
                             "lootbox"};
        const std::string& id = items[Below(items.size())];
        // Draws at least 1 and at most a full stack or 12, whichever is less: a StackSize of 10
        // gives 1 to 10.
        int count = 1 + Below(std::min(12, Definitions::Get(id)->StackSize));
        // About one grant in four goes by mail, where the full count is booked. A storage may have
        // too little room, so there the number that Add returns is booked instead.
        if (Below(4) == 0 && id != "blackMark")
            Mail().AddItem(id, count, "Cheat", true, -1);
        else
            count = Storages().Add(AnyStorage(), id, count);
        Book(expected, id, count);
    }

    // Both storages and both slots may turn out to be the same, and either slot may be empty. No
    // outcome is booked, since none may change the totals.
    void Drag() {
        const int from = AnyStorage();
        const int to = AnyStorage();
        const int slot = AnySlot(from);
        Storages().Swap(from, to, slot, AnySlot(to));
    }

    // From the inventory, way 0 leads to the sawmill and ways 1 and 2 to _chests[0] and
    // _chests[1]. From any other storage the way chooses which of three calls brings items back to
    // the inventory.
    void Send() {
        const int from = AnyStorage();
        const int way = Below(3);
        if (from == 0)
            Storages().AddFrom(0, way == 0 ? _sawmill : _chests[way - 1], AnySlot(0));
        else if (way == 0)
            Storages().TakeAllFromToPlayerInventory(from);
        else if (way == 1)
            Storages().TakeAllFromConcreteStackToPlayerInventory(from, AnySlot(from));
        else
            Storages().AddFrom(from, 0, AnySlot(from));
    }

    void Saw() {
        // The clock moves by less than 20 seconds even if there is no wood to put in, so earlier
        // work can go on.
        host.Advance(_random.Range(0, 20'000));
        if (const int wood = Inventory().GetIndexOf("res_wood"); wood >= 0) {
            Storages().Swap(0, _sawmill, wood, FabriquesModule::InputSlot);
            Storages().TakeAllFromConcreteStackToPlayerInventory(_sawmill, FabriquesModule::OutputSlot);
        }
    }

    void Split() {
        const int storage = AnyStorage();
        const int slot = AnySlot(storage);
        if (Storages().GetAt(storage, slot)->Count() > 1 && Storages().GetFreeStacksCount(storage) > 0)
            Storages().Separate(storage, slot);
    }

    /// A flask is granted only where there is room for it.
    void BookFlask(const GameItemsStack& drunk, int from, int to) {
        // The last unit frees its slot, but that helps only if the flask goes to the same storage.
        // One food_water in a full chest still leaves a flask there, while the last one drunk from
        // storage 1 needs room in storage 0.
        const bool freesItsSlot = from == to && drunk.Count() == 1;
        if (drunk.Holds("food_water") && (freesItsSlot || Storages().GetById(to)->FreeCountFor("res_empty_flask") > 0))
            Book(expected, "res_empty_flask", 1);
    }

    void Use() {
        const int storage = AnyStorage();
        const int slot = AnySlot(storage);
        const StackPtr stack = Storages().GetAt(storage, slot);
        if (stack->IsEmpty() || !ItemsUsingModule::CanUse(stack->ItemId()))
            return;
        // Booked before the use, which changes both the stack and the free room that the booking
        // depends on. For a drink in the sawmill the room is looked for in the inventory.
        BookFlask(*stack, storage, storage == _sawmill ? 0 : storage);
        Get<ItemsUsingModule>().UseItem(storage, slot);
    }

    void ChangeEquipment() {
        const int slot = AnySlot(0);
        const StackPtr stack = Inventory().GetAt(slot);
        const int way = Below(5);
        if (way == 0) {
            BookFlask(*Equipment().GetEquip(EquipType::fastslot), 1, 0);
            Equipment().UseFastUsageSlot();
        } else if (way == 1) {
            Equipment().EquipBug(0, slot);
        } else if (way == 2 && stack->IsEmpty()) {
            Equipment().EquipWeapon(0, slot);
        } else if (stack->ItemAs<IUsable>() && way == 3) {
            Equipment().SwapFastUsageSlot(0, slot);
        } else if (stack->ItemAs<IUsable>() || stack->IsEmpty()) {
            // Way 4 comes here, and so does way 2 when the slot holds something usable.
            Equipment().EquipFastUsageSlot(0, slot);
        }
    }

    void Discard() {
        const int storage = AnyStorage();
        const int slot = AnySlot(storage);
        const StackPtr stack = Storages().GetAt(storage, slot);
        // Booked while the stack still shows what is thrown away. An empty slot books 0.
        Book(expected, stack->ItemId(), -stack->Count());
        Storages().RemoveAt(storage, slot);
    }

    void TakeMail() {
        if (Mail().GetAllItems().empty())
            return;
        // The id is copied, because the entry it is read from may be gone after RemoveItem.
        const std::string id = Mail().GetAllItems()[Below(Mail().GetAllItems().size())]->ItemId;
        const int count = 1 + Below(Mail().GetItemCountByID(id));
        Mail().RemoveItem(id, count);
        Mail().Give(id, count, "Cheat");
    }

    void Trade() {
        auto& trades = Get<ItemsTradeModule>();
        trades.AutoAddItemsFromMailStorage(_trade);
        trades.AddItemsFromPlayerInvetory(_trade, AnySlot(0));
        if (trades.CompleteTrade(_trade)) {
            // A completed trade spends 5 res_wood and 4 gears for good. The next one is registered
            // at once, so that Count() and later calls work on an open trade.
            Book(expected, "res_wood", -5);
            Book(expected, "gear", -4);
            _trade = trades.RegisterTrade("repair");
        }
    }

    void DieOrReload() {
        // Nine draws in twelve just reload. The other three are deaths: 0 tries to pay with a
        // black mark, 1 reloads while dead, and 2 goes straight to the free way back.
        const int way = Below(12);
        if (way > 2) {
            Reload();
            return;
        }
        auto& islands = Get<IslandObjectsModule>();
        // A new death takes the place of the older one, so what still lies in the older storage is
        // written off first.
        if (const auto older = islands.GetDieInfo())
            for (const StackPtr& stack : Storages().GetAllElements(older->InventoryId))
                Book(expected, stack->ItemId(), -stack->Count());
        islands.EnterIsland("HomeLocation");
        islands.RegisterDeath({});
        if (way == 0 && islands.RessurectByBlackLabel())
            Book(expected, "blackMark", -1);
        else if (way == 1)
            Reload();
        // The module is fetched again, because the reload of way 1 may have left `islands`
        // referring to an old one.
        Get<IslandObjectsModule>().RessurectForFree();
    }

    Rng _random{GetParam()};
    int _sawmill = 0;
    int _trade = 0;
    std::array<int, 2> _chests{};
};

TEST_P(Conservation, NothingIsLostOrDoubled) {
    for (int step = 0; step < 3000; ++step) {
        Step();
        ASSERT_EQ(Count(), expected) << "step " << step;
        for (const StackPtr& stack : Inventory().GetAllElements())
            ASSERT_EQ(stack->CollectedCount, stack->Count()) << "step " << step;
    }
    // Without these counts a run that happened to skip sawing, bags or drinking would pass without
    // having tested them.
    EXPECT_GT(Counted(ActionType::Smelt, "plank"), 0);
    EXPECT_GT(Counted(ActionType::Equip, "bag_large"), 0);
    EXPECT_GT(Counted(ActionType::Use, "food_water"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Conservation, testing::Values(1, 2, 3));

}  // namespace
}  // namespace ConcreteSharedLogic
