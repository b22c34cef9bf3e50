/*
 * Helps to build the lists that Fields() returns: FieldOfEnum wraps an enumeration as int
 * accessors with a name parser, and Extend joins lists.
 */
#pragma once

#include "base/EnumNames.h"
#include "rules/definitions/Definition.h"

namespace ConcreteSharedLogic {

// The accessors hold the member's address, so they are good only while its row lives and stays in
// place.
template <typename E>
EnumField FieldOfEnum(E& member) {
    return {[&member] { return static_cast<int>(member); }, [&member](int value) { member = static_cast<E>(value); },
            [](std::string_view name) -> std::optional<int> {
                if (const std::optional<E> value = Toolkit::TryParseEnum<E>(name))
                    return static_cast<int>(*value);
                return std::nullopt;
            }};
}

/// The fields of a base followed by a kind's own.
inline std::vector<Field> Extend(std::vector<Field> base, std::initializer_list<Field> own) {
    base.insert(base.end(), own);
    return base;
}

}  // namespace ConcreteSharedLogic
