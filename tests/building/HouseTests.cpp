#include <gtest/gtest.h>

#include "building/Furniture.h"
#include "building/Savers.h"
#include "content/building/BuildingContent.h"
#include "play/driver/Builder.h"
#include "rules/building/BuildModule.h"
#include "rules/building/FurnitureModule.h"
#include "shell/Layers.h"

namespace Testing {
namespace {

SceneObject& Site() {
    return Ref(SceneObject::FindFirst<BuildSaver>())->Object();
}

TEST(House, TheDefaultHouseStandsWithItsFurniture) {
    PlayDriver game;
    game.Start();
    game.Step(2);

    const BuildContainerList& stored = GetModule<BuildModule>().GetContainers();
    const std::vector<BuildUnit*> pieces = Site().GetAllInChildren<BuildUnit>();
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

TEST(House, TheSiteIsLevelGround) {
    PlayDriver game;
    game.Start();
    const SceneObject& site = Site();
    for (int x = -5; x <= 15; x += 2) {
        for (int z = -3; z <= 15; z += 2) {
            const Vec3 above = site.TransformPoint({static_cast<float>(x), 5, static_cast<float>(z)});
            const auto hit = Physics::Raycast({above, {0, -1, 0}}, 20, MaskOf(Layers::Ground), Triggers::Ignore);
            ASSERT_TRUE(hit) << x << ", " << z;
            EXPECT_NEAR(hit->point.y, site.Position().y, 0.15f) << x << ", " << z;
        }
    }
}

}  // namespace
}  // namespace Testing
