#pragma once

#include <tsl/ordered_map.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Files.h"

/// What stored records are made of.
///
/// A record is a struct with one member list, which drives reading and writing alike:
///
///     static auto Members(auto& r) { return std::tie(r.Seed, r.Step); }
///
/// A member is known by its position alone, so members are only ever appended. Reading overwrites every listed member,
/// a missing one with zero, false or nil, and then calls the record's `OnAfterDeserialize()` if it has one.

namespace SharedLogic {

using namespace Toolkit;

using ByteView = std::span<const uint8_t>;

/// A T that the game always has but that a file may hold as nil. It is used just like a T; the flag lets nil survive a
/// round trip, and is never set in a state that a module has loaded. Where none has a meaning of its own, a record
/// uses `optional` or `shared_ptr` instead.
template <typename T>
struct Nilable : T {
    using T::T;
    Nilable() = default;
    Nilable(T value) : T(std::move(value)) {}

    template <typename U>
    requires(!std::same_as<std::remove_cvref_t<U>, Nilable> && std::assignable_from<T&, U>) Nilable& operator=(
        U&& value) {
        T::operator=(std::forward<U>(value));
        IsNil = false;
        return *this;
    }

    bool IsNil = false;
};

/// Keeps the order of insertion, which is stored and which the rules observe. Entries move when the map changes, so
/// records are held by pointer. To change a value through an iterator, use `value()`.
template <typename K, typename V>
using InsertionMap = tsl::ordered_map<K, V, std::hash<K>, std::equal_to<K>, std::allocator<std::pair<K, V>>,
                                      std::vector<std::pair<K, V>>>;

/// Removes the entries for which `drop` is true, keeping the order of the others.
template <typename K, typename V, typename Predicate>
void EraseIf(InsertionMap<K, V>& map, Predicate drop) {
    for (auto entry = map.begin(); entry != map.end();)
        entry = drop(*entry) ? map.erase(entry) : std::next(entry);
}

using StoredText = Nilable<std::string>;

template <typename T>
using StoredList = Nilable<std::vector<T>>;

template <typename K, typename V>
using StoredMap = Nilable<InsertionMap<K, V>>;

template <typename T>
using RecordList = StoredList<std::shared_ptr<T>>;

template <typename K, typename T>
using RecordMap = StoredMap<K, std::shared_ptr<T>>;

/// A map of records in which a key without a record means something, and so outlives loading.
template <typename K, typename T>
struct SparseRecordMap : InsertionMap<K, std::shared_ptr<T>> {};

template <typename T>
concept Record = requires(T& record) {
    T::Members(record);
};

}  // namespace SharedLogic
