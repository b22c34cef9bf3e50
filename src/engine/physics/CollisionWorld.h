#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class CollisionMesh;

/// A solid in world units. A capsule stands along its own y axis, and a sphere is a capsule of no length.
struct Shape {
    enum class Kind { Box, Capsule, Mesh };

    static Shape Box(glm::vec3 halfExtents) { return {Kind::Box, halfExtents, nullptr}; }
    static Shape Sphere(float radius) { return Capsule(radius, 0); }
    static Shape Capsule(float radius, float height) {
        return {Kind::Capsule, {radius, glm::max(radius, height / 2), radius}, nullptr};
    }
    static Shape Mesh(std::shared_ptr<const CollisionMesh> mesh, glm::vec3 scale) {
        return {Kind::Mesh, scale, std::move(mesh)};
    }

    bool operator==(const Shape&) const = default;

    Kind kind = Kind::Box;
    glm::vec3 size{0.5f};  ///< half extents; for a mesh, its scale
    std::shared_ptr<const CollisionMesh> mesh;
};

struct PlacedShape {
    Shape shape;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
};

/// Counts up from 1 and is never reused; it breaks ties, so every query answers in the same order on every run.
using BodyId = uint32_t;

struct BodyFilter {
    uint32_t layers = ~0u;
    bool triggers = true;
    std::function<bool(BodyId)> passesOver;  ///< may be empty
};

struct BodyHit {
    BodyId body = 0;
    float distance = 0;
    glm::vec3 point{0};
    glm::vec3 normal{0, 1, 0};
};

/// An upright capsule that walks.
struct Walker {
    glm::vec3 centre{0};
    float radius = 0.5f;
    float height = 2;
    float slopeLimit = 45;    ///< degrees
    float stepOffset = 0.3f;  ///< the highest ledge it steps onto
};

struct WalkResult {
    glm::vec3 centre{0};
    bool grounded = false;
};

/// The solids of a scene and the questions one can ask of them, answered by Bullet. Nothing moves by itself and nothing
/// is stepped: a body costs time only when it is placed or when a query comes near it.
class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();

    BodyId Add(const PlacedShape& solid, int layer, bool isTrigger);
    void Update(BodyId body, const PlacedShape& solid, int layer, bool isTrigger);
    void Remove(BodyId body);

    /// Nearest first, one hit for each body. A body that contains the origin is passed over.
    std::vector<BodyHit> Raycast(glm::vec3 origin, glm::vec3 direction, float length, BodyFilter filter) const;

    /// Nearest first. Bodies that the sphere touches where it starts come first, at distance 0, the deepest leading.
    std::vector<BodyHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float length,
                                    BodyFilter filter) const;

    /// The bodies that come within `reach` of a box or capsule, oldest first.
    std::vector<BodyId> Overlap(const PlacedShape& solid, BodyFilter filter, float reach = 0) const;

    /// Moves a walker as far as it gets: it slides along walls, climbs slopes and ledges within its limits, rests on
    /// walkable ground without slipping, and is pushed out of whatever it starts inside.
    WalkResult Walk(const Walker& walker, glm::vec3 motion, BodyFilter filter) const;

private:
    struct Backend;
    std::unique_ptr<Backend> _backend;
};

}  // namespace Engine
