#pragma once

#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// The counters of one shop entry.
struct ShopElement {
    int64_t StartRefresh = 0;  ///< when it was last taken for a video
    int32_t PurchaseTimes = 0;
    int32_t Id = 0;  ///< the hash of the entry's id

    static auto Members(auto& r) { return std::tie(r.StartRefresh, r.PurchaseTimes, r.Id); }
};

struct AllShopElements {
    RecordList<ShopElement> AllElements;

    static auto Members(auto& r) { return std::tie(r.AllElements); }
};

/// Where one special offer is in its cycle.
struct SpecialOffer {
    StoredText OfferId;
    int64_t StartTime = 0;  ///< of the window in which it is shown
    int64_t lifeTime = 0;   ///< -1 lists it as active whatever its state
    bool IsActiveOffer = false;
    int32_t BuyCounter = 0;
    bool IsOfferShowed = false;
    int64_t StartDelayTime = 0;  ///< when it was started

    static auto Members(auto& r) {
        return std::tie(r.OfferId, r.StartTime, r.lifeTime, r.IsActiveOffer, r.BuyCounter, r.IsOfferShowed,
                        r.StartDelayTime);
    }
};

struct SpecialOfferObject {
    RecordList<SpecialOffer> SpecialOfferObjets;

    static auto Members(auto& r) { return std::tie(r.SpecialOfferObjets); }
};

}  // namespace ConcreteSharedLogic
