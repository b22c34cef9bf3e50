#pragma once

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <zlib.h>
#include <cstdint>
#include <vector>

/// What the baker and the loader agree on. Private to this folder.
namespace Engine::GraphFile {

constexpr uint32_t Magic = 0x32474e57;  // "WNG2"
constexpr int TileCells = 80;
constexpr int MostCuts = 4096;

/// The area of ground under shallow water, which only queries that wade may use. Other walkable ground keeps
/// Recast's own area.
constexpr unsigned char ShallowArea = 1;

/// The ground has at most this many vertices, so that an index fits in 16 bits.
constexpr uint32_t MostVertices = 1 << 16;

/// Followed by `packedSize` bytes that unpack to the ground's vertices, its indices and the drops, and then by the
/// layers, each a uint32 size and that many bytes. Little-endian throughout. A vertex is three uint16, steps of
/// `groundStep` up from `groundLow`; an index is a uint16. Each of these is stored as its difference from the one
/// before it, modulo 2^16, which packs smaller.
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

/// Each value as its difference from the one before it, or back.
inline void Difference(std::vector<uint16_t>& values, size_t stride) {
    for (size_t i = values.size(); i-- > stride;)
        values[i] = static_cast<uint16_t>(values[i] - values[i - stride]);
}

inline void Accumulate(std::vector<uint16_t>& values, size_t stride) {
    for (size_t i = stride; i < values.size(); ++i)
        values[i] = static_cast<uint16_t>(values[i] + values[i - stride]);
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
