/*
 * Tests the counters and waiting times of shop entries and special offers against a few rows of
 * game data written inline. The fixture's host supplies the clock, and the tests move it to just
 * before and just after a limit. Time left is given in whole seconds, so a wait counts as over
 * once less than a second remains.
 */
#include <gtest/gtest.h>

#include "rules/ConcreteSLCreater.h"
#include "rules/definitions/Definitions.h"
#include "rules/shop/ShopModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "support/TestHost.h"

namespace {

using namespace ConcreteSharedLogic;

std::string ShopData(std::string_view entries, std::string_view offers) {
    // Format turns the doubled braces into single ones, and only {0} and {1} are replaced. The
    // rows are inserted as they are, so the caller must pass valid JSON separated by commas.
    return Format(R"([{{"TypeName": "ConcreteSharedLogic.src.Items.ShopResource", "Data": [{0}]}},
                      {{"TypeName": "SharedLogic.ConcreteSharedLogic.src.Items.SpecialOfferConfig", "Data": [{1}]}}])",
                  entries, offers);
}

struct ShopCounters : testing::Test {
    ShopCounters() {
        // The row "hidden" differs from "video" in lacking Enabled and a RefreshTimer. It must not
        // be counted among the available adverts.
        Definitions::CalcMaps(ShopData(
            R"({"id": "twice", "PossibleBuyCounter": 2, "RefreshTimer": 60, "Enabled": true},
               {"id": "video", "PossibleBuyCounter": -1, "RefreshTimer": 60, "Ads": true, "Enabled": true, "ShopType": "Gold"},
               {"id": "hidden", "PossibleBuyCounter": -1, "Ads": true, "ShopType": "Gold"})",
            R"({"Id": "pack", "PossibleBuyCounter": 2, "DelayTimer": 60, "Timer": 3600, "CooldownTimer": 7200})"));
    }

    // The index is the position of the row in the JSON, so it means another entry once other data
    // is loaded.
    static const ShopResource& Entry(size_t index) { return *Definitions::GetAll<ShopResource>().at(index); }
    ShopModule& Shop() { return core->Get<ShopModule>(); }
    SpecialOfferModule& Offers() { return core->Get<SpecialOfferModule>(); }

    // Declared before the core, so that the host exists when the core is created and outlives it.
    Testing::TestHost host;
    std::unique_ptr<SharedLogicCore> core = ConcreteSLCreater::CreateNewSharedLogic();
};

TEST_F(ShopCounters, ALimitedEntryRunsOutWithoutEverWaiting) {
    const Owner button;
    std::string taken;
    core->EventManager.SubscribeTo<PurchaseElementEvent>(button,
                                                         [&](const auto& event) { taken += event.ShopResource->id; });
    Shop().PurchaseElement(Entry(0));
    EXPECT_TRUE(Shop().IsAvailable(Entry(0)));
    EXPECT_EQ(Shop().BuyCounterLeft(Entry(0)), 1);
    Shop().PurchaseElement(Entry(0));
    EXPECT_FALSE(Shop().IsAvailable(Entry(0)));
    EXPECT_EQ(taken, "twicetwice");
    // An entry that is not in the game data has no record to count on.
    EXPECT_THROW(Shop().PurchaseElement(ShopResource()), std::out_of_range);
}

TEST_F(ShopCounters, AVideoEntryComesBackInTheLastSecondOfItsWait) {
    EXPECT_EQ(Shop().GetAvailableAdsCount("Gold"), 1);
    EXPECT_EQ(Shop().GetAvailableAdsCount("Best"), 0);
    Shop().WatchAdElement(Entry(1));
    EXPECT_EQ(Shop().GetTimeLeft(Entry(1)), 60);
    EXPECT_EQ(Shop().BuyCounterLeft(Entry(1)), -1);
    host.Advance(59'000);
    EXPECT_EQ(Shop().GetAvailableAdsCount(), 0);
    // After 59,001 ms of a wait of 60 seconds, 999 ms remain. That is 0 whole seconds, so the
    // entry is back.
    host.Advance(1);
    EXPECT_EQ(Shop().GetAvailableAdsCount(), 1);
}

TEST_F(ShopCounters, AnOfferWaitsIsShownAndStopsAfterItsLastBuy) {
    Offers().StartOffer("pack");
    EXPECT_FALSE(Offers().CanShowOffer("pack"));
    // The delay of 60 seconds and the show time of 3600 are added up.
    EXPECT_EQ(Offers().GetShowTimeLeft("pack"), 3660);
    host.Advance(100'000);
    EXPECT_TRUE(Offers().CanShowOffer("pack"));
    EXPECT_FALSE(Offers().CanBuyOffer("pack"));

    // Buying is possible only after the first showing, as the check above proves.
    Offers().FirstShowOffer("pack");
    Offers().BuyOffer("pack");
    EXPECT_EQ(Offers().BuyCountLeft("pack"), 1);
    EXPECT_EQ(Offers().GetActveOffersIds(), std::vector<std::string>{"pack"});
    Offers().BuyOffer("pack");
    EXPECT_FALSE(Offers().IsOfferActive("pack"));
    // The second buy was the last one allowed. It stops the offer and resets the counter to 2,
    // ready for the next start.
    EXPECT_EQ(Offers().BuyCountLeft("pack"), 2);
    // The show time of 3600 seconds and the cooldown of 7200, with the clock unmoved since the
    // first showing.
    EXPECT_EQ(Offers().GetCooldownTimeLeft("pack"), 10'800);
}

TEST_F(ShopCounters, AnOfferThatRanOutUnwatchedIsStoppedSoThatItCanStartAgain) {
    Offers().StartOffer("pack");
    host.Advance(3'659'000);
    Offers().StopExpiredOffers();
    host.Advance(1);
    EXPECT_TRUE(Offers().IsOfferActive("pack"));
    // An offer whose time is up is no longer listed, but its record stays active until
    // StopExpiredOffers runs.
    EXPECT_TRUE(Offers().GetActveOffersIds().empty());
    Offers().StopExpiredOffers();
    EXPECT_FALSE(Offers().IsOfferActive("pack"));
}

TEST_F(ShopCounters, ChangedGameDataAddsRecordsAndKeepsTheOldOnesOutOfTheWay) {
    Shop().PurchaseElement(Entry(0));
    Offers().StartOffer("pack");
    core->UpdateSerializedState();
    // The definitions change after the state was written and before the next core reads it, as
    // they would with an update of the game data.
    Definitions::CalcMaps(ShopData(R"({"id": "new"}, {"id": "twice", "PossibleBuyCounter": 5})", R"({"Id": "other"})"));
    core = ConcreteSLCreater::CreateNewSharedLogic(core->SerializedState());

    // The three saved records and one for "new". Entry(1) now means "twice", whose one purchase is
    // taken from the new limit of 5.
    EXPECT_EQ(Shop().State.AllElements.size(), 4u);
    EXPECT_EQ(Shop().BuyCounterLeft(Entry(1)), 4);
    Offers().StopExpiredOffers();
    EXPECT_TRUE(Offers().GetActveOffersIds().empty());
    EXPECT_FALSE(Offers().IsOfferActive("other"));
    EXPECT_EQ(Offers().State.SpecialOfferObjets.size(), 2u);
}

}  // namespace
