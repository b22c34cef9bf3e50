/*
 * Moves items out of island objects. A finished harvest is rolled from the object's drop, added to
 * the player's inventory and counted by what really fitted, before the finish event goes out. A
 * chest is instead emptied slot by slot into the mail storage. The room check uses the same drop,
 * but looks only at its likeliest item.
 */
#include "rules/islands/IslandObjectsInteractionResolver.h"

#include "base/Text.h"
#include "core/Host.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/drops/DropModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/statistics/StatisticModule.h"

namespace ConcreteSharedLogic {

namespace {

// The id must name a row of the `IslandTemplates` kind; another kind raises here, before anything
// is rolled or given.
const std::string& DropOf(const std::string& id) {
    const auto* harvestable = Definitions::GetIIslandSpawnable(id)->AsKind<IslandTemplates>();
    if (!harvestable)
        throw std::invalid_argument(id + " cannot be harvested");
    return harvestable->DropId;
}

void Notify(std::string_view formatKey, int count, std::string_view name, const GameItem& item) {
    Host().Notify(Format(Host().Localize(formatKey), count, name), item.LoadIcon());
}

void NotifyHarvest(std::string_view formatKey, int count, const GameItem& item) {
    if (count > 0 && !Host().IsInventoryOnTop())
        Notify(formatKey, count, Host().Localize(item.GetNameKey()), item);
}

}  // namespace

void IslandObjectsInteractionResolver::OnFinishInteractWith(const std::string& id) {
    auto& statistics = SharedLogic.Get<StatisticModule>();
    const DropResult drop = SharedLogic.Get<DropModule>().GetDrop(DropOf(id));
    for (const DropResultItem& result : drop.Items) {
        const GameItem& item = *Definitions::Get<GameItem>(result.ID);
        // With a roll of 5 and room for 3, `added` is 3: statistics and the first note say 3, the
        // second note says 2. `NotifyHarvest` stays quiet on a count of 0.
        const int added = SharedLogic.Get<PlayerInventoryModule>().Add(item.Id, result.Count, 0, result.DurabilityMult);
        if (added > 0) {
            statistics.StoreStatitic(ActionType::Harvest, item.Id, added);
            NotifyHarvest(AddedFormatKey, added, item);
            Host().OnInteracted(id, item.Id, added, SharedLogic.Get<ExperienceModule>().GetLvl(),
                                Host().CurrentScene());
        }
        NotifyHarvest(NotAddedFormatKey, result.Count - added, item);
    }
    statistics.StoreStatitic(ActionType::Interact, id, 1);
    SharedLogic.EventManager.PushEvent(FinishInteractEvent{id});
}

// The likeliest item is looked up once for each id and then kept. True promises room for one of
// it, not for the whole drop.
bool IslandObjectsInteractionResolver::CanBeDropPickupedToInventory(const std::string& id) {
    if (!_cachedDrops.contains(id))
        _cachedDrops.emplace(id, SharedLogic.Get<DropModule>().GetMostPossibleItemIdInDrop(DropOf(id)));
    return SharedLogic.Get<PlayerInventoryModule>().FreeCountFor(_cachedDrops.at(id)) > 0;
}

void IslandObjectsInteractionResolver::DropFromObjectStorageToMailStorage(int storageID) {
    const std::shared_ptr<IStorage> chest = SharedLogic.Get<StoragesModule>().GetById(storageID);
    for (int slot = 0; slot < std::ssize(chest->GetAllElements()); ++slot) {
        const StackPtr stack = chest->GetAt(slot);
        if (stack->IsEmpty())
            continue;
        // `stack` is taken before the slot is cleared, because its id and count are still read
        // below.
        chest->RemoveAt(slot, true);
        SharedLogic.Get<MailStorageModule>().AddItem(stack->ItemId(), stack->Count(), "Chest", false,
                                                     MailStorageModule::NeverExpires);
        SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::Get, stack->ItemId(), stack->Count());
        Notify(MailedFormatKey, stack->Count(), "", *stack->Item());
    }
    chest->InvokeChange();
}

}  // namespace ConcreteSharedLogic
