#include "engine/navigation/NavGraph.h"

#include "engine/navigation/GraphTiles.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshBuilder.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace Engine {
namespace {

constexpr int MostMembers = 128;
constexpr int LongestPath = 1024;
constexpr int LongestCorridor = 255;     // the crowd's own limit
constexpr size_t MostQueued = 64;        // the tile cache's queues of cuts and of tiles to rebuild, alike
constexpr float PolygonHeightError = 3;  // how far a polygon may lie from the ground it stands for
constexpr float RepathInterval = 0.2f;

void Check(bool sound, std::string_view how = {}) {
    if (!sound)
        throw std::runtime_error("the navigation graph is damaged" + (how.empty() ? "" : ": " + std::string(how)));
}

/// A point stored in steps of the ground's.
glm::vec3 Unstep(const GraphFile::Header& header, const uint16_t* steps) {
    return glm::make_vec3(header.groundLow) + glm::vec3(steps[0], steps[1], steps[2]) * header.groundStep;
}

void Read(std::string_view& bytes, void* into, size_t size) {
    Check(size <= bytes.size());
    // An empty list has no storage to copy into.
    if (size > 0)
        std::memcpy(into, bytes.data(), size);
    bytes.remove_prefix(size);
}

float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

/// The walkable triangles, filed by the squares of a grid that they cover.
class Ground {
public:
    /// From a header that `GraphFile::IsSound` passed.
    void Load(std::string_view& bytes, const GraphFile::Header& header) {
        std::vector<uint16_t> corners(size_t{header.vertexCount} * 3), indices(header.indexCount);
        Check(GraphFile::FromPlanes(bytes, corners, 3) && GraphFile::FromPlanes(bytes, indices, 1));
        _vertices.resize(header.vertexCount);
        for (size_t i = 0; i < _vertices.size(); ++i)
            _vertices[i] = Unstep(header, &corners[3 * i]);
        _indices.assign(indices.begin(), indices.end());
        Check(std::ranges::max(_indices) < _vertices.size());
        _square = header.cache.cs * GraphFile::SquareCells;
        // Counted before any is filed, so that a damaged triangle costs no more than a sound one.
        std::vector<GraphFile::Squares> covered;
        int64_t filings = 0;
        for (size_t i = 0; i < _indices.size(); i += 3) {
            const glm::vec3 low = glm::min(At(i), glm::min(At(i + 1), At(i + 2)));
            const glm::vec3 high = glm::max(At(i), glm::max(At(i + 1), At(i + 2)));
            covered.push_back(GraphFile::SquaresOf(&low.x, &high.x, _square));
            Check(covered.back().Count() <= GraphFile::MostSquaresOfATriangle);
            filings += covered.back().Count();
        }
        Check(filings <= GraphFile::MostFilings);
        for (size_t i = 0; i < _indices.size(); i += 3) {
            const GraphFile::Squares& squares = covered[i / 3];
            for (int z = squares.lowZ; z <= squares.highZ; ++z)
                for (int x = squares.lowX; x <= squares.highX; ++x)
                    _squares[Key(x, z)].push_back(i);
        }
    }

    /// The point moved up or down onto the closest triangle, when there is one.
    glm::vec3 Settle(glm::vec3 point) const {
        const glm::ivec3 square = SquareOf(point);
        const auto found = _squares.find(Key(square.x, square.z));
        if (found == _squares.end())
            return point;
        glm::vec3 settled = point;
        float closest = PolygonHeightError;
        for (const size_t i : found->second) {
            float height = 0;
            if (dtClosestHeightPointTriangle(&point.x, &At(i).x, &At(i + 1).x, &At(i + 2).x, height) &&
                std::abs(height - point.y) < closest) {
                closest = std::abs(height - point.y);
                settled.y = height;
            }
        }
        return settled;
    }

