/*
 * Pins exact hash values for byte ranges and for text, so that a change to the algorithm cannot
 * pass unnoticed.
 */
#include <gtest/gtest.h>

#include "base/HashHelper.h"
#include "support/Hex.h"

namespace {

using namespace Toolkit;
using Testing::FromHex;

TEST(StoredHashes, BytesHashWithArithmeticShiftsUpToAnEndIndex) {
    EXPECT_EQ(HashHelper::ComputeHash(Bytes()), -1'494'218'850);
    EXPECT_EQ(HashHelper::ComputeHash(FromHex("61 62 63")), -34'757'373);
    const Bytes padded = FromHex("FF 61 62 63 FF");
    // The end index is exclusive: 1 to 4 picks 61 62 63 out of the padding, and 2 to 2 hashes like
    // no bytes at all. The array has five bytes, so an end of 6 throws.
    EXPECT_EQ(HashHelper::ComputeHash(padded, 1, 4), -34'757'373);
    EXPECT_EQ(HashHelper::ComputeHash(padded, 2, 2), -1'494'218'850);
    EXPECT_THROW(HashHelper::ComputeHash(padded, 1, 6), std::out_of_range);
}

TEST(StoredHashes, TextHashesAsBigEndianUtf16) {
    const std::pair<std::string_view, int32_t> cases[] = {
        {"", -1'494'218'850}, {"abc", -642'067'115}, {"res_wood", -1'299'711'781}, {"é😀", 162'366'918}};
    for (const auto& [text, hash] : cases)
        EXPECT_EQ(HashHelper::ComputeHash(text), hash) << text;
}

}  // namespace
