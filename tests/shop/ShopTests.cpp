#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "play/driver/PlayDriver.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/shop/ShopModule.h"
#include "shell/screens/SimpleUI.h"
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
    EXPECT_EQ(CountCards<MailShopObject>(ShopType::Mail),
              static_cast<int>(GetModule<MailStorageModule>().GetAllItems().size()));
}

TEST_F(ShopTest, APackTakenTwiceInARowIsGrantedOnceAndLeavesAtItsLimit) {
    const ShopResource& medicine = RequireShopResource("ShopMedicine");  // gives all it lists, twice at most
    for (int take = 1; take <= 2; ++take) {
        Shop().GetBuyWindowUI().Show(medicine, nullptr, {});
        game.Wait(0.3f);
        SceneObject& button = PlayDriver::Find("BuyWindowTake");
        game.Tap(button);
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

TEST_F(ShopTest, ARerollTakesBackExactlyWhatTheLastRollMailed) {
    auto& mail = GetModule<MailStorageModule>();
    // Older entries of every item that the casket can hold, which a reroll must leave alone.
    for (const DropModule::DropObject& item : GetModule<DropModule>().GetAllPossibleDrop("open_lootbox_common"))
        mail.AddItem(item.Id, 1, "Cheat", false, MailStorageModule::NeverExpires);
    mail.AddLootbox("lootbox_common", 1, "LootboxFromShop", true, MailStorageModule::NeverExpires);
    GetModule<MoneyModule>().AddMoney(15);
    const int64_t coins = GetModule<MoneyModule>().GetMoneyAmount();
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
    ASSERT_EQ(window.State(), LootboxBuyWindowUI::LootboxStates::LootboxTakeAll);
    std::vector<std::shared_ptr<MailObject>> last = rolled();
    ASSERT_FALSE(last.empty());

    int spent = 0;
    for (const int cost : {5, 10}) {
        game.Tap(PlayDriver::Find("LootboxRerollButton"));
        game.Wait(5);
        spent += cost;
        for (const auto& entry : last)
            EXPECT_EQ(std::ranges::find(mail.GetAllItems(), entry), mail.GetAllItems().end());
        EXPECT_EQ(GetModule<MoneyModule>().GetMoneyAmount(), coins - spent);
        last = rolled();
        EXPECT_FALSE(last.empty());
    }
    // What was there before the lootbox is all still there, the lootbox excepted.
    for (const auto& entry : before) {
        if (!entry->IsLootBox) {
            EXPECT_NE(std::ranges::find(mail.GetAllItems(), entry), mail.GetAllItems().end());
        }
    }
    EXPECT_FALSE(window._rerollButton->Object().IsActive());  // two rerolls are allowed
    game.Tap(PlayDriver::Find("LootboxOkButton"));
}

TEST_F(ShopTest, ARerollShortOfCoinsOpensTheCoinWindowForTheMissingCoins) {
    GetModule<MailStorageModule>().AddLootbox("lootbox_common", 1, "LootboxFromShop", true, -1);
    auto& money = GetModule<MoneyModule>();
    money.SpendMoney(static_cast<uint32_t>(money.GetMoneyAmount()));
    LootboxBuyWindowUI& window = Shop().GetLootboxBuyWindowUI();
    window.OpenFromMail(RequireShopResource("ShopLootboxCommon"));
    game.Wait(0.3f);
    game.Tap(PlayDriver::Find("LootboxOpenButton"));
    game.Wait(5);
    game.Tap(PlayDriver::Find("LootboxRerollButton"));
    game.Wait(0.5f);
    EXPECT_TRUE(SimpleUI::Instance()->IsLastActiveSibling<CoinsShopUI>());
    EXPECT_EQ(window.State(), LootboxBuyWindowUI::LootboxStates::LootboxTakeAll);

    game.Tap(PlayDriver::Find("CoinsWindowTake"));
    game.Tap(PlayDriver::Find("CoinsWindowTake"));
    game.Wait(0.5f);
    EXPECT_EQ(money.GetMoneyAmount(), 5);  // the small purse covers 5, and is granted once
}

TEST(CoinWindow, OffersTheFewestCoinsThatCoverTheShortfallElseTheMost) {
    PlayDriver game;
    game.Launch();
    game.Step();
    const struct {
        uint32_t needed;
        const char* pack;
    } cases[] = {{1, "ShopCoinsSmall"}, {5, "ShopCoinsSmall"}, {6, "ShopCoinsLarge"}, {5000, "ShopCoinsLarge"}};
    for (const auto& [needed, pack] : cases)
        EXPECT_EQ(CoinsShopUI::ChoosePack(needed)->id, pack) << needed;
}

TEST_F(ShopTest, BlackMarkPacksAreRefusedAtAHundredMarks) {
    auto& marks = GetModule<BlackMarkModule>();
    marks.AddMark(static_cast<uint8_t>(97 - marks.GetMarksAmount()));
    Shop().UpdateShop();
    game.Tap(PlayDriver::Find("ShopTab_BlackMark"));
    game.Step();
    const SceneObject* large = Shop().GetShopContents().GetShopContent(ShopType::BlackMark).Children().back();
    game.Tap(*large->FindChild("MarkTakeButton"));
    game.Wait(0.5f);
    EXPECT_EQ(marks.GetMarksAmount(), 97);  // 97 + 3 would make a hundred
    EXPECT_NE(PlayDriver::FindText("Too_Many_Black_Marks_Title_Key"), nullptr);
}

TEST_F(ShopTest, TakingMailKeepsWhatDoesNotFitWithTheEntrysExpiry) {
    auto& inventory = GetModule<PlayerInventoryModule>();
    auto& mail = GetModule<MailStorageModule>();
    for (const auto& entry : std::vector(mail.GetAllItems()))
        mail.RemoveObject(entry);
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
    EXPECT_NEAR(static_cast<double>(MailStorageModule::GetTimeLeft(rest)), 3600, 2);
    EXPECT_EQ(CountCards<MailShopObject>(ShopType::Mail), 1);
}

}  // namespace
}  // namespace Testing
