#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "worldmap/terrain/Grid.h"

namespace Engine {
class MeshRenderer;
}

namespace IslandGeneration {

/// Weighs sand and grass by the ground's height and stone by its slope, and hands the weights to the ground's material.
class TextureGenerator {
public:
    Routine SetTextures(GridPtr heights);
    /// Of the last run.
    GridPtr GetGrassMap() const { return _grassMap; }

    Grid GetSandTexture(Grid heights) const;
    Grid GetGrassTexture(const Grid& heights) const;
    Grid GetStoneTexture(const Grid& heights) const;
    /// The largest step from each inner cell to a neighbour. Border cells keep their value.
    static Grid GetDeltaHeights(const Grid& values);
    /// Red is sand, green grass and blue stone, which covers the other two.
    static TexturePtr GetTexture(const Grid& sandHeights, const Grid& grassHeights, const Grid& stoneHeights,
                                 std::string name);
    void SetTextureOnMaterial(TexturePtr texture) const;

    Ref<MeshRenderer> _meshRenderer;
    Curve _sandGrassCurve;  ///< height to the share of sand; the rest is grass
    Curve _stoneCurve;      ///< slope to the share of stone

private:
    GridPtr _sandMap, _grassMap, _stoneMap;
};

/// Colours the ground of an `IslandGenerator`'s island.
class IslandTexturesGenerator : public Component, public TextureGenerator {};

}  // namespace IslandGeneration
