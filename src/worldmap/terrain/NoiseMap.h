#pragma once

#include <optional>

#include "worldmap/terrain/Grid.h"

namespace IslandGeneration {

/// Coherent noise over the square from -1 to 1. Usable from any thread.
struct NoiseMap {
    int width = GridSize;  ///< samples a side
    int seed = 1;
    float frequency = 1;
    float lacunarity = 1;
    float persistence = 0.25f;
    int octaves = 2;
    std::optional<float> cellDisplacement;  ///< when set, Voronoi cells of that range are added to the Perlin noise

    /// Stretched so that the lowest sample is 0 and the highest 1. Noise that is level all over gives zeros.
    Grid SampleNormalised() const;
};

}  // namespace IslandGeneration
