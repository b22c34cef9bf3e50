#pragma once

#include "base/Rng.h"
#include "formats/Record.h"

namespace SharedLogic {

/// A seeded generator that counts its draw calls in `Step`. A draw that is made through `Sample` counts twice.
class SharedRandom {
public:
    /// Starts where `step` calls of `Sample` would have left off.
    explicit SharedRandom(int32_t seed, uint64_t step = 0);

    /// In [0, 1).
    double Sample();
    double NextDouble();
    /// Upper bounds are excluded; without one it is 2,147,483,647.
    int32_t Next();
    int32_t Next(int32_t maxValue) { return Next(0, maxValue); }
    int32_t Next(int32_t minValue, int32_t maxValue);
    void NextBytes(std::span<uint8_t> bytes);

    int32_t Seed() const { return _seed; }

    uint64_t Step = 0;

private:
    int32_t _seed;
    Rng _generator;
};

}  // namespace SharedLogic
