#include "engine/platform/Resources.h"
#include "play/driver/Hands.h"
#include "play/driver/Tour.h"
#include "player/creatures/Mobs.h"
#include "player/stats/DieControllers.h"
#include "player/stats/PlayerStats.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "shell/boot/SceneNames.h"

namespace Testing {
namespace {

// Every island scene as the player first sees it on landing. The home island has tours of its own.
const Tour islands("islands", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    for (const std::string& scene : Resources::List("Islands", ".json")) {
        if (scene == SceneNames::HomeScene)
            continue;
        game.GoTo(scene);
        game.Wait(2);
        look("island_" + scene);
    }
});

/// Puts on what the player wears when he falls.
void Dress() {
    auto& inventory = GetModule<PlayerInventoryModule>();
    auto& equipment = GetModule<EquipmentModule>();
    for (const auto& [item, type] : {std::pair{"armor_hat_leather", EquipType::helm},
                                     {"armor_shirt_copper", EquipType::shirt},
                                     {"armor_boots_leather", EquipType::boots}}) {
        inventory.Add(item, 1);
        equipment.EquipArmor(PlayerInventoryModule::PlayerInventoryId, inventory.GetIndexOf(item), type);
    }
    inventory.Add("weapon_machete_iron", 1);
    equipment.EquipWeapon(PlayerInventoryModule::PlayerInventoryId, inventory.GetIndexOf("weapon_machete_iron"));
    inventory.Add("bag_leather", 1);  // worn at once
    inventory.Add("res_scrap_iron", 6);
}

// The player's body on Widow Wreck, where he fell among the deckhands that he had killed first.
const Tour corpse("corpse", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    Dress();
    game.GoTo("WidowWreck");
    std::vector<Vec3> bodies;
    for (Mob* mob : SceneObject::FindAll<Mob>()) {
        mob->Damage(100'000, nullptr);
        bodies.push_back(mob->Object().Position());
    }
    game.Wait(4);
    SceneObject& player = PlayerObject();
    player.SetPosition(bodies.at(0) + Vec3(1.6f, 0.2f, 0.8f));
    game.Step(2);
    const Vec3 fell = player.Position();
    // Blow by blow, as the deckhands dealt them, so that no worn piece breaks.
    auto& blows = player.Require<DamageReceiver>();
    while (blows.CanBeDamaged())
        blows.Damage(30, nullptr);
    game.Await(
        "the death window", [] { return PlayDriver::FindText("dead_title_key") != nullptr; }, 10);
    game.Wait(1);
    game.Tap(game.Find("ReviveAdButton"));
    game.Wait(0.5f);
    game.Tap(game.Find("AdSkipButton"));
    game.AwaitScene(SceneNames::WorldMap);

    game.GoTo("WidowWreck");
    SceneObject& body = NearestTo<DeadPlayer>(fell).Object();

    for (const auto& [name, side, distance] :
         {std::tuple{"corpse_among_pirates", Vec3(0.3f, 0, -1), 2.6f}, {"corpse_close", Vec3(-1, 0, 0.2f), 1.7f}}) {
        StandBefore(game, body.Position(), body, distance, side);
        LookAt(game, body.Position() + Vec3(0, -0.3f, 0));
        game.Wait(1);
        look(name);
    }
});

}  // namespace
}  // namespace Testing
