#pragma once

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <zlib.h>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/HouseLimits.h"

/// What the baker and the loader agree on. Private to this folder.
namespace Engine::GraphFile {

/// Its last letter is the version: a file of another is refused, not misread.
constexpr uint32_t Magic = 0x34474e57;  // "WNG4"
constexpr int TileCells = 80;
/// The room for cuts that a loaded graph has, whatever the file says: a house at its limits fits, with room to spare.
constexpr int MostCuts = static_cast<int>(Toolkit::HouseLimits::MostCuts);

/// The area of ground under shallow water, which only queries that wade may use. Other walkable ground keeps
/// Recast's own area.
constexpr unsigned char ShallowArea = 1;

/// The ground has at most this many vertices, so that an index fits in 16 bits, and at most four triangles for each.
constexpr uint32_t MostVertices = 1 << 16;
constexpr uint32_t MostIndices = 12 * MostVertices;
constexpr uint32_t MostDrops = 1 << 16;
/// Detour numbers the polygons of a graph in 22 bits, of which a tile's take 10.
constexpr int MostLayers = 1 << 12;

/// What the baker may be asked for, and so all that a file may hold.
struct Range {
    float low;
    float high;

    /// Never for a number that is not one.
    bool Holds(float value) const { return value >= low && value <= high; }
};
constexpr Range CellSizes{0.1f, 1};
constexpr float CellHeight = 0.1f;
constexpr Range WalkerRadii{0, 2};
constexpr Range WalkerHeights{0.5f, 4};
constexpr Range Climbs{0, 2};
constexpr float SimplificationError = 2;
/// Metres from the origin along any axis, of the ground and the graph's corner.
constexpr Range Coordinates{-10'000, 10'000};
/// zlib packs no more tightly than this.
constexpr size_t MostPacking = 1032;

/// Followed by `packedSize` bytes that unpack to the ground's vertices, its indices, the drops and the heads of the
/// layers, and then by the bodies of the layers. Little-endian throughout. A vertex is three uint16, steps of
/// `groundStep` up from `groundLow`; an index is a uint16; each is stored in planes (see `Planes`). A drop is its two
/// ends as vertices are, in planes of six, and then its tile and layer, in planes of three. The head of a layer is the
/// uint32 size of its body and the `LayerHead` bytes that Detour puts before it; the body is Detour's compressed
/// layer. The file ends with the last layer's body.
struct Header {
    uint32_t magic = Magic;
    /// Of every byte after it to the end of the file (see `ChecksumOf`), so that a figure of the header that is wrong
    /// but in range, or a file that runs on past its end, is refused before anything is made from it.
    uint32_t checksum = 0;
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
    uint32_t dropCount = 0;
    uint32_t packedSize = 0;
    float groundLow[3] = {};
    float groundStep = 1;
    dtTileCacheParams cache{};
};

/// The CRC-32 of a file's bytes after its checksum, as its header holds it; never for fewer bytes than a header. It
/// changes with any one or two bits of the file, and with any run of changed bits no longer than 32.
inline uint32_t ChecksumOf(std::string_view file) {
    constexpr size_t From = offsetof(Header, checksum) + sizeof(Header::checksum);
    return static_cast<uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(file.data() + From), static_cast<z_size_t>(file.size() - From)));
}

/// Writes the checksum of a whole file into its header, as the baker does.
inline void Stamp(std::string& file) {
    const uint32_t checksum = ChecksumOf(file);
    std::memcpy(file.data() + offsetof(Header, checksum), &checksum, sizeof checksum);
}

/// What Detour puts before the compressed body of a layer.
constexpr size_t LayerHead = (sizeof(dtTileCacheLayerHeader) + 3) & ~size_t{3};
/// How many bytes the drops take in the packed part.
constexpr size_t DropBytes = (6 + 3) * sizeof(uint16_t);

/// The bytes that the packed part unpacks to.
inline size_t UnpackedSize(const Header& header) {
    return (size_t{header.vertexCount} * 3 + header.indexCount) * sizeof(uint16_t) +
           size_t{header.dropCount} * DropBytes +
           static_cast<size_t>(header.cache.maxTiles) * (sizeof(uint32_t) + LayerHead);
}

/// Whether every figure of the header is one that the baker can write, so that what is made from it is bounded.
inline bool IsSound(const Header& header) {
    const dtTileCacheParams& cache = header.cache;
    const float farthestStep = (Coordinates.high - Coordinates.low) / 65535;
    bool sound = header.magic == Magic && header.vertexCount <= MostVertices && header.indexCount > 0 &&
                 header.indexCount <= MostIndices && header.indexCount % 3 == 0 && header.dropCount <= MostDrops &&
                 Range{1e-4f, farthestStep}.Holds(header.groundStep) && CellSizes.Holds(cache.cs) &&
                 cache.ch == CellHeight && cache.width == TileCells && cache.height == TileCells &&
                 WalkerHeights.Holds(cache.walkableHeight) && WalkerRadii.Holds(cache.walkableRadius) &&
                 Climbs.Holds(cache.walkableClimb) && cache.maxSimplificationError == SimplificationError &&
                 cache.maxTiles > 0 && cache.maxTiles <= MostLayers && cache.maxObstacles > 0 &&
                 cache.maxObstacles <= MostCuts;
    for (int axis = 0; axis < 3; ++axis)
        sound = sound && Coordinates.Holds(header.groundLow[axis]) && Coordinates.Holds(cache.orig[axis]);
    return sound && UnpackedSize(header) <= MostPacking * header.packedSize;
}

