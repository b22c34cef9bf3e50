#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "content/islands/IslandLayout.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Resources.h"
#include "engine/render/Environment.h"
#include "engine/scene/Template.h"
#include "play/driver/Builder.h"
#include "play/driver/Hands.h"
#include "play/driver/Wildlife.h"
#include "rules/player/PlayerStatsModule.h"
#include "screens/hud/WayNotifier.h"
#include "shell/Layers.h"
#include "shell/boot/SceneNames.h"

namespace Testing {
namespace {

/// A stride of the walk, and the step that the player's controller climbs.
constexpr float Pace = 1.2f, Step = 0.5f;
/// Above the step, where what stands between two places stops the player.
const Vec3 Knee{0, 0.7f, 0};

Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

/// The places that the player's own controller walks to from the spawn, as his stick would take him: out in every
/// direction from each place reached, over what he climbs and off what he drops from, up to the barrier. Each is where
/// the controller came to rest, one to a square of the grid and a storey. The graph has no say in it.
std::vector<Vec3> WalkedPlaces(SceneObject& player) {
    auto& body = player.Require<CharacterController>();
    const auto key = [](Vec3 at) {
        return std::tuple(static_cast<int>(std::floor(at.x / Pace)), static_cast<int>(std::floor(at.z / Pace)),
                          static_cast<int>(std::floor(at.y / 1.5f)));
    };
    const auto walk = [&](Vec3 from, Vec3 way) {
        player.SetPosition(from);
        for (int stride = 0; stride < 4; ++stride) {
            body.Move(way * (Pace / 4));
            body.Move({0, -0.4f, 0});
        }
        for (int fall = 0; fall < 100 && !body.IsGrounded(); ++fall)
            body.Move({0, -0.4f, 0});
        return body.IsGrounded() ? std::optional(player.Position()) : std::nullopt;
    };
    const Vec3 spawn = SceneObject::FindWithTag("PlayerSpawn")->Position();
    std::vector<Vec3> places{walk(spawn + Vec3(0, 0.05f, 0), {}).value()};
    std::set<std::tuple<int, int, int>> known{key(places[0])};
    for (size_t next = 0; next < places.size(); ++next)
        for (int turn = 0; turn < 360; turn += 45) {
            const float yaw = glm::radians(static_cast<float>(turn));
            if (const auto reached = walk(places[next], {std::sin(yaw), 0, std::cos(yaw)});
                reached && known.insert(key(*reached)).second)
                places.push_back(*reached);
        }
    player.SetPosition(spawn);
    return places;
}

/// Whether anything of `layers`, by default anything but a body, stands between the two points.
bool Blocked(Vec3 from, Vec3 to, LayerMask layers = AllLayers & ~MaskOf(Layers::Player, Layers::Creature)) {
    const float length = glm::distance(from, to);
    return length > 1e-3f && Physics::Raycast({from, (to - from) / length}, length, layers, Triggers::Ignore);
}

bool WithinTheBarrier(const std::vector<Content::Loop>& barrier, Vec2 point) {
    bool inside = false;
    for (const Content::Loop& loop : barrier)
        for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
            if ((loop[i].y > point.y) != (loop[j].y > point.y) &&
                point.x < loop[i].x + (loop[j].x - loop[i].x) * (point.y - loop[i].y) / (loop[j].y - loop[i].y))
                inside = !inside;
    return inside;
}

/// Where the player's controller comes to rest when it is let down onto the island at every corner of a grid of
/// `spacing` within the barrier: kept where it comes to rest, off a slope or pushed out of a rock that it was let down
/// into, when that is within the barrier and no more than a step above or below a place that the walk reached a pace
/// away with nothing between them at the knee, so that the player can get there; not in the hull of a wreck that it
/// was pushed into. They fall between the walk's strides, in the narrow places too.
std::vector<Vec3> DroppedPlaces(SceneObject& player, const std::vector<Vec3>& walked, float spacing) {
    const auto square = [](Vec3 at) {
        return std::pair(static_cast<int>(std::floor(at.x / Pace)), static_cast<int>(std::floor(at.z / Pace)));
    };
    std::map<std::pair<int, int>, std::vector<Vec3>> bySquare;
    for (const Vec3& place : walked)
        bySquare[square(place)].push_back(place);
    const auto walkedBeside = [&](Vec3 at) {
        const auto [x, z] = square(at);
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx)
                if (const auto found = bySquare.find({x + dx, z + dz}); found != bySquare.end())
                    for (const Vec3& place : found->second)
                        if (glm::distance(Flat(place), Flat(at)) < Pace && std::abs(place.y - at.y) < Step &&
                            !Blocked(place + Knee, at + Knee))
                            return true;
        return false;
    };
    const std::vector<Content::Loop> barrier = Content::IslandLayout::Load(SceneNames::CurrentScene()).barrier;
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Content::Loop& loop : barrier)
        for (const Vec2& corner : loop)
            low = glm::min(low, corner), high = glm::max(high, corner);
    auto& body = player.Require<CharacterController>();
    std::vector<Vec3> places;
    for (float z = low.y; z < high.y; z += spacing)
        for (float x = low.x; x < high.x; x += spacing) {
            const Vec2 point(x, z);
            if (!WithinTheBarrier(barrier, point))
                continue;
            const auto top = Physics::Raycast({{point.x, 100, point.y}, Axis::Down}, 200,
                                              AllLayers & ~MaskOf(Layers::Player, Layers::Creature), Triggers::Ignore);
            if (!top)
                continue;
            // Each move tells anew whether it stands, and pushes it out of what it was let down into.
            player.SetPosition(top->point + Vec3(0, 0.05f, 0));
            body.Move({0, -0.1f, 0});
            for (int fall = 0; fall < 10 && !body.IsGrounded(); ++fall)
                body.Move({0, -0.1f, 0});
            const Vec3 feet = player.Position();
            if (body.IsGrounded() && WithinTheBarrier(barrier, Flat(feet)) && walkedBeside(feet))
                places.push_back(feet);
        }
    player.SetPosition(SceneObject::FindWithTag("PlayerSpawn")->Position());
    return places;
}

