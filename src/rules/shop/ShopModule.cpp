/*
 * Keeps one counter record for each shop entry, found by the hash of the entry's id, and answers
 * from it whether the entry can be taken. UpdateItems, run from AfterSetState, adds the missing
 * records, and the queries rely on that because Require throws for an entry without one. A take
 * changes a copy of the record, which PurchaseItem writes back before the event goes out. Limits
 * and wait lengths are read from the resource, not from the saved state.
 */
#include "rules/shop/ShopModule.h"

#include <algorithm>

#include "core/SharedTime.h"
#include "rules/definitions/Definitions.h"
#include "rules/definitions/UnknownIds.h"

namespace ConcreteSharedLogic {

void ShopModule::DropUnknownIds(StoredStates& states) {
    if (const AllShopElements* shop = states.Find<ShopModule>())
        PassOverUnknownIds<ShopResource>(
            shop->AllElements, "a shop entry", [](const ShopElement& element) { return element.Id; },
            [](const ShopResource& resource) { return HashHelper::ComputeHash(resource.id); });
}

void ShopModule::UpdateItems() {
    for (const ShopResource* resource : Definitions::GetAll<ShopResource>())
        SetElement(*resource);
}

// An entry that already has a record keeps it, so running UpdateItems again resets no counters.
void ShopModule::SetShopElement(const ShopResource& resource) {
    if (!Find(resource))
        State.AllElements.push_back(
            std::make_shared<ShopElement>(ShopElement{.Id = HashHelper::ComputeHash(resource.id)}));
}

void ShopModule::PurchaseElement(const ShopResource& resource) {
    CountTake(resource, Require(resource));
}

void ShopModule::WatchAdElement(const ShopResource& resource) {
    ShopElement element = Require(resource);
    // Stamped on the copy before CountTake stores it. PurchaseElement leaves the stamp alone, so a
    // plain take starts no wait.
    element.StartRefresh = SharedTime::GetTimestamp();
    CountTake(resource, element);
}

void ShopModule::CountTake(const ShopResource& resource, ShopElement element) {
    ++element.PurchaseTimes;
    PurchaseItem(element);
    // Pushed after the record is stored, so a listener that asks for the count already sees this
    // take.
    SharedLogic.EventManager.PushEvent(PurchaseElementEvent{&resource});
}

void ShopModule::PurchaseItem(const ShopElement& element) {
    for (const auto& stored : State.AllElements)
        if (stored->Id == element.Id)
            *stored = element;
}

bool ShopModule::CanBuyCounter(const ShopResource& resource) const {
    // With a limit of 3, counts 0 to 2 pass and 3 is refused. Require runs first, so an entry
    // without a record throws even when its limit is -1.
    return Require(resource).PurchaseTimes < resource.PossibleBuyCounter || resource.PossibleBuyCounter == -1;
}

int ShopModule::BuyCounterLeft(const ShopResource& resource) const {
    // With a limit of 5 and 2 takes this gives 3.
    return resource.PossibleBuyCounter < 0 ? -1 : resource.PossibleBuyCounter - Require(resource).PurchaseTimes;
}

int64_t ShopModule::GetTimeLeft(const ShopResource& resource) const {
    return GetTimeLeft(Require(resource).StartRefresh, resource.RefreshTimer);
}

int64_t ShopModule::GetTimeLeft(int64_t startTime, int64_t itemDurationSec) {
    return SharedTime::SecondsLeft(startTime, itemDurationSec);
}

bool ShopModule::IsAvailable(const ShopResource& resource) const {
    return CanBuyCounter(resource) && GetTimeLeft(resource) <= 0;
}

int ShopModule::GetAvailableCount(const std::vector<const ShopResource*>& definitions) const {
    return static_cast<int>(
        std::ranges::count_if(definitions, [this](const ShopResource* entry) { return IsAvailable(*entry); }));
}

int ShopModule::GetAvailableAdsCount(std::optional<std::string_view> shopType) const {
    auto entries = Definitions::GetAll<ShopResource>();
    std::erase_if(entries, [&](const ShopResource* entry) {
        // Without a shop type the last test is skipped and the entries of every tab stay.
        return !entry->Ads || !entry->Enabled || (shopType && entry->ShopType != *shopType);
    });
    return GetAvailableCount(entries);
}

const ShopElement* ShopModule::Find(const ShopResource& resource) const {
    const auto found = std::ranges::find(State.AllElements, HashHelper::ComputeHash(resource.id), &ShopElement::Id);
    return found == State.AllElements.end() ? nullptr : found->get();
}

const ShopElement& ShopModule::Require(const ShopResource& resource) const {
    if (const ShopElement* element = Find(resource))
        return *element;
    throw std::out_of_range("there is no shop entry " + resource.id);
}

}  // namespace ConcreteSharedLogic
