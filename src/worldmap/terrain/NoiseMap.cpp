/*
 * Samples Perlin noise on a square grid, with Voronoi cells added on request, and stretches the
 * result to the range 0 to 1.
 */
#include "worldmap/terrain/NoiseMap.h"

#include <libnoise/noise.h>

#include <stdexcept>

namespace IslandGeneration {

Grid NoiseMap::SampleNormalised() const {
    // The library's own refusal is no standard exception, so the engine could not report it.
    if (octaves < 1 || octaves > noise::module::PERLIN_MAX_OCTAVE)
        throw std::out_of_range("octaves");

    noise::module::Perlin perlin;
    perlin.SetFrequency(frequency);
    perlin.SetLacunarity(lacunarity);
    perlin.SetPersistence(persistence);
    perlin.SetOctaveCount(octaves);
    perlin.SetSeed(seed);
    perlin.SetNoiseQuality(noise::QUALITY_BEST);

    noise::module::Voronoi cells;
    cells.SetFrequency(frequency);
    cells.SetDisplacement(cellDisplacement.value_or(0));
    cells.SetSeed(seed);
    // Leaves a constant value per cell, without a slope by distance from its seed point.
    cells.EnableDistance(false);

    noise::module::Add sum;
    sum.SetSourceModule(0, perlin);
    sum.SetSourceModule(1, cells);

    noise::model::Plane plane(perlin);
    if (cellDisplacement)
        plane.SetModule(sum);

    Grid grid(width, width);
    // For a width of 256 the samples run from -1 to 0.9921875, so the far edge at 1 is left out.
    const double step = 2.0 / width;
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            grid(x, y) = static_cast<float>(plane.GetValue(x * step - 1, y * step - 1));

    // An empty grid has no minimum or maximum to take. Otherwise, with extremes of -0.5 and 1.5, a
    // sample of 0 becomes 0.25.
    if (width > 0) {
        const auto [min, max] = std::ranges::minmax(grid.Cells());
        for (float& value : grid.Cells())
            value = max > min ? (value - min) / (max - min) : 0;
    }
    return grid;
}

}  // namespace IslandGeneration
