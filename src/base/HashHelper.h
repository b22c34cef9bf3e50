#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "base/Utf8.h"

namespace Toolkit {

/// The 32-bit hash by which saves name modules, items and quests: FNV-1a and a final mixing. Stored keys depend on
/// every detail of it, the arithmetic right shifts included.
class HashHelper {
public:
    static constexpr int32_t ComputeHash(std::span<const uint8_t> bytes) {
        uint32_t hash = Basis;
        for (uint8_t byte : bytes)
            hash = Feed(hash, byte);
        return Finish(hash);
    }

    /// Hashes the bytes from `offset` up to the index `length`, which is an end and not a count.
    static constexpr int32_t ComputeHash(std::span<const uint8_t> bytes, int32_t offset, int32_t length) {
        if (offset >= length)
            return Finish(Basis);
        if (offset < 0 || static_cast<size_t>(length) > bytes.size())
            throw std::out_of_range("Index was outside the bounds of the array.");
        return ComputeHash(bytes.subspan(static_cast<size_t>(offset), static_cast<size_t>(length - offset)));
    }

    /// Hashes the text's UTF-16 big-endian form. Types and methods are hashed by their full dotted names.
    static constexpr int32_t ComputeHash(std::string_view text) {
        uint32_t hash = Basis;
        for (size_t position = 0; position < text.size();) {
            const uint32_t point = Utf8::Next(text, position);
            if (point < 0x10000) {
                hash = FeedUnit(hash, point);
            } else {
                hash = FeedUnit(hash, 0xD800 + ((point - 0x10000) >> 10));
                hash = FeedUnit(hash, 0xDC00 + (point & 0x3FF));
            }
        }
        return Finish(hash);
    }

private:
    static constexpr uint32_t Basis = 2166136261u;

    static constexpr uint32_t Feed(uint32_t hash, uint32_t byte) { return (hash ^ byte) * 16777619u; }
    static constexpr uint32_t FeedUnit(uint32_t hash, uint32_t unit) {
        return Feed(Feed(hash, unit >> 8), unit & 0xFF);
    }

    static constexpr int32_t Finish(uint32_t hash) {
        hash += hash << 13;
        hash ^= static_cast<uint32_t>(static_cast<int32_t>(hash) >> 7);
        hash += hash << 3;
        hash ^= static_cast<uint32_t>(static_cast<int32_t>(hash) >> 17);
        hash += hash << 5;
        return static_cast<int32_t>(hash);
    }
};

}  // namespace Toolkit
