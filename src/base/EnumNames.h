#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Toolkit {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// An enumeration gets its names from a function `EnumNames` beside it (a friend, for one inside a class):
//
//     enum class Tide { Ebb, Flood };
//     constexpr auto EnumNames(Tide) {
//         return std::to_array<EnumEntry<Tide>>({{Tide::Ebb, "Ebb"}, {Tide::Flood, "Flood"}});
//     }

/// The member's name, or its number when it has none.
template <typename E>
std::string NameOf(E value) {
    for (const EnumEntry<E>& entry : EnumNames(E{}))
        if (entry.value == value)
            return std::string(entry.name);
    return std::to_string(static_cast<long long>(value));
}

/// Case-sensitive.
template <typename E>
std::optional<E> TryParseEnum(std::string_view name) {
    for (const EnumEntry<E>& entry : EnumNames(E{}))
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

template <typename E>
E ParseEnum(std::string_view name) {
    if (const auto value = TryParseEnum<E>(name))
        return *value;
    throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found.");
}

template <typename E>
bool IsDefined(E value) {
    for (const EnumEntry<E>& entry : EnumNames(E{}))
        if (entry.value == value)
            return true;
    return false;
}

}  // namespace Toolkit