    /// Appends the way from the last point of `path` to `to`, split wherever a straight line would leave the ground.
    void Drape(std::vector<glm::vec3>& path, glm::vec3 to) const {
        const glm::vec3 from = path.back();
        const int samples = static_cast<int>(FlatDistance(from, to) / 1.5f) + 1;
        glm::vec3 onGround = from;
        for (int i = 1; i < samples; ++i) {
            const glm::vec3 straight = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(samples));
            onGround = Settle({straight.x, onGround.y, straight.z});
            if (std::abs(onGround.y - straight.y) > 0.05f)
                path.push_back(onGround);
        }
        path.push_back(to);
    }

private:
    const glm::vec3& At(size_t index) const { return _vertices[_indices[index]]; }
    glm::ivec3 SquareOf(glm::vec3 point) const { return glm::ivec3(glm::floor(point / _square)); }
    static int64_t Key(int x, int z) { return int64_t{x} * 0x100000 + z; }

    std::vector<glm::vec3> _vertices;
    std::vector<uint32_t> _indices;
    float _square = 1;
    std::unordered_map<int64_t, std::vector<size_t>> _squares;
};

dtQueryFilter FilterOf(Footing footing) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(
        footing == Footing::Wading ? static_cast<int>(PolygonFlag::Dry) | static_cast<int>(PolygonFlag::Shallow)
                                   : static_cast<int>(PolygonFlag::Dry)));
    return filter;
}

struct Place {
    dtPolyRef polygon = 0;
    glm::vec3 point{0};
};

struct Member {
    SteeredMotion motion;
    std::optional<glm::vec3> plannedFor;
    float sincePlanned = 0;
    bool isMoving = false;
};

}  // namespace

struct NavGraph::Backend {
    Backend(const GraphFile::Header& header, std::string_view& heads, std::string_view& bodies,
            std::vector<GraphFile::Drop> drops)
        : tiles(header, heads, bodies, std::move(drops)) {}

    void ApplyCuts() {
        for (const CutId cut : std::exchange(healing, {})) {
            MakeRoomForCut();
            tiles.cache.removeObstacle(cut);
            NoteCut(cut);
        }
        RebuildTiles();
    }

    void RebuildTiles() {
        for (bool upToDate = waitingCuts == 0; !upToDate;)
            tiles.cache.update(0, &tiles.mesh, &upToDate);
        waitingCuts = 0;
        waitingTiles.clear();
    }

    const dtQueryFilter& FilterFor(Footing footing) const { return footing == Footing::Wading ? wading : filter; }

    /// The tile cache passes over a tile that its full queue has no room for, so the tiles are rebuilt before that
    /// could happen: the cuts of a house share a few tiles, and so are carved many at once.
    void MakeRoomForCut() {
        if (waitingCuts == MostQueued || waitingTiles.size() + DT_MAX_TOUCHED_TILES > MostQueued)
            RebuildTiles();
    }

    void NoteCut(CutId cut) {
        ++waitingCuts;
        glm::vec3 low{0}, high{0};
        tiles.cache.getObstacleBounds(tiles.cache.getObstacleByRef(cut), &low.x, &high.x);
        std::array<dtCompressedTileRef, DT_MAX_TOUCHED_TILES> touched{};
        int count = 0;
        tiles.cache.queryTiles(&low.x, &high.x, touched.data(), &count, DT_MAX_TOUCHED_TILES);
        waitingTiles.insert(touched.begin(), touched.begin() + count);
    }

    Place Search(glm::vec3 point, glm::vec3 reach, const dtQueryFilter& with) const {
        Place place;
        query.findNearestPoly(&point.x, &reach.x, &with, &place.polygon, &place.point.x);
        return place;
    }

    std::optional<Place> Locate(glm::vec3 point, const dtQueryFilter& with) {
        ApplyCuts();
        // Straight down first, or a little up: whoever already stands on the graph must not be nudged sideways, nor
        // taken up onto a deck over his head.
        constexpr float Above = 1;
        Place place = Search(point + glm::vec3(0, (Above - PolygonHeightError) / 2, 0),
                             {0.01f, (Above + PolygonHeightError) / 2, 0.01f}, with);
        if (place.polygon != 0 && FlatDistance(place.point, point) < 0.01f)
            return place;
        for (float reach = 2; reach < 20000; reach *= 3) {
            place = Search(point, glm::vec3(reach), with);
            if (place.polygon == 0)
                continue;
            // A hit in the corner of the box may hide a closer one just beyond its side.
            const float distance = glm::distance(place.point, point);
            return distance > reach ? Search(point, glm::vec3(distance), with) : place;
        }
        return std::nullopt;
    }

    std::optional<Place> Locate(glm::vec3 point) { return Locate(point, filter); }

