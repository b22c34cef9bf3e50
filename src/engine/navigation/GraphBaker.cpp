/*
 * Bakes triangles into the bytes of a navigation graph. `ReadWavefront` turns text into a
 * `GraphSource`, and `BakeGraph` checks it and hands it to a `Baker`, which runs Recast tile by
 * tile and keeps each layer in Detour's tile cache form. From the finished layers a `DropFinder`
 * looks for ledges to step off, and the walkable triangles are gathered for exact heights. The
 * order is fixed: the drops need all the layers, and the triangles need the floors noted while the
 * tiles were baked.
 */
#include "engine/navigation/GraphBaker.h"

#include "engine/navigation/GraphTiles.h"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/vec2.hpp>
#include <glm/vector_relational.hpp>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace Engine {
namespace {

using GraphFile::CellHeight;

// `step` finishes the sentence "failed while", so pass a phrase such as "eroding".
void Check(bool succeeded, const char* step) {
    if (!succeeded)
        throw std::runtime_error(std::string("baking the graph failed while ") + step);
}

void Append(std::string& bytes, const void* data, size_t size) {
    bytes.append(static_cast<const char*>(data), size);
}

// Rounds up to whole cells. The small allowance keeps a length that is an exact multiple from
// gaining a cell through float error: 0.5 over 0.2 gives 3, and 0.6 over 0.2 gives 3 even if the
// quotient comes out a hair above.
int Cells(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell - 0.001f));
}

/// Metres between the drops along an edge.
constexpr float DropSpacing = 1.5f;
/// How far out from an edge the ground below is looked for, and in what steps, metres.
constexpr float DropFarthest = 6;
constexpr float DropStride = 0.4f;

/// The solids of the source, filed by the squares of a grid, for telling whether a segment passes through any.
class Solids {
public:
    // A triangle is filed under each square that its bounds touch, so a long one appears in many
    // lists. Only the index of its first corner is kept; the corners are read from the source,
    // which must outlive this object.
    explicit Solids(const GraphSource& source) : _source(source) {
        for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
            const glm::vec3 a = At(i), b = At(i + 1), c = At(i + 2);
            const glm::ivec2 low = SquareOf(glm::min(a, glm::min(b, c))), high = SquareOf(glm::max(a, glm::max(b, c)));
            for (int z = low.y; z <= high.y; ++z)
                for (int x = low.x; x <= high.x; ++x)
                    _squares[Key(x, z)].push_back(i);
        }
    }

    // Goes through the squares under the segment's bounds, which for an upright segment is a
    // single one. A triangle filed in several may be tested more than once, which costs time but
    // changes nothing.
    bool Blocks(glm::vec3 from, glm::vec3 to) const {
        const glm::ivec2 low = SquareOf(glm::min(from, to)), high = SquareOf(glm::max(from, to));
        for (int z = low.y; z <= high.y; ++z)
            for (int x = low.x; x <= high.x; ++x)
                if (const auto found = _squares.find(Key(x, z)); found != _squares.end())
                    for (const size_t i : found->second)
                        if (Crosses(from, to, At(i), At(i + 1), At(i + 2)))
                            return true;
        return false;
    }

private:
    static constexpr float Square = 2;

    /// Whether the segment passes through the triangle, from either side.
    static bool Crosses(glm::vec3 from, glm::vec3 to, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        const glm::vec3 way = to - from, ab = b - a, ac = c - a;
        const glm::vec3 across = glm::cross(way, ac);
        const float determinant = glm::dot(ab, across);
        // The segment runs parallel to the triangle, or the triangle has no area. Neither counts
        // as a hit, and the divisions below need a determinant that is not near zero.
        if (std::abs(determinant) < 1e-9f)
            return false;
        const glm::vec3 offset = from - a;
        const float u = glm::dot(offset, across) / determinant;
        const glm::vec3 up = glm::cross(offset, ab);
        const float v = glm::dot(way, up) / determinant;
        const float t = glm::dot(ac, up) / determinant;
        // `u` and `v` place the hit within the triangle and `t` along the segment, both ends
        // included, so a segment that merely ends on a surface is blocked by it.
        return u >= 0 && v >= 0 && u + v <= 1 && t >= 0 && t <= 1;
    }

    glm::vec3 At(size_t index) const { return _source.vertices[_source.indices[index]]; }
    static glm::ivec2 SquareOf(glm::vec3 point) {
        // `floor` and not a plain cast, which would put -0.5 and 0.5 into the same square.
        return {static_cast<int>(std::floor(point.x / Square)), static_cast<int>(std::floor(point.z / Square))};
    }
    // Keys stay distinct as long as the values of z span fewer than 0x100000 squares. A clash
    // would only bring extra triangles to test.
    static int64_t Key(int x, int z) { return int64_t{x} * 0x100000 + z; }

    const GraphSource& _source;
    std::unordered_map<int64_t, std::vector<size_t>> _squares;
};

