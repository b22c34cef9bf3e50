#pragma once

#include "worldmap/terrain/HeightsGenerator.h"
#include "worldmap/terrain/IslandObjectsGenerator.h"
#include "worldmap/terrain/MeshGenerator.h"
#include "worldmap/terrain/TextureGenerator.h"

namespace IslandGeneration {

/// Grows an island when its scene opens, with the heights, mesh and textures generators of its own object and then the
/// objects generators on and below it. The same settings give the same ground. Nothing of it is saved.
class IslandGenerator : public Component {
private:
    void OnStart() override { StartRoutine(Generate()); }

    Routine Generate();

    Ref<IslandHeightsGenerator> _heightsGen;
    Ref<IslandMeshGenerator> _meshGen;
    Ref<IslandTexturesGenerator> _texturesGen;
    std::vector<Ref<IslandObjectsGenerator>> _objectsGen;
};

/// One step of a `ChainManager`.
class ChainUnit {
public:
    virtual ~ChainUnit() = default;
    virtual void Generate() {}
};

/// The ground of an island from plain objects, without the scatter. It must outlive its routine.
class IslandRandomGenerator : public ChainUnit {
public:
    Routine Start();

    HeightsGenerator _heightsGenerator;
    MeshGenerator _meshGenerator;
    TextureGenerator _textureGenerator;
};

/// Holds the steps of an island generator that is arranged as a chain. It does not run them.
class ChainManager : public Component {
public:
    std::vector<std::unique_ptr<ChainUnit>> _units;
};

}  // namespace IslandGeneration
