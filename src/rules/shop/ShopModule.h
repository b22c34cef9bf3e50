#pragma once

#include "core/ModuleBase.h"
#include "rules/shop/ShopStates.h"

namespace ConcreteSharedLogic {

struct ShopResource;

/// One more take of a shop entry was counted.
struct PurchaseElementEvent {
    const ConcreteSharedLogic::ShopResource* ShopResource = nullptr;
};

/// Counts how often each shop entry was taken, and times the wait after a take for a video. Granting the goods is the
/// shop's business. Asking about an entry that is not in the game data raises an error.
class ShopModule : public ModuleBase<AllShopElements> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.ShopModule";
    using ModuleBase::ModuleBase;

    /// Warns of each shop entry that the game does not have. Its counters stay, for the game data may bring it back.
    static void DropUnknownIds(StoredStates& states);

    /// Gives every entry of the game data its counters.
    void UpdateItems();
    void SetElement(const ShopResource& resource) { SetShopElement(resource); }
    void SetShopElement(const ShopResource& resource);

    void PurchaseElement(const ShopResource& resource);
    /// Counts nothing: only a whole entry can be taken.
    void PurchaseElement(std::string_view /*resourceId*/) {}
    /// A take that also starts the entry's wait.
    void WatchAdElement(const ShopResource& resource);
    /// Replaces the counters that have this element's id.
    void PurchaseItem(const ShopElement& element);

    bool CanBuyCounter(const ShopResource& resource) const;
    /// -1 when there is no limit.
    int BuyCounterLeft(const ShopResource& resource) const;
    /// In whole seconds.
    int64_t GetTimeLeft(const ShopResource& resource) const;
    static int64_t GetTimeLeft(int64_t startTime, int64_t itemDurationSec);
    bool IsAvailable(const ShopResource& resource) const;

    int GetAvailableCount(const std::vector<const ShopResource*>& definitions) const;
    /// The enabled video entries that can be taken now, on one tab or on all.
    int GetAvailableAdsCount(std::optional<std::string_view> shopType = std::nullopt) const;

private:
    void AfterSetState() override { UpdateItems(); }
    const ShopElement* Find(const ShopResource& resource) const;
    const ShopElement& Require(const ShopResource& resource) const;
    void CountTake(const ShopResource& resource, ShopElement element);
};

}  // namespace ConcreteSharedLogic
