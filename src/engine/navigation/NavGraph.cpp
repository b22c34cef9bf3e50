#include "engine/navigation/NavGraph.h"

#include "engine/navigation/GraphFile.h"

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

void Check(bool sound) {
    if (!sound)
        throw std::runtime_error("the navigation graph is damaged");
}

void Read(std::string_view& bytes, void* into, size_t size) {
    Check(size <= bytes.size());
    std::memcpy(into, bytes.data(), size);
    bytes.remove_prefix(size);
}

float FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

/// The walkable triangles, filed by the squares of a grid that they cover.
class Ground {
public:
    void Load(std::string_view& bytes, const GraphFile::Header& header) {
        Check(header.vertexCount <= bytes.size() && header.indexCount <= bytes.size() && header.indexCount > 0);
        _vertices.resize(header.vertexCount);
        _indices.resize(header.indexCount);
        Read(bytes, _vertices.data(), _vertices.size() * sizeof(glm::vec3));
        Read(bytes, _indices.data(), _indices.size() * sizeof(uint32_t));
        Check(_indices.size() % 3 == 0 && std::ranges::max(_indices) < _vertices.size());
        _square = header.cache.cs * 12;
        for (size_t i = 0; i < _indices.size(); i += 3) {
            const glm::ivec3 low = SquareOf(glm::min(At(i), glm::min(At(i + 1), At(i + 2))));
            const glm::ivec3 high = SquareOf(glm::max(At(i), glm::max(At(i + 1), At(i + 2))));
            for (int z = low.z; z <= high.z; ++z)
                for (int x = low.x; x <= high.x; ++x)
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

struct EverythingWalkable : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char*, unsigned short* flags) override {
        std::fill_n(flags, params->polyCount, 1);
    }
};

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
    void ApplyCuts() {
        for (const CutId cut : std::exchange(healing, {})) {
            MakeRoomForCut();
            cache.removeObstacle(cut);
            NoteCut(cut);
        }
        RebuildTiles();
    }

    void RebuildTiles() {
        for (bool upToDate = waitingCuts == 0; !upToDate;)
            cache.update(0, &mesh, &upToDate);
        waitingCuts = 0;
        waitingTiles.clear();
    }

    /// The tile cache passes over a tile that its full queue has no room for, so the tiles are rebuilt before that
    /// could happen: the cuts of a house share a few tiles, and so are carved many at once.
    void MakeRoomForCut() {
        if (waitingCuts == MostQueued || waitingTiles.size() + DT_MAX_TOUCHED_TILES > MostQueued)
            RebuildTiles();
    }

    void NoteCut(CutId cut) {
        ++waitingCuts;
        glm::vec3 low{0}, high{0};
        cache.getObstacleBounds(cache.getObstacleByRef(cut), &low.x, &high.x);
        std::array<dtCompressedTileRef, DT_MAX_TOUCHED_TILES> touched{};
        int count = 0;
        cache.queryTiles(&low.x, &high.x, touched.data(), &count, DT_MAX_TOUCHED_TILES);
        waitingTiles.insert(touched.begin(), touched.begin() + count);
    }

