/*
 * Plays one path through the running game: a tree is felled by touch, and its wood is followed
 * from the rules' inventory to the cells on the screen and through a restart. The helpers pick the
 * tree and place the player before it, so the test depends on no fixed coordinates. They find
 * things in the scene that is loaded at the time, so the game must have been started first.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/ui/Label.h"
#include "play/driver/PlayDriver.h"
#include "player/interactions/ChopInteraction.h"
#include "player/movement/FirstPersonControl.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "screens/inventory/InventoryElement.h"

namespace Testing {
namespace {

SceneObject& Player() {
    SceneObject* player = SceneObject::FindWithTag("Player");
    if (!player)
        throw std::runtime_error("There is no player");
    return *player;
}

/// The nearest tree that a stone axe fells.
ChopInteraction& NearestTree() {
    const Vec3 from = Player().Position();
    ChopInteraction* nearest = nullptr;
    for (ChopInteraction* chop : SceneObject::FindAll<ChopInteraction>()) {
        // Tiers up to 1 pass; a tree that asks for tier 2 is left out.
        if (chop->ToolType != ToolTypes::tool_axe || chop->MinToolTier > 1)
            continue;
        if (!nearest ||
            glm::distance(chop->Object().Position(), from) < glm::distance(nearest->Object().Position(), from))
            nearest = chop;
    }
    if (!nearest)
        throw std::runtime_error("The island has no tree for a stone axe");
    return *nearest;
}

/// Puts the player on the ground a step from the tree, and turns the head until it looks at the trunk.
void StandBefore(PlayDriver& game, ChopInteraction& tree) {
    SceneObject& player = Player();
    const Vec3 trunk = tree.Object().Position();
    Vec3 away = player.Position() - trunk;
    away.y = 0;
    // Right above or below the trunk no direction is left once the height is dropped, and
    // normalizing a zero vector would give NaN, so a fixed one is used.
    away = glm::length(away) > 0.01f ? glm::normalize(away) : Vec3(0, 0, -1);
    // The ray starts 20 above the trunk's origin and is 40 long: for a trunk at height 3 it
    // searches from 23 down to -17.
    const Vec3 above = trunk + away * 1.9f + Vec3(0, 20, 0);
    const auto ground = Physics::Raycast({above, Axis::Down}, 40, AllLayers, Triggers::Ignore);
    ASSERT_TRUE(ground.has_value());
    player.SetPosition(ground->point + Vec3(0, 0.05f, 0));
    auto& control = player.Require<FirstPersonControl>();
    control.SetLookAtTarget(&*tree.LookAtTarget);
    // The head turns while frames run, so the target is kept for this wait and then let go.
    game.Wait(1.5f);
    control.SetLookAtTarget(nullptr);
}

/// The sum of the counts that the open inventory's pockets show for an item.
int ShownCount(std::string_view item) {
    // One item may fill several cells: stacks of 9 and 4 count as 13.
    int count = 0;
    SceneObject& pockets = PlayDriver::Find("Pockets");
    for (int index = 0; index < pockets.ChildCount(); ++index) {
        const InventoryElement* cell = pockets.Child(index).Get<InventoryElement>();
        if (cell && cell->Item() && cell->Item()->Id == item)
            count += std::stoi(cell->_count->Text());
    }
    return count;
}

// Boot, walk up to a tree, hold "Interact" until it falls, see the wood, quit, and find the wood again.
TEST(MainRoad, ATreeFelledWithTheAxeFromThePocketsLeavesWoodThatOutlastsARestart) {
    PlayDriver game;
    game.Start();
    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add("tool_axe_stone", 1);
    const int woodBefore = inventory.Count("res_wood");

    ChopInteraction& tree = NearestTree();
    // Felling may destroy the tree or only switch it off; the wait below accepts either, and
    // `tree` is not used after it.
    const Ref<SceneObject> felled = &tree.Object();
    StandBefore(game, tree);

    SceneObject& interact = game.Find("InteractButton");
    game.Press(interact);
    game.Await(
        "the tree to fall", [&] { return !felled || !felled->IsActive(); }, 60);
    game.Release();
    game.Wait(1);

    const int wood = inventory.Count("res_wood");
    EXPECT_GT(wood, woodBefore);
    EXPECT_EQ(inventory.Count("tool_axe_stone"), 1) << "the axe goes back into the pockets";

    game.Tap(game.Find("InventoryButton"));
    EXPECT_EQ(ShownCount("res_wood"), wood) << "the pockets show the wood";
    game.Tap(game.Find("Close"));

    game.Restart();
    // The module is fetched again, as `inventory` was taken before the restart.
    EXPECT_EQ(GetModule<PlayerInventoryModule>().Count("res_wood"), wood);
    game.Tap(game.Find("InventoryButton"));
    EXPECT_EQ(ShownCount("res_wood"), wood);
}

}  // namespace
}  // namespace Testing
