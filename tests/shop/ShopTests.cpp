/*
 * Plays the shop through its tabs and windows and checks what purchases, casket rolls and mail do
 * to the player's coins, marks, items and mail. The fixture starts a game and opens the shop; a
 * test then opens a pack or picks a tab, taps buttons by name, waits for the roll to end and
 * compares the rule modules with what they held before. Rule changes made behind the shop's back
 * need UpdateShop or a game step before the cards show them. Many tests tap a button twice to show
 * that a grant happens once.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "play/driver/PlayDriver.h"
#include "rules/definitions/Definitions.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/shop/ShopModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/screens/SimpleUI.h"
#include "shop/AdsManager.h"
#include "shop/BuyWindowUI.h"
#include "shop/CurrencyPacks.h"
#include "shop/LootboxWindows.h"
#include "shop/ShopCards.h"
#include "shop/ShopManagerUI.h"

namespace Testing {
namespace {

class ShopTest : public testing::Test {
protected:
    void SetUp() override {
        game.Start();
        SimpleUI::Instance()->Show<ShopManagerUI>();
        game.Wait(0.3f);
    }

    ShopManagerUI& Shop() { return *SimpleUI::Instance()->Get<ShopManagerUI>(); }

    // Counts the direct children of a tab's content that carry the given component, active or not.
    // Cards of other kinds in the same tab are left out, which is why a tab can be counted once
    // per kind.
    template <typename Card>
    int CountCards(ShopType tab) {
        int count = 0;
        for (const SceneObject* card : Shop().GetShopContents().GetShopContent(tab).Children())
            count += card->Get<Card>() ? 1 : 0;
        return count;
    }

    /// How many of the item wait in the mail.
    static int Mailed(std::string_view itemId) { return GetModule<MailStorageModule>().GetItemCountByID(itemId); }

    PlayDriver game;
};

TEST_F(ShopTest, EveryTabShowsTheCardsOfItsEnabledEntries) {
    EXPECT_EQ(CountCards<ShopContentObject>(ShopType::Best), 3);  // the mythical casket is not offered
    EXPECT_EQ(CountCards<ShopContentObject>(ShopType::Resource), 2);
    EXPECT_EQ(CountCards<ResourceContentObject>(ShopType::Resource), 1);  // rope and water share a card
    EXPECT_EQ(CountCards<ShopContentObject>(ShopType::Equipment), 2);
    EXPECT_EQ(CountCards<ExpContentObject>(ShopType::Experience), 1);
    EXPECT_EQ(CountCards<GoldContentObject>(ShopType::Gold), 2);
    EXPECT_EQ(CountCards<BlackMarkContentObject>(ShopType::BlackMark), 2);
    // This equality holds for a short mail; a long one gets rows just where the list is seen.
    EXPECT_EQ(CountCards<MailShopObject>(ShopType::Mail),
              static_cast<int>(GetModule<MailStorageModule>().GetAllItems().size()));
}

TEST_F(ShopTest, APackTakenTwiceInARowIsGrantedOnceAndLeavesAtItsLimit) {
    const ShopResource& medicine = RequireShopResource("ShopMedicine");  // gives all it lists, twice at most
    // The counts grow with each take: 3 bandages and 2 teas with one purchase left, then 6 and 4
    // with none left. The card then leaves the tab, which drops from two to one.
    for (int take = 1; take <= 2; ++take) {
        Shop().GetBuyWindowUI().Show(medicine, nullptr, {});
        game.Wait(0.3f);
        SceneObject& button = PlayDriver::Find("BuyWindowTake");
        game.Tap(button);
        // The window is already busy with the first tap, so this one must neither grant the pack
        // nor use up a purchase.
        game.Tap(button);
        game.Wait(1);
        EXPECT_EQ(Mailed("med_bandage"), 3 * take);
        EXPECT_EQ(Mailed("food_tea"), 2 * take);
        EXPECT_EQ(GetModule<ShopModule>().BuyCounterLeft(medicine), 2 - take);
        game.Tap(PlayDriver::Find("BuyWindowOk"));
        game.Wait(0.5f);
    }
    EXPECT_EQ(CountCards<ShopContentObject>(ShopType::Equipment), 1);
}

TEST_F(ShopTest, APackWindowClosedInTheMiddleOfItsRollCanBeClosedWhenItComesBack) {
    Shop().GetBuyWindowUI().Show(RequireShopResource("ShopMedicine"), nullptr, {});
    game.Wait(0.3f);
    game.Tap(PlayDriver::Find("BuyWindowTake"));
    // Hiding the shop breaks into the running roll. The window has to come back in a state where
    // its OK button still closes it, or the player would be stuck in it.
    SimpleUI::Instance()->Hide<ShopManagerUI>();
    game.Wait(3);
    SimpleUI::Instance()->Show<ShopManagerUI>();
    game.Wait(0.3f);
    game.Tap(PlayDriver::Find("BuyWindowOk"));
    game.Wait(0.5f);
    EXPECT_FALSE(Shop().GetBuyWindowUI().Object().IsActive());
}

TEST_F(ShopTest, ARerollTakesBackExactlyWhatTheLastRollMailed) {
    auto& mail = GetModule<MailStorageModule>();
    // Older entries of every item that the casket can hold, which a reroll must leave alone.
    for (const DropModule::DropObject& item : GetModule<DropModule>().GetAllPossibleDrop("open_lootbox_common"))
        mail.AddItem(item.Id, 1, "Cheat", false, MailStorageModule::NeverExpires);
    mail.AddLootbox("lootbox_common", 1, "LootboxFromShop", true, MailStorageModule::NeverExpires);
    // Pays for exactly two rerolls, 5 coins and then 10.
    GetModule<MoneyModule>().AddMoney(15);
    const int64_t coins = GetModule<MoneyModule>().GetMoneyAmount();
    // Entries are compared by pointer and not by item, so an older entry of the same item can't
    // pass for a rolled one. The copy also keeps the entries alive, so that no new entry can take
    // the address of a removed one.
    const std::vector<std::shared_ptr<MailObject>> before = mail.GetAllItems();
    const auto rolled = [&] {
        std::vector<std::shared_ptr<MailObject>> added;
        for (const auto& entry : mail.GetAllItems())
            if (std::ranges::find(before, entry) == before.end())
                added.push_back(entry);
        return added;
    };

    LootboxBuyWindowUI& window = Shop().GetLootboxBuyWindowUI();
    window.OpenFromMail(RequireShopResource("ShopLootboxCommon"));
    game.Wait(0.3f);
    game.Tap(PlayDriver::Find("LootboxOpenButton"));
    game.Wait(5);
    // With no further lootbox in the mail the roll ends in this state, the one that offers the
    // reroll.
    ASSERT_EQ(window.State(), LootboxBuyWindowUI::LootboxStates::LootboxTakeAll);
    std::vector<std::shared_ptr<MailObject>> last = rolled();
    ASSERT_FALSE(last.empty());

    int spent = 0;
    for (const int cost : {5, 10}) {
        game.Tap(PlayDriver::Find("LootboxRerollButton"));
        game.Wait(5);
        spent += cost;
        // What the last roll mailed must be gone before the new result counts. Holding the old
        // pointers in last keeps this comparison sound after the mail has let go of them.
        for (const auto& entry : last)
            EXPECT_EQ(std::ranges::find(mail.GetAllItems(), entry), mail.GetAllItems().end());
        EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), coins - spent);
        last = rolled();
        EXPECT_FALSE(last.empty());
    }
    // What was there before the lootbox is all still there, the lootbox excepted.
    for (const auto& entry : before) {
        // The opened lootbox was part of the snapshot and has been used up, so it is the one kind
        // of entry that may be missing.
        if (!entry->IsLootBox) {
            EXPECT_NE(std::ranges::find(mail.GetAllItems(), entry), mail.GetAllItems().end());
        }
    }
    EXPECT_FALSE(window._rerollButton->Object().IsActive());  // two rerolls are allowed
    game.Tap(PlayDriver::Find("LootboxOkButton"));
}

/// The common casket rolls 12 coins in one slot and 2 black marks in another, every time.
class PayingCasket : public ShopTest {
protected:
    // The order matters: Launch comes first, then the changed definitions are loaded, and the base
    // SetUp starts the game and opens the shop with them in place. The file on disk isn't touched,
    // as the change is made to a parsed copy.
    void SetUp() override {
        game.Launch();
        nlohmann::json data = nlohmann::json::parse(*Files::ReadText(ProjectFolder() / "resources/Def/Export.json"));
        // The contains test has to come first, because reading a missing key from a const JSON
        // object is undefined behaviour.
        const auto is = [](const nlohmann::json& row, const char* field, const char* value) {
            return row.contains(field) && row[field] == value;
        };
        for (nlohmann::json& collection : data) {
            for (nlohmann::json& row : collection["Data"]) {
                // Two slots with one tier each. The next step leaves a single block in either
                // tier, so chance has nothing left to choose.
                if (is(row, "DropId", "open_lootbox_common"))
                    row["Slots"] = {"casket_common", "casket_marks"};
                // In the common tier plank_12 stays, rope_6 moves to the tier of the second slot,
                // and the other blocks go to a tier that neither slot draws from.
                if (is(row, "TierId", "casket_common") && !is(row, "BlockId", "plank_12"))
                    row["TierId"] = is(row, "BlockId", "rope_6") ? "casket_marks" : "unused";
                // Just the item changes and the block keeps its own count, which gives the 12
                // coins. Rows that name the block without having an Id are left as they are.
                if (is(row, "BlockId", "plank_12") && row.contains("Id"))
                    row["Id"] = "coins";
                if (is(row, "BlockId", "rope_6") && row.contains("Id"))
                    row.update({{"Id", "blackMark"}, {"Count", 2}});
            }
        }
        Definitions::CalcMaps(data.dump());
        ShopTest::SetUp();
    }
};

TEST_F(PayingCasket, ARerollTakesBackTheCoinsAndMarksThatTheLastRollPaidOut) {
    GetModule<MailStorageModule>().AddLootbox("lootbox_common", 1, "LootboxFromShop", true, -1);
    auto& money = GetModule<MoneyModule>();
    auto& marks = GetModule<BlackMarkModule>();
    money.AddMoney(15);
    const int64_t coins = money.GetMoneyAmount();
    const int heldMarks = marks.GetMarksAmount();

    LootboxBuyWindowUI& window = Shop().GetLootboxBuyWindowUI();
    window.OpenFromMail(RequireShopResource("ShopLootboxCommon"));
    game.Wait(0.3f);
    game.Tap(PlayDriver::Find("LootboxOpenButton"));
    game.Wait(5);
    // Coins and marks are paid straight into the purse, so a reroll can't undo them by removing
    // mail entries and has to take the sums back.
    EXPECT_EQ(money.GetMoneyAmount(), coins + 12);
    EXPECT_EQ(marks.GetMarksAmount(), heldMarks + 2);
    int spent = 0;
    for (const int cost : {5, 10}) {
        game.Tap(PlayDriver::Find("LootboxRerollButton"));
        game.Wait(5);
        spent += cost;
        // With 100 coins at the start the roll makes 112. The first reroll takes back 12, costs 5
        // and pays 12 again, which gives 107, and the second costs 10 and gives 97. Coins left
        // from an earlier roll would show as 12 too many.
        EXPECT_EQ(money.GetMoneyAmount(), coins - spent + 12);
        EXPECT_EQ(marks.GetMarksAmount(), heldMarks + 2);
    }
    game.Tap(PlayDriver::Find("LootboxOkButton"));
}

TEST_F(ShopTest, SkippingARollLateEndsItASecondLater) {
    // Two lootboxes, so that one remains after the roll and the window ends by offering another
    // one instead of a reroll.
    GetModule<MailStorageModule>().AddLootbox("lootbox_common", 2, "LootboxFromShop", true, -1);
    LootboxBuyWindowUI& window = Shop().GetLootboxBuyWindowUI();
    window.OpenFromMail(RequireShopResource("ShopLootboxCommon"));
    game.Wait(0.3f);
    game.Tap(PlayDriver::Find("LootboxOpenButton"));
    game.Wait(1.5f);  // the first tiles have faded and gone
    game.Tap(PlayDriver::Find("LootboxSkipButton"));
    EXPECT_EQ(window.State(), LootboxBuyWindowUI::LootboxStates::None);
    // The two waits enclose the one-second delay after the skip: still rolling at 0.8 seconds,
    // finished by 1.2.
    game.Wait(0.8f);
    EXPECT_EQ(window.State(), LootboxBuyWindowUI::LootboxStates::None);
    game.Wait(0.4f);
    EXPECT_EQ(window.State(), LootboxBuyWindowUI::LootboxStates::LootboxOtherRoll);  // one lootbox is left
    // The roll is cut short when some tiles have already been removed, and the window must still
    // end up with its three objects.
    EXPECT_EQ(window._allObjects.size(), 3u);
}

TEST_F(ShopTest, ARerollShortOfCoinsOpensTheCoinWindowForTheMissingCoins) {
    GetModule<MailStorageModule>().AddLootbox("lootbox_common", 1, "LootboxFromShop", true, -1);
    auto& money = GetModule<MoneyModule>();
    // The purse is emptied, so the first reroll lacks its full price of 5 coins.
    money.SpendMoney(static_cast<uint32_t>(money.GetMoneyAmount()));
    LootboxBuyWindowUI& window = Shop().GetLootboxBuyWindowUI();
    window.OpenFromMail(RequireShopResource("ShopLootboxCommon"));
    game.Wait(0.3f);
    game.Tap(PlayDriver::Find("LootboxOpenButton"));
    game.Wait(5);
    game.Tap(PlayDriver::Find("LootboxRerollButton"));
    game.Wait(0.5f);
    EXPECT_TRUE(SimpleUI::Instance()->IsLastActiveSibling<CoinsShopUI>());
    // The refused reroll leaves the result of the roll as it was, still waiting to be taken.
    EXPECT_EQ(window.State(), LootboxBuyWindowUI::LootboxStates::LootboxTakeAll);

    game.Tap(PlayDriver::Find("CoinsWindowTake"));
    game.Tap(PlayDriver::Find("CoinsWindowTake"));
    game.Wait(0.5f);
    EXPECT_EQ(money.GetMoneyAmount(), 5);  // the small purse covers 5, and is granted once
}

TEST_F(ShopTest, EveryPackFitsTheSlotsOfItsWindow) {
    for (const ShopResource* entry : SortedShopResources()) {
        const ShopType tab = TabOf(*entry);
        // Entries that aren't packs and those of the three tabs for experience, gold and marks are
        // passed over; the rest go to the lootbox window or the ordinary one.
        if (!entry->IsPack || tab == ShopType::Experience || tab == ShopType::Gold || tab == ShopType::BlackMark)
            continue;
        // Both casts are needed, as the two window types are different and the conditional
        // expression must have one common type.
        BuyWindowUIBase& window = entry->IsLootbox ? static_cast<BuyWindowUIBase&>(Shop().GetLootboxBuyWindowUI())
                                                   : static_cast<BuyWindowUIBase&>(Shop().GetBuyWindowUI());
        EXPECT_NO_THROW(window.Show(*entry, nullptr, {})) << entry->id;
        game.Step();
    }
}

TEST_F(ShopTest, AnOfferCardCountsItsTakeAndLeavesNoEndActionBehind) {
    auto& offers = GetModule<SpecialOfferModule>();
    offers.StartOffer("SpecialOfferSmith");
    offers.FirstShowOffer("SpecialOfferSmith");
    // The offer started after the shop was opened, so the tabs have to be brought up to date
    // before its card can be found in front.
    Shop().UpdateShop();
    game.Tap(PlayDriver::Find("ShopTab_Resource"));
    game.Step();
    SceneObject& offerCard = *Shop().GetShopContents().GetShopContent(ShopType::Resource).Children().front();
    game.Tap(*offerCard.FindChild("PackBuyButton"));
    game.Wait(0.3f);
    // Closing the window without a take must also drop whatever the card asked it to do after a
    // purchase. The medicine bought next goes through the same window, and a leftover action would
    // end the offer there.
    game.Tap(Shop().GetBuyWindowUI()._buttonClose->Object());
    game.Wait(0.5f);
    ASSERT_TRUE(offers.IsOfferActive("SpecialOfferSmith"));

    Shop().GetBuyWindowUI().Show(RequireShopResource("ShopMedicine"), nullptr, {});
    game.Wait(0.3f);
    game.Tap(PlayDriver::Find("BuyWindowTake"));
    game.Wait(0.8f);
    EXPECT_TRUE(offers.IsOfferActive("SpecialOfferSmith"));
    game.Tap(PlayDriver::Find("BuyWindowOk"));
    game.Wait(0.5f);

    // The card is looked up again and not reused, since a purchase can change which cards the tab
    // holds.
    SceneObject& again = *Shop().GetShopContents().GetShopContent(ShopType::Resource).Children().front();
    game.Tap(*again.FindChild("PackBuyButton"));
    game.Wait(0.3f);
    game.Tap(PlayDriver::Find("BuyWindowTake"));
    game.Wait(0.3f);
    EXPECT_FALSE(offers.IsOfferActive("SpecialOfferSmith"));  // its one purchase is used
    EXPECT_EQ(Mailed("res_nails"), 12);
}

TEST_F(ShopTest, APackForAnAdvertIsGrantedWhenTheAdvertEndsAndWaitsForItsRefresh) {
    const ShopResource& hamper = RequireShopResource("ShopAppChestFood");
    auto& shop = GetModule<ShopModule>();
    auto& statistics = GetModule<StatisticModule>();
    const size_t mailBefore = GetModule<MailStorageModule>().GetAllItems().size();
    Shop().GetBuyWindowUI().Show(hamper, nullptr, {});
    game.Wait(1.3f);  // the advert loads
    game.Tap(PlayDriver::Find("BuyWindowAd"));
    // Covers the countdown of the advert and the roll that follows it, so the OK button is there
    // to be tapped afterwards.
    game.Wait(AdPlaceholder::CountdownSeconds + 3.0f);
    EXPECT_GT(GetModule<MailStorageModule>().GetAllItems().size(), mailBefore);
    EXPECT_GT(shop.GetTimeLeft(hamper), 0);
    // A pack paid for with an advert is granted and starts its waiting time, yet it isn't counted
    // as bought.
    EXPECT_EQ(statistics.GetStatisticCount(ActionType::ItemBought, hamper.id), 0);
    game.Tap(PlayDriver::Find("BuyWindowOk"));
    game.Wait(0.5f);
    EXPECT_NO_THROW(PlayDriver::Find("AdWait"));  // the card counts down to the next one
}

// Opened this way the window knows of no shortfall, so it falls back on the purse of 5 and names
// the coins held at that moment.
TEST_F(ShopTest, TheCoinWindowOpenedByNameOffersTheSmallestPurse) {
    SimpleUI::Instance()->Show<CoinsShopUI>();
    game.Wait(0.5f);
    const int64_t held = GetModule<MoneyModule>().GetMoneyAmount();
    EXPECT_NE(PlayDriver::FindText(Format("You have {0} coins.\nTake a purse of 5 coins and try again.", held)),
              nullptr);
    game.Tap(PlayDriver::Find("CoinsWindowTake"));
    game.Wait(0.5f);
    EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), held + 5);
}

TEST_F(ShopTest, TabsCountAdvertsAndOffersOnlyOnceTheTutorialIsDone) {
    GetModule<SpecialOfferModule>().StartOffer("SpecialOfferSmith");
    const ShopContents::ToggleObject& supplies = Shop().GetShopContents().GetToggleObject(ShopType::Resource);
    Shop().UpdateShop();
    EXPECT_TRUE(supplies.NotifyBadge->IsActiveSelf());
    EXPECT_EQ(supplies.CountOfNotif->Text(), "2");  // the smithy's advert and the smith's offer

    // Puts the tutorial back to an unfinished step; the offer and the advert are still there, but
    // the badges that count them must go.
    GetModule<TutorialModule>().SetStep(TutorialStep::EyeControl);
    Shop().UpdateShop();
    for (const ShopContents::ToggleObject& tab : Shop().GetShopContents()._allToggles) {
        // The mail badge doesn't wait for the tutorial, so it is left out of the check.
        if (tab.ShopType != ShopType::Mail) {
            EXPECT_FALSE(tab.NotifyBadge->IsActiveSelf()) << NameOf(tab.ShopType);
        }
    }
}

TEST(ShopFromTheHud, TheShopButtonOpensTheShopAndTheCoinButtonItsCoins) {
    PlayDriver game;
    game.Start();
    game.Tap(PlayDriver::Find("ShopButton"));
    game.Wait(0.3f);
    ShopManagerUI& shop = *SimpleUI::Instance()->Get<ShopManagerUI>();
    ASSERT_TRUE(shop.Object().IsActive());
    EXPECT_EQ(shop.GetShopContents().GetActiveShop(), ShopType::Best);
    game.Tap(shop.BtnClose().Object());
    game.Wait(0.3f);
    EXPECT_FALSE(shop.Object().IsActive());

    // The shop was closed just before, so this button has to open it and also switch it from the
    // tab it showed last.
    game.Tap(PlayDriver::Find("AddMoney"));
    game.Wait(0.3f);
    EXPECT_TRUE(shop.Object().IsActive());
    EXPECT_EQ(shop.GetShopContents().GetActiveShop(), ShopType::Gold);
}

TEST(CoinWindow, OffersTheFewestCoinsThatCoverTheShortfallElseTheMost) {
    PlayDriver game;
    game.Launch();
    game.Step();
    // The cases lie around the border between the purses of 5 and 25: a need of 5 is just covered
    // by the small one, 6 takes the large one, and 5000 is beyond both and gets the larger.
    const struct {
        uint32_t needed;
        const char* pack;
    } cases[] = {{1, "ShopCoinsSmall"}, {5, "ShopCoinsSmall"}, {6, "ShopCoinsLarge"}, {5000, "ShopCoinsLarge"}};
    for (const auto& [needed, pack] : cases)
        EXPECT_EQ(CoinsShopUI::ChoosePack(needed)->id, pack) << needed;
}

TEST_F(ShopTest, BlackMarkPacksAreRefusedAtAHundredMarks) {
    auto& marks = GetModule<BlackMarkModule>();
    // The cast needs a difference from 0 to 255, so the player must hold no more than 97 marks at
    // the start.
    marks.AddMark(static_cast<uint8_t>(97 - marks.GetMarksAmount()));
    Shop().UpdateShop();
    game.Tap(PlayDriver::Find("ShopTab_BlackMark"));
    game.Step();
    // The last card of the tab is the larger pack, the one with 3 marks.
    const SceneObject* large = Shop().GetShopContents().GetShopContent(ShopType::BlackMark).Children().back();
    game.Tap(*large->FindChild("MarkTakeButton"));
    game.Wait(0.5f);
    EXPECT_EQ(marks.GetMarksAmount(), 97);  // 97 + 3 would make a hundred
    EXPECT_NE(PlayDriver::FindText("Too_Many_Black_Marks_Title_Key"), nullptr);
}

TEST_F(ShopTest, TakingMailKeepsWhatDoesNotFitWithTheEntrysExpiry) {
    auto& inventory = GetModule<PlayerInventoryModule>();
    auto& mail = GetModule<MailStorageModule>();
    // Walks a copy of the list, because RemoveObject changes the one that the mail holds.
    for (const auto& entry : std::vector(mail.GetAllItems()))
        mail.RemoveObject(entry);
    // Fills the inventory until no stack is free, so the 5 stones removed next are the whole room
    // left. Of the 12 in the mail 5 fit and 7 stay behind.
    while (inventory.GetFreeStacksCount() > 0)
        inventory.Add("res_stone", 1000);
    inventory.Remove("res_stone", 5);
    mail.AddItem("res_stone", 12, "Cheat", false, 3600);
    game.Tap(PlayDriver::Find("ShopTab_Mail"));
    game.Step();
    game.Tap(PlayDriver::Find("MailTakeButton"));
    game.Wait(0.3f);
    ASSERT_EQ(mail.GetAllItems().size(), 1u);
    const MailObject& rest = *mail.GetAllItems().front();
    EXPECT_EQ(rest.Count.Value(), 7);
    EXPECT_EQ(std::string(rest.ItemId), "res_stone");
    // The remainder keeps the hour that its entry came with; the tolerance of two seconds allows
    // for the time spent in the test.
    EXPECT_NEAR(static_cast<double>(MailStorageModule::GetTimeLeft(rest)), 3600, 2);
    EXPECT_EQ(CountCards<MailShopObject>(ShopType::Mail), 1);
}

// The Mail tab never gets the other tabs' placeholder card, but an empty mail says so in a line of its own.
TEST_F(ShopTest, TakingTheLastMailLeavesALineThatSaysTheMailIsEmpty) {
    auto& mail = GetModule<MailStorageModule>();
    for (const auto& entry : std::vector(mail.GetAllItems()))
        mail.RemoveObject(entry);
    mail.AddItem("res_wood", 3, "Cheat", false, 3600);
    game.Tap(PlayDriver::Find("ShopTab_Mail"));
    game.Step();
    // Searches anew at each call, since the line comes and goes with the content of the mail.
    const auto emptyLine = [] { return PlayDriver::FindText("shop_mail_empty_key"); };
    EXPECT_FALSE(emptyLine());

    game.Tap(PlayDriver::Find("MailTakeButton"));
    game.Wait(0.3f);
    ASSERT_TRUE(mail.GetAllItems().empty());
    ASSERT_TRUE(emptyLine());
    EXPECT_EQ(Shop().GetShopContents().GetShopContent(ShopType::Mail).Children().size(), 1u);
    EXPECT_FALSE(Shop().GetShopContents().GetShopContent(ShopType::Mail).FindChild("EmptyTab"));

    // The entry arrives while the tab is open, so the next step has to remove the line and make a
    // row without another tap on the tab.
    mail.AddItem("res_stone", 2, "Cheat", false, 3600);
    game.Step();
    EXPECT_FALSE(emptyLine());
    EXPECT_EQ(CountCards<MailShopObject>(ShopType::Mail), 1);
}

// A row without an expiry, or without a take button, keeps the room of what it lacks, so every count stands in line.
TEST_F(ShopTest, TheCountsOfAllMailRowsStandInLine) {
    auto& mail = GetModule<MailStorageModule>();
    for (const auto& entry : std::vector(mail.GetAllItems()))
        mail.RemoveObject(entry);
    // The four entries differ in kind and in whether they expire, and their counts have one or two
    // digits, so the rows would drift apart if the counter's place depended on any of it.
    mail.AddItem("res_wood", 30, "Cheat", false, 3600);
    mail.AddItem("res_stone", 5, "Cheat", true, MailStorageModule::NeverExpires);
    mail.AddLootbox("lootbox_common", 2, "LootboxFromShop", true, MailStorageModule::NeverExpires);
    mail.AddItem("quest_logbook_page", 1, "Cheat", false, 3600);
    game.Tap(PlayDriver::Find("ShopTab_Mail"));
    game.Step();

    std::vector<float> lefts;
    for (const SceneObject* card : Shop().GetShopContents().GetShopContent(ShopType::Mail).Children())
        if (const auto* row = card->Get<MailShopObject>())
            lefts.push_back(row->_itemCounter->Rectangle().ScreenArea().min.x);
    // Besides the row count, this makes sure that the list isn't empty before front is read below.
    ASSERT_EQ(lefts.size(), 4u);
    for (const float left : lefts)
        EXPECT_NEAR(left, lefts.front(), 0.5f);
}

// A mailbox kept for years holds more entries than rows could be made for while the player waits: rows stand only
// where the list can be seen, and as it scrolls they show the entries there, in the mail's order.
TEST_F(ShopTest, ALongMailHasRowsOnlyWhereTheListIsSeen) {
    auto& mail = GetModule<MailStorageModule>();
    for (const auto& entry : std::vector(mail.GetAllItems()))
        mail.RemoveObject(entry);
    constexpr int entries = 5000;
    for (int i = 1; i <= entries; ++i) {
        auto entry = std::make_shared<MailObject>();
        entry->ItemId = "res_stone";
        // The count doubles as a serial number: a row that shows 2500 stands for the 2500th stone
        // entry, so the texts alone tell which part of the mail is seen.
        entry->Count.SetValue(i);
        entry->lifeTime = 3600;
        mail.AddItem(entry);
    }
    mail.AddLootbox("lootbox_common", 2, "LootboxFromShop", true, MailStorageModule::NeverExpires);
    game.Tap(PlayDriver::Find("ShopTab_Mail"));
    game.Step();

    ScrollView& list = *Shop().GetShopContents().GetToggleObject(ShopType::Mail).ScrollContent;
    // The content moves inside its parent, so the parent's rectangle is the part of the list that
    // can be seen.
    RectTransform& viewport = list.content->Object().Parent()->Require<RectTransform>();
    // The counts of the rows whose middle can be seen, from the top.
    const auto shown = [&] {
        std::vector<std::string> counts;
        for (const SceneObject* card : Shop().GetShopContents().GetShopContent(ShopType::Mail).Children())
            if (const auto* row = card->Get<MailShopObject>();
                row && card->IsActive() && viewport.ContainsScreenPoint(card->Require<RectTransform>().ScreenCenter()))
                counts.push_back(row->_itemCounter->Text());
        return counts;
    };
    // The mail holds 5001 entries here, so a row for each of them would fail this by far.
    EXPECT_LT(CountCards<MailShopObject>(ShopType::Mail), 20);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().front(), "2");  // the lootbox stands first
    EXPECT_EQ(shown().at(1), "1");

    // Position 0 is the lower end of the list, where the last entry has to be the last row in
    // sight.
    list.SetVerticalPosition(0);
    game.Step();
    game.Step();
    EXPECT_LT(CountCards<MailShopObject>(ShopType::Mail), 20);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back(), Format("{0}", entries));

    list.SetVerticalPosition(0.5f);
    game.Step();
    game.Step();
    ASSERT_FALSE(shown().empty());
    // Half way down the first row should be near entry 2500. The margin of 50 leaves room for the
    // height of the view and for the lootbox on top.
    EXPECT_NEAR(std::stoi(shown().front()), entries / 2, entries / 100);

    // A row taken from the middle takes its own entry; what does not fit comes back as an entry of its own.
    auto& inventory = GetModule<PlayerInventoryModule>();
    const int pocketed = inventory.Count("res_stone");
    const std::string first = shown().front();
    // The row is picked by the count it shows, so the tap goes to the entry seen there, whichever
    // row object stands for it at the moment.
    for (MailShopObject* row : SceneObject::FindAll<MailShopObject>())
        if (row->_itemCounter->Text() == first) {
            game.Tap(row->GetButton().Object());
            // Rows can be filled anew after the tap, so the search stops here and doesn't read the
            // remaining ones.
            break;
        }
    game.Wait(0.3f);
    EXPECT_GT(inventory.Count("res_stone"), pocketed);
    // Some of the stones moved to the inventory, so an entry with the full count must be gone from
    // the mail; what didn't fit has come back with a smaller count.
    EXPECT_TRUE(std::ranges::none_of(mail.GetAllItems(),
                                     [&](const auto& entry) { return Format("{0}", entry->Count.Value()) == first; }));
}

}  // namespace
}  // namespace Testing
