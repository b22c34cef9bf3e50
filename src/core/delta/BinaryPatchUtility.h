#pragma once

#include <filesystem>
#include <stdexcept>

#include "formats/Record.h"

namespace SharedLogic {

class PatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Byte-level patches by the bsdiff 4 method, in a container of our own.
///
/// A patch is a header of four 8-byte fields (signature, sizes of the control and diff blocks, size of the new data)
/// and three blocks. Each triple of the control block says: add x bytes of the diff block to old bytes, copy y bytes of
/// the extra block, move z bytes in the old data. Numbers are little-endian magnitudes with the sign in the top bit.
/// Blocks are written plain; under the signature "DRABWELK" they are read as bzip2 streams.
class BinaryPatchUtility {
public:
    /// Far more than any save. A few compressed bytes could otherwise ask for gigabytes.
    static constexpr int64_t MaxNewSize = 16 << 20;

    static Bytes Create(ByteView oldData, ByteView newData);
    /// Raises `PatchError` for a patch that is not well formed.
    static Bytes Apply(ByteView oldData, ByteView patch);
    static void ApplyPatchToFile(const std::filesystem::path& filePath, ByteView patch);
};

}  // namespace SharedLogic
