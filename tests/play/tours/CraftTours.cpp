/*
 * Tours of the crafting, workshop, trade and quest screens, with a few helpers that set up what
 * they share. Most of the state is put straight into the rule modules, and the screens are then
 * opened and tapped to show it. The pictures depend on the order of these changes: an item or a
 * deal is often held back so that the screen can first be shown without it. A step or a wait
 * before `look` gives the screen time to catch up.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "play/driver/Tour.h"
#include "player/PlayerHooks.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/fabriques/BrokenFabriquesModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/trade/ItemsTradeModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "screens/craft/CraftView.h"
#include "screens/craft/FabriqueView.h"
#include "screens/craft/ReciepesView.h"
#include "screens/inventory/InventoryView.h"
#include "screens/quests/QuestManagerUI.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

const Tour craft("craft", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add("res_wood", 12);
    // Only one stone at first, so the first press of the craft button can show what is missing.
    // The second is added further down, before the axe is crafted.
    inventory.Add("res_stone", 1);
    auto& experience = GetModule<ExperienceModule>();
    experience.AddExp(experience.XpForLevel(3));
    SimpleUI::Instance()->Show<CraftView>();
    game.Step(2);
    look("craft");

    CraftView& view = *SimpleUI::Instance()->Get<CraftView>();
    game.Tap(game.Find("CraftButton"));
    game.Wait(0.4f);
    look("craft_missing");
    game.Tap(view.GetRectOf("weapon_spear_stone").Object());
    look("craft_learn");
    game.Tap(view.GetRectOf("decor_chair_wood").Object());
    look("craft_locked");

    inventory.Add("res_stone", 1);
    game.Tap(view.GetRectOf("tool_axe_stone").Object());
    game.Tap(game.Find("CraftButton"));
    game.Wait(0.8f);
    look("craft_running");
    // Together with the 0.8 seconds above, this gives the axe 2.8 seconds before another recipe is
    // chosen.
    game.Wait(2);

    game.Tap(view.GetRectOf("weapon_spear_stone").Object());
    game.Tap(game.Find("LearnButton"));
    game.Tap(game.Find("ResetButton"));
    game.Wait(0.5f);
    look("craft_reset");
});

const Tour recipeList("recipe_list", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    SimpleUI::Instance()->GetOrCreate<ReciepesView>().ShowWithFabriques("furniture_smelter");
    game.Step();
    look("recipes_smelter");
    SimpleUI::Instance()->GetOrCreate<ReciepesView>().ShowWithFabriques("furniture_campfire");
    game.Step();
    look("recipes_campfire");
});

// The panel is found in the scene after the inventory has been opened with the workshop, so the
// two calls must stay in this order.
FabriqueView& ShowWorkshopPanel(int fabrique) {
    SimpleUI::Instance()->Get<InventoryView>()->ShowWithFabrique(fabrique);
    return *SceneObject::FindFirst<FabriqueView>();
}

const Tour workshop("workshop", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    const int campfire = GetModule<FabriquesModule>().RegisterNew("furniture_campfire", FabriqueState::Normal);
    ShowWorkshopPanel(campfire);
    game.Step(2);
    look("workshop_empty");

    // The workshop has a storage of its own, and the meat and wood go there by its id rather than
    // into the player's pockets.
    const int storage = GetModule<FabriquesModule>().GetConcreteFabriqueinfo(campfire)->InventoryId;
    GetModule<StoragesModule>().Add(storage, "food_meat_raw", 3);
    GetModule<StoragesModule>().Add(storage, "res_wood", 5);
    game.Wait(4);
    look("workshop_oven");
    game.Tap(game.Find("RecipesButton"));
    game.Step();
    look("workshop_recipes");
});

const Tour trades("trades", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    // The loop does not stop at a match, so with several sawmills the last one visited is used,
    // and with none the id stays 0.
    int sawmill = 0;
    for (const auto& [id, workshop] : GetModule<FabriquesModule>().State.Fabriques)
        if (workshop->FactoryId == "furniture_sawmill")
            sawmill = id;
    const int trade = GetModule<BrokenFabriquesModule>().GetTradeIdByFabrique(sawmill);
    GetModule<PlayerInventoryModule>().Add("res_wood", 10);
    GetModule<ItemsTradeModule>().AddItemsFromPlayerInvetory(trade, 0);
    // Added after the wood has been put into the trade, so that call cannot take the rope along:
    // it is still in the pockets when the repair view opens.
    GetModule<PlayerInventoryModule>().Add("res_rope", 1);
    playerHooks->ShowWithTrade(trade, "prebuild_sawmill");
    game.Step(2);
    look("trade_repair");
    SimpleUI::Instance()->Hide<InventoryView>();

    playerHooks->ShowWithTrader();
    game.Step(2);
    look("trade_no_deal");
    SimpleUI::Instance()->Hide<InventoryView>();

    // The trader has just been shown without a deal; creating one any earlier would spoil that
    // picture.
    GetModule<TradeIslandModule>().CreateNew();
    playerHooks->ShowWithTrader();
    game.Step(2);
    look("trade_deal");
});

// Closes bubbles until none is left. Two frames pass before each check, so that a following line
// has time to open and is closed as well.
void ReadLines(PlayDriver& game) {
    game.Step(2);
    while (const Ref<Dialog> bubble = *Dialog::Instance) {
        game.Tap(bubble->GetCloseButton().Object());
        game.Step(2);
    }
}

void TakeFirstQuest() {
    auto& quests = GetModule<QuestModule>();
    // Relies on the quest list not being empty. The quest is taken before the five stones are
    // recorded, so the harvest happens while it is active.
    quests.TakeQuest(*quests.GetAllQuests().front());
    GetModule<PlayerInventoryModule>().Add("tool_pickaxe_stone", 1);
    GetModule<StatisticModule>().StoreStatitic(ActionType::Harvest, "res_stone", 5);
}

const Tour questLog("quest_log", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    SimpleUI::Instance()->Show<QuestManagerUI>();
    game.Step(2);
    look("quests_none");
    SimpleUI::Instance()->Hide<QuestManagerUI>();

    TakeFirstQuest();
    ReadLines(game);
    game.Tap(game.Find("QuestButton"));
    game.Step(2);
    look("quests");
    game.Tap(game.Find("TaskHelp"));
    look("quests_help");
    game.Tap(game.Find("TaskHelp"));
    game.Tap(game.Find("DailyTab"));
    game.Step();
    look("quests_daily");
});

const Tour trackedQuest("tracked_quest", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    TakeFirstQuest();
    // The opening line is left on screen for this picture, and only afterwards does `ReadLines`
    // close it.
    game.Wait(2.5f);
    look("tracked_quest_line");
    ReadLines(game);
    look("tracked_quest");
    game.Tap(game.Find("QuestPanelButton"));
    game.Wait(0.5f);
    look("tracked_quest_hidden");
    GetModule<StatisticModule>().StoreStatitic(ActionType::Craft, "tool_pickaxe_stone", 1);
    // With the five from `TakeFirstQuest` this makes twelve stones harvested, recorded while the
    // quest panel is hidden.
    GetModule<StatisticModule>().StoreStatitic(ActionType::Harvest, "res_stone", 7);
    game.Wait(0.5f);
    look("tracked_quest_done");
});

}  // namespace
}  // namespace Testing
