/*
 * Defines enumerations for the game data and, next to each, an EnumNames overload that pairs its
 * members with their texts. The argument of EnumNames is unnamed and unused: its type alone
 * selects the overload, and since each overload shares the namespace of its enumeration, an
 * unqualified call finds it. The compiler does not check a list against its enumeration, so a new
 * member has to be added in both places.
 */
#pragma once

#include <cstdint>

#include "base/EnumNames.h"
#include "rules/items/EquipType.h"

namespace ConcreteSharedLogic {

// Members are numbered from 0 in the order written, so rare is 2 and mythical is 3. A member put
// in between would shift the numbers after it, which matters wherever a value is handled as an
// int, as EnumField does.
enum class RarityType { norarity, uncommon, rare, mythical };

constexpr auto EnumNames(RarityType) {
    using enum RarityType;
    // The entry type is spelled out because nested braces have no type to deduce it from; the
    // length is still counted from the list.
    return std::to_array<Toolkit::EnumEntry<RarityType>>(
        {{norarity, "norarity"}, {uncommon, "uncommon"}, {rare, "rare"}, {mythical, "mythical"}});
}

enum class ToolTypes { hand, tool_axe, tool_pickaxe, tool_fishing, weapon, fireArm };

constexpr auto EnumNames(ToolTypes) {
    using enum ToolTypes;
    // The texts repeat the members letter for letter, mixed case included, as in fireArm.
    return std::to_array<Toolkit::EnumEntry<ToolTypes>>({{hand, "hand"},
                                                         {tool_axe, "tool_axe"},
                                                         {tool_pickaxe, "tool_pickaxe"},
                                                         {tool_fishing, "tool_fishing"},
                                                         {weapon, "weapon"},
                                                         {fireArm, "fireArm"}});
}

enum class CrosshairType { Melee, Ranged };

constexpr auto EnumNames(CrosshairType) {
    using enum CrosshairType;
    return std::to_array<Toolkit::EnumEntry<CrosshairType>>({{Melee, "Melee"}, {Ranged, "Ranged"}});
}

/// What a piece of furniture becomes when it is placed.
enum class FurnitureType : uint8_t { box, oven, factory, decor, preBuild, mailStorageBox };

// A value-initialized FurnitureType is box, the member numbered 0; there is no member for "none"
// here.
constexpr auto EnumNames(FurnitureType) {
    using enum FurnitureType;
    return std::to_array<Toolkit::EnumEntry<FurnitureType>>({{box, "box"},
                                                             {oven, "oven"},
                                                             {factory, "factory"},
                                                             {decor, "decor"},
                                                             {preBuild, "preBuild"},
                                                             {mailStorageBox, "mailStorageBox"}});
}

// None comes first and so is 0, which makes it the value of a value-initialized BuildType.
enum class BuildType : uint8_t { None, Found, Wall, Window, Door, Column, Stair, HalfWall };

constexpr auto EnumNames(BuildType) {
    using enum BuildType;
    return std::to_array<Toolkit::EnumEntry<BuildType>>({{None, "None"},
                                                         {Found, "Found"},
                                                         {Wall, "Wall"},
                                                         {Window, "Window"},
                                                         {Door, "Door"},
                                                         {Column, "Column"},
                                                         {Stair, "Stair"},
                                                         {HalfWall, "HalfWall"}});
}

enum class IslandType { RegularIsland, TraderIsland };

constexpr auto EnumNames(IslandType) {
    using enum IslandType;
    return std::to_array<Toolkit::EnumEntry<IslandType>>(
        {{RegularIsland, "RegularIsland"}, {TraderIsland, "TraderIsland"}});
}

/// The glow of a chest that has not been opened yet.
enum class VisualEffects { Norarity, Uncommon, Rare, Mythical };

constexpr auto EnumNames(VisualEffects) {
    using enum VisualEffects;
    // These names differ from those of RarityType in their capitals, so a lookup by exact name
    // finds "Rare" here but not "rare".
    return std::to_array<Toolkit::EnumEntry<VisualEffects>>(
        {{Norarity, "Norarity"}, {Uncommon, "Uncommon"}, {Rare, "Rare"}, {Mythical, "Mythical"}});
}

}  // namespace ConcreteSharedLogic
