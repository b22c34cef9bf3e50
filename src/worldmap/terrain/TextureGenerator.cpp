/*
 * Derives sand, grass and stone weights from the heights and packs them into one blend texture for
 * the ground's material. SetTextures keeps the three maps as members, so the grass map can serve
 * the scatter afterwards. Sand follows a curve over height, grass is its complement, and stone
 * follows a curve over steepness.
 */
#include "worldmap/terrain/TextureGenerator.h"

#include "engine/render/Renderer.h"

namespace IslandGeneration {

Routine TextureGenerator::SetTextures(GridPtr heights) {
    _sandMap = std::make_shared<Grid>(GetSandTexture(*heights));
    _grassMap = std::make_shared<Grid>(GetGrassTexture(*heights));
    _stoneMap = std::make_shared<Grid>(GetStoneTexture(*heights));
    SetTextureOnMaterial(GetTexture(*_sandMap, *_grassMap, *_stoneMap, "Island"));
    co_await NextFrame{};
}

// The parameter is a copy that serves as the result, so the caller's heights stay unchanged.
Grid TextureGenerator::GetSandTexture(Grid heights) const {
    for (float& cell : heights.Cells())
        cell = _sandGrassCurve.Evaluate(cell);
    return heights;
}

Grid TextureGenerator::GetGrassTexture(const Grid& heights) const {
    Grid grass = GetSandTexture(heights);
    // A sand weight of 0.3 leaves 0.7 for grass.
    for (float& cell : grass.Cells())
        cell = 1 - cell;
    return grass;
}

Grid TextureGenerator::GetStoneTexture(const Grid& heights) const {
    Grid stone = GetDeltaHeights(heights);
    for (float& cell : stone.Cells())
        cell = _stoneCurve.Evaluate(cell);
    return stone;
}

Grid TextureGenerator::GetDeltaHeights(const Grid& values) {
    Grid deltas = values;
    for (int y = 1; y < values.Height() - 1; ++y) {
        for (int x = 1; x < values.Width() - 1; ++x) {
            const auto stepTo = [&](int dx, int dy) { return std::abs(values(x, y) - values(x + dx, y + dy)); };
            // The steepest of the four steps counts: a cell of 0.5 beside 0.5, 0.6, 0.4 and 0.2
            // gets 0.3, whether the ground rises or falls.
            deltas(x, y) = std::max({stepTo(0, -1), stepTo(0, 1), stepTo(1, 0), stepTo(-1, 0)});
        }
    }
    return deltas;
}

TexturePtr TextureGenerator::GetTexture(const Grid& sandHeights, const Grid& grassHeights, const Grid& stoneHeights,
                                        std::string name) {
    // The sand map sets the size, so the other two must match it.
    const auto texture = std::make_shared<Texture>(sandHeights.Width(), sandHeights.Height());
    texture->name = std::move(name);
    for (int y = 0; y < texture->Height(); ++y) {
        for (int x = 0; x < texture->Width(); ++x) {
            const float sand = Clamp01(sandHeights(x, y));
            const float grass = Clamp01(grassHeights(x, y));
            const float stone = Clamp01(stoneHeights(x, y));
            // Stone displaces both others: sand 0.3, grass 0.7 and stone 0.2 give 0.1, 0.5 and
            // 0.2, with 1.2 as the fourth value.
            texture->SetPixel(x, y, ToPixel({sand - stone, grass - stone, stone, sand + grass + stone}));
        }
    }
    return texture;
}

void TextureGenerator::SetTextureOnMaterial(TexturePtr texture) const {
    _meshRenderer->OwnMaterial()->SetTexture("_BlendTex", std::move(texture));
}

}  // namespace IslandGeneration