/// Finds where a walker can step off the edge of the graph's polygons and land on lower ones.
class DropFinder {
public:
    DropFinder(const GraphTiles& tiles, const GraphSource& source, const BakeSettings& settings)
        : _mesh(tiles.mesh), _solids(source), _settings(settings) {
        Check(dtStatusSucceed(_query.init(&_mesh, 2048)), "looking for ledges");
    }

    std::vector<GraphFile::Drop> Find() {
        std::vector<GraphFile::Drop> drops;
        // The mesh counts its slots, and those without a tile have no header.
        for (int i = 0; i < _mesh.getMaxTiles(); ++i) {
            const dtMeshTile& tile = *_mesh.getTile(i);
            if (!tile.header)
                continue;
            for (int p = 0; p < tile.header->polyCount; ++p) {
                const dtPoly& polygon = tile.polys[p];
                // Leaves out off-mesh connections, which have no edges to fall from.
                if (polygon.getType() != DT_POLYTYPE_GROUND)
                    continue;
                // The mean of the corners lies inside a convex polygon; `Edge` uses it to tell
                // outwards from inwards.
                glm::vec3 middle{0};
                for (int v = 0; v < polygon.vertCount; ++v)
                    middle += Vertex(tile, polygon, v) / static_cast<float>(polygon.vertCount);
                // Detour gives 0 for an edge with nothing beyond it. An edge shared with the next
                // tile carries a portal flag instead, so the seams between tiles are not taken for
                // ledges.
                for (int edge = 0; edge < polygon.vertCount; ++edge)
                    if (polygon.neis[edge] == 0)
                        Edge(tile, Vertex(tile, polygon, edge), Vertex(tile, polygon, (edge + 1) % polygon.vertCount),
                             middle, drops);
            }
        }
        return drops;
    }

private:
    static glm::vec3 Vertex(const dtMeshTile& tile, const dtPoly& polygon, int corner) {
        const float* at = &tile.verts[polygon.verts[corner] * 3];
        return {at[0], at[1], at[2]};
    }

