/*
 * Bakes small pieces of ground into graph files in memory, loads them as a NavGraph, and checks
 * what the graph answers and which files it refuses. Land makes ground directly, while
 * ReadWavefront makes it from text; both give a GraphSource, which BakeGraph turns into the bytes
 * that NavGraph takes. The tests of refusal first load the same bytes undamaged where the damage
 * is subtle, so that a throw can be laid to the damage.
 */
#include "engine/navigation/NavGraph.h"

#include "base/Text.h"
#include "engine/navigation/GraphBaker.h"
#include "engine/navigation/GraphFile.h"
#include "support/DamagedGraphs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <glm/geometric.hpp>
#include <limits>
#include <sstream>

namespace Engine {
namespace {

// 16 at the middle, falling towards 10. It passes 12.25, the waterline used below, about 14 metres
// out: 6 * exp(-196 / 200) is 2.25.
float HillHeight(float x, float z) {
    return 10 + 6 * std::exp(-(x * x + z * z) / 200);
}

/// Sixty metres square, with a round hill in the middle unless it is `flat`.
GraphSource Land(bool flat) {
    GraphSource land;
    for (int z = -30; z <= 30; z += 2)
        for (int x = -30; x <= 30; x += 2) {
            // A row has 31 vertices, from -30 to 30 in steps of 2, so i + 31 is the neighbour in
            // the next row. The last row and column start no square. The corners are wound so that
            // the triangles face up, as BakeGraph refuses ground that faces down.
            const auto i = static_cast<uint32_t>(land.vertices.size());
            land.vertices.emplace_back(x, flat ? 0 : HillHeight(static_cast<float>(x), static_cast<float>(z)), z);
            if (x < 30 && z < 30)
                land.indices.insert(land.indices.end(), {i, i + 31, i + 32, i, i + 32, i + 1});
        }
    return land;
}

// Zero for a path of fewer than two points.
float LengthOf(const std::vector<glm::vec3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    return length;
}

TEST(NavGraph, NearestPointsLieOnTheGroundAboveTheWaterline) {
    NavGraph graph(BakeGraph(Land(false), {.lowestGround = 12.25f}));
    for (const float x : {-9.f, -4.5f, 0.f, 3.3f, 7.f}) {
        const glm::vec3 standing{x, HillHeight(x, 1), 1};
        EXPECT_LT(glm::distance(*graph.Nearest(standing), standing), 0.08f) << x;
    }
    // One point is over ground below the waterline, the other far off the land. Both still get an
    // answer, on the shore about 14 metres out, less the room that a walker needs.
    for (const glm::vec3& far : {glm::vec3(25, 10, 0), glm::vec3(400, -300, 0)}) {
        const glm::vec3 shore = *graph.Nearest(far);
        EXPECT_GT(shore.x, 12);
        EXPECT_GE(shore.y, 12.25f);
    }
    // The ends are given at 13, while the ground there is at about 13.6, so they too must be
    // brought onto it.
    for (const glm::vec3& point : graph.FindPath({-10, 13, 0}, {10, 13, 1}))
        EXPECT_NEAR(point.y, HillHeight(point.x, point.z), 0.1f);
}

TEST(NavGraph, PathsAreStraightOnOpenGroundAndGoRoundCutsWhileTheyLast) {
    NavGraph graph(BakeGraph(Land(true)));
    const glm::vec3 from{-25, 0, -20}, to{22, 0, 17};
    EXPECT_EQ(graph.FindPath(from, to), (std::vector{from, to}));

    // A wall across the diagonal, of more pieces than the tile cache takes at once.
    std::vector<NavGraph::CutId> cuts;
    // 101 pieces, with their centres 0.28 metres apart from (-10, 10) to (10, -10) in x and z. No
    // Step comes between the cuts and FindPath, so the query itself has to take account of them
    // all.
    for (int i = -50; i <= 50; ++i)
        cuts.push_back(graph.AddCut(glm::vec3(i, 5, -i) * 0.2f, {3, 1, 0.1f}, 45));
    EXPECT_GT(LengthOf(graph.FindPath(from, to)), glm::distance(from, to) + 5);
    // About 2.1 metres from the line of the wall, so this ground must remain.
    EXPECT_LT(glm::distance(*graph.Nearest({1.5f, 0, 1.5f}), {1.5f, 0, 1.5f}), 0.01f);
    for (const auto cut : cuts)
        graph.RemoveCut(cut);
    EXPECT_EQ(graph.FindPath(from, to).size(), 2u);
}

TEST(NavGraph, MembersThatAvoidEachOtherPassAndArrive) {
    NavGraph graph(BakeGraph(Land(true)));
    // The 0.1 keeps the two from meeting exactly head on.
    const glm::vec3 ends[] = {{-8, 0, 0}, {8, 0, 0.1f}};
    const NavGraph::MemberId members[] = {*graph.Join(ends[0]), *graph.Join(ends[1])};
    const auto at = [&](int i) { return graph.MotionOf(members[i]).position; };
    float closest = 100;
    for (int frame = 0; frame < 200; ++frame) {
        // Both are steered before the step, each from the position that the last step left. 200
        // steps are 6.7 seconds, ample for 16 metres at a speed of 4.
        for (int i = 0; i < 2; ++i)
            graph.Steer(members[i],
                        {.position = at(i), .destination = ends[1 - i], .maxSpeed = 4, .avoidsOthers = true});
        graph.Step(1 / 30.f);
        closest = std::min(closest, glm::distance(at(0), at(1)));
    }
    EXPECT_GT(closest, 0.9f);
    EXPECT_LT(glm::distance(at(0), ends[1]), 0.25f);
    EXPECT_EQ(graph.MotionOf(members[0]).desiredVelocity, glm::vec3(0));
}

TEST(NavGraph, RefusesBytesThatAreNotAWholeGraph) {
    const std::string bytes = BakeGraph(Land(true), {.cellSize = 1});
    // Nothing at all, everything one byte late, a file cut short early on, and one that lacks just
    // its last byte.
    for (const std::string& damaged :
         {std::string(), "x" + bytes, bytes.substr(0, 200), bytes.substr(0, bytes.size() - 1)})
        EXPECT_THROW(NavGraph{damaged}, std::runtime_error);
}

TEST(NavGraph, RefusesAHeaderWithAFigureThatTheBakerCannotWrite) {
    const std::string bytes = BakeGraph(Land(false), {.cellSize = 0.2f});
    ASSERT_NO_THROW(NavGraph{bytes});
    using Header = GraphFile::Header;
    // Each case spoils one figure in a fresh copy of the header, so a failure points to the check
    // of that figure.
    const struct {
        const char* name;
        std::function<void(Header&)> spoil;
    } cases[] = {
        // One bit of its exponent: the grid by which the triangles are filed would have a hundred thousand squares for
        // each of them.
        {"cell size",
         [](Header& h) { h.cache.cs = std::bit_cast<float>(std::bit_cast<uint32_t>(h.cache.cs) ^ 1 << 26); }},
        {"cell size, none", [](Header& h) { h.cache.cs = std::numeric_limits<float>::quiet_NaN(); }},
        {"cell height", [](Header& h) { h.cache.ch = 0.05f; }},
        {"cells of a tile", [](Header& h) { h.cache.width = 300; }},
        {"walker's height", [](Header& h) { h.cache.walkableHeight = std::numeric_limits<float>::infinity(); }},
        {"walker's radius", [](Header& h) { h.cache.walkableRadius = -1; }},
        {"walker's climb", [](Header& h) { h.cache.walkableClimb = 40; }},
        {"polygons' error", [](Header& h) { h.cache.maxSimplificationError = 1e9f; }},
        {"layers", [](Header& h) { h.cache.maxTiles = 1 << 20; }},
        {"cuts", [](Header& h) { h.cache.maxObstacles = GraphFile::MostCuts + 1; }},
        {"graph's corner", [](Header& h) { h.cache.orig[2] = 3e9f; }},
        {"ground's corner", [](Header& h) { h.groundLow[1] = -1e30f; }},
        // The ground spread a hundred times as far, so that a triangle covers thousands of squares.
        {"ground's step", [](Header& h) { h.groundStep *= 150; }},
        {"vertices", [](Header& h) { h.vertexCount = GraphFile::MostVertices + 1; }},
        {"indices", [](Header& h) { h.indexCount = 1 << 26; }},
        {"indices of part of a triangle", [](Header& h) { h.indexCount -= 1; }},
        {"drops", [](Header& h) { h.dropCount = 1 << 20; }},
        // Where nine bytes could not unpack to all that the counts promise.
        {"packed size", [](Header& h) { h.packedSize = 9; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Header header;
        std::memcpy(&header, bytes.data(), sizeof header);
        c.spoil(header);
        std::string damaged = bytes;
        std::memcpy(damaged.data(), &header, sizeof header);
        // As a baker that erred would have written it: the checksum is not what refuses it.
        GraphFile::Stamp(damaged);
        EXPECT_THROW(NavGraph{damaged}, std::runtime_error);
    }
}

TEST(NavGraph, RefusesAFileThatDiffersInAnyWayFromTheOneBaked) {
    const std::string bytes = BakeGraph(Land(false), {.cellSize = 0.2f});
    ASSERT_NO_THROW(NavGraph{bytes});
    for (const auto& [name, damaged] : Testing::DamagedGraphs(bytes)) {
        SCOPED_TRACE(name);
        // Damage that changed nothing would make the next check meaningless.
        ASSERT_NE(damaged, bytes);
        EXPECT_THROW(NavGraph{damaged}, std::runtime_error);
    }

    // And each bit of a small graph's file alone.
    const std::string small = BakeGraph(Land(true), {.cellSize = 1});
    // The bits whose change went unnoticed: 8003 would be bit 3 of byte 1000. Only a runtime_error
    // counts as a refusal; any other exception fails the test.
    std::vector<size_t> loaded;
    for (size_t bit = 0; bit < 8 * small.size(); ++bit)
        try {
            NavGraph graph(Testing::Flipped(small, bit / 8, static_cast<int>(bit % 8)));
            loaded.push_back(bit);
        } catch (const std::runtime_error&) {
        }
    EXPECT_EQ(loaded, std::vector<size_t>{}) << "of " << 8 * small.size() << " bits";
}

TEST(NavGraph, HasRoomForAllItsCutsAtOnceThoughSomeAreMadeAgain) {
    NavGraph graph(BakeGraph(Land(true)));
    const glm::vec3 crowded{-20, 0, -20}, alone{10, 0, 10};
    std::vector<NavGraph::CutId> cuts;
    // Stops one short of the limit, which leaves room for the cut at `alone`.
    while (cuts.size() + 1 < size_t{GraphFile::MostCuts})
        cuts.push_back(graph.AddCut(crowded, {0.5f, 1, 0.5f}, 0));
    // As pieces that hang under what carries them are moved: each cut given up, and made again at once.
    for (size_t i = 0; i < 10; ++i) {
        // Removal has to free its place at once. If places were held back, these ten would use up
        // the last one and the cut at `alone` would throw.
        graph.RemoveCut(cuts[i]);
        cuts[i] = graph.AddCut(crowded, {0.5f, 1, 0.5f}, 0);
    }
    graph.AddCut(alone, {0.5f, 1, 0.5f}, 0);
    // Shows that the last cut was really made, and not just accepted.
    EXPECT_GT(glm::distance(*graph.Nearest(alone), alone), 0.5f);
    EXPECT_THROW(graph.AddCut(alone, {1, 1, 1}, 0), std::runtime_error);
}

TEST(GraphBaker, ReadsWavefrontPolygonsAndRefusesGroundThatFacesDown) {
    const std::string corners = "# a square\nv 0 0 0\nv 0 0 9\nv 9 0 9\nv 9 0 0\n";
    const auto read = [](const std::string& text) {
        std::istringstream stream(text);
        return ReadWavefront(stream);
    };
    // The number before the first slash is the vertex, counted from 1, and -1 is the latest one. A
    // polygon is split into a fan from its first corner, so four corners give 0 1 2 and 0 2 3.
    EXPECT_EQ(read(corners + "f 1/1/1 2//1 3 -1").indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_NO_THROW(BakeGraph(read(corners + "f 1 2 3 4")));
    // The same square wound the other way: it reads well, and the baker refuses it. A corner that
    // does not exist is refused on reading.
    EXPECT_THROW(BakeGraph(read(corners + "f 4 3 2 1")), std::runtime_error);
    EXPECT_THROW(read(corners + "f 1 2 5"), std::runtime_error);
}

TEST(GraphBaker, TheGraphEndsAtTheBarrier) {
    // Ground sixty metres square, and a barrier of walls round the twenty in its middle.
    std::string text = "v -30 0 -30\nv -30 0 30\nv 30 0 30\nv 30 0 -30\nf 1 2 3 4\ng barrier\n";
    const std::vector<glm::vec2> corners{{-10, -10}, {-10, 10}, {10, 10}, {10, -10}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // Negative indices count back from the latest vertex, so the same face line fits each
        // wall. The modulo joins the last corner to the first and closes the ring.
        text += Toolkit::Format("v {0} -1 {1}\nv {0} 5 {1}\nv {2} 5 {3}\nv {2} -1 {3}\nf -4 -3 -2 -1\n", a.x, a.y, b.x,
                                b.y);
    }
    std::istringstream stream(text);
    const GraphSource source = ReadWavefront(stream);
    ASSERT_EQ(source.barrier.size(), 4U);
    NavGraph graph(BakeGraph(source, {.cellSize = 0.2f}));
    for (const glm::vec3& outside : {glm::vec3(25, 0, 0), glm::vec3(-20, 0, 20)}) {
        const glm::vec3 nearest = *graph.Nearest(outside);
        // The ground goes on beyond the walls, but the nearest point must be inside them, and less
        // than 0.8 metres from one.
        EXPECT_LT(std::max(std::abs(nearest.x), std::abs(nearest.z)), 10) << outside.x << " " << outside.z;
        EXPECT_GT(std::max(std::abs(nearest.x), std::abs(nearest.z)), 9.2f) << outside.x << " " << outside.z;
    }

    // A barrier face that lies level is no wall, and is refused on reading, before any baking.
    std::istringstream flat("v 0 0 0\nv 0 0 9\nv 9 0 9\ng barrier\nf 1 2 3\n");
    EXPECT_THROW(ReadWavefront(flat), std::runtime_error);
}

}  // namespace
}  // namespace Engine
