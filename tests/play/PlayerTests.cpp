#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "play/driver/Hands.h"
#include "play/driver/Wildlife.h"
#include "player/controls/CustomInput.h"
#include "player/interactions/BoxInteraction.h"
#include "player/interactions/Interactions.h"
#include "player/movement/PlayerAutoHarvester.h"
#include "player/objects/InteractableIslandObject.h"
#include "player/stats/DieControllers.h"
#include "player/stats/PlayerStats.h"
#include "player/weapons/Attackers.h"
#include "player/weapons/TargetFinders.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "screens/inventory/InventoryView.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/SimpleUI.h"
#include "shell/settings/SettingsController.h"

namespace Testing {
namespace {

EquipmentModule& Equipment() {
    return GetModule<EquipmentModule>();
}

PlayerInventoryModule& Pockets() {
    return GetModule<PlayerInventoryModule>();
}

// The thumb on the stick walks, a finger on the pad turns the view and a third holds the attack button, all at once.
TEST(Controls, TheStickThePadAndAButtonWorkAtTheSameTime) {
    PlayDriver game;
    game.Start();
    SceneObject& player = PlayerObject();
    const Vec3 start = player.Position();
    const float yaw = player.EulerAngles().y;
    const Vec2 stick = game.CenterOf(game.Find("Stick"));
    const Vec2 pad{700, 400};

    game.Press(stick, 0);
    game.Press(pad, 1);
    game.Press(game.Find("AttackButton"), 2);
    bool held = true;
    for (int frame = 1; frame <= 20; ++frame) {
        game.Move(stick + Vec2(0, 60), 0);
        game.Move(pad + Vec2(static_cast<float>(frame) * 6, 0), 1);
        held = held && CustomButton::Named("Attack").GetButton();
    }
    EXPECT_TRUE(held);
    EXPECT_GT(Distance(player.Position(), start), 1) << "walked";
    EXPECT_GT(std::abs(DeltaAngle(player.EulerAngles().y, yaw)), 5) << "turned";
    game.Release(0);
    game.Release(1);
    game.Release(2);
    EXPECT_FALSE(CustomButton::Named("Attack").GetButton());
}

// The same swipe on the pad turns the view twice as far at twice the sensitivity.
TEST(Controls, TheSensitivitySettingScalesTheTurn) {
    PlayDriver game;
    game.Start();
    const auto turn = [&](float sensitivity) {
        SettingsController::SetSettingsByType(SettingsType::Sensetivity, sensitivity);
        SettingsController::ApplySettings();
        game.Step();
        const float yaw = PlayerObject().EulerAngles().y;
        game.Drag({500, 400}, {700, 400}, 10, 1);
        game.Wait(1);
        return DeltaAngle(yaw, PlayerObject().EulerAngles().y);
    };
    const float slow = turn(3);
    const float fast = turn(6);
    EXPECT_GT(slow, 2);
    EXPECT_NEAR(fast / slow, 2, 0.1f);
}

enum class AxeIn { Pockets, FastSlot, Hands };

// Held "Interact" on a tree takes the axe into the hands wherever it is kept, swings it, fells the tree for one drop,
// and gives the axe back to the place that it came from.
TEST(Chopping, TheAxeComesFromItsPlaceFellsTheTreeForOneDropAndGoesBack) {
    for (const AxeIn place : {AxeIn::Pockets, AxeIn::FastSlot, AxeIn::Hands}) {
        SCOPED_TRACE(static_cast<int>(place));
        PlayDriver game;
        game.Start();
        Pockets().Add("tool_axe_stone", 1);
        const int slot = Pockets().GetIndexOf("tool_axe_stone");
        ASSERT_GE(slot, 0);
        if (place == AxeIn::FastSlot)
            Equipment().EquipFastUsageSlot(PlayerInventoryModule::PlayerInventoryId, slot);
        if (place == AxeIn::Hands)
            Equipment().EquipWeapon(PlayerInventoryModule::PlayerInventoryId, slot);
        game.Step(3);

        ChopInteraction& tree = NearestHarvest("tree_palm");
        const Ref<SceneObject> felled = &tree.Object();
        StandBefore(game, tree);
        const int wood = Pockets().Count("res_wood");
        game.Press(game.Find("InteractButton"));
        game.Await(
            "the axe in the hands", [&] { return Equipment().IsWeaponEquiped("tool_axe_stone"); }, 2);
        game.Await(
            "the tree to fall",
            [&] { return !felled || felled->Require<InteractableIslandObject>().GetRemainingChopCount() <= 0; }, 60);
        ASSERT_TRUE(felled) << "it dissolves";
        EXPECT_EQ(std::ranges::count(*AutoHarvestObject::Interactions, Ref<AbstractInteraction>(&tree)), 0)
            << "auto-harvest leaves it";
        const int dropped = Pockets().Count("res_wood") - wood;
        EXPECT_GT(dropped, 0);
        game.Wait(1.5f);
        EXPECT_EQ(Pockets().Count("res_wood") - wood, dropped) << "swings at the falling tree roll nothing more";
        game.Release();
        game.Wait(1);

        EXPECT_EQ(Equipment().IsWeaponEquiped("tool_axe_stone"), place == AxeIn::Hands);
        EXPECT_EQ(Equipment().IsWeaponInFastSlot("tool_axe_stone"), place == AxeIn::FastSlot);
        EXPECT_EQ(Pockets().Count("tool_axe_stone"), place == AxeIn::Pockets ? 1 : 0);
        EXPECT_TRUE(PlayerObject().Require<FPTargetFinder>().IsEnabled()) << "aim assist is back";
        EXPECT_FALSE(PlayerObject().Require<FirstPersonControl>()._currentTarget);
    }
}

InventoryViewContext OpenContext() {
    const Ref<InventoryView> view = SimpleUI::Instance()->Get<InventoryView>();
    return view && view->Object().IsActive() ? view->CurrentContext : InventoryViewContext::None;
}

/// Looks at an object, at a height above its origin, and taps "Interact".
void TapOn(PlayDriver& game, SceneObject& target, float distance = 1.6f, float height = 0,
           std::optional<Vec3> side = {}) {
    SceneObject& mark = SceneObject::Create("LookPoint");
    mark.SetPosition(target.Position() + Vec3(0, height, 0));
    StandBefore(game, target.Position(), mark, distance, side);
    mark.Destroy();
    ASSERT_TRUE(*AbstractInteraction::CurrentSelected);
    ASSERT_EQ(&(*AbstractInteraction::CurrentSelected)->Object(), &target);
    game.Tap(game.Find("InteractButton"));
}

// A tap picks a loose piece of wood up into the pockets, and it is gone from the ground.
TEST(Interactions, APickUpGoesIntoThePockets) {
    PlayDriver game;
    game.Start();
    PickupInteraction& wood = NearestTo<PickupInteraction>(
        PlayerObject().Position(),
        [](const PickupInteraction& pickup) { return pickup.Object().Name().starts_with("pickup_wood"); });
    const Ref<SceneObject> object = &wood.Object();
    const int before = Pockets().Count("res_wood");
    TapOn(game, *object);
    game.Await(
        "the pick-up", [&] { return Pockets().Count("res_wood") > before; }, 3);
    game.Wait(0.5f);
    EXPECT_FALSE(object && object->IsActive());
}

// The trader on his wharf opens the inventory with his trades.
TEST(Interactions, TheTraderOpensHisTrades) {
    PlayDriver game;
    game.Start();
    game.GoTo("TraderWharf");
    SceneObject& trader = NearestTo<TraderInteraction>(PlayerObject().Position()).Object();
    TapOn(game, trader, 2, 1.2f, trader.Forward());
    game.Step(2);
    EXPECT_EQ(OpenContext(), InventoryViewContext::TradingView);
}

/// Stands on the house's site, whose frame the furniture is laid out in, and looks at a point of it.
void StandAndLookOnSite(PlayDriver& game, Vec3 feet, Vec3 look) {
    const SceneObject& site = PlayDriver::Find("BuildSaver");
    SceneObject& player = PlayerObject();
    player.SetPosition(site.TransformPoint(feet));
    game.Step();
    auto& control = player.Require<FirstPersonControl>();
    const Vec3 way = Normalized(site.TransformPoint(look) - control.CameraParent().Position());
    player.SetEulerAngles({0, glm::degrees(std::atan2(way.x, way.z)), 0});
    control.CameraParent().SetLocalEulerAngles({-glm::degrees(std::asin(way.y)), 0, 0});
    game.Step(2);
}

struct Furnishing {
    const char* name;
    Vec3 feet;  ///< on the site
    Vec3 look;
    InventoryViewContext opens;
};

// In the house, the broken sawmill opens its repair, and the copper chest its contents.
TEST(Interactions, TheHousesWorkshopAndChestOpenTheirPanels) {
    for (const Furnishing& furnishing :
         {Furnishing{"furniture_sawmill", {7.5f, 0.3f, 3}, {5, 1, 3}, InventoryViewContext::CommonTrade},
          Furnishing{"furniture_box_copper", {9, 0.3f, 11}, {11, 0.7f, 11}, InventoryViewContext::OtherStorage}}) {
        SCOPED_TRACE(furnishing.name);
        PlayDriver game;
        game.Start();
        StandAndLookOnSite(game, furnishing.feet, furnishing.look);
        ASSERT_TRUE(*AbstractInteraction::CurrentSelected);
        EXPECT_TRUE((*AbstractInteraction::CurrentSelected)->Object().Name().starts_with(furnishing.name));
        game.Tap(game.Find("InteractButton"));
        game.Step(2);
        EXPECT_EQ(OpenContext(), furnishing.opens);
    }
}

struct Weapon {
    const char* id;
    float distance;  ///< from the goat
    int durability;  ///< at the start
    bool breaks;
};

// A club swung or a pistol fired at a goat strikes at the hit frame of the attack clip, not when the button goes down;
// each hit wears the weapon by one, and the last point breaks it out of the hands.
TEST(Weapons, StrikeAtTheClipsEventWearOutAndBreak) {
    for (const Weapon& weapon :
         {Weapon{"weapon_club_wood", 1.6f, 70, false}, Weapon{"weapon_club_wood", 1.6f, 1, true},
          Weapon{"firearm_handmade_pistol_iron", 7, 45, false}, Weapon{"firearm_handmade_pistol_iron", 7, 1, true}}) {
        SCOPED_TRACE(std::string(weapon.id) + " " + std::to_string(weapon.durability));
        int frame = 0;
        int eventFrame = -1;
        int hitFrame = -1;
        PlayDriver game;
        game.Start();
        game.GoTo("PalmCove");
        Pockets().Add(weapon.id, 1);
        Equipment().EquipWeapon(PlayerInventoryModule::PlayerInventoryId, Pockets().GetIndexOf(weapon.id));
        Equipment().GetEquip(EquipType::weapon)->Internal().SetDurability(weapon.durability);
        const Ref<IslandMob> goat = KeepOnly("mob_goat");
        ASSERT_TRUE(goat);
        game.Wait(1.5f);
        SceneObject& aim = goat->GetRangedAimPoint();
        StandBefore(game, goat->Object().Position(), aim, weapon.distance, goat->Object().Forward());
        const float health = goat->GetHealth();
        PlayerObject().Require<FPCharacterAttacker>().OnAttack.Add([&] {
            if (eventFrame < 0)
                eventFrame = frame;
        });

        game.Press(game.Find("AttackButton"));
        for (; frame < 90 && hitFrame < 0; ++frame) {
            game.Step();
            if (goat->GetHealth() < health)
                hitFrame = frame;
        }
        game.Release();
        EXPECT_GE(eventFrame, 3) << "the clip reaches its blow after a while";
        EXPECT_EQ(hitFrame, eventFrame);
        const StackPtr held = Equipment().GetEquip(EquipType::weapon);
        if (weapon.breaks)
            EXPECT_FALSE(held->Holds(weapon.id));
        else
            EXPECT_EQ(held->Durability(), weapon.durability - 1);
    }
}

// The aim button turns the view onto a goat beside the line of sight, and a second tap lets the view go.
TEST(Weapons, AimAssistTurnsTheViewOntoACreatureInSight) {
    PlayDriver game;
    game.Start();
    game.GoTo("PalmCove");
    const Ref<IslandMob> goat = KeepOnly("mob_goat");
    ASSERT_TRUE(goat);
    game.Wait(1);
    SceneObject& aim = goat->GetRangedAimPoint();
    StandBefore(game, goat->Object().Position(), aim, 6, goat->Object().Forward());
    SceneObject& player = PlayerObject();
    player.SetEulerAngles(player.EulerAngles() + Vec3(0, 35, 0));
    game.Step(2);
    SceneObject& pivot = player.Require<FirstPersonControl>().CameraParent();
    const auto offAxis = [&] {
        return glm::degrees(std::acos(glm::dot(pivot.Forward(), Normalized(aim.Position() - pivot.Position()))));
    };
    ASSERT_GT(offAxis(), 25);

    game.Tap(game.Find("Aiming"));
    game.Wait(1);
    EXPECT_TRUE(player.Require<FPTargetFinder>().IsActive());
    EXPECT_LT(offAxis(), 8);
    game.Tap(game.Find("Aiming"));
    EXPECT_FALSE(player.Require<FPTargetFinder>().IsActive());
    EXPECT_FALSE(player.Require<FirstPersonControl>()._currentTarget);
}

// The auto button walks the player to something that he can gather and gathers it; a touch of the stick ends it.
TEST(AutoHarvest, WalksToTheNearestHarvestGathersItAndStopsAtTheStick) {
    PlayDriver game;
    game.Start();
    Pockets().Add("tool_axe_stone", 1);
    SceneObject& player = PlayerObject();
    const Vec3 start = player.Position();
    const int items = GetModule<StoragesModule>().GetFreeStacksCount(PlayerInventoryModule::PlayerInventoryId);
    game.Tap(game.Find("AutoBody"));
    auto& harvester = player.Require<PlayerAutoHarvester>();
    EXPECT_TRUE(harvester.IsEnabled());
    game.Await(
        "something gathered",
        [&] {
            return GetModule<StoragesModule>().GetFreeStacksCount(PlayerInventoryModule::PlayerInventoryId) < items;
        },
        60);
    EXPECT_GT(Distance(player.Position(), start), 2) << "it walked there";
    EXPECT_TRUE(harvester.IsEnabled());

    const Vec2 stick = game.CenterOf(game.Find("Stick"));
    game.Press(stick);
    game.Move(stick + Vec2(0, 60));
    game.Step(2);
    EXPECT_FALSE(harvester.IsEnabled());
    EXPECT_FALSE(CustomButton::Named("Interact").GetButton());
    game.Release();
}

// Hunger and thirst fall by one every fifteen seconds, but not before the tutorial is over.
TEST(Stats, HungerAndThirstFallOnlyAfterTheTutorial) {
    PlayDriver game({.tutorialDone = false});
    game.Start();
    auto& stats = GetModule<PlayerStatsModule>();
    const auto needs = [&] { return std::pair(stats.GetHunger(), stats.GetThirst()); };
    const auto full = needs();
    game.Wait(31);
    EXPECT_EQ(needs(), full);
    GetModule<TutorialModule>().SetStep(TutorialStep::Completed);
    game.Wait(14);
    EXPECT_EQ(needs(), full);
    game.Wait(2);
    EXPECT_EQ(needs(), std::pair(full.first - 1, full.second - 1));
}

// Killed on an island and revived without his things, the player finds them in his corpse, which lies where he fell,
// opens at once, and once emptied can no longer be opened.
TEST(Corpse, ADeathLeavesOneThatCanBeLooted) {
    PlayDriver game;
    game.Start();
    game.GoTo("PalmCove");
    Pockets().Add("res_rope", 3);
    SceneObject& player = PlayerObject();
    const Vec3 fell = player.Position();
    player.Require<DamageReceiver>().Damage(10'000, nullptr);
    game.Await(
        "the death window", [] { return PlayDriver::FindText("dead_title_key") != nullptr; }, 10);
    ASSERT_TRUE(GetModule<IslandObjectsModule>().GetDieInfo());
    game.Wait(1);
    game.Tap(game.Find("ReviveAdButton"));
    game.Wait(0.5f);
    game.Tap(game.Find("AdSkipButton"));
    game.AwaitScene(SceneNames::WorldMap);
    EXPECT_EQ(Pockets().Count("res_rope"), 0);
    game.GoTo("PalmCove");
    DeadPlayer& corpse = NearestTo<DeadPlayer>(fell);
    EXPECT_LT(Distance(corpse.Object().Position(), fell), 2);
    TapOn(game, corpse.Object(), 1.6f, 0.3f);
    game.Step(2);
    ASSERT_EQ(OpenContext(), InventoryViewContext::OtherStorage);
    game.Tap(game.Find("TakeAllButton"));
    game.Wait(0.5f);
    EXPECT_EQ(Pockets().Count("res_rope"), 3);
    EXPECT_FALSE(GetModule<IslandObjectsModule>().GetDieInfo());
    EXPECT_TRUE(SceneObject::FindAll<DeadPlayer>().empty());
}

// On an event island shortly before its end, which takes the body with it, the death window and the map give the body
// no more time than the island has left.
TEST(Corpse, OnAnEventIslandItLastsNoLongerThanTheIsland) {
    PlayDriver game;
    game.Start();
    auto& events = GetModule<RandomIslandsGeneratorModule>();
    events.SetIsland("event_wreck");
    events.StartRandomIsland("event_wreck", 300, 0);
    game.GoTo("WidowWreck");
    Pockets().Add("res_rope", 3);
    PlayerObject().Require<DamageReceiver>().Damage(10'000, nullptr);
    game.Await(
        "the death window", [] { return PlayDriver::FindText("dead_title_key") != nullptr; }, 10);
    game.Wait(1);
    const std::string popUp = game.Find("CorpseTimer").Require<Label>().Text();
    EXPECT_TRUE(popUp.starts_with("00:04:")) << popUp;

    game.Tap(game.Find("ReviveAdButton"));
    game.Wait(0.5f);
    game.Tap(game.Find("AdSkipButton"));
    game.AwaitScene(SceneNames::WorldMap);
    game.Wait(1);
    const std::string map = game.Find("CorpseTime").Require<Label>().Text();
    EXPECT_TRUE(map.starts_with("4:")) << map;
}

// At each place of the inventory's doll the corpse wears the last piece for it among its things, which is the one
// worn there, as the worn pieces follow those of the pockets. Fists and things without a model leave a place bare.
TEST(Corpse, WearsAtEachPlaceOfTheDollTheLastPieceForIt) {
    PlayDriver game;
    game.Start();
    const std::string worn(DeadPlayer::WornFolder);
    const struct {
        std::vector<const char*> things;
        std::vector<WornModel> outfit;
    } cases[] = {
        {{"res_wood", "food_water"}, {}},
        {{"armor_hat_copper", "res_rope", "armor_hat_leather"}, {{worn + "armor_hat_leather"}}},
        {{"weapon_hand", "quest_compass"}, {}},
        {{"bag_grass", "armor_boots_iron", "tool_axe_stone", "armor_pants_leather", "armor_shirt_copper"},
         {{worn + "armor_shirt_copper", "Trunk"},
          {worn + "armor_pants_leather", "Breeches"},
          {worn + "armor_boots_iron", "Feet"},
          {"Models/Tools/tool_axe_stone", {}, "Weapon"},
          {"Models/Items/bag_grass", {}, "Bag"}}},
    };
    auto& storages = GetModule<StoragesModule>();
    for (const auto& [things, outfit] : cases) {
        const int storage = storages.RegisterStorage(static_cast<int>(things.size()));
        for (const char* thing : things)
            storages.Add(storage, thing, 1);
        std::string seen;
        for (const WornModel& model : DeadPlayer::Outfit(storages.GetAllElements(storage)))
            seen += model.path + " ";
        EXPECT_EQ(DeadPlayer::Outfit(storages.GetAllElements(storage)), outfit) << seen;
        storages.UnRegisterStorage(storage);
    }
}

// The corpse looks like the player, not like the deckhands he fell among: the body of the doll in what he wore, and
// each piece that is taken from it is gone from it.
TEST(Corpse, WearsWhatThePlayerWore) {
    PlayDriver game;
    game.Start();
    game.GoTo("PalmCove");
    auto& equipment = GetModule<EquipmentModule>();
    for (const auto& [item, place] :
         {std::pair{"armor_hat_leather", EquipType::helm}, {"armor_shirt_iron", EquipType::shirt}}) {
        Pockets().Add(item, 1);
        equipment.EquipArmor(PlayerInventoryModule::PlayerInventoryId, Pockets().GetIndexOf(item), place);
    }
    Pockets().Add("weapon_machete_iron", 1);
    equipment.EquipWeapon(PlayerInventoryModule::PlayerInventoryId, Pockets().GetIndexOf("weapon_machete_iron"));
    const Vec3 fell = PlayerObject().Position();
    auto& islands = GetModule<IslandObjectsModule>();
    islands.RegisterDeath({fell.x, fell.y, fell.z});
    islands.RessurectForFree();
    game.GoTo("PalmCove");

    SceneObject& corpse = NearestTo<DeadPlayer>(fell).Object();
    EXPECT_NE(corpse.FindChild("corpse"), nullptr);
    EXPECT_NE(corpse.FindChild("armor_hat_leather"), nullptr);
    EXPECT_NE(corpse.FindChild("armor_shirt_iron"), nullptr);
    EXPECT_EQ(corpse.FindChild("armor_boots_leather"), nullptr) << "he went barefoot";
    EXPECT_NE(SceneObject::FindByName("weapon_machete_iron"), nullptr) << "beside him";

    auto& storages = GetModule<StoragesModule>();
    const int storage = islands.GetDieInfo()->InventoryId;
    storages.Remove(storage, "armor_hat_leather", 1);
    game.Step();
    EXPECT_EQ(corpse.FindChild("armor_hat_leather"), nullptr);
    EXPECT_NE(corpse.FindChild("armor_shirt_iron"), nullptr);
}

// As the black-mark window says: the island where the player fell is loaded again, and he stands at its landing place
// with all that he carried and wore.
TEST(BlackMark, RevivesAtTheLandingPlaceWithAllThatWasCarriedAndWorn) {
    PlayDriver game;
    game.Start();
    game.GoTo("PalmCove");
    const Vec3 landing = Ref(SceneObject::FindWithTag("PlayerSpawn"))->Position();
    Pockets().Add("res_rope", 3);
    Pockets().Add("armor_hat_leather", 1);
    GetModule<EquipmentModule>().EquipArmor(PlayerInventoryModule::PlayerInventoryId,
                                            Pockets().GetIndexOf("armor_hat_leather"), EquipType::helm);
    StandBefore(game, NearestHarvest("tree_palm"));
    SceneObject::Create("BeforeTheDeath");
    ASSERT_GT(Distance(PlayerObject().Position(), landing), 5);

    auto& blows = PlayerObject().Require<DamageReceiver>();
    while (blows.CanBeDamaged())
        blows.Damage(30, nullptr);
    game.Await(
        "the death window", [] { return PlayDriver::FindText("dead_title_key") != nullptr; }, 10);
    game.Wait(1);
    game.Tap(game.Find("ReviveMarkButton"));
    game.Await("the island is loaded again", [] { return SceneObject::FindByName("BeforeTheDeath") == nullptr; });
    game.AwaitScene("PalmCove");
    EXPECT_LT(Distance(PlayerObject().Position(), landing), 1.5f);
    EXPECT_EQ(Pockets().Count("res_rope"), 3);
    EXPECT_TRUE(GetModule<EquipmentModule>().GetEquip(EquipType::helm)->Holds("armor_hat_leather"));
    EXPECT_EQ(GetModule<IslandObjectsModule>().GetDieInfo(), nullptr);
    EXPECT_TRUE(SceneObject::FindAll<DeadPlayer>().empty());
}

}  // namespace
}  // namespace Testing