    /// The polygons from one place to another. When the goal is out of reach, it becomes the closest place that is not.
    std::vector<dtPolyRef> Route(const Place& from, Place& goal, int longest, const dtQueryFilter& with) const {
        std::vector<dtPolyRef> polygons(static_cast<size_t>(longest));
        int count = 0;
        query.findPath(from.polygon, goal.polygon, &from.point.x, &goal.point.x, &with, polygons.data(), &count,
                       longest);
        polygons.resize(static_cast<size_t>(count));
        if (polygons.empty())
            polygons.push_back(from.polygon);
        if (polygons.back() != goal.polygon) {
            const glm::vec3 wanted = goal.point;
            goal.polygon = polygons.back();
            query.closestPointOnPoly(goal.polygon, &wanted.x, &goal.point.x, nullptr);
        }
        return polygons;
    }

    bool InSight(glm::vec3 from, glm::vec3 to, const dtQueryFilter& with) {
        // From just inside: a corner itself belongs to several polygons, most of which the line leaves at once.
        const auto start = Locate(glm::mix(from, to, 0.05f / std::max(0.1f, glm::distance(from, to))), with);
        dtRaycastHit hit{};
        if (!start || dtStatusFailed(query.raycast(start->polygon, &start->point.x, &to.x, &with, 0, &hit)))
            return false;
        return hit.t > 0.999f;
    }

    void Reposition(dtCrowdAgent& agent, Member& member, glm::vec3 position) {
        // Stepping off a ledge, it is the crowd's until it lands.
        if (agent.state == DT_CROWDAGENT_STATE_OFFMESH)
            return;
        if (agent.state == DT_CROWDAGENT_STATE_WALKING) {
            if (FlatDistance(position, glm::make_vec3(agent.npos)) < 0.01f)
                return;
            agent.corridor.movePosition(&position.x, &query, &filter);
            dtVcopy(agent.npos, agent.corridor.getPos());
            if (FlatDistance(position, glm::make_vec3(agent.npos)) < 0.01f)
                return;
        }
        const auto place = Locate(position);
        if (!place)
            return;
        agent.corridor.reset(place->polygon, &place->point.x);
        agent.boundary.reset();
        agent.state = DT_CROWDAGENT_STATE_WALKING;
        agent.targetState = DT_CROWDAGENT_TARGET_NONE;
        dtVcopy(agent.npos, &place->point.x);
        member.plannedFor.reset();
    }

    /// Searched here and now: the crowd's own queue would take a varying number of frames.
    void Plan(dtCrowdAgent& agent, Member& member, glm::vec3 destination) {
        auto goal = Locate(destination);
        const auto start = Locate(glm::make_vec3(agent.npos));
        if (!goal || !start)
            return;
        const auto polygons = Route(*start, *goal, LongestCorridor, filter);
        agent.corridor.reset(start->polygon, &start->point.x);
        agent.corridor.setCorridor(&goal->point.x, polygons.data(), static_cast<int>(polygons.size()));
        agent.corridor.optimizePathVisibility(&goal->point.x, FlatDistance(start->point, goal->point), &query, &filter);
        agent.targetState = DT_CROWDAGENT_TARGET_VALID;
        agent.targetRef = goal->polygon;
        dtVcopy(agent.targetPos, &goal->point.x);
        member.plannedFor = destination;
        member.sincePlanned = 0;
    }

    Ground ground;
    GraphTiles tiles;
    dtNavMeshQuery query;
    const dtQueryFilter filter = FilterOf(Footing::DryLand);
    const dtQueryFilter wading = FilterOf(Footing::Wading);
    dtCrowd crowd;
    std::map<MemberId, Member> members;
    std::vector<CutId> healing;
    size_t waitingCuts = 0;
    std::set<dtCompressedTileRef> waitingTiles;  ///< that the waiting cuts touch
};

