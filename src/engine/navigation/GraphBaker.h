#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <iosfwd>
#include <limits>
#include <string>
#include <vector>

namespace Engine {

/// Ground and obstacles in world coordinates. A triangle can be walked on when its clockwise face looks up.
struct GraphSource {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
    /// The sides of closed lines, as (x, z), that no walker crosses: when there are any, only the ground within them
    /// is walkable, so that what lies beyond them leaves no pieces of graph for a nearest point to land on.
    std::vector<std::array<glm::vec2, 2>> barrier;
};

struct BakeSettings {
    float cellSize = 0.3f;                                      ///< metres
    float agentRadius = 0.4f;                                   ///< metres kept clear of edges and obstacles
    float agentHeight = 1.8f;                                   ///< metres of headroom
    float climb = 0.5f;                                         ///< the highest step, metres
    float slopeLimit = 45;                                      ///< degrees
    float lowestGround = std::numeric_limits<float>::lowest();  ///< ground below this height is left out
    float dryAbove = std::numeric_limits<float>::lowest();      ///< ground below this height is shallows
    float longestDrop = 30;                                     ///< metres down from a ledge that a drop may lead
};

/// Reads the vertices and faces of a Wavefront OBJ document as they stand. The faces of the group `barrier` are upright
/// walls, each of which also stands for the side between its two ends. Throws on a line that it cannot read.
GraphSource ReadWavefront(std::istream& text);

/// The bytes that `NavGraph` loads: the ground that a walker of the settings' size can stand on and climb, and a drop
/// from the edge of each ledge to the ground below, where nothing stands in the way of stepping off. Throws when
/// nothing is walkable.
std::string BakeGraph(const GraphSource& source, const BakeSettings& settings = {});

}  // namespace Engine
