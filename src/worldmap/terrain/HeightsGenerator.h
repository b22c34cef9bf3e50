#pragma once

#include "base/ChainHandler.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "worldmap/terrain/NoiseMap.h"

namespace IslandGeneration {

/// What both heights generators share: noise from 0 to 1, faded into the sea by a mask, and smoothed.
class HeightsRecipe {
public:
    /// None until a run has finished.
    GridPtr GetHeights() const { return _heights; }

    /// The red channel.
    static Grid GetIslandForm(const Texture& islandForm);
    static NoiseMap GetNoizeMap(int width, int seed, float frequency, float lacunarity, float persistance, int octaves,
                                float displacements);
    static Grid CalculateHeights(const NoiseMap& noiseMap) { return noiseMap.SampleNormalised(); }
    /// A mask of another size leaves the heights as they are.
    static Grid Multiply(Grid heights, const Grid& forms);

    int _seed = 1;
    float _frequency = 1;
    float _lacunarity = 1;
    float _persistance = 0.25f;
    int _octaves = 2;
    float _displacement = 1;  ///< the range of the Voronoi cells' heights
    int _smooth = 3;          ///< passes
    TexturePtr _islandForm;

protected:
    /// Fills `heightsOut` with the noise, on a worker.
    Routine Calculate(Grid& heightsOut) const;
    Grid ReadForm() const;
    /// Averages every other inner cell with its neighbours; `isSmooth` picks the colour of the checkerboard.
    static void SmoothCells(Grid& values, bool isSmooth);

    GridPtr _heights;
};

/// Makes the heights of an `IslandGenerator`'s island.
class IslandHeightsGenerator : public Component, public HeightsRecipe {
public:
    Routine Calculating();
    static Grid& Smooth(Grid& values, bool isSmooth);
};

/// The same outside a scene, for `IslandRandomGenerator`. It cannot serve as a link of a chain yet.
class HeightsGenerator : public Toolkit::Patterns::Chain::AbstractHandler<HeightsGenerator*>, public HeightsRecipe {
public:
    Routine Calculating();
    static Grid Smooth(Grid values, bool isSmooth);

    void Execute(HeightsGenerator* obj) override;
    bool CanHandle(HeightsGenerator* obj) override;
};

}  // namespace IslandGeneration
