/*
 * Plays the building mode as a player would, choosing entries, aiming from the yard and pressing
 * the action, then compares the scene with the inventory, statistics, storage and saved records.
 * The helpers depend on order: LayFloor pays for a floor, opens build mode and builds on the free
 * cell, and PlaceOnTheFloor then aims furniture at that cell. Records are compared only after the
 * game has been stepped. The last test restarts the game to see the same state come back.
 */
#include <gtest/gtest.h>

#include "play/driver/Builder.h"
#include "player/interactions/BoxInteraction.h"
#include "rules/building/BuildModule.h"
#include "rules/building/FurnitureModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/statistics/StatisticModule.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"

namespace Testing {
namespace {

using Content::FloorHeight;

// Given in the coordinates of the site; it goes through OnSite before it is compared with a world
// position.
const Vec3 FreeCell{1, FloorHeight, 5};

// Allows 0.05 of deviation and returns null when no piece is there, which a test also uses to show
// that a floor is gone.
BuildUnit* PieceAt(Vec3 onSite) {
    for (BuildUnit* piece : Site().GetAllInChildren<BuildUnit>())
        if (Distance(piece->Object().Position(), OnSite(onSite)) < 0.05f)
            return piece;
    return nullptr;
}

// Matches only units whose component is disabled, the state in which placed furniture stands. An
// enabled unit with the same id is passed over.
FurnUnit* FurnitureOf(std::string_view id) {
    for (FurnUnit* unit : SceneObject::FindAll<FurnUnit>())
        if (unit->GetID() == id && !unit->IsEnabled())
            return unit;
    return nullptr;
}

// Reads the object the manager currently holds, so a furniture entry must have been chosen before
// the call.
FurnUnit& FurniturePreview() {
    return *Ref(Ref(SceneObject::FindFirst<FurnManager>())->_actualObject->Get<FurnUnit>());
}

/// A floor of level 1 on the free cell beside the yard, in build mode.
BuildUnit& LayFloor(PlayDriver& game) {
    // Exactly the price of one level 1 floor, so nothing is left over to disturb later counts.
    GetModule<PlayerInventoryModule>().Add("res_wood", 1);
    OpenBuildMode(game);
    ChooseEntry(game, "Found_1_icon");
    StandAndLook(game, Yard, {1, 0, 5});
    Use(game, "Build");
    game.Wait(1.1f);
    return *Ref(PieceAt(FreeCell));
}

// Needs build mode open and the item in the inventory. It doesn't check that the placing
// succeeded, and the iron chest test relies on that to observe a refusal.
void PlaceOnTheFloor(PlayDriver& game, const char* id) {
    ChooseCategory(game, "furniture");
    ChooseEntry(game, std::string(id) + "_icon");
    StandAndLook(game, Yard, FreeCell);
    Use(game, "Build");
}

int Stored() {
    return static_cast<int>(GetModule<FurnitureModule>().GetContainers().size());
}

TEST(Furniture, APlacedChestGuardsItsFloorUntilItIsEmptiedAndTakenBack) {
    PlayDriver game;
    game.Start();
    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add("furniture_box_wood", 1);
    BuildUnit& floor = LayFloor(game);
    // The default house brings furniture of its own, so later counts are taken relative to this
    // one.
    const int stored = Stored();

    PlaceOnTheFloor(game, "furniture_box_wood");
    FurnUnit& chest = *Ref(FurnitureOf("furniture_box_wood"));
    EXPECT_EQ(inventory.Count("furniture_box_wood"), 0);
    EXPECT_EQ(GetModule<StatisticModule>().GetStatisticCount(ActionType::Build, "furniture_box_wood"), 1);
    auto& storages = GetModule<StoragesModule>();
    // FurnitureId doubles as the key of the chest's storage, and the interaction on the same
    // object must carry that same id.
    ASSERT_TRUE(storages.Contains(chest.FurnitureId));
    EXPECT_EQ(chest.Object().Require<BoxInteraction>().Id, chest.FurnitureId);
    game.Step(3);
    EXPECT_EQ(Stored(), stored + 1);
    EXPECT_EQ(chest.Object().Parent(), &floor.Object());
    storages.Add(chest.FurnitureId, "res_stone", 3);

    ChooseCategory(game, "delete");
    // Aims 0.6 and 0.8 away from the middle of the cell, at bare floor beside the chest, so that
    // the floor and not the chest is the target.
    StandAndLook(game, Yard, {1.6f, FloorHeight, 4.2f});
    Use(game, "Delete");
    EXPECT_TRUE(Notified(game, "buildingUI_CantRemoveBuild"));
    EXPECT_TRUE(floor.Object().IsActive());

    // Raised by 0.3 from the floor so that the aim meets the chest itself.
    StandAndLook(game, Yard, FreeCell + Vec3(0, 0.3f, 0));
    // Announced before the action, because the error is logged while the deletion is being tried.
    ExpectError("Try to remove not empty furniture");
    Use(game, "Delete");
    EXPECT_TRUE(Notified(game, "buildingUI_ChestNotEmpty"));
    ASSERT_TRUE(FurnitureOf("furniture_box_wood"));
    game.Step(3);
    EXPECT_EQ(Stored(), stored + 1);

    storages.Remove(chest.FurnitureId, "res_stone", 3);
    // Copied while the chest still exists; after the deletion the chest reference must no longer
    // be read.
    const int storage = chest.FurnitureId;
    Use(game, "Delete");
    EXPECT_FALSE(FurnitureOf("furniture_box_wood"));
    EXPECT_FALSE(storages.Contains(storage));
    EXPECT_EQ(inventory.Count("furniture_box_wood"), 1);
    // Taking the chest back also undoes its entry in the statistic, from 1 to 0.
    EXPECT_EQ(GetModule<StatisticModule>().GetStatisticCount(ActionType::Build, "furniture_box_wood"), 0);

    StandAndLook(game, Yard, {1.6f, FloorHeight, 4.2f});
    Use(game, "Delete");
    game.Step(3);
    EXPECT_FALSE(PieceAt(FreeCell));
    EXPECT_EQ(Stored(), stored);
    // Back to the 41 pieces of the default house: the added floor made 42, and its removal takes
    // one away.
    EXPECT_EQ(GetModule<BuildModule>().GetContainers().size(), 41u);
}

TEST(Furniture, KeepsToTheLimitOfItsRecipeAndTheLevelOfItsFloor) {
    PlayDriver game;
    game.Start();
    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add("decor_statue_pig_wood", 2);
    inventory.Add("furniture_box_iron", 1);
    BuildUnit& floor = LayFloor(game);

    // An iron chest needs a floor of level 2, as the floor is at the time.
    PlaceOnTheFloor(game, "furniture_box_iron");
    EXPECT_FALSE(FurniturePreview().GetCorrect());
    EXPECT_EQ(inventory.Count("furniture_box_iron"), 1);
    // Raises the piece directly, so the chosen furniture and its preview stay as they are. The
    // preview must turn correct by itself once the floor reaches level 2, without a new aim.
    floor.Build();
    game.Wait(1.1f);
    EXPECT_TRUE(FurniturePreview().GetCorrect());
    Use(game, "Build");
    EXPECT_EQ(inventory.Count("furniture_box_iron"), 0);

    // The statue may stand once; a second is refused whatever it is aimed at.
    ChooseEntry(game, "decor_statue_pig_wood_icon");
    const std::string limits = Ref(SceneObject::FindFirst<FurnManager>())->_aboutBuildingLimits->Text();
    // The expected ending shows a limit of 1 with 0 standing; whatever text comes before it is
    // left unchecked.
    EXPECT_TRUE(limits.ends_with(Format(Localize("building_count_limit"), 1, 0))) << limits;
    ChooseCategory(game, "build");
    inventory.Add("res_wood", 1);
    ChooseEntry(game, "Found_1_icon");
    // A second floor is needed because the iron chest now occupies FreeCell.
    StandAndLook(game, Yard, {1, 0, 3});
    Use(game, "Build");
    game.Wait(1.1f);
    ChooseCategory(game, "furniture");
    ChooseEntry(game, "decor_statue_pig_wood_icon");
    StandAndLook(game, Yard, {1, FloorHeight, 3});
    ASSERT_TRUE(FurniturePreview().GetCorrect());
    Use(game, "Build");
    EXPECT_EQ(inventory.Count("decor_statue_pig_wood"), 1);
    game.Step(3);

    ChooseEntry(game, "decor_statue_pig_wood_icon");
    // Aimed at the spot where the first statue stands, and the notice must still be the one about
    // the limit.
    StandAndLook(game, Yard, {1, FloorHeight, 3});
    Use(game, "Build");
    EXPECT_TRUE(Notified(game, "BuildingUI_LimitReached"));
    EXPECT_EQ(inventory.Count("decor_statue_pig_wood"), 1);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST(BuiltWorld, LastsAcrossARestart) {
    PlayDriver game;
    game.Start();
    GetModule<PlayerInventoryModule>().Add("furniture_box_wood", 1);
    LayFloor(game);
    PlaceOnTheFloor(game, "furniture_box_wood");
    const int storage = Ref(FurnitureOf("furniture_box_wood"))->FurnitureId;
    GetModule<StoragesModule>().Add(storage, "res_stone", 3);
    // Lets the stored records catch up with the scene before the restart reads them.
    game.Step(3);

    game.Restart();
    Player();
    game.Step(3);
    // Floor and chest are looked up again, since objects from before the restart can't be used
    // afterwards.
    BuildUnit& floor = *Ref(PieceAt(FreeCell));
    EXPECT_EQ(floor.GetLevel(), 1);
    EXPECT_TRUE(floor.IsCompleteBuilding());
    // The 41 pieces of the default house and the one laid here.
    EXPECT_EQ(Site().GetAllInChildren<BuildUnit>().size(), 42u);
    FurnUnit& chest = *Ref(FurnitureOf("furniture_box_wood"));
    EXPECT_EQ(chest.FurnitureId, storage);
    EXPECT_EQ(GetModule<StoragesModule>().Count(storage, "res_stone"), 3);
    EXPECT_NEAR(Distance(chest.Object().Position(), OnSite(FreeCell)), 0, 0.01f);
    // It hangs under its floor again, and so keeps it from being taken away.
    EXPECT_EQ(chest.Object().Parent(), &floor.Object());
}

}  // namespace
}  // namespace Testing
