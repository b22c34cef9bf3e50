#pragma once

#include "formats/Record.h"

namespace SharedLogic {

/// Every suffix of some bytes, the empty one included, in sorted order. The bytes must outlive it.
class SuffixArray {
public:
    struct Match {
        int64_t position = 0;
        int64_t length = 0;
    };

    explicit SuffixArray(ByteView data);

    /// Where the data holds the longest beginning of `pattern`.
    Match LongestMatch(ByteView pattern) const;

private:
    ByteView Suffix(size_t rank) const { return _data.subspan(_starts[rank]); }

    ByteView _data;
    std::vector<uint32_t> _starts;
};

}  // namespace SharedLogic