NavGraph::NavGraph(std::string_view bytes) {
    GraphFile::Header header;
    const std::string_view file = bytes;
    Read(bytes, &header, sizeof header);
    Check(header.magic == GraphFile::Magic, "it is not of this version");
    Check(header.checksum == GraphFile::ChecksumOf(file), "its checksum does not match");
    // Every size below comes from the header, so nothing is made before all of it has passed.
    Check(GraphFile::IsSound(header) && header.packedSize <= bytes.size());
    header.cache.maxObstacles = GraphFile::MostCuts;
    std::string plain(GraphFile::UnpackedSize(header), '\0');
    auto length = static_cast<uLongf>(plain.size());
    Check(uncompress(reinterpret_cast<Bytef*>(plain.data()), &length, reinterpret_cast<const Bytef*>(bytes.data()),
                     header.packedSize) == Z_OK &&
          length == plain.size());
    bytes.remove_prefix(header.packedSize);
    std::string_view unpacked = plain;
    Ground ground;
    ground.Load(unpacked, header);
    std::vector<uint16_t> ends(size_t{header.dropCount} * 6), places(size_t{header.dropCount} * 3);
    Check(GraphFile::FromPlanes(unpacked, ends, 6) && GraphFile::FromPlanes(unpacked, places, 3));
    std::vector<GraphFile::Drop> drops(header.dropCount);
    for (size_t i = 0; i < drops.size(); ++i) {
        const glm::vec3 from = Unstep(header, &ends[6 * i]), to = Unstep(header, &ends[6 * i + 3]);
        drops[i] = {{from.x, from.y, from.z}, {to.x, to.y, to.z}, places[3 * i], places[3 * i + 1], places[3 * i + 2]};
    }
    _backend = std::make_unique<Backend>(header, unpacked, bytes, std::move(drops));
    Check(unpacked.empty() && bytes.empty(), "it runs on past its last layer");
    Backend& b = *_backend;
    b.ground = std::move(ground);
    Check(dtStatusSucceed(b.query.init(&b.tiles.mesh, 65535)) && b.crowd.init(MostMembers, 2, &b.tiles.mesh));
    b.crowd.getEditableFilter(0)->setIncludeFlags(b.filter.getIncludeFlags());
}

NavGraph::~NavGraph() = default;

std::optional<glm::vec3> NavGraph::Nearest(glm::vec3 point, Footing footing) {
    const auto place = _backend->Locate(point, _backend->FilterFor(footing));
    return place ? std::optional(_backend->ground.Settle(place->point)) : std::nullopt;
}

std::vector<glm::vec3> NavGraph::FindPath(glm::vec3 from, glm::vec3 to, Footing footing) {
    Backend& b = *_backend;
    const dtQueryFilter& with = b.FilterFor(footing);
    const auto start = b.Locate(from, with);
    auto goal = b.Locate(to, with);
    if (!start || !goal)
        return {};
    const auto polygons = b.Route(*start, *goal, LongestPath, with);
    std::vector<glm::vec3> corners(LongestPath);
    int count = 0;
    b.query.findStraightPath(&start->point.x, &goal->point.x, polygons.data(), static_cast<int>(polygons.size()),
                             &corners.front().x, nullptr, nullptr, &count, LongestPath);
    corners.resize(static_cast<size_t>(count));

    // The search follows the tiles, which leaves needless bends on open ground.
    std::vector<glm::vec3> path{b.ground.Settle(start->point)};
    // Each leg runs on for as long as the corners after it are in sight, which keeps the searching in step with the
    // length of the way.
    for (size_t at = 0; at + 1 < corners.size();) {
        size_t next = at + 1;
        while (next + 1 < corners.size() && b.InSight(corners[at], corners[next + 1], with))
            ++next;
        b.ground.Drape(path, b.ground.Settle(corners[next]));
        at = next;
    }
    return path;
}

NavGraph::CutId NavGraph::AddCut(glm::vec3 centre, glm::vec3 halfExtents, float yaw) {
    const dtTileCacheParams& params = *_backend->tiles.cache.getParams();
    centre.y -= params.walkableHeight / 2;
    halfExtents += glm::vec3(params.walkableRadius, params.walkableHeight / 2, params.walkableRadius);
    dtObstacleRef cut = 0;
    const auto add = [&] {
        return _backend->tiles.cache.addBoxObstacle(&centre.x, &halfExtents.x, glm::radians(yaw), &cut);
    };
    _backend->MakeRoomForCut();
    dtStatus added = add();
    // A cut that was removed keeps its room until the tiles are rebuilt without it, as when a piece is moved.
    if (dtStatusDetail(added, DT_OUT_OF_MEMORY) && !_backend->healing.empty()) {
        _backend->ApplyCuts();
        added = add();
    }
    if (dtStatusFailed(added))
        throw std::runtime_error("the navigation graph has no room for another cut");
    _backend->NoteCut(cut);
    return cut;
}

