#pragma once

#include <DetourNavMesh.h>
#include <DetourTileCache.h>
#include <string_view>
#include <vector>

#include "engine/navigation/GraphFile.h"

namespace Engine {

/// What a query may walk on. Every walkable polygon bears one of these flags.
enum class PolygonFlag : unsigned short { Dry = 1, Shallow = 2 };

/// The tiles of a baked graph as Detour keeps them: the compressed layers, with the cuts made in them, and the polygons
/// built from those, with the drops linked in. Private to this folder; the loader and the baker both build one.
class GraphTiles {
public:
    /// Reads `header.cache.maxTiles` layers, their heads from the front of `heads` and their bodies from the front of
    /// `bodies`. Throws std::runtime_error when they are damaged.
    GraphTiles(const GraphFile::Header& header, std::string_view& heads, std::string_view& bodies,
               std::vector<GraphFile::Drop> drops);

    dtTileCache cache;
    dtNavMesh mesh;

private:
    /// Flags each polygon by its area and hands each tile the drops that start in it.
    struct Finisher : dtTileCacheMeshProcess {
        void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override;

        std::vector<GraphFile::Drop> drops;
        std::vector<float> points;
        std::vector<float> radii;
        std::vector<unsigned short> linkFlags;
        std::vector<unsigned char> linkAreas;
        std::vector<unsigned char> directions;
        std::vector<unsigned int> ids;
    };

    dtTileCacheAlloc _allocator;
    GraphFile::Compressor _compressor;
    Finisher _finisher;
};

}  // namespace Engine
