/*
 * Plays the trade panels beside the inventory: repairing a broken workshop and dealing with the
 * trader. A test opens a panel through the player hooks, puts items into the inventory or the
 * mail, drags them from the pockets onto the requirement cells and presses the button. Results are
 * then read from the modules as well as from the widgets. The drags rely on pockets and cells
 * being in the same order, so items are added in the order of the trade's lines.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/driver/PlayDriver.h"
#include "player/PlayerHooks.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/BrokenFabriquesModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/trade/ItemsTradeModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "screens/craft/TradePanels.h"
#include "screens/inventory/InventoryView.h"
#include "shell/screens/RewardWindow.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

// Counts from zero in the order of the children. The inventory has to be on screen, which opening
// a trade takes care of.
SceneObject& Pocket(int index) {
    return PlayDriver::Find("Pockets").Child(index);
}

// Gives the first match and throws when there is none, so a changed starting island stops the test
// here and not at some later check.
int BrokenSawmill() {
    for (const auto& [id, workshop] : GetModule<FabriquesModule>().State.Fabriques)
        if (workshop->FactoryId == "furniture_sawmill" && workshop->StateOfFabrique == FabriqueState::Broken)
            return id;
    throw std::logic_error("The home island has no broken sawmill");
}

/// As touching the broken sawmill does.
CommonTrade& OpenRepair(PlayDriver& game, int workshop) {
    // The hook wants the id of the trade, not of the workshop, so it is looked up first.
    playerHooks->ShowWithTrade(GetModule<BrokenFabriquesModule>().GetTradeIdByFabrique(workshop), "prebuild_sawmill");
    game.Step(2);
    return *SceneObject::FindFirst<CommonTrade>();
}

TEST(TradePanels, TheBrokenSawmillIsRepairedWithWhatItsTradeNeeds) {
    PlayDriver game;
    game.Start();
    const int sawmill = BrokenSawmill();
    CommonTrade& panel = OpenRepair(game, sawmill);
    EXPECT_EQ(panel.TopTItle->Text(), "Broken Sawmill");
    EXPECT_EQ(panel.TitleTExtOfTrade->Text(), "Sawmill");
    const auto& cells = panel._requirements->Elements();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->Required()->Id, "res_wood");
    EXPECT_EQ(cells[0]->Counter->Text(), "<color=#FF0000>0<color=#E2DBC8>/10");
    EXPECT_FLOAT_EQ(cells[0]->Icon->Alpha(), 0.35f);
    EXPECT_FALSE(panel._completeButton->IsInteractable());

    auto& inventory = GetModule<PlayerInventoryModule>();
    // Added in the order of the cells, so wood, rope and copper land in pockets 0, 1 and 2, and
    // the loop below can use one index for both sides.
    inventory.Add("res_wood", 12);
    inventory.Add("res_rope", 3);
    inventory.Add("res_scrap_copper", 3);
    // Wood is dropped on the rope's cell and must stay in the inventory, all 12 of it.
    game.Drag(Pocket(0), cells[1]->Object());
    EXPECT_EQ(inventory.Count("res_wood"), 12) << "a line takes only its own item";
    for (int pocket = 0; pocket < 3; ++pocket)
        game.Drag(Pocket(pocket), cells[static_cast<size_t>(pocket)]->Object());
    game.Step();
    // The cell takes only what it needs: 12 in the pocket less the 10 required leaves 2.
    EXPECT_EQ(inventory.Count("res_wood"), 2);
    EXPECT_EQ(cells[0]->Counter->Text(), "<color=#FFFFFF>10<color=#E2DBC8>/10");
    EXPECT_FLOAT_EQ(cells[0]->Icon->Alpha(), 1);
    ASSERT_TRUE(panel._completeButton->IsInteractable());

    game.Tap(panel._completeButton->Object());
    EXPECT_EQ(GetModule<FabriquesModule>().GetConcreteFabriqueinfo(sawmill)->StateOfFabrique, FabriqueState::Normal);
    EXPECT_FALSE(SimpleUI::Instance()->Get<InventoryView>()->Object().IsActive());
}

TEST(TradePanels, AQuestItemWaitingInTheMailIsHandedOverAtOnce) {
    PlayDriver game;
    game.Start();
    const int workshop = GetModule<FabriquesModule>().RegisterNew("furniture_smelter", FabriqueState::Broken);
    const int trade = GetModule<BrokenFabriquesModule>().GetTradeIdByFabrique(workshop);
    // Must be in the mail before the panel opens, because opening it is what hands the item over;
    // nothing is dragged in this test.
    GetModule<MailStorageModule>().AddItem("quest_bellows", 1, "Test", false, -1);
    playerHooks->ShowWithTrade(trade, "prebuild_smelter");
    game.Step(2);
    const auto lines = *GetModule<ItemsTradeModule>().GetInfo(trade);
    const auto bellows = std::ranges::find_if(
        lines, [](const auto& line) { return Definitions::ItemsHashMap().at(line.first) == "quest_bellows"; });
    // Has to stop the test, as the next line dereferences the iterator.
    ASSERT_NE(bellows, lines.end()) << "the smelter's repair asks for the bellows";
    EXPECT_EQ(bellows->second->Added, bellows->second->Needed);
    EXPECT_EQ(GetModule<MailStorageModule>().GetItemCountByID("quest_bellows"), 0);
}

TEST(TradePanels, ReopeningARepairShowsItsLinesOnce) {
    PlayDriver game;
    game.Start();
    const int sawmill = BrokenSawmill();
    OpenRepair(game, sawmill);
    // Hiding the inventory closes the repair too, so the next call is a real second opening.
    SimpleUI::Instance()->Hide<InventoryView>();
    game.Step();
    CommonTrade& panel = OpenRepair(game, sawmill);
    EXPECT_EQ(panel._requirements->Elements().size(), 3u);
    // Cells left from the first opening would raise the count above three or show up here as
    // doomed.
    for (const auto& cell : panel._requirements->Elements())
        EXPECT_TRUE(cell && !cell->Object().IsDoomed());
}

TEST(TradePanels, RepairLinesFillOneRowBelowFourAndTwoRowsFromFour) {
    // Up to three cells stay in one row. From four on they are split in half with the odd one on
    // top: 5 gives 3 and 2, 7 gives 4 and 3.
    const struct { int cells, first; } rows[] = {{1, 1}, {3, 3}, {4, 2}, {5, 3}, {7, 4}};
    for (const auto& [cells, first] : rows)
        EXPECT_EQ(CommonTradeREqurrementsController::FirstRow(cells), first) << cells;
    EXPECT_EQ(CommonTradeREqurrementsController::RowMargin(600, 100, 3), 130);
}

TEST(TradePanels, TheTraderPaysACompletedDealThroughTheMail) {
    PlayDriver game;
    game.Start();
    auto& trader = GetModule<TradeIslandModule>();
    playerHooks->ShowWithTrader();
    game.Step(2);
    TradingView& panel = *SceneObject::FindFirst<TradingView>();
    EXPECT_TRUE(panel._tradeInActive->IsActive());
    EXPECT_FALSE(panel._tradeActive->IsActive());
    game.Tap(panel._getRewardButton->Object());
    SimpleUI::Instance()->Hide<InventoryView>();
    game.Step();

    trader.CreateNew();
    // The same order is used for filling the pockets and for dragging, so pocket i matches cell i.
    const auto lines = *trader.GetInfo();
    auto& inventory = GetModule<PlayerInventoryModule>();
    for (const auto& [hash, line] : lines)
        inventory.Add(Definitions::ItemsHashMap().at(hash), line->Needed);
    // Copied before the deal is completed, since collecting the reward ends it.
    const ItemCountMap rewards = trader.GetCurrRewards();
    playerHooks->ShowWithTrader();
    game.Step(2);
    ASSERT_TRUE(panel._tradeActive->IsActive());
    ASSERT_EQ(panel._requirementsController->Elements().size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        game.Drag(Pocket(static_cast<int>(i)), panel._requirementsController->Elements()[i]->Object());
    ASSERT_TRUE(trader.IsCompleted());

    game.Tap(panel._getRewardButton->Object());
    EXPECT_FALSE(trader.IsActive());
    // The trader's goods go to the mail and not into the inventory, so the counts are read there.
    for (const auto& [id, count] : rewards)
        EXPECT_EQ(GetModule<MailStorageModule>().GetItemCountByID(id), count) << id;
    RewardWindow& window = *SimpleUI::Instance()->Get<RewardWindow>();
    ASSERT_TRUE(window.Object().IsActive());
    game.Tap(window._okButton->Object());
    EXPECT_FALSE(SimpleUI::Instance()->Get<InventoryView>()->Object().IsActive());
}

}  // namespace
}  // namespace Testing
