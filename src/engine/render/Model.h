#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Where a node stands in its parent.
struct NodePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 Matrix() const { return Compose(position, rotation, scale); }
};

/// Keyframes for some of a model's nodes, and the events that playing them raises.
struct AnimationClip {
    struct Track {
        enum class Target { Position, Rotation, Scale };

        int node = 0;
        Target target = Target::Position;
        bool stepped = false;
        std::vector<float> times;
        std::vector<Vec4> values;  ///< rotations as x, y, z, w
    };

    struct Event {
        std::string name;
        float time = 0;  ///< seconds
    };

    /// Overwrites what the clip animates in `poses`, which has an entry for each node of the model.
    void Sample(float time, std::span<NodePose> poses) const;

    std::string name;
    float length = 0;  ///< seconds
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< in order of time
};

struct Model;
using ModelPtr = std::shared_ptr<const Model>;

/// The contents of a glTF file, in the engine's axes. Everyone who loads it shares it, so copy one of its meshes or
/// materials before changing it. `AddModel` in ModelInstance.h makes scene objects of it.
struct Model {
    static constexpr size_t MaxJoints = 64;

    struct Node {
        std::string name;
        int parent = -1;  ///< always an earlier node
        NodePose pose;
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;  ///< one for each submesh
        int skin = -1;
    };

    struct Skin {
        std::vector<int> joints;  ///< nodes
        std::vector<Mat4> inverseBinds;
    };

    /// The resource at `path` ("Models/Nature/palm_a"), read once while it is in use. Throws, naming the path, when it
    /// is missing or malformed.
    static ModelPtr Load(std::string_view path);
    /// Lets go of every loaded model that nothing else holds; a later `Load` reads it again.
    static void ForgetUnused();
    /// How many models are loaded and kept for reuse.
    static size_t LoadedCount();
    static ModelPtr Parse(std::span<const uint8_t> glb, std::string path);

    /// -1 when there is none.
    int FindNode(std::string_view name) const;
    const AnimationClip* FindClip(std::string_view name) const;
    /// From a node at rest into the model's space.
    Mat4 RestMatrix(int node) const;
    bool IsUnder(int node, int ancestor) const;
    /// Everything but the far version as one mesh in the model's space, for colliders and sizes.
    MeshPtr NearMesh() const;

    std::string path;
    std::vector<Node> nodes;
    std::vector<Skin> skins;
    std::vector<AnimationClip> clips;

private:
    mutable MeshPtr _nearMesh;
};

}  // namespace Engine
