#include "formats/Serializer.h"

#include <algorithm>
#include <tuple>

#include "base/Text.h"

namespace SharedLogic {

std::vector<std::string> ReadTally::FilledWhere(const ReadTally& whole) const {
    return FilledWhere(&whole);
}

std::vector<std::string> ReadTally::FilledWhere(const ReadTally* whole) const {
    std::vector<std::tuple<std::string_view, size_t, std::string>> filled;
    for (const auto& [tag, kind] : _kinds) {
        const Kind* other = nullptr;
        if (whole) {
            const auto found = whole->_kinds.find(tag);
            if (found == whole->_kinds.end())
                continue;
            other = &found->second;
        }
        for (size_t member = 0; member < kind.filled.size(); ++member)
            // Filled in no more often than there, it is the same record, as in the same save twice.
            if (kind.filled[member] > (other ? other->filled[member] : 0) &&
                (!other || other->absent[member] < other->records))
                filled.emplace_back(kind.name, member,
                                    Format("member {0} of {1} of {2}, in {3} of {4} records,", member + 1,
                                           kind.filled.size(), kind.name, kind.filled[member], kind.records));
    }
    // Stable, whatever order the kinds were met in.
    std::ranges::sort(filled);
    std::vector<std::string> described;
    for (auto& [kind, member, description] : filled)
        described.push_back(std::move(description));
    return described;
}

}  // namespace SharedLogic
