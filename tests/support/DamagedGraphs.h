#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/navigation/GraphFile.h"

namespace Testing {

/// The bytes with one bit of the byte at `offset` flipped, as a disk or a download may flip it.
inline std::string Flipped(std::string bytes, size_t offset, int bit) {
    bytes.at(offset) = static_cast<char>(bytes.at(offset) ^ 1 << bit);
    return bytes;
}

struct DamagedGraph {
    const char* name;
    std::string bytes;
};

/// A whole graph's file, damaged so that each figure of its header is still one that the baker could have written:
/// only the checksum, or the version, tells it from a graph to load.
inline std::vector<DamagedGraph> DamagedGraphs(const std::string& whole) {
    using Engine::GraphFile::Header;
    constexpr size_t Cache = offsetof(Header, cache);
    return {
        {"step", Flipped(whole, offsetof(Header, groundStep), 0)},
        {"step_exponent", Flipped(whole, offsetof(Header, groundStep) + 2, 7)},
        {"ground_corner", Flipped(whole, offsetof(Header, groundLow) + 2, 3)},
        {"origin", Flipped(whole, Cache + offsetof(dtTileCacheParams, orig), 0)},
        {"origin_high", Flipped(whole, Cache + offsetof(dtTileCacheParams, orig) + 4 + 2, 6)},
        {"room_for_cuts", Flipped(whole, Cache + offsetof(dtTileCacheParams, maxObstacles), 6)},
        {"doubled", whole + whole},
        {"a_byte_more", whole + '\0'},
        // As the format's version before this one wrote the same graph, without the checksum.
        {"version_before", "WNG3" + whole.substr(offsetof(Header, vertexCount))},
    };
}

}  // namespace Testing
