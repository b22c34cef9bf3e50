/*
 * Plays whole game runs to check that adverts, offers, revivals and sign-in answers take effect
 * once and under the right conditions. PlayDriver starts the game, opens scenes and taps objects
 * found by name, and the tests then read the rule modules or look for texts on screen. The advert
 * tests put a scripted service in place after Launch and before Start, because initialization is
 * already under way when Start returns. Windows need game time to open and adverts to load, so the
 * waits between the taps belong to the tests.
 */
#include <gtest/gtest.h>

#include "core/network/SocialManager.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "play/driver/PlayDriver.h"
#include "player/PlayerHooks.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/owner/SharedLogicOwner.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/travel/EnergyModule.h"
#include "screens/hud/SmallWindows.h"
#include "screens/inventory/HintView.h"
#include "shell/ShellHooks.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "shell/settings/SettingsUI.h"
#include "shop/AdsManager.h"
#include "shop/CurrencyPacks.h"
#include "shop/DeadPopUp.h"
#include "shop/ShopCommon.h"
#include "shop/SocialButton.h"
#include "shop/SpecialOffers.h"
#include "worldmap/MapHooks.h"

namespace Testing {
namespace {

/// Answers only when told to.
class ScriptedAds : public IRewardedAdsService {
public:
    void Initialize(const std::string& /*gameId*/, AdsManager& listener) override {
        ++initializations;
        // The old value is compared and then lowered. With failures at 1 the first call fails and
        // leaves 0, and the second finds 0 > 0 false and succeeds. The answer comes before
        // Initialize returns.
        if (failures-- > 0)
            listener.OnInitializationFailed("no service");
        else
            listener.OnInitializationComplete();
    }
    // Load and Show just note the placement; the test plays the service's part by calling the
    // manager's OnAd and OnShow methods itself.
    void Load(const std::string& placementId) override { loads.push_back(placementId); }
    void Show(const std::string& placementId) override { shows.push_back(placementId); }

    int failures = 0;
    int initializations = 0;
    std::vector<std::string> loads, shows;
};

// Spends all that is held and adds the wanted sum, so the result doesn't depend on the starting
// purse. Both casts need amounts from 0 up to the uint32_t range.
void SetCoins(int64_t coins) {
    auto& money = GetModule<MoneyModule>();
    money.SpendMoney(static_cast<uint32_t>(money.GetMoneyAmount()));
    money.AddMoney(static_cast<uint32_t>(coins));
}

TEST(Ads, EachPlacementWaitsForItsOwnLoadAndAFailedStartIsTriedAgainASecondLater) {
    PlayDriver game;
    game.Launch();
    const auto ads = std::make_shared<ScriptedAds>();
    ads->failures = 1;
    AdsManager::Service = ads;
    ExpectError("Failed to initialize ad");
    game.Start();
    AdsManager& manager = *AdsManager::Instance();
    EXPECT_EQ(ads->initializations, 1);
    // The two waits stand on either side of the one-second delay: nothing at 0.5 seconds, a second
    // attempt by 1.1.
    game.Wait(0.5f);
    EXPECT_EQ(ads->initializations, 1);
    game.Wait(0.6f);
    ASSERT_EQ(ads->initializations, 2);

    std::vector<std::string> results;
    manager.Load("energy", [&](bool loaded) { results.push_back(Format("energy {0}", loaded)); });
    manager.Load("shop", [&](bool loaded) { results.push_back(Format("shop {0}", loaded)); });
    // Requests don't reach the service at once, so a little more than a second passes before the
    // list is compared.
    game.Wait(1.1f);
    EXPECT_EQ(ads->loads, (std::vector<std::string>{"energy", "shop"}));
    // The answers come in the opposite order to the requests, which shows that a callback is
    // matched by placement and not by position.
    manager.OnAdLoaded("shop");
    EXPECT_EQ(results, std::vector<std::string>{"shop True"});
    // A failed load tells its caller False straight away, and the manager asks the service for the
    // placement again without a new call to Load.
    manager.OnAdFailedToLoad("energy", "NO_FILL", "none");
    EXPECT_EQ(results, (std::vector<std::string>{"shop True", "energy False"}));
    EXPECT_TRUE(manager.IsReady("shop"));
    EXPECT_FALSE(manager.IsReady("energy"));
    game.Wait(1.1f);
    EXPECT_EQ(ads->loads.back(), "energy");  // tried again

    // A show that fails uses up the loaded advert just as a finished one does.
    manager.OnShowFailure("shop", false, "broken");
    EXPECT_FALSE(manager.IsReady("shop"));
}

TEST(Ads, AnAdvertNotLoadedShowsNothingAndAShopAdvertGrantsOnlyWhenWatched) {
    PlayDriver game;
    game.Launch();
    const auto ads = std::make_shared<ScriptedAds>();
    AdsManager::Service = ads;
    game.Start();
    AdsManager& manager = *AdsManager::Instance();
    int grants = 0;
    // Nothing has been loaded for the placement yet, so the request must not reach the service.
    // The final count of one grant covers this call too.
    manager.ShowRewardedAd(AdsManager::VideoReward::Shop, "shop", [&] { ++grants; });
    EXPECT_TRUE(ads->shows.empty());

    for (const auto result : {IRewardedAdsService::ShowResult::Skipped, IRewardedAdsService::ShowResult::Completed}) {
        // Showing an advert spends it, so each round has to report a fresh load before it can show
        // one.
        manager.OnAdLoaded("shop");
        manager.ShowRewardedAd(AdsManager::VideoReward::Shop, "shop", [&] { ++grants; });
        manager.OnShowComplete("shop", result);
        EXPECT_FALSE(manager.IsReady("shop"));
    }
    EXPECT_EQ(grants, 1);
}

// Starts on the world map with no windows open and no energy, so a gain can be read directly from
// the energy count.
class MapRewards : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        game.GoTo(SceneNames::WorldMap);
        // Windows that came up with the map would otherwise lie over the ones that the tests tap.
        SimpleUI::Instance()->CloseAll();
        GetModule<EnergyModule>().SetCurrentEnergy(0);
    }

