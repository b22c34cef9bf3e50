#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

class btBvhTriangleMeshShape;

namespace Engine {

/// Triangles prepared for collision queries. Building one is the expensive part, so colliders of the same shape share
/// it. Rays strike front (clockwise) faces only.
class CollisionMesh {
public:
    /// Throws std::invalid_argument unless the indices name at least one whole triangle of the vertices.
    CollisionMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    ~CollisionMesh();

    btBvhTriangleMeshShape& Tree() const;

private:
    struct Data;
    std::unique_ptr<Data> _data;
};

}  // namespace Engine
