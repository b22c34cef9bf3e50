/*
 * Turns the unpacked layers of a graph into a Detour tile cache and the mesh built from it. The
 * constructor consumes `heads` and `bodies` in step, joins each pair into one block for the cache
 * and builds its tile at once. Each build calls back into `Finisher::process`, which sets the
 * polygon flags and adds the drops. Later rebuilds after a cut take the same way, so the finisher
 * keeps its drops for as long as the cache is in use.
 */
#include "engine/navigation/GraphTiles.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

/// In one tile of the mesh, drops included.
constexpr int MostPolygons = 1024;
/// How far from its ends a drop looks for the polygons that it joins, metres.
constexpr float DropReach = 0.3f;

void Check(bool sound) {
    if (!sound)
        throw std::runtime_error("the navigation graph is damaged");
}

}  // namespace

GraphTiles::GraphTiles(const GraphFile::Header& header, std::string_view& heads, std::string_view& bodies,
                       std::vector<GraphFile::Drop> drops) {
    // Must come before the loop below, whose builds already read the drops.
    _finisher.drops = std::move(drops);
    // Cells times cell size: 48 cells of 0.25 would give tiles 12 wide.
    const float tileSize = static_cast<float>(header.cache.width) * header.cache.cs;
    dtNavMeshParams params{{}, tileSize, tileSize, header.cache.maxTiles, MostPolygons};
    dtVcopy(params.orig, header.cache.orig);
    Check(dtStatusSucceed(cache.init(&header.cache, &_allocator, &_compressor, &_finisher)) &&
          dtStatusSucceed(mesh.init(&params)));
    for (int i = 0; i < header.cache.maxTiles; ++i) {
        uint32_t body = 0;
        Check(sizeof body + GraphFile::LayerHead <= heads.size());
        std::memcpy(&body, heads.data(), sizeof body);
        heads.remove_prefix(sizeof body);
        dtTileCacheLayerHeader head;
        std::memcpy(&head, heads.data(), sizeof head);
        Check(body > 0 && body <= bodies.size() && GraphFile::IsSound(head));
        const size_t size = GraphFile::LayerHead + body;
        // From Detour's allocator, since the cache will release it with `dtFree`. Until then the
        // pointer frees it if a check throws.
        std::unique_ptr<unsigned char, decltype(&dtFree)> layer(
            static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM)), dtFree);
        std::memcpy(layer.get(), heads.data(), GraphFile::LayerHead);
        std::memcpy(layer.get() + GraphFile::LayerHead, bodies.data(), body);
        heads.remove_prefix(GraphFile::LayerHead);
        bodies.remove_prefix(body);
        dtCompressedTileRef tile = 0;
        Check(dtStatusSucceed(cache.addTile(layer.get(), static_cast<int>(size), DT_COMPRESSEDTILE_FREE_DATA, &tile)));
        std::ignore = layer.release();  // The cache owns it now.
        Check(dtStatusSucceed(cache.buildNavMeshTile(tile, &mesh)));
    }
}

void GraphTiles::Finisher::process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) {
    for (int i = 0; i < params->polyCount; ++i)
        flags[i] =
            static_cast<unsigned short>(areas[i] == GraphFile::ShallowArea ? PolygonFlag::Shallow : PolygonFlag::Dry);
    // Members rather than locals, because Detour reads these arrays through `params` after this
    // method has returned. The next tile overwrites them.
    points.clear();
    for (const GraphFile::Drop& drop : drops) {
        if (drop.tileX != params->tileX || drop.tileZ != params->tileY || drop.layer != params->tileLayer)
            continue;
        // Detour takes a link only when it starts within the tile's heights.
        float from[3];
        dtVcopy(from, drop.from);
        // Only the copy's start is clamped: with heights 2 to 5, a start at 5.3 becomes 5, while
        // the landing point keeps its own.
        from[1] = dtClamp(from[1], params->bmin[1], params->bmax[1]);
        points.insert(points.end(), from, from + 3);
        points.insert(points.end(), drop.to, drop.to + 3);
    }
    const size_t count = points.size() / 6;
    radii.assign(count, DropReach);
    // Dry, so that both footings may take a drop.
    linkFlags.assign(count, static_cast<unsigned short>(PolygonFlag::Dry));
    linkAreas.assign(count, DT_TILECACHE_WALKABLE_AREA);
    directions.assign(count, 0);  // one way
    ids.assign(count, 0);
    params->offMeshConVerts = points.data();
    params->offMeshConRad = radii.data();
    params->offMeshConFlags = linkFlags.data();
    params->offMeshConAreas = linkAreas.data();
    params->offMeshConDir = directions.data();
    params->offMeshConUserID = ids.data();
    params->offMeshConCount = static_cast<int>(count);
}

}  // namespace Engine
