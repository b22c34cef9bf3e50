/*
 * Provides comparisons that are chosen by a value: EnumNames ties each kind to its text, and
 * CompareByType applies the chosen one to two integers.
 */
#pragma once

#include "base/EnumNames.h"

namespace ConcreteSharedLogic::ConfigUtils {

// None comes first, so a value-initialized CompareType is None and makes CompareByType throw.
enum class CompareType { None, Less, LessEqual, Equal, Greater, GreaterEqual, NotEqual };

constexpr auto EnumNames(CompareType) {
    using enum CompareType;
    return std::to_array<Toolkit::EnumEntry<CompareType>>({{None, "None"},
                                                           {Less, "Less"},
                                                           {LessEqual, "LessEqual"},
                                                           {Equal, "Equal"},
                                                           {Greater, "Greater"},
                                                           {GreaterEqual, "GreaterEqual"},
                                                           {NotEqual, "NotEqual"}});
}

/// Tests a measured value, on the left, against a configured one. `None` raises.
inline bool CompareByType(CompareType howCompare, int countTo, int countWith) {
    // The order of the arguments matters: with countTo 5 and countWith 3, Greater holds and Less
    // does not.
    switch (howCompare) {
    case CompareType::Less: return countTo < countWith;
    case CompareType::LessEqual: return countTo <= countWith;
    case CompareType::Equal: return countTo == countWith;
    case CompareType::Greater: return countTo > countWith;
    case CompareType::GreaterEqual: return countTo >= countWith;
    case CompareType::NotEqual: return countTo != countWith;
    // Catches None and any number outside the enum. Throwing keeps an unset comparison from
    // passing for a condition that is simply not met.
    default: throw std::invalid_argument("Compare Type is not valid!");
    }
}

}  // namespace ConcreteSharedLogic::ConfigUtils
