#pragma once

#include "engine/scene/Component.h"
#include "worldmap/terrain/Grid.h"

namespace Engine {
class MeshCollider;
class MeshRenderer;
}  // namespace Engine

namespace IslandGeneration {

/// A lattice of triangles whose odd rows are shifted by half a cell.
struct MeshParams {
    std::vector<std::vector<Vec3>> vertexRows;
    std::vector<Vec2> uvs;  ///< column and row numbers
    std::vector<uint32_t> triangles;
};

/// What both mesh generators share: the ground, to look at and to stand on, from a square grid of heights.
class MeshRecipe {
public:
    /// Gets the whole lattice, and lighter lattices of the same heights, with two and four times its cells, for the
    /// qualities whose budgets the whole one would fill.
    Ref<MeshRenderer> _meshFilter;
    Ref<MeshCollider> _meshCollider;
    float _spacing = 1;    ///< metres between the vertices of a row
    float _maxHeight = 5;  ///< metres for a grid value of 1

protected:
    using Generate = MeshParams (*)(int width, float spacing, const Grid& heightsMap, float maxHeight);

    Routine Build(GridPtr heights, Generate generate);
};

/// Makes the ground of an `IslandGenerator`'s island, centred on its object.
class IslandMeshGenerator : public Component, public MeshRecipe {
public:
    Routine Generating(GridPtr heights) { return Build(std::move(heights), GenerateMeshParams); }
    static MeshParams GenerateMeshParams(int width, float spacing, const Grid& heightsMap, float maxHeight);
};

/// The same outside a scene, for `IslandRandomGenerator`. Its ground is centred only at a spacing of 1.
class MeshGenerator : public MeshRecipe {
public:
    Routine Generating(GridPtr heights) { return Build(std::move(heights), GenerateMeshParams); }
    static MeshParams GenerateMeshParams(int width, float spacing, const Grid& heightsMap, float maxHeight);
};

}  // namespace IslandGeneration