    void Edge(const dtMeshTile& tile, glm::vec3 a, glm::vec3 b, glm::vec3 middle, std::vector<GraphFile::Drop>& drops) {
        const glm::vec2 along(b.x - a.x, b.z - a.z);
        const float length = glm::length(along);
        // Too short to have a direction; the division below relies on this.
        if (length < 0.01f)
            return;
        // One of the two directions square to the edge, turned round if it points at the polygon's
        // middle. An edge running along +x first gives -z; if the polygon lies on that side, it
        // becomes +z.
        glm::vec3 out = glm::vec3(along.y, 0, -along.x) / length;
        if (glm::dot(out, glm::mix(a, b, 0.5f) - middle) < 0)
            out = -out;
        // Drops sit in the middles of equal parts. An edge of 4 metres gives round(2.67) = 3 of
        // them, at 1/6, 1/2 and 5/6 of its length; one of half a metre still gets one, at its
        // middle.
        const int count = std::max(1, static_cast<int>(std::round(length / DropSpacing)));
        for (int i = 0; i < count; ++i) {
            const glm::vec3 from = glm::mix(a, b, (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
            if (const auto to = Landing(from, out))
                drops.push_back({{from.x, from.y, from.z},
                                 {to->x, to->y, to->z},
                                 tile.header->x,
                                 tile.header->y,
                                 tile.header->layer});
        }
    }

    /// The highest ground below the ledge, a little way out from it, that a walker stepping off reaches unhindered.
    std::optional<glm::vec3> Landing(glm::vec3 from, glm::vec3 out) const {
        // Ground less than a climb below the ledge is a step that can be walked, so the search
        // begins beneath that.
        const float top = from.y - _settings.climb;
        const float bottom = from.y - _settings.longestDrop;
        for (float away = DropStride; away <= DropFarthest; away += DropStride) {
            const glm::vec3 over = from + out * away;
            // The box is given by its middle and half its size. With a ledge at 5, a climb of 0.5
            // and a longest drop of 4 it runs from 1 to 4.5, so the middle is 2.75 and the half
            // height 1.75.
            const glm::vec3 centre{over.x, (top + bottom) / 2, over.z};
            const glm::vec3 reach{0.2f, (top - bottom) / 2, 0.2f};
            std::array<dtPolyRef, 32> found{};
            int count = 0;
            _query.queryPolygons(&centre.x, &reach.x, &_filter, found.data(), &count, static_cast<int>(found.size()));
            std::optional<glm::vec3> best;
            for (int i = 0; i < count; ++i) {
                glm::vec3 point{0};
                const glm::vec3 probe{over.x, top, over.z};
                // The query goes by bounds, so a polygon may be found that is not under the point.
                // Then its closest point lies off to the side, or above `top` on a slope, and it
                // is passed over.
                if (dtStatusFailed(_query.closestPointOnPoly(found[i], &probe.x, &point.x, nullptr)) ||
                    glm::length(glm::vec2(point.x - over.x, point.z - over.z)) > 0.25f || point.y > top)
                    continue;
                if (!best || point.y > best->y)
                    best = point;
            }
            if (!best)
                continue;
            // The nearest distance with ground settles the matter. If the way there is blocked,
            // ground farther out is not tried, as the walker would have to pass the same obstacle
            // or fall short.
            return Unhindered(from, *best) ? best : std::nullopt;
        }
        return std::nullopt;
    }

    /// Out over the edge at the ledge's height, then straight down, with room for the walker's body all the way.
    bool Unhindered(glm::vec3 from, glm::vec3 to) const {
        const glm::vec3 over{to.x, from.y, to.z};
        // Three lines across, at heights above the ledge; for a walker of 1.8 metres they run at
        // 0.6, 1.2 and 1.7.
        for (const float height : {0.6f, 1.2f, _settings.agentHeight - 0.1f})
            if (_solids.Blocks(from + glm::vec3(0, height, 0), over + glm::vec3(0, height, 0)))
                return false;
        // Stops a little above the landing, as a line that touched the ground there would count as
        // blocked by it.
        return !_solids.Blocks(over + glm::vec3(0, _settings.agentHeight - 0.1f, 0), to + glm::vec3(0, 0.1f, 0));
    }

    const dtNavMesh& _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    Solids _solids;
    BakeSettings _settings;
};

/// The two ends of an upright wall, seen from above.
std::array<glm::vec2, 2> Ends(const GraphSource& source, const std::vector<uint32_t>& face, const std::string& line) {
    // Corners above one another fall together when seen from above, so an upright wall of four
    // corners leaves two points. A leaning one leaves more, and a post or a speck leaves one; both
    // are refused.
    std::vector<glm::vec2> ends;
    for (const uint32_t corner : face) {
        const glm::vec2 end(source.vertices[corner].x, source.vertices[corner].z);
        if (std::ranges::none_of(ends, [&](glm::vec2 known) { return glm::distance(known, end) < 1e-3f; }))
            ends.push_back(end);
    }
    if (ends.size() != 2)
        throw std::runtime_error("not an upright wall: " + line);
    return {ends[0], ends[1]};
}

/// The barrier's sides, asked whether ground lies within it.
class Within {
public:
    // Keeps a reference, so the sides must outlive this object.
    explicit Within(const std::vector<std::array<glm::vec2, 2>>& sides) : _sides(sides) {}

    /// Whether any of the triangle, seen from above, lies within the barrier: a corner, or a side crossed by the
    /// barrier's. Without a barrier all of it does.
    bool Touches(glm::vec3 a, glm::vec3 b, glm::vec3 c) const {
        if (_sides.empty())
            return true;
        const std::array<glm::vec2, 3> corners{glm::vec2(a.x, a.z), glm::vec2(b.x, b.z), glm::vec2(c.x, c.z)};
        if (std::ranges::any_of(corners, [&](glm::vec2 corner) { return Inside(corner); }))
            return true;
        // Sides whose bounds miss the triangle's are skipped before the costlier crossing test.
        const glm::vec2 low = glm::min(corners[0], glm::min(corners[1], corners[2]));
        const glm::vec2 high = glm::max(corners[0], glm::max(corners[1], corners[2]));
        for (const auto& [p, q] : _sides)
            if (glm::all(glm::lessThanEqual(glm::min(p, q), high)) &&
                glm::all(glm::greaterThanEqual(glm::max(p, q), low)))
                for (size_t i = 0; i < 3; ++i)
                    if (Cross(p, q, corners[i], corners[(i + 1) % 3]))
                        return true;
        return false;
    }

private:
    /// By the count of sides that a line from the point along x crosses.
    bool Inside(glm::vec2 point) const {
        bool inside = false;
        // Being strict at one end and not at the other counts a corner shared by two sides once
        // and not twice when the line passes exactly through it. It also rules out level sides,
        // for which the division would be by zero.
        for (const auto& [p, q] : _sides)
            if ((p.y > point.y) != (q.y > point.y) && point.x < p.x + (q.x - p.x) * (point.y - p.y) / (q.y - p.y))
                inside = !inside;
        return inside;
    }

    // Positive when b lies to the left of the way from o to a, with y upwards, and zero when the
    // three are in line: (0,0), (1,0), (0,1) gives 1.
    static float Turn(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    }

    // The segments cross when the ends of each lie on different sides of the other.
    static bool Cross(glm::vec2 p, glm::vec2 q, glm::vec2 a, glm::vec2 b) {
        return (Turn(p, q, a) > 0) != (Turn(p, q, b) > 0) && (Turn(a, b, p) > 0) != (Turn(a, b, q) > 0);
    }

    const std::vector<std::array<glm::vec2, 2>>& _sides;
};

// Holds the state of one bake. The layers, their count and the floors pile up in its members as
// tiles are baked, so `Bake` may be called once per object. It refers to the source, which must
// outlive it.
class Baker {
public:
    Baker(const GraphSource& source, const BakeSettings& settings)
        : _source(source),
          _settings(settings),
          _indices(source.indices.begin(), source.indices.end()),
          _areas(source.indices.size() / 3, RC_NULL_AREA) {
        rcCalcBounds(Vertices(), VertexCount(), &_low.x, &_high.x);
        // The room added below and above gives even perfectly flat ground a box with some height.
        _low.y -= 1;
        _high.y += settings.agentHeight;
        // Goes by slope and winding, so a face turned downwards is not walkable. Triangles that
        // fail keep `RC_NULL_AREA`, yet are still rasterised later, and so stand as obstacles.
        rcMarkWalkableTriangles(&_context, settings.slopeLimit, Vertices(), VertexCount(), _indices.data(),
                                static_cast<int>(_areas.size()), _areas.data());
    }

    std::string Bake() {
        const float tileSize = GraphFile::TileCells * _settings.cellSize;
        // A tile cut off by the edge of the bounds is baked whole. The fixed order of the tiles
        // also fixes the order of the layers in the file.
        for (int z = 0; z < Cells(_high.z - _low.z, tileSize); ++z)
            for (int x = 0; x < Cells(_high.x - _low.x, tileSize); ++x)
                BakeTile(x, z);
        Check(_layerCount > 0, "looking for walkable ground");

        const GraphSource ground = WalkableGround();
        GraphFile::Header header;
        header.vertexCount = static_cast<uint32_t>(ground.vertices.size());
        header.indexCount = static_cast<uint32_t>(ground.indices.size());
        header.cache = {.orig = {_low.x, _low.y, _low.z},
                        .cs = _settings.cellSize,
                        .ch = CellHeight,
                        .width = GraphFile::TileCells,
                        .height = GraphFile::TileCells,
                        .walkableHeight = _settings.agentHeight,
                        .walkableRadius = _settings.agentRadius,
                        .walkableClimb = _settings.climb,
                        .maxSimplificationError = GraphFile::SimplificationError,
                        .maxTiles = _layerCount,
                        .maxObstacles = GraphFile::MostCuts};
        std::string_view heads = _heads, bodies = _bodies;
        // The graph built here is a temporary that `DropFinder` only refers to. It lives until the
        // end of the statement, so `Find` has to be called within it.
        const std::vector<GraphFile::Drop> drops =
            DropFinder(GraphTiles(header, heads, bodies, {}), _source, _settings).Find();
        header.dropCount = static_cast<uint32_t>(drops.size());
        // The indices are narrowed to 16 bits further down, so this limit must not exceed what
        // they can number.
        Check(ground.vertices.size() <= GraphFile::MostVertices, "counting the ground's corners");
        // The drops' ends are stored in the ground's steps, and so lie within its range.
        std::vector<glm::vec3> points = ground.vertices;
        for (const GraphFile::Drop& drop : drops)
            points.insert(points.end(), {glm::make_vec3(drop.from), glm::make_vec3(drop.to)});
        glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const glm::vec3& point : points)
            low = glm::min(low, point), high = glm::max(high, point);
        const glm::vec3 range = high - low;
        // One step serves all three axes, chosen so that the longest range just fits 16 bits. A
        // range of 655.35 metres gives steps of 0.01, and a point 12.34 from the low corner
        // becomes 1234. The lower limit avoids dividing by zero when all points coincide.
        const float step = std::max(1e-4f, std::max({range.x, range.y, range.z}) / 65535);
        std::ranges::copy(std::array{low.x, low.y, low.z}, header.groundLow);
        header.groundStep = step;
        std::vector<uint16_t> steps;
        for (const glm::vec3& point : points)
            for (const float along : {point.x - low.x, point.y - low.y, point.z - low.z})
                steps.push_back(static_cast<uint16_t>(std::lround(along / step)));
        // `steps` holds the ground's corners first and the drops' ends after them, three numbers
        // to a point. With 100 corners and 4 drops, the first 300 numbers are the corners and the
        // other 24 the ends.
        const auto corners = std::vector<uint16_t>(steps.begin(), steps.begin() + 3 * std::ssize(ground.vertices));
        const auto ends = std::vector<uint16_t>(steps.begin() + 3 * std::ssize(ground.vertices), steps.end());
        std::vector<uint16_t> places;
        for (const GraphFile::Drop& drop : drops) {
            // The casts below would otherwise cut off a larger number without a sign.
            Check(std::max({drop.tileX, drop.tileZ, drop.layer}) <= UINT16_MAX &&
                      std::min({drop.tileX, drop.tileZ, drop.layer}) >= 0,
                  "numbering the drops' tiles");
            places.insert(places.end(), {static_cast<uint16_t>(drop.tileX), static_cast<uint16_t>(drop.tileZ),
                                         static_cast<uint16_t>(drop.layer)});
        }
        const std::vector<uint16_t> indices(ground.indices.begin(), ground.indices.end());
        // The numbers passed match the values in one record: three to a corner, one to an index,
        // six to a drop's two ends and three to its tile. A reader has to take the parts in this
        // same order, with the lengths that follow from the header's counts.
        const std::string plain = GraphFile::Planes(corners, 3) + GraphFile::Planes(indices, 1) +
                                  GraphFile::Planes(ends, 6) + GraphFile::Planes(places, 3) + _heads;
        // Room for the worst case. The size goes in as the room there is, comes out as the bytes
        // used, and the string is then cut to it.
        std::string packed(compressBound(static_cast<uLong>(plain.size())), '\0');
        auto packedSize = static_cast<uLongf>(packed.size());
        Check(GraphFile::Compressor::Smallest(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                                              reinterpret_cast<const Bytef*>(plain.data()),
                                              static_cast<uLong>(plain.size())) == Z_OK,
              "compressing");
        packed.resize(packedSize);
        header.packedSize = static_cast<uint32_t>(packedSize);
        // Has to wait until the packed size is filled in, so that the header is checked as it will
        // be written.
        Check(GraphFile::IsSound(header) && FilesWithinBounds(ground, header.cache.cs), "checking what it holds");
        std::string bytes;
        Append(bytes, &header, sizeof header);
        // The bodies stay outside the packed part, having each been compressed in `Store`.
        bytes += packed + _bodies;
        // Comes last, when all the other bytes are in place.
        GraphFile::Stamp(bytes);
        return bytes;
    }

private:
    // Needs at least one vertex, which the check in `BakeGraph` ensures, and reads the vectors as
    // one run of floats, three to a vertex.
    const float* Vertices() const { return &_source.vertices.front().x; }
    int VertexCount() const { return static_cast<int>(_source.vertices.size()); }
    glm::vec3 Corner(size_t triangle, size_t corner) const {
        return _source.vertices[_source.indices[triangle * 3 + corner]];
    }

    /// Whether the loader may file each triangle of the ground by the squares that it covers.
    static bool FilesWithinBounds(const GraphSource& ground, float cellSize) {
        int64_t filings = 0;
        for (size_t i = 0; i < ground.indices.size(); i += 3) {
            const glm::vec3 a = ground.vertices[ground.indices[i]], b = ground.vertices[ground.indices[i + 1]],
                            c = ground.vertices[ground.indices[i + 2]];
            const glm::vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
            // Counts the squares under the triangle's bounds, not just those it covers. One huge
            // triangle can fail by itself, and many middling ones by their sum.
            const int64_t count = GraphFile::SquaresOf(&low.x, &high.x, cellSize * GraphFile::SquareCells).Count();
            if (count > GraphFile::MostSquaresOfATriangle)
                return false;
            filings += count;
        }
        return filings <= GraphFile::MostFilings;
    }

    /// The triangles from which the loaded graph takes exact heights, with equal vertices merged. The graph ends
    /// within the barrier, so what lies wholly beyond it, as rocks out in the sea, is left out.
    GraphSource WalkableGround() const {
        GraphSource ground;
        std::map<std::tuple<float, float, float>, uint32_t> known;
        const Within within(_source.barrier);
        for (size_t i = 0; i < _areas.size(); ++i) {
            // A triangle stays if its slope can be walked, its highest corner reaches the lowest
            // ground, some of it lies within the barrier, and there is room to stand on it. The
            // last test reads `_floors`, so all tiles must be baked before.
            if (_areas[i] == RC_NULL_AREA ||
                std::max({Corner(i, 0).y, Corner(i, 1).y, Corner(i, 2).y}) < _settings.lowestGround ||
                !within.Touches(Corner(i, 0), Corner(i, 1), Corner(i, 2)) || !Open(i))
                continue;
            for (size_t corner = 0; corner < 3; ++corner) {
                const glm::vec3 point = Corner(i, corner);
                // Only exactly equal positions are merged. Two triangles sharing an edge then give
                // 4 vertices and 6 indices.
                const auto [entry, isNew] =
                    known.try_emplace({point.x, point.y, point.z}, static_cast<uint32_t>(ground.vertices.size()));
                if (isNew)
                    ground.vertices.push_back(point);
                ground.indices.push_back(entry->second);
            }
        }
        return ground;
    }

    /// Whether a walker could stand anywhere on the triangle: else it lies under other ground or in a solid, as the
    /// bottom of a wreck's hull sunk in the sand does, and would lift nothing onto it but a point astray.
    bool Open(size_t triangle) const {
        const glm::vec3 a = Corner(triangle, 0), b = Corner(triangle, 1), c = Corner(triangle, 2);
        const glm::vec3 middle = (a + b + c) / 3.0f;
        // Seven samples: the middle, and points four fifths of the way from it to each corner and
        // to the middle of each side. Stopping short of the rim keeps them from falling into a
        // cell beyond the triangle.
        for (const glm::vec3& point : {middle, glm::mix(middle, a, 0.8f), glm::mix(middle, b, 0.8f),
                                       glm::mix(middle, c, 0.8f), glm::mix(middle, (a + b) / 2.0f, 0.8f),
                                       glm::mix(middle, (b + c) / 2.0f, 0.8f), glm::mix(middle, (c + a) / 2.0f, 0.8f)})
            if (const auto found = _floors.find(CellKey(point));
                found != _floors.end() && std::ranges::any_of(found->second, [&](float floor) {
                    // Needs some tolerance, since a cell has one height per floor while the
                    // triangle may slope across it. With a climb of 0.5, a floor at 2.3 answers
                    // for a point at 2, and one at 5, on a bridge above, does not.
                    return std::abs(floor - point.y) <= _settings.climb;
                }))
                return true;
        return false;
    }

    // Numbers cells from the low corner of the whole source and not of a tile, so that floors
    // noted in any tile are found again from a bare position.
    int64_t CellKey(glm::vec3 point) const {
        const auto column = static_cast<int64_t>(std::floor((point.x - _low.x) / _settings.cellSize));
        const auto row = static_cast<int64_t>(std::floor((point.z - _low.z) / _settings.cellSize));
        return column * 0x1000000 + row;
    }

    /// Keeps the height of each floor that a walker has room to stand on, before the edges are taken off.
    void NoteFloors(const rcCompactHeightfield& open, int border) {
        // The border belongs to the neighbouring tiles, which note those cells themselves.
        for (int row = border; row < open.height - border; ++row)
            for (int column = border; column < open.width - border; ++column) {
                const rcCompactCell& cell = open.cells[column + row * open.width];
                // The middle of the cell, so that rounding cannot push the key into the next one.
                const glm::vec3 middle{open.bmin[0] + (static_cast<float>(column) + 0.5f) * open.cs, 0,
                                       open.bmin[2] + (static_cast<float>(row) + 0.5f) * open.cs};
                // Looked up at the first floor that can be stood on, so columns without one leave
                // no empty entry in the map.
                std::vector<float>* floors = nullptr;
                for (unsigned span = cell.index; span < cell.index + unsigned{cell.count}; ++span)
                    if (open.areas[span] != RC_NULL_AREA) {
                        if (!floors)
                            floors = &_floors[CellKey(middle)];
                        floors->push_back(open.bmin[1] + static_cast<float>(open.spans[span].y) * open.ch);
                    }
            }
    }

    // Turns one tile's square into layers. Water, barrier and lowest ground are marked before the
    // erosion, so that the graph also draws back from what the last two remove; the floors are
    // noted between, while they are still at full width.
    void BakeTile(int x, int z) {
        const float cell = _settings.cellSize;
        const int radius = Cells(_settings.agentRadius, cell);
        const int headroom = Cells(_settings.agentHeight, CellHeight);
        const int climb = Cells(_settings.climb, CellHeight);
        // The tile is worked out with a margin of its neighbours' ground, so that erosion at its
        // rim sees the obstacles beyond. A radius of 0.5 with cells of 0.2 is 3 cells, which makes
        // the margin 6 and adds 12 to the side.
        const int border = radius + 3;
        const int side = GraphFile::TileCells + 2 * border;
        const glm::vec3 low =
            _low + glm::vec3(x * GraphFile::TileCells - border, 0, z * GraphFile::TileCells - border) * cell;
        const glm::vec3 high{low.x + static_cast<float>(side) * cell, _high.y, low.z + static_cast<float>(side) * cell};

        // Memory from Recast goes back through Recast's own function, also when a check throws.
        const std::unique_ptr<rcHeightfield, decltype(&rcFreeHeightField)> solid(rcAllocHeightfield(),
                                                                                 rcFreeHeightField);
        // All the triangles are passed for every tile; Recast clips them to the tile's box.
        Check(rcCreateHeightfield(&_context, *solid, side, side, &low.x, &high.x, cell, CellHeight) &&
                  rcRasterizeTriangles(&_context, Vertices(), VertexCount(), _indices.data(), _areas.data(),
                                       static_cast<int>(_areas.size()), *solid, climb),
              "rasterising");
        // The first filter makes low obstacles walkable where they can be stepped onto, and the
        // next two take away spans at ledges and under low ceilings. Run later, the first could
        // give back what the others had removed.
        rcFilterLowHangingWalkableObstacles(&_context, climb, *solid);
        rcFilterLedgeSpans(&_context, headroom, climb, *solid);
        rcFilterWalkableLowHeightSpans(&_context, headroom, *solid);

        const std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> open(
            rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Check(rcBuildCompactHeightfield(&_context, headroom, climb, *solid, *open), "compacting");
        // A span's top is rounded up, by as much as two cells.
        if (_settings.dryAbove > low.y) {
            // The box covers the tile from its bottom to the waterline. Recast leaves spans that
            // are already unwalkable as they are, so marking shallows does not open any.
            const glm::vec3 waterline{high.x, _settings.dryAbove + CellHeight, high.z};
            rcMarkBoxArea(&_context, &low.x, &waterline.x, GraphFile::ShallowArea, *open);
        }
        if (!_source.barrier.empty())
            LeaveOutBeyondTheBarrier(*open);
        if (_settings.lowestGround > low.y) {
            const glm::vec3 floor{high.x, _settings.lowestGround + CellHeight, high.z};
            rcMarkBoxArea(&_context, &low.x, &floor.x, RC_NULL_AREA, *open);
        }
        NoteFloors(*open, border);
        // What stops the walker lies somewhere in the first cell that he cannot stand in, so the cells beside it are
        // already half a cell to a cell and a half from it: a cell less than his radius is taken off the edges, which
        // leaves the graph's edge within half a cell of where his body touches.
        Check(rcErodeWalkableArea(&_context, std::max(0, radius - 1), *open), "eroding");

        const std::unique_ptr<rcHeightfieldLayerSet, decltype(&rcFreeHeightfieldLayerSet)> layers(
            rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
        // A layer has one height per cell, so ground beneath a bridge and the bridge itself come
        // out as two. A tile with nothing to walk on gives none and stores nothing.
        Check(rcBuildHeightfieldLayers(&_context, *open, border, headroom, *layers), "separating layers");
        for (int i = 0; i < layers->nlayers; ++i)
            Store(layers->layers[i], x, z, i);
    }

    /// Each cell whose middle lies outside the barrier, by the count of its sides that a line from it along x crosses.
    void LeaveOutBeyondTheBarrier(rcCompactHeightfield& open) const {
        // The places where this row's line meets the barrier, sorted, serve all the cells of the
        // row. The barrier's points keep the world's z in their `y`.
        std::vector<float> crossings;
        for (int row = 0; row < open.height; ++row) {
            const float z = open.bmin[2] + (static_cast<float>(row) + 0.5f) * open.cs;
            crossings.clear();
            for (const auto& [a, b] : _source.barrier)
                if ((a.y > z) != (b.y > z))
                    crossings.push_back(a.x + (b.x - a.x) * (z - a.y) / (b.y - a.y));
            std::ranges::sort(crossings);
            for (int column = 0; column < open.width; ++column) {
                const float x = open.bmin[0] + (static_cast<float>(column) + 0.5f) * open.cs;
                // An odd number of crossings before the cell means that it is inside. With
                // crossings at 2 and 8, a cell at 5 has one before it and stays, while one at 9
                // has two and is cleared.
                const auto before = std::ranges::lower_bound(crossings, x) - crossings.begin();
                if (before % 2 == 1)
                    continue;
                const rcCompactCell& cell = open.cells[column + row * open.width];
                for (unsigned span = cell.index; span < cell.index + unsigned{cell.count}; ++span)
                    open.areas[span] = RC_NULL_AREA;
            }
        }
    }

    // Cuts Detour's data for one layer in two: the header goes to `_heads`, to be packed with the
    // others, and the compressed cells go to `_bodies`. Both must grow in the same order, as
    // nothing else ties a header to its body.
    void Store(const rcHeightfieldLayer& layer, int x, int z, int index) {
        dtTileCacheLayerHeader header;
        std::memset(&header, 0, sizeof header);  // Padding too: the same source must give the same file.
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = x;
        header.ty = z;
        header.tlayer = index;
        rcVcopy(header.bmin, layer.bmin);
        rcVcopy(header.bmax, layer.bmax);
        header.hmin = static_cast<uint16_t>(layer.hmin);
        header.hmax = static_cast<uint16_t>(layer.hmax);
        // These fields are single bytes, so a layer may be at most 255 cells to a side, which
        // bounds `TileCells`.
        header.width = static_cast<uint8_t>(layer.width);
        header.height = static_cast<uint8_t>(layer.height);
        header.minx = static_cast<uint8_t>(layer.minx);
        header.maxx = static_cast<uint8_t>(layer.maxx);
        header.miny = static_cast<uint8_t>(layer.miny);
        header.maxy = static_cast<uint8_t>(layer.maxy);

        GraphFile::Compressor compressor;
        unsigned char* data = nullptr;
        int size = 0;
        Check(dtStatusSucceed(
                  dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)),
              "compressing");
        // Keeps the subtraction below from wrapping round, and refuses a layer without a body.
        Check(static_cast<size_t>(size) > GraphFile::LayerHead, "compressing");
        const auto body = static_cast<uint32_t>(static_cast<size_t>(size) - GraphFile::LayerHead);
        // The size goes in front of the header, because it is the only record of where this body
        // ends in the joined bodies.
        Append(_heads, &body, sizeof body);
        Append(_heads, data, GraphFile::LayerHead);
        Append(_bodies, data + GraphFile::LayerHead, body);
        dtFree(data);
        ++_layerCount;
    }

    const GraphSource& _source;
    BakeSettings _settings;
    // A copy of the source's indices as `int`, which is what Recast takes.
    std::vector<int> _indices;
    // One per triangle.
    std::vector<unsigned char> _areas;
    // False turns off Recast's logging and timers.
    rcContext _context{false};
    glm::vec3 _low{0};
    glm::vec3 _high{0};
    std::string _heads;   ///< of the layers, each its body's size and Detour's header
    std::string _bodies;  ///< of the layers
    int _layerCount = 0;
    std::unordered_map<int64_t, std::vector<float>> _floors;  ///< by the cell
};

}  // namespace

// Reads vertices, faces and group names of the Wavefront format and passes over all other lines.
// Faces in the group `barrier` become solid triangles like the rest, and also sides of the
// barrier.
GraphSource ReadWavefront(std::istream& text) {
    GraphSource source;
    bool inBarrier = false;
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "v") {
            glm::vec3& vertex = source.vertices.emplace_back();
            if (!(words >> vertex.x >> vertex.y >> vertex.z))
                throw std::runtime_error("bad vertex: " + line);
        } else if (kind == "g" || kind == "o") {
            std::string name;
            words >> name;
            // Any later group or object line ends the barrier.
            inBarrier = kind == "g" && name == "barrier";
        } else if (kind == "f") {
            std::vector<uint32_t> face;
            for (std::string corner; words >> corner;) {
                const auto count = std::ssize(source.vertices);
                // Stops at the first slash, so "7/2/3" is read as 7.
                const long number = std::strtol(corner.c_str(), nullptr, 10);
                // Numbers count from 1, and negative ones back from the latest vertex: with 10
                // read so far, 7 becomes 6 and -1 becomes 9. Zero, or a word that is no number,
                // ends up as -1 and is refused, as is a vertex that comes only later in the text.
                const long index = number < 0 ? count + number : number - 1;
                if (index < 0 || index >= count)
                    throw std::runtime_error("bad face: " + line);
                face.push_back(static_cast<uint32_t>(index));
            }
            // A fan from the first corner, which suits convex faces: corners 0, 1, 2, 3 give 0, 1,
            // 2 and 0, 2, 3. Fewer than three corners give no triangle.
            for (size_t i = 2; i < face.size(); ++i)
                source.indices.insert(source.indices.end(), {face[0], face[i - 1], face[i]});
            if (inBarrier)
                source.barrier.push_back(Ends(source, face, line));
        }
    }
    return source;
}

std::string BakeGraph(const GraphSource& source, const BakeSettings& settings) {
    // The count is tested first, as `max` needs a range that is not empty. The indices are tested
    // here because `Baker` and Recast read the vertices through them without looking.
    Check(source.indices.size() >= 3 && std::ranges::max(source.indices) < source.vertices.size() &&
              GraphFile::CellSizes.Holds(settings.cellSize) && GraphFile::WalkerRadii.Holds(settings.agentRadius) &&
              GraphFile::WalkerHeights.Holds(settings.agentHeight) && GraphFile::Climbs.Holds(settings.climb),
          "checking its input");
    return Baker(source, settings).Bake();
}

}  // namespace Engine
