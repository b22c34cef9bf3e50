/*
 * Walks through the shop's tabs, its purchase windows, offers, the energy refill, the window after
 * a death and the choice between two saves. Mail, money, energy, marks and offers are set through
 * the rule modules before the window that depends on them is opened. The rest is done by taps,
 * with waits that let windows open and animations reach the moment to be pictured.
 */
#include "play/driver/Tour.h"
#include "player/PlayerHooks.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/travel/EnergyModule.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/SimpleUI.h"
#include "shop/AdsManager.h"
#include "shop/ShopManagerUI.h"
#include "shop/SocialButton.h"

namespace Testing {
namespace {

/// By the HUD's button, as a player does.
void OpenShop(PlayDriver& game) {
    game.Tap(game.Find("ShopButton"));
    game.Wait(0.5f);
}

const Tour shop("shop", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    // The mail is filled before the shop opens, so that its tab has something to show. The item's
    // last argument comes to 180000, fifty hours in seconds, while the lootbox gets -1.
    GetModule<MailStorageModule>().AddItem("res_wood", 30, "Cheat", false, 3600 * 50);
    GetModule<MailStorageModule>().AddLootbox("lootbox_common", 2, "LootboxFromShop", true, -1);
    OpenShop(game);
    look("shop_best");
    // One word gives both names: "Gold" taps ShopTab_Gold and is pictured as shop_Gold.
    for (const char* tab : {"Resource", "Equipment", "Experience", "Gold", "Mail", "BlackMark"}) {
        game.Tap(game.Find(std::string("ShopTab_") + tab));
        game.Wait(0.3f);
        look(std::string("shop_") + tab);
    }
});

/// The Mail tab with nothing in the mail.
const Tour emptyMail("shop_mail_empty", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    auto& mail = GetModule<MailStorageModule>();
    // `entries` is the loop's own list, so removing items from the mail does not disturb the walk
    // over it.
    for (const auto entries = mail.GetAllItems(); const auto& entry : entries)
        mail.RemoveItem(entry);
    OpenShop(game);
    game.Tap(game.Find("ShopTab_Mail"));
    game.Wait(0.3f);
    look("shop_mail_empty");
});

const Tour packWindow("shop_pack", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    OpenShop(game);
    game.Tap(game.Find("ShopTab_Resource"));
    game.Step();
    // The resource tab was opened first, so the button found belongs to a pack. The lootbox tour
    // taps the same name on the tab that the shop opens with.
    game.Tap(game.Find("PackBuyButton"));
    game.Wait(0.5f);
    look("pack_window");
    game.Tap(game.Find("BuyWindowTake"));
    game.Wait(4);
    look("pack_taken");
});

const Tour lootbox("shop_lootbox", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    GetModule<MoneyModule>().AddMoney(100);
    OpenShop(game);
    game.Tap(game.Find("PackBuyButton"));
    game.Wait(0.5f);
    look("lootbox_window");
    game.Tap(game.Find("LootboxBuyButton"));
    game.Wait(0.5f);
    look("lootbox_options");
    game.Tap(game.Find("LootboxOptionTake"));
    game.Wait(0.5f);
    game.Tap(game.Find("LootboxOpenButton"));
    // After 0.6 seconds the roll is still under way, and the 4 seconds that follow let it come to
    // its result.
    game.Wait(0.6f);
    look("lootbox_rolling");
    game.Wait(4);
    look("lootbox_result");
});

const Tour coins("shop_coins_window", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    // The tour counts on a fresh start having fewer than 1000 coins: the window comes from the
    // spending that falls short, with no tap.
    GetModule<MoneyModule>().SpendMoney(1000);
    game.Wait(0.5f);
    look("coins_window");
});

const Tour mapEnergy("shop_map", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    // Energy is spent before the map is entered, so that there is something to refill.
    GetModule<EnergyModule>().SpendEnergy(40);
    game.GoTo(SceneNames::WorldMap);
    SimpleUI::Instance()->CloseAll();
    game.Wait(0.5f);
    look("map_energy");
    game.Tap(game.Find("EnergyWidget"));
    game.Wait(0.5f);
    game.Wait(1);
    look("energy_refill");
    game.Tap(game.Find("EnergyAdButton"));
    game.Wait(1);
    look("ad_placeholder");
});

const Tour offer("shop_offer", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    // The offer is started before the map is entered, and its window then appears there without a
    // tap.
    GetModule<SpecialOfferModule>().StartOffer("SpecialOfferStarterPack");
    game.GoTo(SceneNames::WorldMap);
    game.Wait(1);
    look("offer_window");
    game.Tap(game.Find("OfferTake"));
    game.Wait(0.5f);
    look("offer_reward");
});

const Tour offerCard("shop_offer_card", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    auto& offers = GetModule<SpecialOfferModule>();
    offers.StartOffer("SpecialOfferSmith");
    // The first showing is marked as done, and the shop is told to update before it opens, so that
    // the offer is there as a card.
    offers.FirstShowOffer("SpecialOfferSmith");
    SimpleUI::Instance()->GetOrCreate<ShopManagerUI>().NeedUpdate = true;  // as the map does
    OpenShop(game);
    game.Tap(game.Find("ShopTab_Resource"));
    game.Wait(1.2f);
    look("shop_offer_card");
});

const Tour death("shop_death", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    GetModule<IslandObjectsModule>().RegisterDeath({});
    playerHooks->ShowDeadPopUp();
    game.Wait(0.5f);
    look("dead_popup");
    auto& marks = GetModule<BlackMarkModule>();
    // Spending exactly the amount held leaves none, so the revive button leads to the window for
    // marks and not to a revival.
    marks.SpendMarks(marks.GetMarksAmount());
    game.Tap(game.Find("ReviveMarkButton"));
    game.Wait(0.5f);
    look("black_mark_window");
});

const Tour saveChoice("shop_save_choice", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    // Both sides of the choice are the same core, since only the window's look matters here.
    SaveDifferenceGP::ShowInformation(GetCore(), GetCore(), true);
    game.Wait(0.2f);
    look("save_choice");
});

}  // namespace
}  // namespace Testing
