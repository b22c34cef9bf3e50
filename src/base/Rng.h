#pragma once

#include <cstdint>

namespace Toolkit {

/// A small seeded generator (SplitMix64) that draws the same numbers on every machine.
class Rng {
public:
    explicit Rng(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next() {
        uint64_t bits = _state += 0x9E3779B97F4A7C15u;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
        return bits ^ (bits >> 31);
    }

    /// In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    double Double() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max) {
        const int64_t width = int64_t{max} - min;
        return width <= 0 ? min : static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(width)));
    }

    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    uint64_t _state;
};

}  // namespace Toolkit
