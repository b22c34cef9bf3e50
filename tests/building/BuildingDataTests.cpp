/*
 * Walks the building and furniture definition tables and instantiates the templates they lead to,
 * checking that levels, bodies, cut counts, recipes and limits agree. A building piece is made
 * once from its full template and then once for each level it can be restored at. Every instance
 * is destroyed inside the loop that made it, so a single launched game serves the whole walk.
 */
#include <gtest/gtest.h>

#include "building/BuildManager.h"
#include "building/Furniture.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Renderer.h"
#include "play/driver/PlayDriver.h"
#include "rules/definitions/Definitions.h"

namespace Testing {
namespace {

TEST(BuildingData, EveryLevelOfEveryPieceAndEveryFurnitureCanBeMade) {
    PlayDriver game;
    game.Launch();

    const std::vector<const BuildItem*> items = Definitions::GetAll<BuildItem>();
    // Takes the first level 1 row in table order, so the order of the rows is part of what is
    // checked.
    const auto firstLevel = std::ranges::find(items, 1, &BuildItem::Level);
    // Stops the test here when no row matches, since the next lines dereference the iterator.
    ASSERT_NE(firstLevel, items.end());
    // The tutorial's first piece.
    EXPECT_EQ((*firstLevel)->BuildType, BuildType::Found);
    EXPECT_EQ((*firstLevel)->Resources, (ItemCountMap{{"res_wood", 1}}));
    for (const BuildType type : {BuildType::Found, BuildType::Wall, BuildType::Window, BuildType::Door,
                                 BuildType::Column, BuildType::Stair, BuildType::HalfWall}) {
        SCOPED_TRACE(NameOf(type));
        SceneObject& piece = Templates::Load(PieceTemplate(BuildManager::TemplateOf(type))).Instantiate();
        // The walkable graph has room for as many as the fullest house makes.
        EXPECT_LE(piece.GetAllInChildren<NavCut>(Search::IncludeInactive).size(), Toolkit::HouseLimits::CutsOfAPiece);
        const int top = piece.Require<BuildUnit>().GetTopLevel();
        // Exactly one row may fit each type and level: a missing level counts 0 and a doubled one
        // 2, and both fail.
        for (int level = 1; level <= top; ++level)
            EXPECT_EQ(
                std::ranges::count_if(
                    items, [&](const BuildItem* item) { return item->BuildType == type && item->Level == level; }),
                1)
                << level;
        // As a save restores it at a level: the same levels, but no preview, and of the levels below only their
        // place; the bodies of that level and the rising ones of those above it, to which it may yet be raised.
        const auto renderers = [](const Ref<SceneObject>& body) {
            // An unset body counts as 0, like one that draws nothing. Inactive children are
            // included, so a body that is merely hidden still counts.
            return body ? body->GetAllInChildren<Renderer>(Search::IncludeInactive).size() : 0u;
        };
        for (int at = 1; at <= top; ++at) {
            SceneObject& restored =
                Templates::Load(RestoredPieceTemplate(BuildManager::TemplateOf(type), at)).Instantiate();
            const auto& levels = restored.Require<BuildUnit>()._levels;
            // One entry more than the top level, as index 0 holds the place below level 1. The
            // assertion also guards the front() and at() calls that follow.
            ASSERT_EQ(static_cast<int>(levels.size()), top + 1) << at;
            EXPECT_EQ(renderers(levels.front()._buildBody), 0u) << at;
            for (int level = 1; level <= top; ++level) {
                const BuildLevel& body = levels.at(static_cast<size_t>(level));
                // With a top level of 3 restored at 2, level 1 has no body, levels 2 and 3 have
                // one, and only level 3 has a rising body.
                EXPECT_EQ(renderers(body._buildBody) > 0, level >= at) << at << " " << level;
                EXPECT_EQ(renderers(body._preBuildBody) > 0, level > at) << at << " " << level;
            }
            restored.DestroyNow();
        }
        piece.DestroyNow();
    }

    const std::vector<const FurnituresItems*> furniture = Definitions::GetAll<FurnituresItems>();
    ASSERT_FALSE(furniture.empty());
    EXPECT_EQ(furniture.front()->Id, "furniture_box_wood");
    for (const FurnituresItems* item : furniture) {
        SCOPED_TRACE(item->Id);
        // Saved furniture records hold their kind as a byte of this enum, so each id must also be
        // one of its names.
        EXPECT_TRUE(TryParseEnum<FurnIDEnum>(item->Id));
        EXPECT_TRUE(Templates::Find(FurnitureTemplate(item->Id)));
        SceneObject& restored = Templates::Load(RestoredFurnitureTemplate(item->Id)).Instantiate();
        EXPECT_FALSE(restored.GetAllInChildren<Renderer>(Search::IncludeInactive).empty());
        EXPECT_LE(restored.GetAllInChildren<NavCut>(Search::IncludeInactive).size(),
                  Toolkit::HouseLimits::CutsOfFurniture);
        restored.DestroyNow();
        EXPECT_TRUE(Definitions::Get<CraftRecipe>([&](const CraftRecipe& row) { return row.ProductId == item->Id; }));
        // Only a limit of zero fails here; a negative value would pass.
        EXPECT_NE(FurnitureLimit(item->Id), 0);
        const bool isPlaceable = item->Type == FurnitureType::box || item->Type == FurnitureType::oven ||
                                 item->Type == FurnitureType::factory || item->Type == FurnitureType::decor;
        EXPECT_TRUE(isPlaceable);
    }
}

}  // namespace
}  // namespace Testing
