#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// The land as the sea needs to know it, seen from above. Red is the root of the water's depth as a share of
/// `DeepWater`, green the distance from the waterline as a share of `FarFromShore`, and blue whether there is a seabed
/// to see through to. Where the seabed ends, the depth goes on at a steady slope.
struct ShoreMap {
    static constexpr float DeepWater = 8;     ///< metres
    static constexpr float FarFromShore = 8;  ///< metres

    /// `scale` shrinks those lengths for a miniature world.
    static ShoreMap Bake(std::span<const Mesh::Placed> land, float seaLevel, float scale);
    /// The same from the land's triangles in the world, three corners to each: a copy that owes nothing to the scene,
    /// so that another thread may bake it.
    static ShoreMap Bake(std::vector<Vec3> corners, float seaLevel, float scale);
    static std::vector<Vec3> CornersOf(std::span<const Mesh::Placed> land);

    TexturePtr texture;
    Vec2 origin{0};  ///< the world's x and z at uv (0, 0)
    Vec2 size{1};    ///< metres
};

}  // namespace Engine
