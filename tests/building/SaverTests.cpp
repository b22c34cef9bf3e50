/*
 * Feeds hand-made records, several of them broken, to the restoring code and checks which ones
 * become pieces. The records go in between Launch and Start, since Start restores them. Saving
 * afterwards shows that only what stands is written back, under new numbers.
 */
#include <gtest/gtest.h>

#include "play/driver/Builder.h"
#include "rules/building/BuildModule.h"
#include "rules/building/FurnitureModule.h"

namespace Testing {
namespace {

// Height, depth and stability are the same for every record; x differs wherever a test has to tell
// pieces apart by place.
std::shared_ptr<BuildContainer> Record(int id, int parent, uint8_t kind, int level, float x) {
    return std::make_shared<BuildContainer>(BuildContainer{.LocalPositionX = x,
                                                           .LocalPositionY = 0.25f,
                                                           .LocalPositionZ = 1,
                                                           .Stability = 99.9f,
                                                           .BuildPath = kind,
                                                           .BuildID = id,
                                                           .BuildParentID = parent,
                                                           .Level = level});
}

constexpr auto Floor = static_cast<uint8_t>(BuildPathBad::FoundWoodNew);
constexpr auto Wall = static_cast<uint8_t>(BuildPathBad::WallWoodNew);

TEST(Restoring, PassesOverBrokenRecordsAndRestoresTheRest) {
    PlayDriver game;
    game.Launch();
    // Records 1, 2 and 7 are the ones that survive: a floor, the wall it carries, and a floor
    // whose carrier is missing.
    GetModule<BuildModule>().SetContainers({
        Record(1, 0, Floor, 1, 1), Record(2, 1, Wall, 2, 1), Record(3, 0, 40, 1, 3),  // of no kind
        Record(4, 0, Floor, 9, 5),                                                    // a level the floor has not
        Record(5, 6, Floor, 1, 7),                                                    // 5 and 6 carry each other
        Record(6, 5, Floor, 1, 9), Record(7, 77, Floor, 1, 11),                       // its carrier is not there
        Record(8, 0, Floor, 0, 13),                                                   // a preview
    });
    // Only the barrel is restored: the first record has an unknown kind and the second names a
    // storage that isn't registered.
    GetModule<FurnitureModule>().SetContainers({
        std::make_shared<FurnitureContainer>(FurnitureContainer{{}, 45, {}, 0}),
        std::make_shared<FurnitureContainer>(
            FurnitureContainer{{}, static_cast<uint8_t>(FurnIDEnum::furniture_box_wood), {}, 999}),
        std::make_shared<FurnitureContainer>(
            FurnitureContainer{SharedVector3{190, 12.6f, 110}, static_cast<uint8_t>(FurnIDEnum::decor_barrel), {}, 0}),
    });
    // Has to come before Start, during which these errors are logged.
    for (const char* fault : {"of no kind", "Furniture of kind 45", "999, which is not registered"})
        ExpectError(fault);
    game.Start();
    // Only the building side knows the levels and the carriers, so a save may bring these: they are warnings.
    EXPECT_EQ(CountLogged("has no level 9"), 1);
    // Records 5 and 6 name each other as carrier, and each is reported once.
    EXPECT_EQ(CountLogged("rests on itself"), 2);

    std::vector<int> levels;
    for (const BuildUnit* piece : Site().GetAllInChildren<BuildUnit>())
        levels.push_back(piece->GetLevel());
    // The levels of records 1, 2 and 7, in the order in which they hang under the site.
    EXPECT_EQ(levels, (std::vector{1, 2, 1}));
    // The last piece is record 7, recognised by its x of 11. As its carrier 77 doesn't exist, it
    // hangs directly under the site and keeps its position.
    const SceneObject& stray = Site().GetAllInChildren<BuildUnit>().back()->Object();
    EXPECT_EQ(stray.Parent(), &Site());
    EXPECT_NEAR(Distance(stray.Position(), OnSite({11, 0.25f, 1})), 0, 0.01f);
    EXPECT_EQ(SceneObject::FindAll<FurnUnit>().size(), 1u);

    // The next save holds what stands, numbered anew.
    BuildManager::SaveBuilds();
    const auto& stored = GetModule<BuildModule>().GetContainers();
    ASSERT_EQ(stored.size(), 3u);
    // Numbers start again at 1 in the order of the pieces. The wall still points to floor 1, while
    // record 7 becomes 3 and its missing carrier 77 becomes 0, which stands for none.
    EXPECT_EQ(stored[1]->BuildParentID, 1);
    EXPECT_EQ(stored[2]->BuildID, 3);
    EXPECT_EQ(stored[2]->BuildParentID, 0);
    EXPECT_EQ(GetModule<FurnitureModule>().GetContainers().size(), 1u);
}

}  // namespace
}  // namespace Testing
