/*
 * Checks that a PathUpdater gives Navigation its baked graph on a step, and that a graph cut short
 * raises an error naming the component's file.
 */
#include "worldmap/island/PathUpdater.h"

#include "engine/navigation/GraphBaker.h"
#include "support/EngineTest.h"

namespace Core {
namespace {

class PathUpdaterTest : public Testing::EngineTest {};

TEST_F(PathUpdaterTest, LoadsItsGraphAndNamesItsFileWhenTheGraphIsDamaged) {
    auto& good = SceneObject::Create("Paths").Add<PathUpdater>();
    good.file = "Islands/Meadow.graph";
    good.graph = BakeGraph({{{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}}, {0, 1, 2, 0, 2, 3}});
    Step();
    EXPECT_TRUE(Navigation::HasGraph());

    // Set up before the step, since the broken graph is read during Step().
    Testing::ExpectError("Islands/Broken.graph: the navigation graph is damaged");
    auto& broken = SceneObject::Create("Paths").Add<PathUpdater>();
    broken.file = "Islands/Broken.graph";
    broken.graph = good.graph.substr(0, good.graph.size() / 2);
    Step();
}

}  // namespace
}  // namespace Core
