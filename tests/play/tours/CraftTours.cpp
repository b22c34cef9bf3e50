#include "engine/ui/Button.h"
#include "play/driver/Tour.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/statistics/StatisticModule.h"
#include "screens/craft/ReciepesView.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

const Tour craft("craft", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add("res_wood", 12);
    inventory.Add("res_stone", 1);
    auto& experience = GetModule<ExperienceModule>();
    experience.AddExp(experience.XpForLevel(3));
    SimpleUI::Instance()->Show("CraftView");
    game.Step(2);
    look("craft");

    game.Tap(game.Find("Recipe (Copy)"));
    look("craft_missing");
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

void TakeFirstQuest() {
    auto& quests = GetModule<QuestModule>();
    quests.TakeQuest(*quests.GetAllQuests().front());
    GetModule<PlayerInventoryModule>().Add("tool_pickaxe_stone", 1);
    GetModule<StatisticModule>().StoreStatitic(ActionType::Harvest, "res_stone", 5);
}

const Tour questLog("quest_log", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    SimpleUI::Instance()->Show("QuestManagerUI");
    game.Step(2);
    look("quests_none");
    SimpleUI::Instance()->Hide("QuestManagerUI");

    TakeFirstQuest();
    SimpleUI::Instance()->Show("QuestManagerUI");
    game.Step(2);
    look("quests");
});

const Tour trackedQuest("tracked_quest", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    TakeFirstQuest();
    game.Wait(2.5f);
    look("tracked_quest_line");
    while (const Ref<Dialog> bubble = *Dialog::Instance) {
        game.Tap(bubble->GetCloseButton().Object());
        game.Step(2);
    }
    look("tracked_quest");
    game.Tap(game.Find("QuestPanelButton"));
    game.Wait(0.5f);
    look("tracked_quest_hidden");
    GetModule<StatisticModule>().StoreStatitic(ActionType::Craft, "tool_pickaxe_stone", 1);
    GetModule<StatisticModule>().StoreStatitic(ActionType::Harvest, "res_stone", 7);
    game.Wait(0.5f);
    look("tracked_quest_done");
});

}  // namespace
}  // namespace Testing