/// What the rounded foot of the player's body rests on, which may be an edge beside the point under him.
const SceneObject* Underfoot(Vec3 feet) {
    const auto hits =
        Physics::SphereCastAll({feet + Vec3(0, 0.6f, 0), Axis::Down}, 0.39f, 0.5f,
                               AllLayers & ~MaskOf(Layers::Player, Layers::Creature), Triggers::Ignore, 1);
    return hits.empty() ? nullptr : hits.front().object.Get();
}

std::string Where(Vec3 point) {
    return Format("({0}, {1}, {2})", point.x, point.y, point.z);
}

/// Whether a leg of the line runs through a piece of the house, below the sill of a window, where every wall is
/// solid.
bool ThroughAWall(Vec3 from, Vec3 to) {
    const Vec3 belowTheSill{0, 0.6f, 0};
    return Blocked(from + belowTheSill, to + belowTheSill, MaskOf(Layers::Building));
}

/// Asks for the way to the raft from every place where the player stands on the island: it must start at his feet,
/// lead to the raft, run through no wall, and be seen above the sea wherever it crosses the water. Answers the places.
/// They are taken where the controller walks and where it is let down, never from the graph, so that the graph cannot
/// agree with itself. The house's floors and the furniture are among them, though the graph leaves them out on
/// purpose so that creatures walk round them.
std::vector<Vec3> ExpectTheWayToTheRaftFromEverywhere(PlayDriver& game) {
    // A stride of a running player across, and no more up or down than a step and the steepest ground that he walks
    // rises over that way, give or take the few centimetres that the graph's heights are rounded by; on the top of a
    // crate or a pillar, which is too small for the graph, the way starts below him.
    constexpr float Across = 2, Rounding = 0.05f, Spacing = 0.7f;
    // Lines asked for at once, each by a guide of its own, as many players would.
    constexpr size_t Batch = 2048;
    const float steepest = std::tan(glm::radians(PlayerObject().Require<CharacterController>().slopeLimit));
    const Vec3 raft = SceneObject::FindWithTag("RaftSpawn")->Position();
    // The highest that the swell lifts the sea, which hides whatever lies below it.
    const Sea& sea = *SceneObject::FindFirst<Sea>();
    const float surface = sea.Object().Position().y, crest = surface + sea.SharedMaterial()->GetFloat("_swell");
    std::vector<Vec3> places = WalkedPlaces(PlayerObject());
    EXPECT_GT(places.size(), 1000U);
    const std::vector<Vec3> dropped = DroppedPlaces(PlayerObject(), places, Spacing);
    EXPECT_GT(dropped.size(), places.size() / 2);
    places.insert(places.end(), dropped.begin(), dropped.end());

    std::vector<Ref<WayNotifier>> ways;
    for (size_t i = 0; i < Batch; ++i)
        ways.push_back(Templates::Load("WayNotifier").Instantiate().Require<WayNotifier>());
    std::vector<std::string> wrong;
    for (size_t first = 0; first < places.size(); first += Batch) {
        const size_t count = std::min(Batch, places.size() - first);
        for (size_t i = 0; i < count; ++i)
            ways[i]->ShowWay(places[first + i], raft, 3, 10, false);
        game.Step(2);
        for (size_t i = 0; i < count; ++i) {
            const Vec3 feet = places[first + i];
            const WayNotifier& way = *ways[i];
            const std::vector<Vec3>& line = way.Path();
            if (line.empty()) {
                wrong.push_back("no line from " + Where(feet));
                continue;
            }
            const Vec3 start = line.front() - Vec3(0, way._yOffset, 0);
            const Vec3 end = line.back() - Vec3(0, way._yOffset, 0);
            const SceneObject* under = Underfoot(feet);
            const bool onGround = !under || under->Layer() == Layers::Ground;
            const float across = glm::distance(Flat(start), Flat(feet));
            const float upOrDown = Step + Rounding + across * steepest;
            // Under water the line starts where he sees it, on the surface above his feet.
            const float height = start.y - std::max(feet.y, surface - way._yOffset);
            const auto sunk = std::ranges::find_if(line, [&](Vec3 point) { return point.y <= crest; });
            const auto wall = std::ranges::adjacent_find(line, ThroughAWall);
            if (across >= Across || height >= upOrDown || (onGround && height <= -upOrDown))
                wrong.push_back("from " + Where(feet) + " it starts at " + Where(start));
            // The raft floats off the beach.
            else if (glm::distance(Flat(end), Flat(raft)) >= 10)
                wrong.push_back("from " + Where(feet) + " it ends at " + Where(end));
            else if (wall != line.end())
                wrong.push_back("from " + Where(feet) + " it runs through a wall from " + Where(*wall));
            else if (sunk != line.end())
                wrong.push_back("from " + Where(feet) + " it runs under the water at " + Where(*sunk));
        }
    }
    std::string some;
    for (size_t i = 0; i < std::min<size_t>(wrong.size(), 100); ++i)
        some += "\n" + wrong[i];
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << places.size() << " places go wrong:" << some;
    return places;
}

