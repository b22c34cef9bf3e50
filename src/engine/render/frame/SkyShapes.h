#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

/// The sky's meshes, round a viewer at the origin. Built once and the same in every run.
struct SkyShapes {
    static const SkyShapes& Get();
    /// Starts building the sky's meshes and the wave picture on workers, so that the first frame finds them made.
    /// Call it before any other thread might ask for either.
    static void BuildAhead();

    MeshPtr dome;
    MeshPtr clouds;
    std::vector<Mesh::Cluster> eachCloud;
};

/// Rings round the origin, ever further apart, out to the horizon.
MeshPtr SeaDisc();

/// A tiling picture of waves: broad in red, middling in green, fine in blue, very broad in alpha.
TexturePtr WaveNoise();

}  // namespace Engine
