#pragma once

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <zlib.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What the baker and the loader agree on. Private to this folder.
namespace Engine::GraphFile {

constexpr uint32_t Magic = 0x33474e57;  // "WNG3"
constexpr int TileCells = 80;
constexpr int MostCuts = 4096;

/// The area of ground under shallow water, which only queries that wade may use. Other walkable ground keeps
/// Recast's own area.
constexpr unsigned char ShallowArea = 1;

/// The ground has at most this many vertices, so that an index fits in 16 bits.
constexpr uint32_t MostVertices = 1 << 16;

/// Followed by `packedSize` bytes that unpack to the ground's vertices, its indices, the drops and the heads of the
/// layers, and then by the bodies of the layers. Little-endian throughout. A vertex is three uint16, steps of
/// `groundStep` up from `groundLow`; an index is a uint16; each is stored in planes (see `Planes`). A drop is its two
/// ends as vertices are, in planes of six, and then its tile and layer, in planes of three. The head of a layer is the
/// uint32 size of its body and the `LayerHead` bytes that Detour puts before it; the body is Detour's compressed
/// layer.
struct Header {
    uint32_t magic = Magic;
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
    uint32_t dropCount = 0;
    uint32_t packedSize = 0;
    float groundLow[3] = {};
    float groundStep = 1;
    dtTileCacheParams cache{};
};

/// What Detour puts before the compressed body of a layer.
constexpr size_t LayerHead = (sizeof(dtTileCacheLayerHeader) + 3) & ~size_t{3};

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

/// How many bytes the drops take in the packed part.
constexpr size_t DropBytes = (6 + 3) * sizeof(uint16_t);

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