/// Each island is a test of its own, so that they run side by side.
class WayToTheRaft : public testing::TestWithParam<std::string> {};

TEST_P(WayToTheRaft, StartsAtThePlayersFeetAndEndsAtTheRaftWhereverHeStands) {
    PlayDriver game;
    game.Start();
    game.GoTo(GetParam());
    ExpectTheWayToTheRaftFromEverywhere(game);
}

INSTANTIATE_TEST_SUITE_P(Islands, WayToTheRaft, testing::ValuesIn(Resources::List("Islands", ".json")),
                         [](const auto& scene) { return scene.param; });

// From inside the house's back room, walled all round but for its door and its windows, whose sills he cannot climb,
// the way leads out through the door.
TEST(WayToTheRaft, LeadsOutOfAWalledRoomThroughItsDoor) {
    PlayDriver game;
    game.Launch();
    WallTheBackRoomIn();
    game.Start();
    const std::vector<Vec3> places = ExpectTheWayToTheRaftFromEverywhere(game);
    const auto inTheRoom = [](Vec3 place) {
        const Vec3 at = Site().InverseTransformPoint(place);
        return at.y < 1 && at.z > 8 && at.z < 12 && at.x > 4 && at.x < (at.z > 10 ? 12 : 10);
    };
    EXPECT_GT(std::ranges::count_if(places, inTheRoom), 30);
}

// The hill is where the boar last sees him; it climbs after him by the walkable graph, and steps off a ledge after him
// on the way back down.
TEST(Creatures, AChasingPredatorFollowsThePlayerUpTheHillAndBackDown) {
    PlayDriver game;
    game.Start();
    auto& input = OnlyPredator(game, "CopperRidge", "mob_boar");
    const SceneObject& boar = input.Object();
    game.AfterEachFrame([] { GetModule<PlayerStatsModule>().Refill(); });
    SceneObject& player = PlayerObject();
    const std::vector<Vec3> places = WalkedPlaces(player);
    const Vec3 hill = *std::ranges::max_element(places, {}, [](Vec3 place) { return place.y; });
    const Vec3 beach = SceneObject::FindWithTag("PlayerSpawn")->Position();
    ASSERT_GT(hill.y - beach.y, 4);

    input.SetAgressive(true);
    for (const Vec3& refuge : {hill, beach}) {
        player.SetPosition(refuge + Vec3(0, 0.05f, 0));
        game.Await(
            Format("the boar at the player {0} m up", refuge.y - beach.y),
            [&] { return Distance(boar.Position(), player.Position()) < 5; }, 60);
    }
}

}  // namespace
}  // namespace Testing
