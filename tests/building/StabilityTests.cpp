/*
 * Builds small stacks of blocks on fixed slabs and checks how stability passes upwards and what
 * happens when a support goes. A calculation reads the value of the supporting piece and hangs the
 * block under it in the scene, so the tests calculate from the bottom up. Removals take effect
 * after a step, and a Ref then tells whether a piece survived.
 */
#include "building/BuildUnit.h"
#include "engine/physics/Collider.h"
#include "shell/Layers.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Core;

class Stacking : public EngineTest {
protected:
    /// A fixed support: a slab whose top lies at y = 0.
    SceneObject& Ground(Vec3 at = {}) {
        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetPosition(at);
        ground.SetLayer(Layers::Building);
        ground.Add<BoxCollider>(Vec3(4, 0.2f, 4), Vec3(0, -0.1f, 0));
        ground.Add<FoundationStability>();
        return ground;
    }

    /// A built block of 1 m whose foot stands at `at`, looking for support below its foot.
    BuildUnit& Block(Vec3 at, float gain) {
        SceneObject& block = SceneObject::Create("Block");
        // Kept inactive until every field is set, so that the piece never wakes half configured.
        block.SetActive(false);
        block.SetPosition(at);
        block.SetLayer(Layers::Building);
        block.Add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0));
        auto& piece = block.Add<BuildUnit>();
        piece._actualLevel = 1;
        piece._stability._stabilityGain = gain;
        piece._stability._buildingLayers = MaskOf(Layers::Building);
        // The foot starts 0.1 above the base and looks down, so it finds the surface the block
        // stands on.
        piece._stability._anchorTrans = {block.AddChild("Foot", {0, 0.1f, 0})};
        piece._stability._stabilityDirections = {{0, -1, 0}};
        block.SetActive(true);
        return piece;
    }
};

TEST_F(Stacking, EachPieceKeepsAShareOfWhatCarriesIt) {
    // Each value is the one below it times the gain, starting at 100. With 0.999 that gives 99.9,
    // then 99.9 * 0.999 = 99.8001, then 99.7003.
    const struct {
        float gain;
        float first, second, third;
    } cases[] = {
        {0.5f, 50, 25, 12.5f},
        {0.999f, 99.9f, 99.8001f, 99.7003f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        SceneObject& ground = Ground();
        BuildUnit& first = Block({0, 0, 0}, c.gain);
        BuildUnit& second = Block({0, 1, 0}, c.gain);
        BuildUnit& third = Block({0, 2, 0}, c.gain);
        for (BuildUnit* piece : {&first, &second, &third})
            piece->CalculateStability();
        EXPECT_NEAR(first.GetStability(), c.first, 0.001f);
        EXPECT_NEAR(second.GetStability(), c.second, 0.001f);
        EXPECT_NEAR(third.GetStability(), c.third, 0.001f);
        EXPECT_EQ(first.Object().Parent(), &ground);
        EXPECT_EQ(third.Object().Parent(), &second.Object());
        // The blocks hang under the ground by now, so this removes the whole stack and leaves the
        // same places free for the next case.
        ground.DestroyNow();
    }
}

TEST_F(Stacking, APieceWithoutSupportStandsAlone) {
    // No ground is made in this test, so the foot finds nothing: the value is 0 and the block gets
    // no parent.
    BuildUnit& block = Block({0, 5, 0}, 0.5f);
    block.CalculateStability();
    EXPECT_EQ(block.GetStability(), 0);
    EXPECT_EQ(block.GetStabilityUnit().GetParent(), nullptr);
    EXPECT_EQ(block.Object().Parent(), nullptr);
}

TEST_F(Stacking, RemovingAPieceDropsWhatRestsOnlyOnIt) {
    Ground();
    BuildUnit& first = Block({0, 0, 0}, 0.999f);
    BuildUnit& second = Block({0, 1, 0}, 0.999f);
    BuildUnit& third = Block({0, 2, 0}, 0.999f);
    for (BuildUnit* piece : {&first, &second, &third})
        piece->CalculateStability();
    // A Ref turns empty once its object is destroyed, whereas the plain references above would
    // dangle.
    const Ref<BuildUnit> upper = &third;
    const Ref<BuildUnit> lower = &first;

    // The third block touches nothing but the second, so it falls with it; the first rests on the
    // ground and stays.
    second.Remove();
    Step();
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower);
}

TEST_F(Stacking, ADependantThatTouchesAnotherSupportMovesThere) {
    Ground();
    Ground({5, 0, 0});
    BuildUnit& left = Block({0, 0, 0}, 0.999f);
    BuildUnit& right = Block({1.2f, 0, 0}, 0.999f);
    // A bridge whose feet rest on both.
    SceneObject& bridge = SceneObject::Create("Bridge");
    bridge.SetActive(false);
    // Centred between the two blocks, so its feet at -0.6 and 0.6 stand over x = 0 and x = 1.2,
    // the middle of each.
    bridge.SetPosition({0.6f, 1, 0});
    bridge.SetLayer(Layers::Building);
    bridge.Add<BoxCollider>(Vec3(2.2f, 0.5f, 1), Vec3(0, 0.25f, 0));
    auto& piece = bridge.Add<BuildUnit>();
    piece._actualLevel = 1;
    piece._stability._stabilityGain = 0.999f;
    piece._stability._buildingLayers = MaskOf(Layers::Building);
    piece._stability._anchorTrans = {bridge.AddChild("LeftFoot", {-0.6f, 0.1f, 0}),
                                     bridge.AddChild("RightFoot", {0.6f, 0.1f, 0})};
    piece._stability._stabilityDirections = {{0, -1, 0}};
    bridge.SetActive(true);
    for (BuildUnit* each : {&left, &right, &piece})
        each->CalculateStability();
    // Of equal supports, the last one met carries it.
    EXPECT_EQ(bridge.Parent(), &right.Object());

    const Ref<BuildUnit> kept = &piece;
    right.Remove();
    Step();
    // Must stop the test on failure, since the lines below read the piece.
    ASSERT_TRUE(kept);
    EXPECT_EQ(bridge.Parent(), &left.Object());
    // The left block is worth 99.9 as the right one was, so the bridge again gets 99.9 * 0.999,
    // about 99.8.
    EXPECT_NEAR(piece.GetStability(), 99.8f, 0.01f);
}

}  // namespace
}  // namespace Testing