    static int Energy() { return GetModule<EnergyModule>().GetCurrentEnergy(); }

    PlayDriver game;
};

TEST_F(MapRewards, CoinsFillTheEnergyOnceAndTooFewOpenTheCoinWindow) {
    SetCoins(30);
    mapHooks->ShowEnergyRecovery();
    game.Wait(0.3f);
    SceneObject& buy = PlayDriver::Find("EnergyBuyButton");
    // The second tap lands on a button whose purchase is already under way. The refill costs 25,
    // so 30 coins leave 5, and the second tap must not charge again.
    game.Tap(buy);
    game.Tap(buy);
    game.Wait(0.5f);
    EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), 5);
    EXPECT_EQ(Energy(), GetModule<EnergyModule>().GetMaxEnergy());

    GetModule<EnergyModule>().SetCurrentEnergy(0);
    mapHooks->ShowEnergyRecovery();
    game.Wait(0.3f);
    game.Tap(PlayDriver::Find("EnergyBuyButton"));
    game.Wait(0.3f);
    EXPECT_EQ(Energy(), 0);
    EXPECT_TRUE(SimpleUI::Instance()->IsLastActiveSibling<CoinsShopUI>());
    // With 5 coins in hand and a price of 25 the player lacks 20. The purse of 5 doesn't cover
    // that, so the window offers the one of 25.
    EXPECT_NE(PlayDriver::FindText(Format("You have 5 coins.\nTake a purse of 25 coins and try again.")), nullptr);
}

TEST_F(MapRewards, AWatchedAdvertGivesFifteenEnergyAndASkippedOneNothing) {
    for (const bool skip : {false, true}) {
        // Energy carries over between the rounds, so each compares with its own start: the watched
        // advert goes from 0 to 15, and the skipped one stays at 15.
        const int before = Energy();
        mapHooks->ShowEnergyRecovery();
        game.Wait(1.3f);  // the advert loads
        game.Tap(PlayDriver::Find("EnergyAdButton"));
        game.Wait(0.5f);
        ASSERT_NE(PlayDriver::FindText("ad_placeholder_title_key"), nullptr);
        if (skip)
            game.Tap(PlayDriver::Find("AdSkipButton"));
        // The skipped round waits out the full countdown as well, so a grant that came late would
        // be noticed.
        game.Wait(AdPlaceholder::CountdownSeconds + 0.5f);
        EXPECT_EQ(Energy(), before + (skip ? 0 : 15)) << skip;
    }
}

TEST_F(MapRewards, AnOffersItemsShowTheirHintAsSoonAsTheyArePressed) {
    GetModule<SpecialOfferModule>().StartOffer("SpecialOfferStarterPack");
    // The offer window comes up when the map opens, and the fixture is already there, so the test
    // has to leave and return.
    game.GoTo(SceneNames::HomeScene);
    game.GoTo(SceneNames::WorldMap);
    game.Wait(0.5f);
    const auto& window = *SceneObject::FindFirst<SpecialOfferUI>();
    SceneObject* cell = nullptr;
    // The parent also holds inactive children, so the first active one is taken.
    for (SceneObject* child : window._cellsParent->Children())
        if (child->IsActive() && !cell)
            cell = child;
    ASSERT_NE(cell, nullptr);

    // Press holds the pointer down with no step after it, so the hint has to exist at once and at
    // full opacity, without a fade.
    game.Press(*cell);
    ASSERT_NE(HintView::Current(), nullptr) << "no hold is needed";
    EXPECT_EQ(HintView::Current()->_backgroundImage->GetColor().a, 1);
    game.Release();
    game.Step();
    EXPECT_EQ(HintView::Current(), nullptr);
}

