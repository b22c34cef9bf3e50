/*
 * Keeps one entry for each type of record read, with the member count of its first record, the
 * number of records and whether their counts differed. Note fills the entries and the queries
 * answer from them; a mixed kind yields no stored count and is not listed as shorter.
 */
#include "formats/StoredLayout.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/Text.h"

namespace SharedLogic {
namespace {

/// The name of a record type without its namespace, for the log.
std::string NameOf(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Only the part before a template's arguments is searched, so scopes inside them stay:
    // `A::B<C::D>` becomes `B<C::D>`.
    if (const size_t scope = name.substr(0, name.find('<')).rfind("::"); scope != std::string::npos)
        name.erase(0, scope + 2);
    return name;
}

}  // namespace

std::string StoredLayout::Shorter::Describe() const {
    using Toolkit::Format;
    const std::string members =
        stored + 1 == known ? Format("member {0}", known) : Format("members {0} to {1}", stored + 1, known);
    return Format("{0} of {1} of {2}, in {3}", members, known, NameOf(*kind),
                  records == 1 ? std::string("one record") : Format("{0} records", records));
}

void StoredLayout::Note(const std::type_info& type, size_t stored, size_t known) {
    if (Kind* kind = const_cast<Kind*>(Find(type))) {
        ++kind->records;
        // Once mixed, a kind stays mixed, and `stored` keeps the count of its first record.
        kind->mixed = kind->mixed || kind->stored != stored;
        return;
    }
    _kinds.push_back({.type = &type, .known = known, .stored = stored, .records = 1});
    _last = _kinds.size() - 1;
}

// Starts at the entry found last and wraps around: with three entries and `_last` at 2, the order
// is 2, 0, 1. An empty list never reaches the modulo. Even this `const` search moves `_last`, so
// one layout must not be searched from two threads at once.
const StoredLayout::Kind* StoredLayout::Find(const std::type_info& type) const {
    for (size_t i = 0; i < _kinds.size(); ++i) {
        const size_t at = (_last + i) % _kinds.size();
        if (*_kinds[at].type == type) {
            _last = at;
            return &_kinds[at];
        }
    }
    return nullptr;
}

bool StoredLayout::Current() const {
    for (const Kind& kind : _kinds)
        if (kind.mixed || kind.stored != kind.known)
            return false;
    return true;
}

std::vector<StoredLayout::Shorter> StoredLayout::Shorters() const {
    std::vector<Shorter> shorter;
    for (const Kind& kind : _kinds)
        if (!kind.mixed && kind.stored < kind.known)
            shorter.push_back({kind.type, kind.stored, kind.known, kind.records});
    return shorter;
}

bool StoredLayout::Covers(const StoredLayout& other) const {
    return std::ranges::all_of(other._kinds, [this](const Kind& kind) { return Find(*kind.type) != nullptr; });
}

std::optional<size_t> StoredLayout::StoredOf(const std::type_info& type) const {
    const Kind* kind = Find(type);
    return kind && !kind->mixed ? std::optional(kind->stored) : std::nullopt;
}

}  // namespace SharedLogic
