#pragma once

#include "core/ModuleBase.h"
#include "rules/shop/ShopStates.h"

namespace ConcreteSharedLogic {

struct SpecialOfferConfig;

/// The timers and counters of the special offers. An offer is started, waits out its delay, is shown for a time in
/// which it can be bought, is stopped, and cools down. The shop decides when, and grants the goods.
///
/// Times left are whole seconds. An id that names no offer raises an error.
class SpecialOfferModule : public ModuleBase<SpecialOfferObject> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.SpecialOfferModule";
    using ModuleBase::ModuleBase;

    /// Warns of each offer that the game does not have. Its entry stays, for the game data may bring it back.
    static void DropUnknownIds(StoredStates& states);

    void StartOffer(std::string_view offerId);
    /// Restarts the time that the offer is shown for.
    void FirstShowOffer(std::string_view offerId);
    /// Stops the offer after the last buy that it allows.
    void BuyOffer(std::string_view offerId);
    void StopOffer(std::string_view offerId);
    /// Stops the offers whose time ran out while no countdown was watching, which could otherwise never start again.
    void StopExpiredOffers();

    bool IsOfferActive(std::string_view offerId) const { return GetOffer(offerId).IsActiveOffer; }
    bool CanShowOffer(std::string_view offerId) const;
    bool CanBuyOffer(std::string_view offerId) const;
    int BuyCountLeft(std::string_view offerId) const;
    /// Those that are active with time left, and those that never end.
    std::vector<std::string> GetActveOffersIds() const;

    int64_t GetDelayTimerLeft(std::string_view offerId) const;
    int64_t GetShowTimeLeft(std::string_view offerId) const;
    /// The cooldown runs from the planned end of the showing, however early the offer was stopped.
    int64_t GetCooldownTimeLeft(std::string_view offerId) const;
    static int64_t GetTimeLeft(int64_t startTime, int64_t timerCounter);

    SpecialOffer& GetOffer(std::string_view offerId) const;
    SpecialOffer& GetTimerObject(std::string_view offerId) const { return GetOffer(offerId); }
    void AddNewSpecialOffer(const SpecialOfferConfig& config);
    void AddItem(const SpecialOffer& offerObj);

private:
    void AfterSetState() override;
    SpecialOffer* Find(std::string_view offerId) const;
};

}  // namespace ConcreteSharedLogic
