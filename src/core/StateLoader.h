#pragma once

#include <algorithm>
#include <utility>

#include "core/SharedTime.h"
#include "formats/Serializer.h"

namespace SharedLogic {

/// Decodes a module's state and makes it safe to use untested, whoever wrote the file. A member that is nil or missing
/// takes the value that a newly constructed record gives it, and nil elements are dropped from lists and maps. A record
/// with more to check does so in `OnLoaded()`, which runs before its members are repaired.
///
/// Every plain signed 64-bit number in a state is a time, and is limited so that the rules can add and subtract it.
class StateLoader {
public:
    /// Notes in `tally`, when given, what the bytes lack that was filled in.
    template <Record T>
    static T Load(ByteView bytes, ReadTally* tally = nullptr) {
        T state = Noting(tally, [&] { return Serializer::Deserialize<T>(bytes); });
        Repair(state);
        return state;
    }

private:
    template <typename Read>
    static auto Noting(ReadTally* tally, Read read) {
        ReadTally* const outer = std::exchange(Serializer::Tally, tally);
        try {
            auto value = read();
            Serializer::Tally = outer;
            return value;
        } catch (...) {
            Serializer::Tally = outer;
            throw;
        }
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
        return ReadTally::IsAbsent(value);
    }
};

}  // namespace SharedLogic
