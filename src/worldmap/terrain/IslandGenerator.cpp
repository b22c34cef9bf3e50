/*
 * Runs the generation steps strictly one after another, since the mesh and the textures need
 * finished heights. The scatter comes last because it needs the grass map and casts rays at the
 * ground.
 */
#include "worldmap/terrain/IslandGenerator.h"

namespace IslandGeneration {

Routine IslandGenerator::Generate() {
    _heightsGen = Object().Get<IslandHeightsGenerator>();
    _meshGen = Object().Get<IslandMeshGenerator>();
    _texturesGen = Object().Get<IslandTexturesGenerator>();
    for (IslandObjectsGenerator* generator : Object().GetAllInChildren<IslandObjectsGenerator>())
        _objectsGen.emplace_back(generator);

    co_await _heightsGen->Calculating();
    const GridPtr heights = _heightsGen->GetHeights();
    co_await _meshGen->Generating(heights);
    co_await _texturesGen->SetTextures(heights);
    const GridPtr grass = _texturesGen->GetGrassMap();

    co_await Seconds{2};
    // Tested just before its turn, because a child may be destroyed or disabled during the waits
    // above.
    for (const Ref<IslandObjectsGenerator>& generator : _objectsGen)
        if (generator && generator->IsEnabled())
            co_await generator->CalculateMap(grass);
}

Routine IslandRandomGenerator::Start() {
    co_await _heightsGenerator.Calculating();
    const GridPtr heights = _heightsGenerator.GetHeights();
    co_await _meshGenerator.Generating(heights);
    co_await _textureGenerator.SetTextures(heights);
}

}  // namespace IslandGeneration
