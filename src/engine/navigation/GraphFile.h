#pragma once

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <zlib.h>
#include <cstdint>

/// What the baker and the loader agree on. Private to this folder.
namespace Engine::GraphFile {

constexpr uint32_t Magic = 0x31474e57;  // "WNG1"
constexpr int TileCells = 40;
constexpr int MostCuts = 4096;

/// Followed by the ground's vertices (three floats each), its indices (uint32), and the layers, each a uint32 size and
/// that many bytes. Little-endian throughout.
struct Header {
    uint32_t magic = Magic;
    uint32_t vertexCount = 0;
    uint32_t indexCount = 0;
    dtTileCacheParams cache{};
};

struct Compressor : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return static_cast<int>(compressBound(static_cast<uLong>(size))); }

    dtStatus compress(const unsigned char* plain, int size, unsigned char* packed, int room, int* written) override {
        return Run(::compress, plain, size, packed, room, written);
    }

    dtStatus decompress(const unsigned char* packed, int size, unsigned char* plain, int room, int* written) override {
        return Run(::uncompress, packed, size, plain, room, written);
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
