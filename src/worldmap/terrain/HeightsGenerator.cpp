/*
 * Builds island heights by sampling noise on a worker, multiplying it by a mask and smoothing the
 * product. The two Calculating routines follow the same steps through the shared recipe, and
 * publish the grid in _heights only at the end, so a reader meanwhile gets the result of the
 * previous run, or none.
 */
#include "worldmap/terrain/HeightsGenerator.h"

#include <stdexcept>

#include "engine/platform/Worker.h"

namespace IslandGeneration {

// Scales a byte to the range 0 to 1, so a red of 51 becomes 0.2 and 255 becomes 1.
Grid HeightsRecipe::GetIslandForm(const Texture& islandForm) {
    Grid forms(islandForm.Width(), islandForm.Height());
    for (int y = 0; y < forms.Height(); ++y)
        for (int x = 0; x < forms.Width(); ++x)
            forms(x, y) = static_cast<float>(islandForm.GetPixel(x, y).r) / 255;
    return forms;
}

NoiseMap HeightsRecipe::GetNoizeMap(int width, int seed, float frequency, float lacunarity, float persistance,
                                    int octaves, float displacements) {
    return {width, seed, frequency, lacunarity, persistance, octaves, displacements};
}

Grid HeightsRecipe::Multiply(Grid heights, const Grid& forms) {
    if (heights.IsSizeOf(forms))
        std::ranges::transform(heights.Cells(), forms.Cells(), heights.Cells().begin(), std::multiplies());
    return heights;
}

// The worker writes through heightsOut, so the caller's grid must live until this routine has
// finished; the noise settings are copied and may change meanwhile.
Routine HeightsRecipe::Calculate(Grid& heightsOut) const {
    const NoiseMap noise = GetNoizeMap(GridSize, _seed, _frequency, _lacunarity, _persistance, _octaves, _displacement);
    return RunOnWorker([noise, &heightsOut] { heightsOut = CalculateHeights(noise); });
}

Grid HeightsRecipe::ReadForm() const {
    if (!_islandForm)
        throw std::logic_error("The heights generator has no island form");
    return GetIslandForm(*_islandForm);
}

// Works in place. With an even width, the flips along a row cancel and the one at the row's end
// shifts the next row, which gives the checkerboard. A cell's four neighbours then have the other
// colour and stay untouched during the pass, so the order of visits does not matter.
void HeightsRecipe::SmoothCells(Grid& values, bool isSmooth) {
    bool skip = isSmooth;
    for (int y = 1; y < values.Height() - 1; ++y, skip = !skip)
        for (int x = 1; x < values.Width() - 1; ++x, skip = !skip)
            if (!skip)
                values(x, y) =
                    (values(x - 1, y) + values(x + 1, y) + values(x, y) + values(x, y + 1) + values(x, y - 1)) / 5;
}

Routine IslandHeightsGenerator::Calculating() {
    // Read first, so that a missing mask throws before any noise is computed.
    const Grid forms = ReadForm();
    Grid heights;
    co_await Calculate(heights);
    heights = Multiply(std::move(heights), forms);
    for (int pass = 1; pass <= _smooth; ++pass)
        Smooth(heights, pass % 2 == 1);
    _heights = std::make_shared<Grid>(std::move(heights));
}

Grid& IslandHeightsGenerator::Smooth(Grid& values, bool isSmooth) {
    SmoothCells(values, isSmooth);
    return values;
}

Routine HeightsGenerator::Calculating() {
    const Grid forms = ReadForm();
    Grid heights;
    co_await Calculate(heights);
    // The lambda refers to locals of this routine, so nothing here may touch heights until the
    // await is over.
    const Routine product = RunOnWorker([&] { heights = Multiply(std::move(heights), forms); });
    co_await product;
    for (int pass = 1; pass <= _smooth; ++pass)
        heights = Smooth(heights, pass % 2 == 1);
    _heights = std::make_shared<Grid>(std::move(heights));
}

// Works on its own copy, so the caller has to take the returned grid.
Grid HeightsGenerator::Smooth(Grid values, bool isSmooth) {
    SmoothCells(values, isSmooth);
    return values;
}

void HeightsGenerator::Execute(HeightsGenerator*) {
    throw std::logic_error("HeightsGenerator::Execute is not implemented");
}

bool HeightsGenerator::CanHandle(HeightsGenerator*) {
    throw std::logic_error("HeightsGenerator::CanHandle is not implemented");
}

}  // namespace IslandGeneration
