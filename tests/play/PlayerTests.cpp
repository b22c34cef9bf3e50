#include <gtest/gtest.h>

#include "play/driver/Hands.h"
#include "play/driver/Wildlife.h"
#include "player/controls/CustomInput.h"
#include "player/interactions/BoxInteraction.h"
#include "player/interactions/Interactions.h"
#include "player/movement/PlayerAutoHarvester.h"
#include "player/objects/InteractableIslandObject.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "screens/inventory/InventoryView.h"
#include "shell/screens/SimpleUI.h"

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

}  // namespace
}  // namespace Testing
