#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "worldmap/terrain/NoiseMap.h"

namespace IslandGeneration {

/// Scatters one kind of thing over a generated island: one on every peak of its own noise that lies on grass.
class IslandObjectsGenerator : public Component {
public:
    /// `map` is the grass map.
    Routine CalculateMap(GridPtr map);

    Grid Calculate() const;
    static NoiseMap GetNoizeMap(int width, int seed, float frequency, float lacunarity, float persistance, int octaves);
    static Grid ConvertNoizeToFloats(const NoiseMap& noiseMap) { return noiseMap.SampleNormalised(); }
    /// 1 on the inner cells that no neighbour tops, and 0 elsewhere.
    static Grid GetObjectsMap(const Grid& heights);
    static bool IsExtremum(const Grid& heights, int x, int y);
    static Grid GetCuttedMap(Grid mask, const Grid& objectsMap);
    /// Puts an object on every cell of at least 0.5.
    void InstantiateObjects(const Grid& map);
    /// Of the ground below `position`; without any, the position's own height and a zero normal.
    float GetCorrectHeight(Vec3 position, Vec3& normal) const;

    std::string _parentName;  ///< of the child that holds the objects
    std::vector<Template<>> _objects;
    float _spacing = 1;  ///< metres between cells
    LayerMask _islandLayer = 0;
    float _deepOffset = -0.1f;      ///< metres along the object's own up axis
    bool _isRandomRotation = true;  ///< otherwise objects lean with the ground

    int _seed = 1;
    float _frequency = 1;
    float _lacunarity = 1;
    float _persistance = 0.25f;
    int _octaves = 2;
};

}  // namespace IslandGeneration
