/*
 * Exercises the stability, building, grid and place generating classes in a bare engine scene,
 * without a running game. Pieces are boxes stacked on one another; each looks down from its foot
 * and takes a share of the stability of what it finds, so the order of calculation decides the
 * result. The grid and place tests check index arithmetic and the replacing of child objects.
 */
#include "building/BuildUnit.h"
#include "building/OlderBuilding.h"
#include "building/PlacingTools.h"
#include "engine/physics/Collider.h"
#include "shell/Layers.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Core;

class OlderPath : public EngineTest {
protected:
    // Makes a unit cube whose base lies at the given point, so pieces one unit apart in height
    // touch. It is configured while inactive, so that its fields are set before it first wakes.
    Stability& Piece(Vec3 at, bool isImmortal = false) {
        SceneObject& piece = SceneObject::Create("Piece");
        piece.SetActive(false);
        piece.SetPosition(at);
        piece.SetLayer(Layers::Building);
        piece.Add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0));
        auto& stability = piece.Add<Stability>();
        stability._isImmortal = isImmortal;
        stability._buildingLayers = MaskOf(Layers::Building);
        // The foot sits 0.1 above the base and looks straight down, which lets it meet the top of
        // whatever the piece stands on.
        stability._anchorTrans = {piece.AddChild("Foot", {0, 0.1f, 0})};
        stability._stabilityDirections = {{0, -1, 0}};
        piece.SetActive(true);
        return stability;
    }
};

TEST_F(OlderPath, AnImmortalPieceAlwaysStandsAtAHundredWhereItIs) {
    SceneObject& holder = SceneObject::Create("Holder");
    Stability& ground = Piece({0, 0, 0}, true);
    ground.Object().SetParent(&holder);
    Stability& above = Piece({0, 1, 0});
    // The lower piece goes first, because the upper one derives its value from it.
    ground.CalculateStability(false);
    above.CalculateStability(false);
    EXPECT_EQ(ground.GetStability(), 100);
    // Calculating must not move an immortal piece to another parent, while the ordinary piece
    // above is hung under its support.
    EXPECT_EQ(ground.Object().Parent(), &holder);
    EXPECT_EQ(ground.GetParent(), &holder);
    // No gain is set here, so the default one applies, which keeps half: 100 becomes 50.
    EXPECT_EQ(above.GetStability(), 50);
    EXPECT_EQ(above.Object().Parent(), &ground.Object());
}

TEST_F(OlderPath, DestroyingTwiceMakesOneEffect) {
    int effects = 0;
    Stability& piece = Piece({0, 3, 0});
    auto& destroying = piece.Object().Add<Destroying>();
    // The callback runs whenever the effect is instantiated, so the counter shows how many were
    // made.
    destroying._destroyPref = {"Dust", [&effects](SceneObject&) { ++effects; }};
    destroying.Destroy();
    destroying.Destroy();
    // Stepping before the count gives a second effect that was merely delayed the chance to show
    // up.
    Step();
    EXPECT_EQ(effects, 1);
}

TEST_F(OlderPath, TheBuildingSettlesItsPiecesFirmestFirst) {
    SceneObject& house = SceneObject::Create("House");
    house.Add<Building>();
    SceneObject& ground = SceneObject::Create("Ground", &house);
    ground.SetLayer(Layers::Building);
    ground.Add<BoxCollider>(Vec3(4, 0.2f, 4), Vec3(0, -0.1f, 0));
    ground.Add<FoundationStability>();
    std::vector<BuildUnit*> pieces;
    // Adds the blocks from the top down, so pieces[0] is the highest. Settling them in the order
    // they were added would work out each block before its support.
    for (int level = 2; level >= 0; --level) {
        SceneObject& block = SceneObject::Create("Block", &house);
        block.SetActive(false);
        block.SetPosition({0, static_cast<float>(level), 0});
        block.SetLayer(Layers::Building);
        block.Add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0));
        auto& piece = block.Add<BuildUnit>();
        piece._actualLevel = 1;
        piece._stability._buildingLayers = MaskOf(Layers::Building);
        piece._stability._anchorTrans = {block.AddChild("Foot", {0, 0.1f, 0})};
        piece._stability._stabilityDirections = {{0, -1, 0}};
        piece.SetStability(static_cast<float>(3 - level));  // the lowest claims the most
        block.SetActive(true);
        pieces.push_back(&piece);
    }
    house.Require<Building>().CalcStability();
    // From a foundation worth 100 each block keeps half of what is below it: 50, 25, 12.5.
    EXPECT_EQ(pieces[2]->GetStability(), 50);
    EXPECT_EQ(pieces[1]->GetStability(), 25);
    EXPECT_EQ(pieces[0]->GetStability(), 12.5f);
}

TEST(Grid, FindsTheCellOfAPointAndItsCentre) {
    const Grid grid{.X = 4, .Y = 1, .Z = 4, .CellSizeX = 2, .CellSizeY = 1, .CellSizeZ = 2, .StartPoint = {10, 0, -4}};
    const struct {
        Vec3 point;
        glm::ivec3 cell;
    } cases[] = {
        {{10, 0, -4}, {0, 0, 0}},     // the corner belongs to the cell that starts there
        {{12, 0.5f, -2}, {1, 0, 1}},  // and a border to the next cell
        {{11.9f, 0.99f, -2.1f}, {0, 0, 0}},
        {{9.9f, -0.1f, -4.1f}, {-1, -1, -1}},
    };
    for (const auto& c : cases) {
        // The index is rounded down and not towards zero: (9.9 - 10) / 2 is -0.05 and gives cell
        // -1. Points outside the grid keep their index and aren't clamped.
        EXPECT_EQ(grid.GetIdx(c.point), c.cell);
        // The centre of cell 0 is the start plus half a cell, (11, 0.5, -3), and each index adds
        // one cell size. Cell (-1, -1, -1) is therefore centred on (9, -0.5, -5).
        EXPECT_EQ(grid.GetWorldPositionFrom(c.point), Vec3(11, 0.5f, -3) + Vec3(c.cell) * Vec3(2, 1, 2));
    }
}

TEST_F(OlderPath, GeneratingAPlaceLaysItsCellsAnew) {
    SceneObject& place = SceneObject::Create("Place");
    place.AddChild("Old");
    auto& generator = place.Add<BuildingPlace>();
    const struct {
        // The first case must also drop the child named Old, giving 6 and not 7. The other two
        // must clear the cells of the case before them, as a zero in either direction leaves none.
        int width, height;
        int cells;
    } cases[] = {{3, 2, 6}, {0, 5, 0}, {2, 0, 0}};
    for (const auto& c : cases) {
        generator._width = c.width;
        generator._height = c.height;
        generator.Generate();
        // Counted without a step in between, so the old children must be gone as soon as Generate
        // returns.
        EXPECT_EQ(place.ChildCount(), c.cells);
    }
    generator._width = 2;
    generator._height = 2;
    generator.Generate();
    EXPECT_EQ(Ref(place.FindChild("Cell_1_1"))->Position(), Vec3(2, 0, 2));
}

}  // namespace
}  // namespace Testing