    Place Search(glm::vec3 point, glm::vec3 reach) const {
        Place place;
        query.findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x);
        return place;
    }

    std::optional<Place> Locate(glm::vec3 point) {
        ApplyCuts();
        // Straight up or down first: whoever already stands on the graph must not be nudged sideways.
        Place place = Search(point, {0.01f, PolygonHeightError, 0.01f});
        if (place.polygon != 0 && FlatDistance(place.point, point) < 0.01f)
            return place;
        for (float reach = 2; reach < 20000; reach *= 3) {
            place = Search(point, glm::vec3(reach));
            if (place.polygon == 0)
                continue;
            // A hit in the corner of the box may hide a closer one just beyond its side.
            const float distance = glm::distance(place.point, point);
            return distance > reach ? Search(point, glm::vec3(distance)) : place;
        }
        return std::nullopt;
    }

    /// The polygons from one place to another. When the goal is out of reach, it becomes the closest place that is not.
    std::vector<dtPolyRef> Route(const Place& from, Place& goal, int longest) const {
        std::vector<dtPolyRef> polygons(static_cast<size_t>(longest));
        int count = 0;
        query.findPath(from.polygon, goal.polygon, &from.point.x, &goal.point.x, &filter, polygons.data(), &count,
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

    bool InSight(glm::vec3 from, glm::vec3 to) {
        // From just inside: a corner itself belongs to several polygons, most of which the line leaves at once.
        const auto start = Locate(glm::mix(from, to, 0.05f / std::max(0.1f, glm::distance(from, to))));
        dtRaycastHit hit{};
        if (!start || dtStatusFailed(query.raycast(start->polygon, &start->point.x, &to.x, &filter, 0, &hit)))
            return false;
        return hit.t > 0.999f;
    }

    void Reposition(dtCrowdAgent& agent, Member& member, glm::vec3 position) {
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
        const auto polygons = Route(*start, *goal, LongestCorridor);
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
    dtTileCacheAlloc allocator;
    GraphFile::Compressor compressor;
    EverythingWalkable flags;
    dtTileCache cache;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    dtCrowd crowd;
    std::map<MemberId, Member> members;
    std::vector<CutId> healing;
    size_t waitingCuts = 0;
    std::set<dtCompressedTileRef> waitingTiles;  ///< that the waiting cuts touch
};

NavGraph::NavGraph(std::string_view bytes) : _backend(std::make_unique<Backend>()) {
    Backend& b = *_backend;
    GraphFile::Header header;
    Read(bytes, &header, sizeof header);
    Check(header.magic == GraphFile::Magic && header.cache.cs > 0 && header.cache.maxTiles > 0 &&
          header.cache.maxTiles <= 1 << 14);
    b.ground.Load(bytes, header);

    const float tileSize = static_cast<float>(header.cache.width) * header.cache.cs;
    dtNavMeshParams params{{}, tileSize, tileSize, header.cache.maxTiles, 256};
    dtVcopy(params.orig, header.cache.orig);
    Check(dtStatusSucceed(b.cache.init(&header.cache, &b.allocator, &b.compressor, &b.flags)) &&
          dtStatusSucceed(b.mesh.init(&params)));
    for (int i = 0; i < header.cache.maxTiles; ++i) {
        uint32_t size = 0;
        Read(bytes, &size, sizeof size);
        Check(size > sizeof(dtTileCacheLayerHeader) && size <= bytes.size());
        std::unique_ptr<unsigned char, decltype(&dtFree)> layer(
            static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM)), dtFree);
        Read(bytes, layer.get(), size);
        dtCompressedTileRef tile = 0;
        Check(
            dtStatusSucceed(b.cache.addTile(layer.get(), static_cast<int>(size), DT_COMPRESSEDTILE_FREE_DATA, &tile)));
        std::ignore = layer.release();  // The cache owns it now.
        Check(dtStatusSucceed(b.cache.buildNavMeshTile(tile, &b.mesh)));
    }
    Check(dtStatusSucceed(b.query.init(&b.mesh, 8192)) && b.crowd.init(MostMembers, 2, &b.mesh));
}

NavGraph::~NavGraph() = default;

std::optional<glm::vec3> NavGraph::Nearest(glm::vec3 point) {
    const auto place = _backend->Locate(point);
    return place ? std::optional(_backend->ground.Settle(place->point)) : std::nullopt;
}

std::vector<glm::vec3> NavGraph::FindPath(glm::vec3 from, glm::vec3 to) {
    Backend& b = *_backend;
    const auto start = b.Locate(from);
    auto goal = b.Locate(to);
    if (!start || !goal)
        return {};
    const auto polygons = b.Route(*start, *goal, LongestPath);
    std::vector<glm::vec3> corners(LongestPath);
    int count = 0;
    b.query.findStraightPath(&start->point.x, &goal->point.x, polygons.data(), static_cast<int>(polygons.size()),
                             &corners.front().x, nullptr, nullptr, &count, LongestPath);
    corners.resize(static_cast<size_t>(count));

    // The search follows the tiles, which leaves needless bends on open ground.
    std::vector<glm::vec3> path{b.ground.Settle(start->point)};
    for (size_t at = 0; at + 1 < corners.size();) {
        size_t next = corners.size() - 1;
        while (next > at + 1 && !b.InSight(corners[at], corners[next]))
            --next;
        b.ground.Drape(path, b.ground.Settle(corners[next]));
        at = next;
    }
    return path;
}

NavGraph::CutId NavGraph::AddCut(glm::vec3 centre, glm::vec3 halfExtents, float yaw) {
    const dtTileCacheParams& params = *_backend->cache.getParams();
    centre.y -= params.walkableHeight / 2;
    halfExtents += glm::vec3(params.walkableRadius, params.walkableHeight / 2, params.walkableRadius);
    dtObstacleRef cut = 0;
    _backend->MakeRoomForCut();
    if (dtStatusFailed(_backend->cache.addBoxObstacle(&centre.x, &halfExtents.x, glm::radians(yaw), &cut)))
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
    if (!member.isMoving)
        dtVset(agent.vel, 0, 0, 0);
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
