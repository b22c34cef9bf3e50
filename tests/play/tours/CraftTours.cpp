#include "play/driver/Tour.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/player/ExperienceModule.h"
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

}  // namespace
}  // namespace Testing
