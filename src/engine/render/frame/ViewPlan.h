#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// What a mesh is being drawn for. With the material's shader it picks the program.
enum class Pass { Surface, Outline, ShadowCaster, Blob, SkyDome, Sun, Clouds };

enum class ShadowMode { None, Blobs, Map };

inline bool IsLand(Shader shader) {
    return shader == Shader::Ground || shader == Shader::Terrain;
}

/// Whether the shader is solid and lit, and so has to do with shadows.
inline bool IsSunlit(Shader shader) {
    return IsLand(shader) || shader == Shader::Lit || shader == Shader::Foliage;
}

inline bool IsSeeThrough(Shader shader) {
    return shader == Shader::PreBuild || shader == Shader::Ghost || shader == Shader::RegionFog ||
           shader == Shader::Transparent || shader == Shader::Additive || shader == Shader::Sea;
}

/// An outline is its mesh drawn this many times, shifted round a small circle on the screen.
constexpr int OutlineCopies = 6;

/// One draw call: a submesh in one material at any number of places.
struct Batch {
    size_t TriangleCount() const {
        return (someTriangles ? someTriangles->size() : mesh->Submesh(submesh).count) / 3 * matrices.size();
    }

    MeshPtr mesh;
    MaterialPtr material;
    std::vector<Mat4> matrices;
    Pass pass = Pass::Surface;
    size_t submesh = 0;
    bool mirrored = false;
    bool receivesShadows = true;
    std::vector<Mat4> joints;                            ///< for a skinned mesh
    std::optional<std::vector<uint32_t>> someTriangles;  ///< drawn in place of the whole submesh
};

/// Everything one camera draws in one frame, in order. Making it needs no display; drawing it needs no scene.
struct ViewPlan {
    Mat4 viewProjection{1};
    Mat4 skyViewProjection{1};  ///< for a viewer at the origin, out to ten units
    Vec3 eye{0};
    float time = 0;
    Vec4 clearColor{0, 0, 0, 1};
    TexturePtr target;   ///< null for the screen
    MaterialPtr effect;  ///< the finished picture goes through it
    int samples = 0;

    ShadowMode shadows = ShadowMode::None;
    Mat4 shadowViewProjection{1};
    int shadowMapSize = 0;
    float shadowTexel = 0;  ///< metres

    std::vector<Batch> casters;
    std::vector<Batch> sky;
    std::vector<Batch> world;
    std::vector<Batch> foreground;
};

}  // namespace Engine
