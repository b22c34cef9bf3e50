// Applies any bytes as a patch, which may only fail with a PatchError. Also checks that a patch made between the two
// halves of the bytes turns one into the other.

#include <algorithm>
#include <cstdlib>

#include "core/delta/BinaryPatchUtility.h"

using namespace SharedLogic;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView input(data, size);
    const ByteView before = input.first(size / 2);
    const ByteView after = input.subspan(size / 2);
    if (!std::ranges::equal(BinaryPatchUtility::Apply(before, BinaryPatchUtility::Create(before, after)), after))
        std::abort();

    try {
        BinaryPatchUtility::Apply(before, input);
    } catch (const PatchError&) {
        return 0;
    }
    return 0;
}
