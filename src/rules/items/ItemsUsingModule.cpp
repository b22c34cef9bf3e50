/*
 * Turns "use" on a slot into the action that fits the item's type. Tools, armour, bags and
 * consumables are handed on with the slot's address, and the receiving module deals with the slot.
 * Coins, black marks and lootboxes are credited here, and then one unit is taken from the slot.
 */
#include "rules/items/ItemsUsingModule.h"

#include "rules/definitions/Definitions.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/PlayerStatsModule.h"

namespace ConcreteSharedLogic {

void ItemsUsingModule::UseItem(int inventorySource, int slotId) {
    auto& storages = SharedLogic.Get<StoragesModule>();
    // The reference points into the game data, not the slot, so `item` stays valid while the
    // branches change the storage.
    const GameItem& item = *Definitions::Get<GameItem>(storages.GetAt(inventorySource, slotId)->ItemId());

    if (item.Is<ToolsGameItem>()) {
        SharedLogic.Get<EquipmentModule>().EquipWeapon(inventorySource, slotId);
    } else if (const auto* armor = item.As<ArmorDef>()) {
        SharedLogic.Get<EquipmentModule>().EquipArmor(inventorySource, slotId, armor->Type);
    } else if (item.Is<BagDef>()) {
        SharedLogic.Get<EquipmentModule>().EquipBug(inventorySource, slotId);
    } else if (item.Is<Consumables>()) {
        SharedLogic.Get<PlayerStatsModule>().UseConsumables(inventorySource, slotId);
    } else if (item.Is<CoinsDef>()) {
        // The credit comes before the removal, so a credit that raises leaves the coin in its
        // slot.
        SharedLogic.Get<MoneyModule>().AddMoney(1);
        storages.RemoveOneAt(inventorySource, slotId);
    } else if (item.Is<BlackMarkDef>()) {
        auto& marks = SharedLogic.Get<BlackMarkModule>();
        // At the limit nothing happens and the mark stays in its slot, without an error.
        if (marks.GetMarksAmount() >= BlackMarkModule::MaxMarks)
            return;
        marks.AddMark(1);
        storages.RemoveOneAt(inventorySource, slotId);
    } else if (item.Is<LootBoxItem>()) {
        SharedLogic.Get<MailStorageModule>().AddLootbox(item.Id, 1, "LootboxFromInventory", true,
                                                        MailStorageModule::NeverExpires);
        storages.RemoveOneAt(inventorySource, slotId);
    } else {
        throw std::logic_error("The method or operation is not implemented.");
    }
}

bool ItemsUsingModule::CanUse(std::string_view itemId) {
    const GameItem* item = Definitions::TryGet<GameItem>(itemId);
    // Has to agree with the branches of `UseItem`: a type accepted here without a branch there
    // ends in its `logic_error`. An unknown id answers false.
    return item && (item->Is<IUsable>() || item->Is<ArmorDef>() || item->Is<BagDef>() || item->Is<CoinsDef>() ||
                    item->Is<BlackMarkDef>() || item->Is<LootBoxItem>());
}

}  // namespace ConcreteSharedLogic
