/*
 * Scatters objects by finding the peaks of a noise grid, weighting them with the grass map and
 * placing an object on the cells that remain. CalculateMap computes the weighted grid, waits a
 * frame and then instantiates, dropping every object onto the ground by a raycast.
 */
#include "worldmap/terrain/IslandObjectsGenerator.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"

namespace IslandGeneration {
namespace {

// Rays start at this world height and are twice as long, so they find ground between 100 and -100.
constexpr float RayHeight = 100;

}  // namespace

Routine IslandObjectsGenerator::CalculateMap(GridPtr map) {
    const Grid cut = GetCuttedMap(GetObjectsMap(Calculate()), *map);
    // The routine is the island generator's, and goes on if this child is destroyed.
    const Ref<IslandObjectsGenerator> self = this;
    co_await NextFrame{};
    if (self)
        InstantiateObjects(cut);
}

Grid IslandObjectsGenerator::Calculate() const {
    return ConvertNoizeToFloats(GetNoizeMap(GridSize, _seed, _frequency, _lacunarity, _persistance, _octaves));
}

NoiseMap IslandObjectsGenerator::GetNoizeMap(int width, int seed, float frequency, float lacunarity, float persistance,
                                             int octaves) {
    // Without a cell displacement the noise is plain Perlin.
    return {width, seed, frequency, lacunarity, persistance, octaves, std::nullopt};
}

Grid IslandObjectsGenerator::GetObjectsMap(const Grid& heights) {
    Grid peaks(heights.Width(), heights.Height());
    // The outermost cells stay 0, which keeps the neighbour lookups inside the grid.
    for (int y = 1; y < heights.Height() - 1; ++y)
        for (int x = 1; x < heights.Width() - 1; ++x)
            peaks(x, y) = IsExtremum(heights, x, y) ? 1 : 0;
    return peaks;
}

bool IslandObjectsGenerator::IsExtremum(const Grid& heights, int x, int y) {
    // Equality counts, so the inner cells of a level patch are all peaks. Diagonal neighbours are
    // not compared.
    return heights(x, y) >= std::max({heights(x - 1, y), heights(x + 1, y), heights(x, y - 1), heights(x, y + 1)});
}

Grid IslandObjectsGenerator::GetCuttedMap(Grid mask, const Grid& objectsMap) {
    // A peak takes the grass value of its cell: 0.7 passes the later threshold of 0.5, while 0.3
    // is dropped. Both grids need the same size.
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x)
            mask(x, y) *= objectsMap(x, y);
    return mask;
}

void IslandObjectsGenerator::InstantiateObjects(const Grid& map) {
    SceneObject& group = SceneObject::Create(_parentName);
    group.SetParent(&Object());
    const Vec3 center = Object().Position();
    // With 256 cells, a spacing of 1 and the object at 0, the cells run from -128 to 127.
    const Vec2 corner = Vec2(center.x, center.z) - _spacing * Vec2(map.Width(), map.Height()) / 2.0f;

    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            if (map(x, y) < 0.5f)
                continue;
            // An empty _objects list makes the lookup below throw at the first cell that passes.
            const int choice = Random::Range(0, static_cast<int>(_objects.size()));
            SceneObject& object = _objects.at(static_cast<size_t>(choice)).Instantiate();

            const Vec2 cell = corner + _spacing * Vec2(x, y);
            Vec3 position(cell.x, RayHeight, cell.y);
            Vec3 normal;
            position.y = GetCorrectHeight(position, normal);
            if (_isRandomRotation)
                object.SetEulerAngles({0, Random::Range(0.0f, 360.0f), 0});
            else if (normal != Vec3(0))
                object.SetUp(normal);
            // Must follow the rotation, since the offset runs along the object's final up axis; a
            // negative offset sinks it into the ground.
            object.SetPosition(position + object.Up() * _deepOffset);
            object.SetParent(&group);

            for (Collider* collider : object.GetAllInChildren<Collider>()) {
                collider->SetEnabled(false);
                collider->SetEnabled(true);
            }
        }
    }
}

float IslandObjectsGenerator::GetCorrectHeight(Vec3 position, Vec3& normal) const {
    const auto hit = Physics::Raycast({position, Axis::Down}, 2 * RayHeight, _islandLayer, Triggers::Ignore);
    normal = hit ? hit->normal : Vec3(0);
    return hit ? hit->point.y : position.y;
}

}  // namespace IslandGeneration
