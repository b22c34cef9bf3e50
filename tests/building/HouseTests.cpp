/*
 * Starts whole games and checks the house as it is restored from its stored records: the default
 * one, then one filled to its limits, and finally the ground under the site. The filled house is
 * prepared between Launch and Start, because Start is what turns the records into pieces.
 */
#include <gtest/gtest.h>

#include "building/Furniture.h"
#include "building/Savers.h"
#include "content/building/BuildingContent.h"
#include "engine/navigation/Navigation.h"
#include "play/driver/Builder.h"
#include "rules/building/BuildModule.h"
#include "rules/building/FurnitureModule.h"
#include "shell/Layers.h"
#include "support/LargeSave.h"

namespace Testing {
namespace {

// The site is the object that carries the BuildSaver, so a scene with one must be loaded before
// this is called.
SceneObject& Site() {
    return Ref(SceneObject::FindFirst<BuildSaver>())->Object();
}

TEST(House, TheDefaultHouseStandsWithItsFurniture) {
    PlayDriver game;
    game.Start();
    game.Step(2);

    const BuildContainerList& stored = GetModule<BuildModule>().GetContainers();
    const std::vector<BuildUnit*> pieces = Site().GetAllInChildren<BuildUnit>();
    // Every stored record must have become a piece, none dropped and none doubled.
    ASSERT_EQ(pieces.size(), stored.size());
    ASSERT_EQ(pieces.size(), 41u);
    for (const BuildUnit* piece : pieces) {
        EXPECT_TRUE(piece->IsCompleteBuilding());
        EXPECT_GE(piece->GetLevel(), 1);
    }

    const std::vector<FurnUnit*> furniture = SceneObject::FindAll<FurnUnit>();
    ASSERT_EQ(furniture.size(), 5u);
    for (const FurnUnit* unit : furniture)
        EXPECT_FALSE(unit->IsEnabled()) << unit->GetID();
}

TEST(House, AtItsLimitsEveryPieceCutsTheWalkableGraph) {
    PlayDriver game;
    game.Launch();
    FillTheHouse(GetCore());
    // With the most cuts that a save within the limits can make: every piece that is not a floor is a door.
    BuildContainerList pieces = GetModule<BuildModule>().GetContainers();
    size_t floors = 0;
    // Counts the floors and turns every other record into a door. The number of records stays the
    // same, so the house remains at its limit.
    for (const std::shared_ptr<BuildContainer>& piece : pieces)
        if (piece->BuildPath == static_cast<uint8_t>(BuildPathBad::FoundWoodNew))
            ++floors;
        else
            piece->BuildPath = static_cast<uint8_t>(BuildPathBad::DoorWoodNew);
    GetModule<BuildModule>().SetContainers(std::move(pieces));
    game.Start();
    game.Step(2);

    // A cut that the graph has no room for would have been logged as an error.
    EXPECT_EQ(Site().GetAllInChildren<BuildUnit>().size(), BuildContainers::MostPieces);
    size_t cuts = 0;
    for (const NavCut* cut : SceneObject::FindAll<NavCut>())
        cuts += cut->IsActiveAndEnabled() ? 1 : 0;
    // A floor cuts once, a door twice and a piece of furniture once. If 40 of 100 pieces were
    // floors, the building would give 40 + 60 * 2 = 160 cuts, with the furniture added to that.
    EXPECT_EQ(cuts, floors + (BuildContainers::MostPieces - floors) * 2 + FurnitureContainers::MostPieces);
}

TEST(House, TheSiteIsLevelGround) {
    PlayDriver game;
    game.Start();
    const SceneObject& site = Site();
    // Samples 11 by 10 points, two units apart, in the coordinates of the site.
    for (int x = -5; x <= 15; x += 2) {
        for (int z = -3; z <= 15; z += 2) {
            const Vec3 above = site.TransformPoint({static_cast<float>(x), 5, static_cast<float>(z)});
            // Looks only for the ground layer and ignores triggers, so the pieces of the house
            // can't stand in for the terrain.
            const auto hit = Physics::Raycast({above, {0, -1, 0}}, 20, MaskOf(Layers::Ground), Triggers::Ignore);
            ASSERT_TRUE(hit) << x << ", " << z;
            EXPECT_NEAR(hit->point.y, site.Position().y, 0.15f) << x << ", " << z;
        }
    }
}

}  // namespace
}  // namespace Testing
