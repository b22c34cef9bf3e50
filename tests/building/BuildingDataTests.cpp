#include <gtest/gtest.h>

#include "building/BuildManager.h"
#include "building/Furniture.h"
#include "play/driver/PlayDriver.h"
#include "rules/definitions/Definitions.h"

namespace Testing {
namespace {

TEST(BuildingData, EveryLevelOfEveryPieceAndEveryFurnitureCanBeMade) {
    PlayDriver game;
    game.Launch();

    const std::vector<const BuildItem*> items = Definitions::GetAll<BuildItem>();
    const auto firstLevel = std::ranges::find(items, 1, &BuildItem::Level);
    ASSERT_NE(firstLevel, items.end());
    // The tutorial's first piece.
    EXPECT_EQ((*firstLevel)->BuildType, BuildType::Found);
    EXPECT_EQ((*firstLevel)->Resources, (ItemCountMap{{"res_wood", 1}}));
    for (const BuildType type : {BuildType::Found, BuildType::Wall, BuildType::Window, BuildType::Door,
                                 BuildType::Column, BuildType::Stair, BuildType::HalfWall}) {
        SCOPED_TRACE(NameOf(type));
        SceneObject& piece = Templates::Load(PieceTemplate(BuildManager::TemplateOf(type))).Instantiate();
        const int top = piece.Require<BuildUnit>().GetTopLevel();
        for (int level = 1; level <= top; ++level)
            EXPECT_EQ(
                std::ranges::count_if(
                    items, [&](const BuildItem* item) { return item->BuildType == type && item->Level == level; }),
                1)
                << level;
        piece.DestroyNow();
    }

    const std::vector<const FurnituresItems*> furniture = Definitions::GetAll<FurnituresItems>();
    ASSERT_FALSE(furniture.empty());
    EXPECT_EQ(furniture.front()->Id, "furniture_box_wood");
    for (const FurnituresItems* item : furniture) {
        SCOPED_TRACE(item->Id);
        EXPECT_TRUE(TryParseEnum<FurnIDEnum>(item->Id));
        EXPECT_TRUE(Templates::Find(FurnitureTemplate(item->Id)));
        EXPECT_TRUE(Definitions::Get<CraftRecipe>([&](const CraftRecipe& row) { return row.ProductId == item->Id; }));
        EXPECT_NE(FurnitureLimit(item->Id), 0);
        const bool isPlaceable = item->Type == FurnitureType::box || item->Type == FurnitureType::oven ||
                                 item->Type == FurnitureType::factory || item->Type == FurnitureType::decor;
        EXPECT_TRUE(isPlaceable);
    }
}

}  // namespace
}  // namespace Testing
