/*
 * Moves each special offer through its cycle by changing flags and timestamps in its saved record.
 * StartOffer makes it active, FirstShowOffer marks it shown and restarts its window, BuyOffer
 * counts, and StopOffer clears the flags. Durations and buy limits are read from the config row at
 * each call and are not saved. Nothing here runs on a timer: time left is worked out when asked,
 * and StopExpiredOffers has to be called to clear offers whose window has passed.
 */
#include "rules/shop/SpecialOfferModule.h"

#include "base/Text.h"
#include "core/SharedTime.h"
#include "rules/definitions/Definitions.h"
#include "rules/definitions/UnknownIds.h"

namespace ConcreteSharedLogic {

namespace {

// A marker in the stored lifeTime, not a duration: no time left is computed from it.
constexpr int64_t NeverEnds = -1;

// Answers null for an offer that has left the game data. Code that walks the saved offers uses
// this one, since ConfigOf would throw there.
const SpecialOfferConfig* FindConfig(std::string_view offerId) {
    return Definitions::Get<SpecialOfferConfig>([offerId](const SpecialOfferConfig& row) { return row.Id == offerId; });
}

const SpecialOfferConfig& ConfigOf(std::string_view offerId) {
    if (const SpecialOfferConfig* config = FindConfig(offerId))
        return *config;
    throw std::out_of_range(Format("the game data has no offer {0}", offerId));
}

}  // namespace

void SpecialOfferModule::DropUnknownIds(StoredStates& states) {
    if (const SpecialOfferObject* offers = states.Find<SpecialOfferModule>())
        PassOverUnknownIds<SpecialOfferConfig>(
            offers->SpecialOfferObjets, "an offer",
            [](const SpecialOffer& offer) -> std::string_view { return offer.OfferId; },
            [](const SpecialOfferConfig& config) -> std::string_view { return config.Id; });
}

void SpecialOfferModule::AfterSetState() {
    // Only offers without a record get one, so saved progress is kept.
    for (const SpecialOfferConfig* config : Definitions::GetAll<SpecialOfferConfig>())
        if (!Find(config->Id))
            AddNewSpecialOffer(*config);
}

void SpecialOfferModule::StartOffer(std::string_view offerId) {
    SpecialOffer& offer = GetOffer(offerId);
    const int64_t now = SharedTime::GetTimestamp();
    // Timestamps are in milliseconds and DelayTimer is in seconds. With now at 1000000 and a delay
    // of 60, the window starts at 1060000. The config is looked up before any field changes, so a
    // missing row throws and leaves the record as it was.
    offer.StartTime = now + ConfigOf(offerId).DelayTimer * 1000;
    // Kept apart from StartTime because FirstShowOffer overwrites that one, while the delay is
    // still measured from here.
    offer.StartDelayTime = now;
    offer.IsActiveOffer = true;
}

void SpecialOfferModule::FirstShowOffer(std::string_view offerId) {
    SpecialOffer& offer = GetOffer(offerId);
    offer.StartTime = SharedTime::GetTimestamp();
    offer.IsOfferShowed = true;
}

void SpecialOfferModule::BuyOffer(std::string_view offerId) {
    ++GetOffer(offerId).BuyCounter;
    // The count is raised before the test. With a limit of 2, the first buy leaves 1 and the offer
    // goes on; the second leaves 0 and stops it, which also sets the count back to 0.
    if (!CanBuyOffer(offerId))
        StopOffer(offerId);
}

// StartTime is left as it is, because GetCooldownTimeLeft still counts from it.
void SpecialOfferModule::StopOffer(std::string_view offerId) {
    SpecialOffer& offer = GetOffer(offerId);
    offer.BuyCounter = 0;
    offer.IsActiveOffer = false;
    offer.IsOfferShowed = false;
}

void SpecialOfferModule::StopExpiredOffers() {
    for (const auto& offer : State.SpecialOfferObjets) {
        const SpecialOfferConfig* config = FindConfig(offer->OfferId);
        // The config test comes first: GetShowTimeLeft below would throw for an offer without a
        // row. An offer whose Timer is 0 or less is not stopped here.
        const bool timed = config && config->Timer > 0 && offer->lifeTime != NeverEnds;
        if (timed && offer->IsActiveOffer && GetShowTimeLeft(offer->OfferId) == 0)
            StopOffer(offer->OfferId);
    }
}

bool SpecialOfferModule::CanShowOffer(std::string_view offerId) const {
    // IsOfferShowed allows one first showing for each start; StopOffer clears it for the next.
    return IsOfferActive(offerId) && GetDelayTimerLeft(offerId) <= 0 && !GetOffer(offerId).IsOfferShowed;
}

bool SpecialOfferModule::CanBuyOffer(std::string_view offerId) const {
    return IsOfferActive(offerId) && BuyCountLeft(offerId) > 0 && GetOffer(offerId).IsOfferShowed;
}

int SpecialOfferModule::BuyCountLeft(std::string_view offerId) const {
    return ConfigOf(offerId).PossibleBuyCounter - GetOffer(offerId).BuyCounter;
}

std::vector<std::string> SpecialOfferModule::GetActveOffersIds() const {
    std::vector<std::string> ids;
    for (const auto& offer : State.SpecialOfferObjets) {
        // An offer that has left the game data keeps its entry, and may have been active then.
        const bool running = offer->IsActiveOffer && FindConfig(offer->OfferId) && GetShowTimeLeft(offer->OfferId) > 0;
        if (running || offer->lifeTime == NeverEnds)
            ids.push_back(offer->OfferId);
    }
    return ids;
}

int64_t SpecialOfferModule::GetDelayTimerLeft(std::string_view offerId) const {
    const int64_t delay = ConfigOf(offerId).DelayTimer;
    return delay == 0 ? 0 : GetTimeLeft(GetOffer(offerId).StartDelayTime, delay);
}

int64_t SpecialOfferModule::GetShowTimeLeft(std::string_view offerId) const {
    return GetTimeLeft(GetOffer(offerId).StartTime, ConfigOf(offerId).Timer);
}

int64_t SpecialOfferModule::GetCooldownTimeLeft(std::string_view offerId) const {
    const SpecialOfferConfig& config = ConfigOf(offerId);
    // With a Timer of 300 and a CooldownTimer of 600, the cooldown ends 900 seconds after
    // StartTime.
    return GetTimeLeft(GetOffer(offerId).StartTime, config.Timer + config.CooldownTimer);
}

int64_t SpecialOfferModule::GetTimeLeft(int64_t startTime, int64_t timerCounter) {
    return SharedTime::SecondsLeft(startTime, timerCounter);
}

// Hands out a changeable record even from a const method, since the list holds pointers. Writing
// through the reference changes the saved state.
SpecialOffer& SpecialOfferModule::GetOffer(std::string_view offerId) const {
    if (SpecialOffer* offer = Find(offerId))
        return *offer;
    throw std::out_of_range(Format("there is no offer {0}", offerId));
}

void SpecialOfferModule::AddNewSpecialOffer(const SpecialOfferConfig& config) {
    AddItem({.OfferId = config.Id});
}

// Does not look for a duplicate. Find answers the first match, so a second record with the same id
// would not be reached by id; AfterSetState checks before it adds.
void SpecialOfferModule::AddItem(const SpecialOffer& offerObj) {
    State.SpecialOfferObjets.push_back(std::make_shared<SpecialOffer>(offerObj));
}

SpecialOffer* SpecialOfferModule::Find(std::string_view offerId) const {
    for (const auto& offer : State.SpecialOfferObjets)
        if (offer->OfferId == offerId)
            return offer.get();
    return nullptr;
}

}  // namespace ConcreteSharedLogic
