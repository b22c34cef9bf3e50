/*
 * Rasterises the land's triangles into a grid of water depths seen from above, then derives three
 * more grids from it and packs them into one texture. The corners are first moved into grid space,
 * and every triangle must be in the seabed grid before the derived grids are started. Each of
 * these is seeded with known values and completed by the same spreading pass. Two run on other
 * threads and read the seabed by reference, so both are joined before the pixels are put together.
 */
#include "engine/render/frame/ShoreMap.h"

#include <future>

namespace Engine {
namespace {

// Stands above real depths and distances, so the first real value replaces it. A seabed cell that
// still equals it was covered by no triangle.
constexpr float Unknown = 1e6f;
constexpr float SeabedSlope = 0.3f;
constexpr float FinestCell = 0.4f;  ///< metres
// Caps the longer side by enlarging the cells: an extent of 1000 at scale 1 gives cells of about
// 0.98 instead of 0.4.
constexpr float MostCells = 1024;

struct Grid {
    float& At(int x, int y) { return cells[y * width + x]; }

    /// Lowers each cell to the least of any other's value plus `step` for each cell between them.
    void Spread(float step) {
        const float diagonal = step * std::sqrt(2.0f);
        const int count = width * height;
        // The first pass carries values right and down, the second left and up, so together they
        // reach every direction. Paths bend only at 45 degrees, which overstates some distances
        // slightly: two across and one down costs 2.41 steps, not 2.24.
        for (const int way : {1, -1})
            for (int done = width + 1; done < count; ++done) {
                // Starting at width + 1 keeps the diagonal neighbours inside the array in both
                // passes.
                float* cell = cells.data() + (way > 0 ? done : count - 1 - done);
                const float* behind = cell - way * width;
                // Rows run into one another here, which is harmless: the margin is open sea on every side.
                *cell =
                    std::min({*cell, std::min(cell[-way], *behind) + step, std::min(behind[-1], behind[1]) + diagonal});
            }
    }