TEST_F(MapRewards, OpeningTheMapEndsAnOfferWhoseTimeRanOutElsewhere) {
    auto& offers = GetModule<SpecialOfferModule>();
    offers.StartOffer("SpecialOfferSmith");
    offers.FirstShowOffer("SpecialOfferSmith");
    game.GoTo(SceneNames::HomeScene);
    // The time passes in the home scene, ten seconds beyond the offer's timer, so it is the return
    // to the map that has to notice the end.
    game.SkipTime(static_cast<double>(RequireOfferConfig("SpecialOfferSmith").Timer) + 10);
    game.Step();
    game.GoTo(SceneNames::WorldMap);
    game.Wait(0.5f);
    EXPECT_FALSE(offers.IsOfferActive("SpecialOfferSmith"));
}

TEST_F(MapRewards, AnOfferShownOnTheMapIsGrantedOnceAndEnds) {
    auto& offers = GetModule<SpecialOfferModule>();
    offers.StartOffer("SpecialOfferStarterPack");
    game.GoTo(SceneNames::HomeScene);
    game.GoTo(SceneNames::WorldMap);
    game.Wait(0.5f);
    SceneObject& take = PlayDriver::Find("OfferTake");
    game.Tap(take);
    // A second grant from this tap would double the counts below to 6 and 2.
    game.Tap(take);
    game.Wait(0.5f);
    auto& mail = GetModule<MailStorageModule>();
    EXPECT_EQ(mail.GetItemCountByID("food_water"), 3);
    EXPECT_EQ(mail.GetItemCountByID("tool_axe_stone"), 1);
    EXPECT_FALSE(offers.IsOfferActive("SpecialOfferStarterPack"));
    EXPECT_NE(PlayDriver::FindText("reward_specialoffer_title"), nullptr);
}

// Puts the player before the death window with seven stones in the inventory and a registered
// death, so that a test can tell whether the belongings survive the revival.
class Death : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        GetModule<PlayerInventoryModule>().Add("res_stone", 7);
        GetModule<IslandObjectsModule>().RegisterDeath({});
        // This marker belongs to the present scene and goes when the scene is loaded again, which
        // is how Reloaded tells the two apart.
        SceneObject::Create("BeforeTheDeath");
        playerHooks->ShowDeadPopUp();
        game.Wait(0.5f);
    }

    static bool Reloaded() { return SceneObject::FindByName("BeforeTheDeath") == nullptr; }

    PlayDriver game;
};

TEST_F(Death, ABlackMarkRevivesWithEverythingInTheReloadedScene) {
    auto& marks = GetModule<BlackMarkModule>();
    const int held = marks.GetMarksAmount();
    // The revival has to be paid from marks the player starts with; with none the button opens
    // another window, as the next test shows.
    ASSERT_GT(held, 0);
    game.Tap(PlayDriver::Find("ReviveMarkButton"));
    game.Await("the island is loaded again", Reloaded);
    game.AwaitScene(SceneNames::HomeScene);
    EXPECT_EQ(marks.GetMarksAmount(), held - 1);
    EXPECT_EQ(GetModule<PlayerInventoryModule>().Count("res_stone"), 7);
    // A revival paid with a mark clears the record of the death altogether. The one through an
    // advert keeps the record and just marks it as finished.
    EXPECT_EQ(GetModule<IslandObjectsModule>().GetDieInfo(), nullptr);
}

TEST_F(Death, WithoutMarksTheMarkWindowOpensAndASkippedAdvertStillRevivesEmptyHanded) {
    auto& marks = GetModule<BlackMarkModule>();
    marks.SpendMarks(marks.GetMarksAmount());
    game.Tap(PlayDriver::Find("ReviveMarkButton"));
    game.Wait(0.5f);
    EXPECT_TRUE(SimpleUI::Instance()->IsLastActiveSibling<BlackMarkPanel>());
    // Opening the mark window must not revive anyone; the death window is still there after it
    // closes.
    EXPECT_FALSE(Reloaded());
    game.Tap(PlayDriver::Find("Close"));
    game.Wait(1);  // the advert has loaded meanwhile

    game.Tap(PlayDriver::Find("ReviveAdButton"));
    game.Wait(0.5f);
    game.Tap(PlayDriver::Find("AdSkipButton"));
    game.Await("the game goes on", Reloaded);
    game.AwaitScene(SceneNames::HomeScene);
    // The seven stones are lost even though the advert was skipped: the advert decides nothing
    // here but the way back into the game.
    EXPECT_EQ(GetModule<PlayerInventoryModule>().Count("res_stone"), 0);
    ASSERT_NE(GetModule<IslandObjectsModule>().GetDieInfo(), nullptr);
    EXPECT_FALSE(GetModule<IslandObjectsModule>().GetDieInfo()->NotFinished);
}

