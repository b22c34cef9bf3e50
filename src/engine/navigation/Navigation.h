#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/navigation/NavGraph.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The scene's walkable graph. Until one is loaded, agents stand still and cuts and path requests wait.
namespace Navigation {

/// Takes what `bake_graph` wrote, and keeps it until the scene ends or another is loaded. Raises when it is damaged.
void Load(std::string_view bytes);
/// Takes a graph that was made elsewhere, as on a worker.
void Load(std::unique_ptr<NavGraph> graph);
bool HasGraph();

/// The closest walkable point, from any distance; `point` itself while there is none.
Vec3 Nearest(Vec3 point, Footing footing = Footing::DryLand);

/// For the frame loop: answers the path requests and moves the agents.
void Step(float seconds);

}  // namespace Navigation

class LocalAvoidance;

/// Walks its object over the graph to a destination, paying no heed to colliders. Anyone may move the object
/// meanwhile. Being disabled makes it forget its destination.
class NavAgent : public Component {
public:
    std::optional<Vec3> destination;
    bool canMove = true;
    float maxSpeed = 1;             ///< metres a second
    float acceleration = 40;        ///< metres a second, each second
    float rotationSpeed = 360;      ///< degrees a second
    bool updateRotation = true;     ///< whether it turns the object to face its way
    float radius = 0.5f;            ///< kept between agents that avoid each other
    float stoppingDistance = 0.2f;  ///< from the end of the path

    /// Both are level, and zero while it stands.
    Vec3 Velocity() const { return _velocity; }
    Vec3 DesiredVelocity() const { return _desiredVelocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavScene;

    std::optional<int> _member;
    Vec3 _velocity;
    Vec3 _desiredVelocity;
    Ref<LocalAvoidance> _avoidance;
};

/// While it is enabled, the agent of its object steers round the others.
class LocalAvoidance : public Component {};

/// Keeps the agent of its object heading for a target. When the target is gone, the last goal stays.
class DestinationFollower : public Component {
public:
    Ref<SceneObject> target;

protected:
    void OnCreate() override { _agent = Object().Get<NavAgent>(); }
    /// After whatever moves the target.
    int Order() const override { return 1000; }

private:
    void OnUpdate() override;

    Ref<NavAgent> _agent;
};

/// Asks for paths, one at a time.
class PathSeeker : public Component {
public:
    using Callback = std::function<void(const std::vector<Vec3>& points)>;

    /// `done` runs later in the frame loop, never inside this call, and not at all when another request replaces this
    /// one or the seeker is destroyed. The points include both ends; an unreachable goal ends as close as it can.
    void StartPath(Vec3 from, Vec3 to, Callback done);
    void CancelPath() { _done = nullptr; }

    Footing footing = Footing::DryLand;

private:
    friend class NavScene;

    Vec3 _from;
    Vec3 _to;
    Callback _done;
};

/// While it is enabled, takes the ground under a box of its object out of the graph. It follows the object's yaw.
class NavCut : public Component {
public:
    explicit NavCut(Vec3 size = Vec3(1), Vec3 center = {}) : _size(size), _center(center) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class NavScene;

    Vec3 _size;
    Vec3 _center;
    std::optional<uint32_t> _cut;
};

}  // namespace Engine
