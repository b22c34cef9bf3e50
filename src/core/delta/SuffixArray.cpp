#include "core/delta/SuffixArray.h"

#include <algorithm>
#include <numeric>

namespace SharedLogic {

namespace {

/// Ranks from `first` up to `end` whose suffixes are equal as far as they have been compared.
struct Group {
    uint32_t first;
    uint32_t end;
};

size_t MatchLength(ByteView a, ByteView b) {
    return static_cast<size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

}  // namespace

// Prefix doubling: once suffixes are grouped by their first `depth` bytes, the group of the suffix `depth` bytes
// further on orders them by twice as many. Only groups that are still undecided are touched.
SuffixArray::SuffixArray(ByteView data) : _data(data), _starts(data.size() + 1) {
    std::iota(_starts.begin(), _starts.end(), 0);
    std::vector<uint32_t> groupOf(_starts.size());
    std::vector<Group> undecided;
    std::vector<std::pair<uint32_t, uint32_t>> keyed;

    const auto split = [&](Group group, auto keyOf) {
        keyed.clear();
        for (uint32_t rank = group.first; rank < group.end; ++rank)
            keyed.emplace_back(keyOf(_starts[rank]), _starts[rank]);
        std::ranges::sort(keyed);
        for (uint32_t first = 0, end = 0; first < keyed.size(); first = end) {
            for (; end < keyed.size() && keyed[end].first == keyed[first].first; ++end) {
                _starts[group.first + end] = keyed[end].second;
                groupOf[keyed[end].second] = group.first + first;
            }
            if (end - first > 1)
                undecided.push_back({group.first + first, group.first + end});
        }
    };

    split({0, static_cast<uint32_t>(_starts.size())},
          [&](uint32_t start) { return start < data.size() ? data[start] + 1u : 0u; });
    for (size_t depth = 1; !undecided.empty(); depth *= 2)
        for (const Group group : std::exchange(undecided, {}))
            split(group, [&](uint32_t start) { return groupOf[start + depth]; });
}

SuffixArray::Match SuffixArray::LongestMatch(ByteView pattern) const {
    size_t low = 0;
    size_t high = _starts.size() - 1;
    while (high - low > 1) {
        const size_t middle = low + (high - low) / 2;
        (std::ranges::lexicographical_compare(Suffix(middle), pattern) ? low : high) = middle;
    }
    const size_t below = MatchLength(Suffix(low), pattern);
    const size_t above = MatchLength(Suffix(high), pattern);
    return {_starts[below > above ? low : high], static_cast<int64_t>(std::max(below, above))};
}

}  // namespace SharedLogic
