/*
 * Names the equipment slots, whose order doubles as their position in storage.
 */
#pragma once

#include "base/EnumNames.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// The equipment slots. The value is the slot's index in the equipment storage.
enum class EquipType : uint8_t {
    // Reordering these would make existing slot indices point at other slots.
    helm,
    shirt,
    pants,
    boots,
    weapon,
    fastslot,
    bag,
};

constexpr auto EnumNames(EquipType) {
    using enum EquipType;
    return std::to_array<EnumEntry<EquipType>>({{helm, "helm"},
                                                {shirt, "shirt"},
                                                {pants, "pants"},
                                                {boots, "boots"},
                                                {weapon, "weapon"},
                                                {fastslot, "fastslot"},
                                                {bag, "bag"}});
}

// One more than bag, the last value, which is 6. A new slot needs a change here and an entry in
// EnumNames.
inline constexpr int EquipSlotCount = 7;

}  // namespace ConcreteSharedLogic
