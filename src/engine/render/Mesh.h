#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/scene/Math.h"

namespace Engine {

/// A ball round something, for culling.
struct Sphere {
    Vec3 center{0};
    float radius = 0;

    Sphere Transformed(const Mat4& matrix) const;
    /// Grows to hold `other` too. A sphere of no radius counts as empty.
    void Enclose(const Sphere& other);
};

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles in memory, clockwise seen from the front. Fill the lists, and call `Changed` after altering a mesh that
/// has been measured or drawn. A vertex list other than `vertices` is either empty or as long as that.
class Mesh {
public:
    /// A stretch of `triangles`.
    struct Range {
        uint32_t first = 0;
        uint32_t count = 0;
    };

    struct Measures {
        Bounds box;
        Sphere sphere;
        Sphere bulk;  ///< where most of the surface is: a tree's crown, not its trunk
    };

    /// Neighbouring triangles of one submesh, so that a big mesh can be drawn in part.
    struct Cluster {
        Sphere sphere;
        std::vector<uint32_t> triangles;
    };

    struct Placed {
        const Mesh* mesh;
        Mat4 matrix;
    };

    /// All the parts as one submesh. Skinning is dropped.
    static MeshPtr Combine(std::span<const Placed> parts);
    /// A box round the origin.
    static MeshPtr Box(Vec3 size);
    /// A level rectangle round the origin that faces up, with the whole texture on it.
    static MeshPtr Plane(Vec2 size);

    /// Each vertex gets the mean of the faces that use it.
    void RecalculateNormals();
    /// Empties every list and keeps their memory, for a mesh that is built anew each frame.
    void Clear();
    void Changed();
    uint64_t Revision() const { return _revision; }

    size_t SubmeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    Range Submesh(size_t index) const;
    const Measures& Measure() const;
    const std::vector<Cluster>& Clusters(size_t submesh) const;

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Pixel> colors;  ///< white when empty
    std::vector<Vec2> uvs;
    std::vector<glm::u8vec4> joints;
    std::vector<Vec4> weights;
    std::vector<uint32_t> triangles;  ///< three indices each
    std::vector<Range> submeshes;     ///< one for each material; empty means one of everything
    bool isReadable = true;           ///< whether tools may take the mesh apart and merge it

private:
    uint64_t _revision = 0;
    mutable std::optional<Measures> _measures;
    mutable std::vector<std::vector<Cluster>> _clusters;
};

}  // namespace Engine
