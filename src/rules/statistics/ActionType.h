/*
 * Defines the keys under which the statistics are kept and gives each key its text. Each enum has
 * an EnumNames overload beside it, and the argument's type alone picks the table. A new value has
 * to be added in both places, the enum and its table.
 */
#pragma once

#include "base/EnumNames.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// What the statistics count, and what the conditions of quests, offers and random islands name.
enum class ActionType : uint8_t {
    // Values count up from 0, so PrebuildRecovery is 22. Inserting or moving a name shifts the
    // numbers after it, which matters wherever a value is held as a number; adding at the end
    // shifts none.
    None,
    Interact,
    Use,
    Harvest,
    Get,
    Build,
    Travel,
    Kill,
    Craft,
    Equip,
    SpendEnergy,
    OfferShow,
    PlayerEnergy,
    Buildings,
    PlayerLevel,
    OpenRegion,
    SessionCount,
    QuestComplete,
    ItemBought,
    Smelt,
    EventIslandCounter,
    StartRecipeCraft,
    PrebuildRecovery,
};

// The parameter has no name because its value is not used: it only selects this overload.
constexpr auto EnumNames(ActionType) {
    using enum ActionType;
    // The array takes its length from the rows, so no count needs updating. Nothing in this
    // function checks that every enumerator has a row.
    return std::to_array<EnumEntry<ActionType>>({{None, "None"},
                                                 {Interact, "Interact"},
                                                 {Use, "Use"},
                                                 {Harvest, "Harvest"},
                                                 {Get, "Get"},
                                                 {Build, "Build"},
                                                 {Travel, "Travel"},
                                                 {Kill, "Kill"},
                                                 {Craft, "Craft"},
                                                 {Equip, "Equip"},
                                                 {SpendEnergy, "SpendEnergy"},
                                                 {OfferShow, "OfferShow"},
                                                 {PlayerEnergy, "PlayerEnergy"},
                                                 {Buildings, "Buildings"},
                                                 {PlayerLevel, "PlayerLevel"},
                                                 {OpenRegion, "OpenRegion"},
                                                 {SessionCount, "SessionCount"},
                                                 {QuestComplete, "QuestComplete"},
                                                 {ItemBought, "ItemBought"},
                                                 {Smelt, "Smelt"},
                                                 {EventIslandCounter, "EventIslandCounter"},
                                                 {StartRecipeCraft, "StartRecipeCraft"},
                                                 {PrebuildRecovery, "PrebuildRecovery"}});
}

/// The facts of which only the latest is remembered.
enum class TemporaryStats : uint8_t {
    // Being 0, this is also what a value-initialized TemporaryStats holds.
    None,
    LastIsland,
    IsDeadLastTime,
};

// Works like the overload above; the two can share a name because their parameter types differ.
constexpr auto EnumNames(TemporaryStats) {
    using enum TemporaryStats;
    return std::to_array<EnumEntry<TemporaryStats>>(
        {{None, "None"}, {LastIsland, "LastIsland"}, {IsDeadLastTime, "IsDeadLastTime"}});
}

}  // namespace ConcreteSharedLogic