TEST(ShopTexts, CountdownsShowHoursWithinTheDayAndOldSavesShowTheDefaultDate) {
    PlayDriver game;
    game.Start();
    EXPECT_EQ(HoursAndMinutes(2 * 3600 + 5 * 60 + 59), "2h 5m");
    // Whole days are dropped here: 26 hours are one day and 2 hours, so "2h 0m" remains. Clock
    // keeps them in its hours instead, and 90061 seconds, which are 25 hours and 61 seconds, give
    // "25:01:01".
    EXPECT_EQ(HoursAndMinutes(26 * 3600), "2h 0m");
    EXPECT_EQ(Clock(90'061), "25:01:01");
    EXPECT_EQ(SaveDifferenceGP::FormatTime(SaveDifferenceGP::_defaultTimeStamp), "2/28/2019 9:12 AM");
}

/// Signs in at once.
class AcceptingSocialNetwork : public NoSocialNetwork {
public:
    void Authenticate(std::function<void(bool)> successCallback) override {
        // Set before the callback runs, so that code called from it already finds the player
        // signed in.
        _signedIn = true;
        successCallback(true);
    }
    bool IsAuthenticated() override { return _signedIn; }
    std::string GetUserName() override { return "Castaway"; }

private:
    bool _signedIn = false;
};

TEST(Account, TheSignInButtonHidesLocallyAndASignInResultIsStoredAndShown) {
    PlayDriver game;
    game.Start();
    SimpleUI::Instance()->Show<SettingsUI>();
    game.Step();
    // The button is hidden in this run, so the search has to include inactive objects, and the
    // test later passes it the answer directly instead of tapping it.
    SocialButton& button =
        *SimpleUI::Instance()->Find<SettingsUI>()->GetInChildren<SocialButton>(Search::IncludeInactive);
    EXPECT_FALSE(button.Object().IsActive());

    const struct {
        std::shared_ptr<ISocialNetwork> service;
        int flag;
        const char* text;
    } cases[] = {{std::make_shared<NoSocialNetwork>(), 0, "ConnectionError_key"},
                 {std::make_shared<AcceptingSocialNetwork>(), 1, "ConnectionCompleted_key"}};
    for (const auto& [service, flag, text] : cases) {
        SocialManager::ISocial = service;
        // Saving is switched off before each answer. A refusal must switch it on again, while a
        // successful sign-in leaves it off.
        EngineSharedLogic::Instance()->CoreOwner().CanSave = false;
        // As the button does: the waiting window first, then the answer in it.
        SimpleUI::Instance()->GetOrCreate<WaitingPopUp>().ShowAndWait();
        service->Authenticate([&button](bool success) { button.OnAuthenticated(success); });
        game.Wait(0.3f);
        EXPECT_EQ(Preferences::GetInt(SharedLogicOwner::IsSocialConnected), flag);
        EXPECT_NE(PlayDriver::FindText(text), nullptr) << text;
        EXPECT_EQ(EngineSharedLogic::Instance()->CoreOwner().CanSave, flag == 0);
        game.Tap(PlayDriver::Find("WaitingOkButton"));
        game.Wait(0.3f);
    }
}

TEST(Account, KeepingTheDeviceSaveClosesTheChoiceAndLetsTheGameSaveAgain) {
    PlayDriver game;
    game.Start();
    EngineSharedLogic::Instance()->CoreOwner().CanSave = false;
    // The same core stands for both saves, since the test is about the choice and not about any
    // difference between them.
    shellHooks->ShowSaveDifference(GetCore(), GetCore(), false);
    game.Wait(0.3f);
    EXPECT_NE(PlayDriver::FindText("load_progress_from_device_key"), nullptr);
    game.Tap(PlayDriver::Find("KeepDeviceSave"));
    game.Step(2);
    EXPECT_TRUE(EngineSharedLogic::Instance()->CoreOwner().CanSave);
    EXPECT_EQ(PlayDriver::FindText("load_progress_from_device_key"), nullptr);
}

}  // namespace
}  // namespace Testing
