/*
 * Draws numbers from a seeded generator, so that the same seed and the same sequence of calls give
 * the same results. A start position is reached by replaying draws, which takes time in proportion
 * to it.
 */
#include "core/SharedRandom.h"

#include <limits>
#include <stdexcept>

namespace SharedLogic {

SharedRandom::SharedRandom(int32_t seed, uint64_t step) : _seed(seed), _generator(static_cast<uint32_t>(seed)) {
    while (Step < step)
        Sample();
}

double SharedRandom::Sample() {
    ++Step;
    return _generator.Double();
}

double SharedRandom::NextDouble() {
    ++Step;
    return Sample();
}

int32_t SharedRandom::Next() {
    ++Step;
    return _generator.Range(0, std::numeric_limits<int32_t>::max());
}

int32_t SharedRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue)
        throw std::out_of_range("minValue");
    ++Step;
    // Taken in 64 bits, since the difference of two 32-bit bounds can overflow 32. For bounds 5
    // and 8, a sample of 0.7 gives 2.1, cut to 2, and so 7.
    const int64_t width = int64_t{maxValue} - minValue;
    if (std::in_range<int32_t>(width))
        return minValue + static_cast<int32_t>(Sample() * static_cast<double>(width));
    // The widest ranges use up two raw values.
    _generator.Next();
    return _generator.Range(minValue, maxValue);
}

void SharedRandom::NextBytes(std::span<uint8_t> bytes) {
    ++Step;
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(_generator.Next());
}

}  // namespace SharedLogic
