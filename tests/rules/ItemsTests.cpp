/*
 * Checks the rules for storing, moving, wearing and using items. Storages are addressed by number:
 * 0 is the player's inventory, with ten slots until a bag widens it, 1 holds the fast-use slot,
 * and chests made by a test follow. Contents are compared as text from Slots, where a dash is an
 * empty slot and trailing empty slots are left out. Both suite names are aliases of one fixture,
 * so they share its helpers and starting state.
 */
#include "RulesFixture.h"
#include "base/HashHelper.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/items/ItemsUsingModule.h"
#include "rules/player/PlayerStatsModule.h"

namespace ConcreteSharedLogic {
namespace {

using Storage = RulesTest;
using Carrying = RulesTest;

// An ore stack holds 10. In the first case 5 and 8 leave room for 5 + 2, so 6 units go in as 5 and
// 1 and the middle slot stays free. In the third the room is 10 + 1 + 10 = 21, so 14 of the 35
// units are turned away.
TEST_F(Storage, AddFillsPartStacksBeforeEmptySlots) {
    const struct {
        int before[3];
        int add;
        const char* after;
        int added;
    } cases[] = {
        {{5, 0, 8}, 6, "ore:10 - ore:9", 6},
        {{0, 0, 0}, 25, "ore:10 ore:10 ore:5", 25},
        {{0, 9, 0}, 35, "ore:10 ore:10 ore:10", 21},
        {{0, 1, 0}, 0, "- ore:1", 0},
    };
    for (const auto& [before, add, after, added] : cases) {
        const int chest = Chest({{"ore", before[0]}, {"ore", before[1]}, {"ore", before[2]}}, 3);
        int changes = 0;
        Storages().SubscribeToChange(
            *this, [&] { ++changes; }, chest);
        const int room = Storages().GetById(chest)->FreeCountFor("ore");
        EXPECT_EQ(Storages().Add(chest, "ore", add), added);
        EXPECT_EQ(std::min(room, add), added);
        EXPECT_EQ(Slots(chest), after);
        // One Add tells listeners once, however many slots it touched, and not at all when nothing
        // went in.
        EXPECT_EQ(changes, added > 0 ? 1 : 0);
    }
}

// 0.7f is slightly less than 0.7. Times 100 in double precision it would be 69.99999 and truncate
// to 69, while the single-precision product rounds to 70. Infinity becomes 0 like NaN, not the
// upper limit of 255.
TEST_F(Storage, DurabilityIsScaledInSinglePrecisionAndClamped) {
    const std::pair<float, int> cases[] = {{0.7f, 70}, {3, 255}, {-1, 0}, {INFINITY, 0}, {NAN, 0}};
    for (const auto& [multiplier, durability] : cases) {
        const int chest = Chest({});
        Storages().Add(chest, "axe", 2, 0, multiplier);
        EXPECT_EQ(Storages().GetAt(chest, 1)->Durability(), durability) << multiplier;
    }
}

TEST_F(Storage, RemoveTakesSmallStacksAndWornToolsFirst) {
    const int ores = Chest({{"ore", 4}, {"ore", 2}, {"ore", 2}});
    // Of the two equal stacks the earlier one is emptied, then the last unit comes from the other.
    // The stack of 4 is not touched.
    Storages().Remove(ores, "ore", 3);
    EXPECT_EQ(Slots(ores), "ore:4 - ore:1");

    const int axes = Chest({{"axe", 1}});
    Storages().Add(axes, "axe", 1, 0, 0.2f);
    Storages().Add(axes, "axe", 1, 0, 0.5f);
    Storages().Remove(axes, "axe", 1);
    EXPECT_EQ(Slots(axes), "axe:1 - axe:1");
}

TEST_F(Storage, RefusesWhatItCannotDoAndStaysAsItWas) {
    const int chest = Chest({{"ore", 1}, {"ore", 5}}, 2);
    EXPECT_RAISES(Storages().Remove(chest, "ore", 7), "id");
    // Splitting needs a free slot, and both slots of this chest are taken.
    EXPECT_RAISES(Storages().Separate(chest, 1), "index");
    EXPECT_RAISES(Storages().Add(chest, "gold", 1), "item gold");
    EXPECT_RAISES(Storages().RemoveOneAt(0, 0), "index");
    // The target index comes last. 10 is the first slot past an inventory without a bag.
    EXPECT_THROW(Storages().Swap(chest, 0, 0, 10), std::out_of_range);
    EXPECT_THROW(Storages().Swap(chest, 99, 0, 0), std::out_of_range);
    EXPECT_RAISES(Inventory().Add("ore", 1, 2), "collectedCount");
    EXPECT_RAISES(Inventory().SetAt(0, "ore", 11, 0, 0), "item");
    // Moving a stack onto itself must not merge it with itself, which would double or lose units.
    Storages().Swap(chest, chest, 1, 1);
    EXPECT_EQ(Slots(chest), "ore:1 ore:5");
    EXPECT_EQ(Slots(0), "");
}

// CollectedCount is the part of a stack already counted as obtained. Of 5 units with 3 counted,
// the 2 split off are both counted ones, which leaves 1 counted among the remaining 3.
TEST_F(Storage, SeparateHandsOverTheCollectedUnitsFirst) {
    const int chest = Chest({});
    Storages().Add(chest, "ore", 5, 3);
    Storages().Separate(chest, 0);
    EXPECT_EQ(Slots(chest), "ore:3 ore:2");
    EXPECT_EQ(Storages().GetAt(chest, 0)->CollectedCount, 1);
    EXPECT_EQ(Storages().GetAt(chest, 1)->CollectedCount, 2);
}

TEST_F(Storage, IdsAreReusedAndAListenerMayUnregisterItsStorage) {
    const int first = Chest({{"ore", 3}});
    EXPECT_EQ(first, 2);
    EXPECT_EQ(Chest({}), 3);
    Storages().SubscribeToChange(
        *this, [&] { Storages().UnRegisterStorage(first); }, first);
    // The listener removes the source storage while Swap is still reporting the change, so Swap
    // must not depend on that storage afterwards. The freed number goes to the next chest.
    Storages().Swap(first, 0, 0, 0);
    EXPECT_EQ(Slots(0), "ore:3");
    EXPECT_TRUE(Storages().IsEmpty(0));
    EXPECT_EQ(Chest({}), first);
}

TEST_F(Storage, ItemsThatLeftTheGameDataAreDroppedOnLoading) {
    const int chest = Chest({{"ore", 3}, {"plank", 1}});
    Inventory().Add("ore", 1);
    // Overwriting the hash imitates a save that holds an item the definitions no longer know.
    // Loading empties such slots without moving their neighbours.
    Storages().GetAt(chest, 0)->ItemHash = Inventory().GetAt(0)->ItemHash = HashHelper::ComputeHash("gold");
    Reload();
    EXPECT_EQ(Slots(chest), "- plank:1");
    EXPECT_EQ(Slots(0), "");
}

// The chest holds 3 ore of which 1 is already counted, so each way in must raise the Get total by
// 2. The third way lands on a slot that may already hold ore, which covers merging as well as
// moving.
TEST_F(Carrying, EveryWayIntoTheInventoryCountsAUnitOnce) {
    const std::function<void(int)> ways[] = {
        [&](int chest) { Storages().Swap(chest, 0, 0, 5); },
        [&](int chest) { Storages().Swap(0, chest, 6, 0); },
        [&](int chest) { Storages().Swap(chest, 0, 0, 0); },
        [&](int chest) { Storages().AddFrom(chest, 0, 0); },
        [&](int chest) { Storages().TakeAllFromToPlayerInventory(chest); },
        [&](int chest) { Storages().TakeAllFromConcreteStackToPlayerInventory(chest, 0); },
    };
    Inventory().Add("ore", 1, 1);
    for (const auto& take : ways) {
        const int before = Counted(ActionType::Get, "ore");
        const int chest = Chest({});
        Storages().Add(chest, "ore", 3, 1);
        take(chest);
        EXPECT_EQ(Slots(chest), "");
        EXPECT_EQ(Counted(ActionType::Get, "ore"), before + 2);

        Storages().AddFrom(0, chest, Inventory().GetIndexOf("ore"));
        Storages().TakeAllFromToPlayerInventory(chest);
        EXPECT_EQ(Counted(ActionType::Get, "ore"), before + 2) << "put away and taken back";
        // Leaves one unit in the inventory again, as before the pass.
        Inventory().Remove("ore", 3);
    }
}

// The pebbles fill slots 0 to 7. The axe takes slot 8 and the stack of 10 ore slot 9, so the
// remaining 4 ore stay in the chest.
TEST_F(Carrying, TakeAllKeepsWearAndLeavesWhatDoesNotFit) {
    Inventory().Add("pebble", 80);
    const int chest = Chest({});
    Storages().Add(chest, "axe", 1, 0, 0.5f);
    Storages().Add(chest, "ore", 14);
    Storages().TakeAllFromToPlayerInventory(chest);
    EXPECT_EQ(Inventory().GetAt(8)->Durability(), 50);
    EXPECT_EQ(Slots(chest), "- - ore:4");
}

TEST_F(Carrying, ItemsGivenByAListenerNeverTakeASlotThatIsBeingFilled) {
    const int chest = Chest({{"axe", 1}, {"knife", 1}});
    // All ten pebbles are passed as already counted. Otherwise adding them would change the
    // statistics and call this listener again without end.
    const auto reward = [&] { Inventory().Add("pebble", 10, 10); };
    Get<StatisticModule>().onStatsChanged.Add([&](auto...) { reward(); });
    Storages().SubscribeToChange(*this, reward, chest);
    Storages().Swap(chest, 0, 0, 0);
    Storages().TakeAllFromToPlayerInventory(chest);
    EXPECT_EQ(Slots(0), "axe:1 pebble:10 pebble:10 pebble:10 knife:1 pebble:10 pebble:10");
}

TEST_F(Carrying, TheFirstBagIsWornAndOnlyALargerOneReplacesItWhileItIsEmpty) {
    EXPECT_FALSE(Inventory().GetBagElements());
    Inventory().Add("bag_small", 2);
    Inventory().Add("bag_large", 1);
    Reload();
    EXPECT_EQ(Slots(0), "bag_large:1 bag_small:1");
    EXPECT_EQ(Inventory().GetBugSize(), 8);
    EXPECT_EQ(Counted(ActionType::Equip, "bag_small"), 1);

    // The small bag adds 8 slots to the ten, so 17 is the last one and lies inside the bag. While
    // it is filled, the bag can be neither exchanged nor taken off.
    Inventory().SetAt(17, "ore", 1, 1, 0);
    Equipment().EquipBug(0, 0);
    Equipment().EquipBug(0, 5);
    Equipment().DeleteSlotitem(EquipType::bag);
    EXPECT_TRUE(Equipment().IsBugEquiped("bag_small"));

    Inventory().RemoveAt(17);
    Equipment().EquipBug(0, 0);
    Equipment().EquipBug(0, 1);
    // Naming an empty slot takes the bag off into it. Slot 12 is inside the bag itself, so nothing
    // happens, while slot 2 below is an ordinary slot and receives the bag.
    Equipment().EquipBug(0, 12);
    EXPECT_EQ(Inventory().GetMaxCapacity(), 22);
    Equipment().EquipBug(0, 2);
    EXPECT_EQ(Slots(0), "bag_small:1 bag_small:1 bag_large:1");
    EXPECT_EQ(Inventory().GetAllElements().size(), 10u);
}

TEST_F(Carrying, StatsFollowWhatIsWorn) {
    Wear("armor_boots_copper");
    Wear("armor_shirt_copper");
    Wear("knife");
    Wear("axe");
    Reload();
    EXPECT_EQ(Slots(0), "knife:1");
    EXPECT_EQ(Equipment().NormalizedSpeed(), 0.1f);
    EXPECT_EQ(Equipment().GetArmorStat(), 15);
    EXPECT_EQ(Equipment().GetAttackSpeedStat(), 2);
    Equipment().DeleteSlotitem(EquipType::boots);
    EXPECT_EQ(Equipment().GetPlayerSpeedStat(), 3);

    Hear<WeaponChangeEvent>("weapon");
    Hear<FastUsageSlotChangeEvent>("fast");
    // With the fast slot empty, the axe goes there and the bare hand takes over. The next use
    // brings it back, and the two events then come in the opposite order.
    Equipment().UseFastUsageSlot();
    EXPECT_TRUE(Equipment().IsWeaponEquiped("weapon_hand"));
    EXPECT_EQ(Equipment().GetAttackStat(), 1);
    Equipment().UseFastUsageSlot();
    EXPECT_EQ(Equipment().GetAttackStat(), 10);
    EXPECT_EQ(heard, (Texts{"fast", "weapon", "weapon", "fast"}));
}

TEST_F(Carrying, ArmourSoftensHitsUntilItBreaks) {
    EXPECT_EQ(Equipment().ProccedDamage(10), 10);
    Wear("armor_hat_copper");
    Hear<SomethingBrokenEvent>("broken");
    Hear<ArmorChangeEvent>("armour");
    EXPECT_EQ(Equipment().ProccedDamage(12), 6);
    EXPECT_EQ(Equipment().GetEquip(EquipType::helm)->Durability(), 2);
    // The hat still halves the blow that breaks it. The damage is far beyond the range of an int,
    // so it cannot simply be converted to a loss of durability.
    EXPECT_EQ(Equipment().ProccedDamage(1e20f), 5e19f);
    EXPECT_EQ(Equipment().GetArmorStat(), 0);
    EXPECT_EQ(heard, (Texts{"armour", "broken", "armour"}));
}

TEST_F(Carrying, AWeaponBreaksAtItsLastUse) {
    Wear("knife");
    Hear<SomethingBrokenEvent>("broken");
    Hear<WeaponChangeEvent>("weapon");
    Equipment().ProccedAttack();
    EXPECT_EQ(Equipment().GetMainWeaponDurabilityNormalized(), 0.5f);
    Equipment().ProceedInteract(7);
    // The knife must break exactly once: the expected events leave no room for the bare hand to
    // break or change too.
    Equipment().ProccedAttack();
    EXPECT_EQ(Equipment().GetWeaponInfo()->Id, "weapon_hand");
    EXPECT_EQ(heard, (Texts{"broken", "weapon"}));
}

TEST_F(Carrying, TheFastSlotTakesOnlyToolsAndFood) {
    Inventory().Add("ore", 1);
    Inventory().Add("food_water", 2);
    EXPECT_RAISES(Equipment().EquipFastUsageSlot(0, 0), "incombatible");
    Equipment().EquipFastUsageSlot(0, 1);
    Get<PlayerStatsModule>().AddThirst(-70);
    // Thirst goes from 100 to 30, and two drinks of 30 bring it to 90. The third use finds the
    // slot empty and does nothing.
    for (int i = 0; i < 3; ++i)
        Equipment().UseFastUsageSlot();
    EXPECT_EQ(Get<PlayerStatsModule>().GetThirst(), 90);
    EXPECT_EQ(Slots(0), "ore:1 res_empty_flask:2");
    EXPECT_EQ(Slots(1), "");
}

TEST_F(Carrying, WhateverCanBeUsedHasARule) {
    for (const std::string& id : Definitions::GetAllGameitemsNames()) {
        const int chest = Chest({{id, 1}});
        if (ItemsUsingModule::CanUse(id))
            EXPECT_NO_THROW(Get<ItemsUsingModule>().UseItem(chest, 0)) << id;
        else
            EXPECT_RAISES(Get<ItemsUsingModule>().UseItem(chest, 0), "not implemented");
    }
    // The player starts with 30 coins and 1 mark, so using one of each gives 31 and 2. The lootbox
    // goes to the mail.
    EXPECT_EQ(Get<MoneyModule>().GetMoneyAmount(), 31);
    EXPECT_EQ(Get<BlackMarkModule>().GetMarksAmount(), 2);
    EXPECT_EQ(Mail().GetItemCountByID("lootbox"), 1);
}

// 1 + 252 makes 253, so the first use reaches the cap of 254. The other two uses must not consume
// their marks.
TEST_F(Carrying, ABlackMarkStaysInItsSlotAtTheCap) {
    Get<BlackMarkModule>().AddMark(252);
    Inventory().Add("blackMark", 3);
    for (int i = 0; i < 3; ++i)
        Get<ItemsUsingModule>().UseItem(0, 0);
    EXPECT_EQ(Get<BlackMarkModule>().GetMarksAmount(), 254);
    EXPECT_EQ(Slots(0), "blackMark:2");
}

}  // namespace
}  // namespace ConcreteSharedLogic