void NavGraph::RemoveCut(CutId cut) {
    // Not rebuilt here: when a scene ends all its cuts go at once, and the graph with them.
    _backend->healing.push_back(cut);
}

std::optional<NavGraph::MemberId> NavGraph::Join(glm::vec3 position) {
    dtCrowdAgentParams params{};
    const MemberId id = _backend->crowd.addAgent(&position.x, &params);
    if (id < 0)
        return std::nullopt;
    _backend->members[id].motion.position = position;
    return id;
}

void NavGraph::Leave(MemberId member) {
    _backend->crowd.removeAgent(member);
    _backend->members.erase(member);
}

void NavGraph::Steer(MemberId id, const Steering& steering) {
    Backend& b = *_backend;
    dtCrowdAgent& agent = *b.crowd.getEditableAgent(id);
    Member& member = b.members.at(id);
    member.motion.position = steering.position;
    member.isMoving = steering.destination && steering.maxSpeed > 0;
    b.Reposition(agent, member, steering.position);

    if (member.isMoving) {
        // Planned again now and then even for a goal that stays put, since cuts come and go.
        const float drift = member.plannedFor ? glm::distance(*member.plannedFor, *steering.destination) : 1000;
        if (drift > 3 || member.sincePlanned > (drift > 0.05f ? RepathInterval : 10 * RepathInterval))
            b.Plan(agent, member, *steering.destination);
        member.isMoving = FlatDistance(steering.position, glm::make_vec3(agent.targetPos)) > steering.stoppingDistance;
    }

    const bool avoids = member.isMoving && steering.avoidsOthers;
    agent.params.radius = steering.radius;
    agent.params.height = 2;
    agent.params.maxAcceleration = steering.acceleration;
    agent.params.maxSpeed = member.isMoving ? steering.maxSpeed : 0;
    agent.params.collisionQueryRange = avoids ? steering.radius * 6 : 0.001f;
    agent.params.pathOptimizationRange = 25;
    agent.params.updateFlags = static_cast<unsigned char>(
        (member.isMoving ? DT_CROWD_OPTIMIZE_VIS : 0) | (avoids && agent.nneis > 0 ? DT_CROWD_OBSTACLE_AVOIDANCE : 0));
    if (!member.isMoving && agent.state != DT_CROWDAGENT_STATE_OFFMESH) {
        dtVset(agent.vel, 0, 0, 0);
        // Without a speed it would take forever to step off a ledge, so it may not start to.
        if (agent.targetState != DT_CROWDAGENT_TARGET_NONE) {
            b.crowd.resetMoveTarget(id);
            member.plannedFor.reset();
        }
    }
}

void NavGraph::Step(float seconds) {
    Backend& b = *_backend;
    b.ApplyCuts();
    if (b.members.empty() || seconds <= 0)
        return;
    b.crowd.update(seconds, nullptr);
    for (auto& [id, member] : b.members) {
        member.sincePlanned += seconds;
        const dtCrowdAgent& agent = *b.crowd.getAgent(id);
        if (agent.state == DT_CROWDAGENT_STATE_OFFMESH) {
            // In the air over the drop, where there is no ground to settle on.
            const glm::vec3 position = glm::make_vec3(agent.npos);
            const glm::vec3 moved = position - member.motion.position;
            member.motion = {position, glm::vec3(moved.x, 0, moved.z) / seconds,
                             glm::vec3(moved.x, 0, moved.z) / seconds};
            continue;
        }
        if (!member.isMoving || agent.state != DT_CROWDAGENT_STATE_WALKING) {
            member.motion = {member.motion.position};
            continue;
        }
        const glm::vec3 position = b.ground.Settle(glm::make_vec3(agent.npos));
        const glm::vec3 moved = position - member.motion.position;
        member.motion = {position, glm::vec3(moved.x, 0, moved.z) / seconds, glm::make_vec3(agent.dvel)};
    }
}

SteeredMotion NavGraph::MotionOf(MemberId member) const {
    return _backend->members.at(member).motion;
}

}  // namespace Engine
