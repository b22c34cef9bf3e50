#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/Hex.h"

namespace Testing {

/// The hash of "abc", a key that stands in for any id in a stored record.
inline constexpr int32_t HashOfAbc = -642'067'115;

template <typename T>
std::shared_ptr<T> Shared(T value) {
    return std::make_shared<T>(std::move(value));
}

/// Members are set by name and compared with literal bytes, because a round trip cannot notice a swapped pair.
template <typename T>
void ExpectLayout(const T& record, const std::string& hex) {
    EXPECT_EQ(Encode(record), hex);
    EXPECT_EQ(Encode(Decode<T>(hex)), hex);
}

}  // namespace Testing
