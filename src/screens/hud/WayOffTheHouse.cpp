#include "screens/hud/WayOffTheHouse.h"

#include <map>
#include <optional>
#include <queue>
#include <tuple>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

namespace Core {

namespace {

/// Metres between the places tried. A cell of the house is four of them across, so that the middle of each of its
/// edges, where a doorway opens, is a place of a grid laid square to its pieces.
constexpr float Spacing = 0.5f;
/// Metres from his feet to the places of the grid that he may walk to first.
constexpr float FirstStride = 1;
/// Places tried before a search gives up.
constexpr size_t MostPlaces = 4096;
/// Metres below a ledge that he may drop to.
constexpr float LongestDrop = 12;
/// What a metre dropped costs in metres walked, so that he takes the stairs unless they are far out of his way.
constexpr float DropCost = 2;
/// How far from the graph, in metres, the way off the house may end.
constexpr float Reach = 1.5f;
/// The room that his body needs is a box within its round, this much of its radius on either side.
constexpr float Inside = 0.7f;
/// Metres above the highest that he could step onto, where a look down for the ground begins.
constexpr float Above = 0.05f;
/// The radius of the ball that is let down to find the ground, in metres: a ray would pass through the stairs, whose
/// surface faces up only.
constexpr float Thin = 0.05f;

/// What stops his body.
constexpr LayerMask Solid = AllLayers & ~(MaskOf(Layers::Player, Layers::Creature) | Layers::PassedByThePlayer);

/// Where he stands, and whether that is on the house.
struct Stand {
    Vec3 feet;
    bool onTheHouse = false;
};

/// A search for the way off the house over places `Spacing` apart, square to the piece of the house under his feet,
/// among what `solid` holds.
class Search {
public:
    Search(Vec3 feet, const WalkerFigures& walker, LayerMask solid) : _walker(walker), _solid(solid) {
        // Through what he may stand on, such as a chest, to the floor under it.
        const auto under = Physics::SphereCastAll({feet + Vec3(0, 0.6f, 0), Axis::Down}, 0.39f, 3,
                                                  MaskOf(Layers::Building), Triggers::Ignore, 1);
        _origin = under.empty() ? feet : Flat(under.front().object->Position());
        _rotation = under.empty() ? NoRotation : Euler(0, under.front().object->EulerAngles().y, 0);
    }

    std::vector<Vec3> From(Vec3 feet, Vec3 goal) const;

private:
    Vec3 At(int across, int along) const {
        return _origin + _rotation * Vec3(static_cast<float>(across), 0, static_cast<float>(along)) * Spacing;
    }
    /// In places, along each of the grid's axes.
    Vec2 Of(Vec3 point) const {
        const Vec3 local = glm::inverse(_rotation) * Flat(point - _origin);
        return Vec2(local.x, local.z) / Spacing;
    }

    /// What he stands on at `spot`, looking down from `top` as far as `depth`.
    std::optional<Stand> Ground(Vec3 spot, float top, float depth) const {
        const auto ground =
            Physics::SphereCastAll({{spot.x, top, spot.z}, Axis::Down}, Thin, depth, _solid, Triggers::Ignore, 1);
        if (ground.empty())
            return std::nullopt;
        return Stand{{spot.x, ground.front().point.y, spot.z},
                     (MaskOf(ground.front().object->Layer()) & OfTheHouse) != 0};
    }

    /// Whether his body has room at `spot` between the heights `low` and `high`.
    bool Room(Vec3 spot, float low, float high) const {
        const float side = _walker.radius * Inside;
        return !Physics::CheckBox({spot.x, (low + high) / 2, spot.z}, {side, (high - low) / 2, side}, _rotation, _solid,
                                  Triggers::Ignore);
    }

    /// Whether nothing stands in his way at the height of his knees.
    bool Clear(Vec3 from, Vec3 to) const {
        const Vec3 knee(0, _walker.step + Above, 0);
        const float length = Distance(from, to);
        return length < 1e-3f ||
               !Physics::Raycast({from + knee, (to - from) / length}, length, _solid, Triggers::Ignore);
    }

    /// Where a stride from `from` to a place of the grid brings him, if it can: no higher than a step, or down off a
    /// ledge, with room for his body from the lower of the two up to the height of the higher.
    std::optional<Stand> Stride(Vec3 from, int across, int along) const {
        const auto there = Ground(At(across, along), from.y + _walker.step + Above, _walker.step + Above + LongestDrop);
        if (!there || there->feet.y > from.y + _walker.step ||
            !Room(there->feet, std::min(from.y, there->feet.y) + _walker.step,
                  std::max(from.y, there->feet.y) + _walker.height))
            return std::nullopt;
        return there;
    }

    /// Whether he walks straight from `from` to `to` over ground that rises and falls with the line between them, with
    /// room for his body all the way.
    bool Straight(Vec3 from, Vec3 to) const {
        const int pieces = static_cast<int>(std::ceil(Distance(Flat(from), Flat(to)) / (Spacing / 2)));
        for (int piece = 1; piece < pieces; ++piece) {
            const Vec3 spot = Lerp(from, to, static_cast<float>(piece) / static_cast<float>(pieces));
            const auto there = Ground(spot, spot.y + _walker.step + Above, 2 * _walker.step + Above);
            if (!there || std::abs(there->feet.y - spot.y) > _walker.step / 2 ||
                !Room(there->feet, there->feet.y + _walker.step, there->feet.y + _walker.height))
                return false;
        }
        return true;
    }