    int width;
    int height;
    std::vector<float> cells = std::vector<float>(static_cast<size_t>(width) * height, Unknown);
};

/// The corners hold a place on the grid in x and z, and a depth in y.
void KeepShallowest(Grid& depths, Vec3 a, Vec3 b, Vec3 c) {
    // Twice the signed area. The weights below are divided by it, so either winding works;
    // triangles seen edge-on, such as upright walls, are dropped before that division.
    const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
    if (std::abs(area) < 1e-6f)
        return;
    // Rounding up here and truncating below visits just the whole cells in between: corners from
    // 2.3 to 5.7 give columns 3 to 5.
    const glm::ivec3 low = glm::max(glm::ceil(glm::min(a, glm::min(b, c))), 0.0f);
    const glm::ivec3 high = glm::min(glm::max(a, glm::max(b, c)), Vec3(depths.width - 1, 0, depths.height - 1));
    for (int row = low.z; row <= high.z; ++row)
        for (int column = low.x; column <= high.x; ++column) {
            const float x = static_cast<float>(column) - a.x;
            const float z = static_cast<float>(row) - a.z;
            const float towardsB = (x * (c.z - a.z) - z * (c.x - a.x)) / area;
            const float towardsC = (z * (b.x - a.x) - x * (b.z - a.z)) / area;
            // The small tolerance keeps rounding from leaving gaps along an edge that two
            // triangles share. A cell taken twice does no harm, as the lesser depth wins.
            if (std::min({towardsB, towardsC, 1 - towardsB - towardsC}) < -1e-3f)
                continue;
            float& depth = depths.At(column, row);
            depth = std::min(depth, a.y + towardsB * (b.y - a.y) + towardsC * (c.y - a.y));
        }
}

/// How far each cell is from the waterline, which lies between cells where their depths cross zero.
Grid DistancesFromShore(Grid& depths, float cell) {
    Grid distances{depths.width, depths.height};
    for (int y = 1; y + 1 < depths.height; ++y)
        for (int x = 1; x + 1 < depths.width; ++x) {
            const float depth = depths.At(x, y);
            const float highest =
                std::min({depths.At(x - 1, y), depths.At(x + 1, y), depths.At(x, y - 1), depths.At(x, y + 1)});
            // Only wet cells beside dry ones are seeded, by linear interpolation: depth 0.6 beside
            // -0.2 with cells of 0.4 puts the waterline 0.4 * 0.6 / 0.8 = 0.3 away.
            if (depth > 0 && highest <= 0)
                distances.At(x, y) = cell * depth / (depth - highest);
        }
    distances.Spread(cell);
    return distances;
}

}  // namespace

std::vector<Vec3> ShoreMap::CornersOf(std::span<const Mesh::Placed> land) {
    std::vector<Vec3> corners;
    for (const auto& [mesh, matrix] : land)
        for (const uint32_t index : mesh->triangles)
            corners.emplace_back(matrix * Vec4(mesh->vertices[index], 1));
    return corners;
}

ShoreMap ShoreMap::Bake(std::span<const Mesh::Placed> land, float seaLevel, float scale) {
    return Bake(CornersOf(land), seaLevel, scale);
}

ShoreMap ShoreMap::Bake(std::vector<Vec3> corners, float seaLevel, float scale) {
    // Without land the whole sea is deep, far from shore and without a seabed, and a single pixel
    // says so.
    if (corners.empty())
        return {std::make_shared<Texture>(1, 1, Pixel(255, 255, 0, 255))};
    Vec2 low(Infinity);
    Vec2 high = -low;
    for (const Vec3& corner : corners) {
        low = glm::min(low, {corner.x, corner.z});
        high = glm::max(high, {corner.x, corner.z});
    }

    // Wide enough for the continued slope to pass `DeepWater` before the border: 30.7 metres at
    // 0.3 comes to 9.2.
    const float margin = (DeepWater / SeabedSlope + 4) * scale;
    const Vec2 extent = high - low + 2 * margin;
    const float cell = std::max(FinestCell * scale, std::max(extent.x, extent.y) / MostCells);
    const glm::ivec2 count = glm::ivec2(extent / cell) + 3;
    ShoreMap map{std::make_shared<Texture>(count.x, count.y), low - margin - cell, Vec2(count) * cell};

    Grid seabed{count.x, count.y};
    // Whole grid coordinates fall on pixel centres, hence the half. Depth grows downwards and is
    // divided by the scale, so a corner 0.5 below the sea at scale 0.1 counts as 5 metres deep.
    for (Vec3& corner : corners)
        corner = {(corner.x - map.origin.x) / cell - 0.5f, (seaLevel - corner.y) / scale,
                  (corner.z - map.origin.y) / cell - 0.5f};
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        KeepShallowest(seabed, corners[i], corners[i + 1], corners[i + 2]);

    // The three grids only read the seabed, so they spread on threads of their own: the first frame of an island
    // waits for this.
    std::future<Grid> distances =
        std::async(std::launch::async, [&seabed, step = cell / scale] { return DistancesFromShore(seabed, step); });
    // Zero where there is no seabed, rising to one four metres inside its edge, so that the seabed
    // fades out instead of ending abruptly.
    Grid fromOpenWater{count.x, count.y};
    std::future<void> openWater = std::async(std::launch::async, [&] {
        for (size_t i = 0; i < seabed.cells.size(); ++i)
            fromOpenWater.cells[i] = seabed.cells[i] == Unknown ? 0 : 1;
        fromOpenWater.Spread(cell / scale / 4);
    });
    Grid depths = seabed;
    // Dry land counts as depth zero, so the slope starts at the waterline and not from the height
    // of a hill. Spreading also limits a steeper seabed to this slope.
    for (float& depth : depths.cells)
        depth = std::max(depth, 0.0f);
    depths.Spread(cell / scale * SeabedSlope);
    const Grid shore = distances.get();
    openWater.get();

    std::vector<Pixel> pixels(depths.cells.size());
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Dry cells were given a distance by the spreading too, measured from the water's side, so
        // it is overridden here.
        const float distance = seabed.cells[i] <= 0 ? 0 : shore.cells[i];
        pixels[i] =
            ToPixel({std::sqrt(depths.cells[i] / DeepWater), distance / FarFromShore, fromOpenWater.cells[i], 1});
    }
    map.texture->SetPixels({0, 0, count.x, count.y}, pixels);
    return map;
}

}  // namespace Engine