/// Whether the head of a layer is one that the baker writes for a graph of that header.
inline bool IsSound(const dtTileCacheLayerHeader& layer) {
    bool sound = layer.magic == DT_TILECACHE_MAGIC && layer.version == DT_TILECACHE_VERSION && layer.tx >= 0 &&
                 layer.tx < MostLayers && layer.ty >= 0 && layer.ty < MostLayers && layer.tlayer >= 0 &&
                 layer.tlayer < 256 && layer.hmin <= layer.hmax && layer.width == TileCells &&
                 layer.height == TileCells && layer.minx <= layer.maxx && layer.maxx < layer.width &&
                 layer.miny <= layer.maxy && layer.maxy < layer.height;
    for (int axis = 0; axis < 3; ++axis)
        sound = sound && Coordinates.Holds(layer.bmin[axis]) && Coordinates.Holds(layer.bmax[axis]) &&
                layer.bmin[axis] <= layer.bmax[axis];
    return sound;
}

/// The loader files the ground's triangles by the squares of a grid, `SquareCells` cells a side, that their boxes
/// cover. So that each triangle's share of the work is bounded, none covers more than `MostSquaresOfATriangle`, and
/// all of them together no more than `MostFilings`.
constexpr int SquareCells = 12;
constexpr int64_t MostSquaresOfATriangle = 4096;
constexpr int64_t MostFilings = 1 << 20;

/// The first and the last square, along x and along z, that a box covers.
struct Squares {
    int lowX;
    int lowZ;
    int highX;
    int highZ;

    int64_t Count() const { return (int64_t{highX} - lowX + 1) * (int64_t{highZ} - lowZ + 1); }
};

/// Of the box from `low` to `high`, (x, y, z), on a grid of squares of `square` metres. The ground of a sound header
/// lies within three times `Coordinates` of the origin.
inline Squares SquaresOf(const float* low, const float* high, float square) {
    const auto at = [square](float along) { return static_cast<int>(std::floor(along / square)); };
    return {at(low[0]), at(low[2]), at(high[0]), at(high[2])};
}

/// `stride` interleaved series of values, each value as the zigzag of its difference from the one before it in its
/// series, the low bytes of a series and then its high bytes: the planes pack much smaller than the values.
inline std::string Planes(const std::vector<uint16_t>& values, size_t stride) {
    const size_t count = values.size() / stride;
    std::string planes(2 * count * stride, '\0');
    for (size_t series = 0; series < stride; ++series) {
        char* const low = planes.data() + 2 * count * series;
        char* const high = low + count;
        uint16_t previous = 0;
        for (size_t i = 0; i < count; ++i) {
            const auto difference = static_cast<int16_t>(values[i * stride + series] - previous);
            const auto zigzag = static_cast<uint16_t>(difference < 0 ? -2 * difference - 1 : 2 * difference);
            previous = values[i * stride + series];
            low[i] = static_cast<char>(zigzag & 0xff);
            high[i] = static_cast<char>(zigzag >> 8);
        }
    }
    return planes;
}

/// Fills `values`, sized beforehand, from the planes at the front of `bytes`; false when they are too short.
inline bool FromPlanes(std::string_view& bytes, std::vector<uint16_t>& values, size_t stride) {
    const size_t count = values.size() / stride;
    if (bytes.size() < 2 * count * stride)
        return false;
    for (size_t series = 0; series < stride; ++series) {
        const char* const low = bytes.data() + 2 * count * series;
        const char* const high = low + count;
        uint16_t previous = 0;
        for (size_t i = 0; i < count; ++i) {
            const auto zigzag =
                static_cast<uint16_t>(static_cast<unsigned char>(low[i]) | static_cast<unsigned char>(high[i]) << 8);
            const int difference = (zigzag & 1) != 0 ? -(zigzag >> 1) - 1 : zigzag >> 1;
            previous = static_cast<uint16_t>(previous + difference);
            values[i * stride + series] = previous;
        }
    }
    bytes.remove_prefix(2 * count * stride);
    return true;
}

/// A one-way link from the edge of a ledge down to the ground below, which a walker reaches by stepping off. It
/// belongs to the layer of the tile in which it starts.
struct Drop {
    float from[3];
    float to[3];
    int32_t tileX;
    int32_t tileZ;
    int32_t layer;
};

struct Compressor : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return static_cast<int>(compressBound(static_cast<uLong>(size))); }

    dtStatus compress(const unsigned char* plain, int size, unsigned char* packed, int room, int* written) override {
        return Run(Smallest, plain, size, packed, room, written);
    }

    dtStatus decompress(const unsigned char* packed, int size, unsigned char* plain, int room, int* written) override {
        return Run(::uncompress, packed, size, plain, room, written);
    }

    static int Smallest(Bytef* to, uLongf* length, const Bytef* from, uLong size) {
        return ::compress2(to, length, from, size, Z_BEST_COMPRESSION);
    }

private:
    static dtStatus Run(decltype(&::compress) codec, const unsigned char* from, int size, unsigned char* to, int room,
                        int* written) {
        auto length = static_cast<uLongf>(room);
        const int status = codec(to, &length, from, static_cast<uLong>(size));
        *written = static_cast<int>(length);
        return status == Z_OK ? DT_SUCCESS : DT_FAILURE;
    }
};

}  // namespace Engine::GraphFile
