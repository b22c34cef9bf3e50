#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/SharedTime.h"
#include "formats/Serializer.h"

namespace SharedLogic {

/// How a module's saved state read. Written again in the layout that it was stored in, a state gives the very bytes
/// that it was read from unless the reader had to repair it: an element dropped or made anew, a nil filled in, a
/// record of surplus members or of fewer than its kind's others, a list or map whose header claims fewer elements than
/// follow, bytes left after the state's value. Masked numbers keep their stored bytes until they change, so that holds
/// for them too.
struct StateReading {
    StoredLayout layout;
    /// Written again in `layout`, the state gives the bytes that it was read from.
    bool readsBack = false;
    /// What the check of stored ids found the state to name that the rest of the save lacks, and gave a new target.
    std::vector<std::string> lacking;

    /// Everything as stored, in today's layout, naming only what the save holds.
    bool Whole() const { return readsBack && lacking.empty() && layout.Current(); }
};

/// Decodes a module's state and makes it safe to use untested, whoever wrote the file. A member that is nil or missing
/// takes the value that a newly constructed record gives it, and nil elements are dropped from lists and maps. A record
/// with more to check does so in `OnLoaded()`, which runs before its members are repaired.
///
/// Every plain signed 64-bit number in a state is a time, and is limited so that the rules can add and subtract it.
class StateLoader {
public:
    template <Record T>
    static T Load(ByteView bytes) {
        T state = Serializer::Deserialize<T>(bytes);
        Repair(state);
        return state;
    }

    /// The same, telling in `reading` how the state read.
    template <Record T>
    static T Load(ByteView bytes, StateReading& reading) {
        T state = Serializer::Deserialize<T>(bytes, reading.layout);
        Repair(state);
        const Bytes again = reading.layout.Current() ? Serializer::Serialize(state, bytes.size())
                                                     : Serializer::Serialize(state, bytes.size(), reading.layout);
        reading.readsBack = std::ranges::equal(again, bytes);
        return state;
    }

private:
    template <typename T>
    static void Repair(T& value) {
        if constexpr (std::same_as<T, int64_t>) {
            value = SharedTime::Limited(value);
        } else if constexpr (StoredAsOptional<T>) {
            if (value)
                Repair(*value);
        } else if constexpr (Record<T>) {
            if constexpr (requires { value.OnLoaded(); })
                value.OnLoaded();
            RepairMembers(value, std::make_index_sequence<std::tuple_size_v<decltype(T::Members(value))>>());
        } else if constexpr (StoredAsMap<T>) {
            RepairMap(value);
        } else if constexpr (StoredAsList<T>) {
            std::erase_if(value, [](const auto& element) { return IsAbsent(element); });
            for (auto& element : value)
                Repair(element);
        }
    }

    template <typename T, size_t... Keys>
    static void RepairMembers(T& record, std::index_sequence<Keys...> /*keys*/) {
        [[maybe_unused]] const auto members = T::Members(record);
        if ((IsAbsent(std::get<Keys>(members)) || ...)) {
            T fresh;
            [[maybe_unused]] const auto defaults = T::Members(fresh);
            (FillIfAbsent(std::get<Keys>(members), std::get<Keys>(defaults)), ...);
        }
        (Repair(std::get<Keys>(members)), ...);
    }

    template <typename K, typename V>
    static void RepairMap(InsertionMap<K, V>& map) {
        InsertionMap<K, V> present;
        for (const auto& [key, element] : map)
            if (!IsAbsent(element))
                Repair(present.emplace(key, element).first.value());
        map = std::move(present);
    }

    template <typename K, typename T>
    static void RepairMap(Nilable<SparseRecordMap<K, T>>& map) {
        for (const auto& [key, element] : map)
            if (element)
                Repair(*element);
    }

    template <typename T>
    static void FillIfAbsent(T& member, T& fresh) {
        if (IsAbsent(member))
            member = std::move(fresh);
    }

    template <typename T>
    static bool IsAbsent(const T& value) {
        if constexpr (StoredAsNilable<T>)
            return value.IsNil;
        else if constexpr (StoredAsOptional<T>)
            return !value;
        else
            return false;
    }
};

}  // namespace SharedLogic