    /// Whether the walkable graph is within reach of `feet`, with nothing in the way.
    bool BesideTheGraph(Vec3 feet) const {
        const Vec3 graph = Navigation::Nearest(feet, Footing::Wading);
        return Distance(Flat(graph), Flat(feet)) <= Reach && std::abs(graph.y - feet.y) <= _walker.step &&
               Clear(feet, graph);
    }

    /// Of the places of a route, those where he turns, and where he drops off a ledge the point above where he lands,
    /// so that the line runs over the edge and not through it.
    std::vector<Vec3> Corners(const std::vector<Vec3>& route) const;

    WalkerFigures _walker;
    LayerMask _solid;
    Vec3 _origin;
    Quat _rotation = NoRotation;
};

std::vector<Vec3> Search::From(Vec3 feet, Vec3 goal) const {
    struct Place {
        Stand stand;
        int across = 0, along = 0;
        float walked = 0;  ///< metres from his feet, a drop counted at its cost
        int from = -1;     ///< the place before it on the way
    };
    std::vector<Place> places{{{feet, true}}};
    std::map<std::tuple<int, int, int>, size_t> known;
    // The shortest ways first, with what is left to the goal counted as the crow flies.
    using Next = std::tuple<float, float, size_t>;  // walked and left, walked, place
    std::priority_queue<Next, std::vector<Next>, std::greater<>> next;
    next.emplace(Distance(Flat(feet), Flat(goal)), 0.0f, 0);

    // A place is reached from each of its neighbours, which on a floor stand at one height.
    std::map<std::tuple<int, int, int, int>, std::optional<Stand>> strides;
    const auto walk = [&](size_t from, int across, int along) {
        const Vec3 here = places[from].stand.feet;
        const auto [stride, first] = strides.try_emplace({across, along, RoundToInt(here.y * 100), from == 0 ? 1 : 0});
        if (first)
            stride->second = Stride(here, across, along);
        const std::optional<Stand>& there = stride->second;
        // His feet are no place of the grid: the first stride is longer, and his body may already touch what is
        // beside him, as where he is pressed between furniture and a wall.
        if (!there || (from == 0 && !Clear(here, there->feet)))
            return;
        const float drop = std::max(here.y - there->feet.y - _walker.step, 0.0f);
        const float walked = places[from].walked + Distance(Flat(here), Flat(there->feet)) + drop * DropCost;
        const auto [found, added] = known.try_emplace({across, along, RoundToInt(there->feet.y * 10)}, places.size());
        if (added)
            places.push_back({*there, across, along});
        else if (places[found->second].walked <= walked)
            return;
        Place& place = places[found->second];
        place.walked = walked;
        place.from = static_cast<int>(from);
        next.emplace(walked + Distance(Flat(there->feet), Flat(goal)), walked, found->second);
    };

    for (size_t tried = 0; !next.empty() && tried < MostPlaces; ++tried) {
        const auto [estimate, walked, index] = next.top();
        next.pop();
        if (walked > places[index].walked)
            continue;
        const Place place = places[index];
        if (!place.stand.onTheHouse && BesideTheGraph(place.stand.feet)) {
            std::vector<Vec3> route;
            for (int at = static_cast<int>(index); at >= 0; at = places[static_cast<size_t>(at)].from)
                route.push_back(places[static_cast<size_t>(at)].stand.feet);
            std::ranges::reverse(route);
            return Corners(route);
        }
        if (index == 0) {
            const Vec2 at = Of(feet);
            const glm::ivec2 square = glm::floor(at);
            for (int dz = -1; dz <= 2; ++dz)
                for (int dx = -1; dx <= 2; ++dx)
                    if (glm::distance(Vec2(square + glm::ivec2(dx, dz)), at) * Spacing <= FirstStride)
                        walk(0, square.x + dx, square.y + dz);
            continue;
        }
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx != 0 || dz != 0)
                    walk(index, place.across + dx, place.along + dz);
    }
    return {};
}

std::vector<Vec3> Search::Corners(const std::vector<Vec3>& route) const {
    std::vector<Vec3> corners{route.front()};
    size_t from = 0;
    for (size_t to = 1; to < route.size(); ++to) {
        const bool drop = route[to - 1].y - route[to].y > _walker.step;
        if (drop || (to > from + 1 && !Straight(route[from], route[to]))) {
            if (to - 1 != from)
                corners.push_back(route[to - 1]);
            from = to - 1;
        }
        if (drop) {
            corners.emplace_back(route[to].x, route[to - 1].y, route[to].z);
            corners.push_back(route[to]);
            from = to;
        }
    }
    if (from + 1 < route.size())
        corners.push_back(route.back());
    return corners;
}

}  // namespace

std::vector<Vec3> WayOffTheHouse(Vec3 feet, Vec3 goal, const WalkerFigures& walker) {
    std::vector<Vec3> way = Search(feet, walker, Solid).From(feet, goal);
    // Pressed in among furniture, he gets past it.
    if (way.empty())
        way = Search(feet, walker, Solid & ~MaskOf(Layers::Furniture)).From(feet, goal);
    return way;
}

}  // namespace Core
