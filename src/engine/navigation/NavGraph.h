#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// Which ground a query may use: agents keep to dry land, while a walker may also wade through the shallows.
enum class Footing { DryLand, Wading };

/// What steers one member of the crowd through a step.
struct Steering {
    glm::vec3 position{0};  ///< may differ from where the last step left it
    std::optional<glm::vec3> destination;
    float maxSpeed = 0;
    float acceleration = 40;
    float radius = 0.5f;
    float stoppingDistance = 0.2f;
    bool avoidsOthers = false;
};

struct SteeredMotion {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    glm::vec3 desiredVelocity{0};
};

/// A baked walkable surface with its cuts, its drops and the crowd that walks on it, kept by Detour. The crowd keeps to
/// dry land. Every point that it answers
/// lies on the ground that was baked, not on the coarser polygons that paths are searched over.
class NavGraph {
public:
    using CutId = uint32_t;
    using MemberId = int;

    /// Throws std::runtime_error when the bytes are not a graph.
    explicit NavGraph(std::string_view bytes);
    ~NavGraph();

    /// From any distance. None only when cuts have left nothing walkable.
    std::optional<glm::vec3> Nearest(glm::vec3 point, Footing footing = Footing::DryLand);

    /// Both ends included, with extra points where the ground rises or dips, and down every ledge that it steps off. A
    /// goal that cannot be reached gives the path to the closest place that can.
    std::vector<glm::vec3> FindPath(glm::vec3 from, glm::vec3 to, Footing footing = Footing::DryLand);

    /// Carves out the ground under a box, and an agent's radius around it. `yaw` is in degrees.
    CutId AddCut(glm::vec3 centre, glm::vec3 halfExtents, float yaw);
    void RemoveCut(CutId cut);

    /// None when the crowd is full.
    std::optional<MemberId> Join(glm::vec3 position);
    void Leave(MemberId member);
    void Steer(MemberId member, const Steering& steering);
    void Step(float seconds);
    /// The outcome of the last step.
    SteeredMotion MotionOf(MemberId member) const;

private:
    struct Backend;
    std::unique_ptr<Backend> _backend;
};

}  // namespace Engine
