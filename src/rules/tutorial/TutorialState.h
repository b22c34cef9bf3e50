/*
 * Defines the tutorial's steps, their text names and the record that holds a player's progress.
 * The record refers to steps by enum value, both for the current step and as keys of the counters,
 * while EnumNames supplies the matching text.
 */
#pragma once

#include "base/EnumNames.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// The steps of the tutorial, in order. Analytics know the first by a name whose "C" is Cyrillic.
enum class TutorialStep : uint8_t {
    // Numbering starts at 1, so a value-initialized TutorialStep, which is 0, is none of the
    // listed steps.
    EyeControl = 1,
    MoveControl,
    MoveControlToChest,
    OpenContainer,
    GetItemsFromContainer,
    OpenInvetory,
    ItemsEquiping,
    CloseInventory,
    ResourceCollection,
    OpenCraftForAxe,
    CraftAxe,
    CloseCraftAfterAxe,
    Chop,
    War,
    OpenPirateContainer,
    GetPirateLoot,
    Build,
    OpenCraftForBox,
    CraftBox,
    CloseCraftAfterBox,
    BuildChest,
    AutoHarvest,
    // The steps before it run from 1 to 22. The fixed 255 leaves room to append steps after
    // AutoHarvest without changing this value; inserting one in the middle would renumber those
    // behind it.
    Completed = 255,
};

constexpr auto EnumNames(TutorialStep) {
    using enum TutorialStep;
    // The escape takes exactly four hex digits, so the "o" after it is an ordinary letter. The
    // text differs from "EyeControl" typed in Latin letters, and a comparison between the two
    // fails.
    return std::to_array<EnumEntry<TutorialStep>>({{EyeControl, "Eye\u0421ontrol"},
                                                   {MoveControl, "MoveControl"},
                                                   {MoveControlToChest, "MoveControlToChest"},
                                                   {OpenContainer, "OpenContainer"},
                                                   {GetItemsFromContainer, "GetItemsFromContainer"},
                                                   {OpenInvetory, "OpenInvetory"},
                                                   {ItemsEquiping, "ItemsEquiping"},
                                                   {CloseInventory, "CloseInventory"},
                                                   {ResourceCollection, "ResourceCollection"},
                                                   {OpenCraftForAxe, "OpenCraftForAxe"},
                                                   {CraftAxe, "CraftAxe"},
                                                   {CloseCraftAfterAxe, "CloseCraftAfterAxe"},
                                                   {Chop, "Chop"},
                                                   {War, "War"},
                                                   {OpenPirateContainer, "OpenPirateContainer"},
                                                   {GetPirateLoot, "GetPirateLoot"},
                                                   {Build, "Build"},
                                                   {OpenCraftForBox, "OpenCraftForBox"},
                                                   {CraftBox, "CraftBox"},
                                                   {CloseCraftAfterBox, "CloseCraftAfterBox"},
                                                   {BuildChest, "BuildChest"},
                                                   {AutoHarvest, "AutoHarvest"},
                                                   {Completed, "Completed"}});
}

struct TutorialState {
    TutorialStep CurrentStep = TutorialStep::EyeControl;
    // A step without an entry has counted nothing; TutorialModule reads it as 0.
    StoredMap<TutorialStep, int16_t> ExtentedStepData;  ///< the actions that each step has counted

    static auto Members(auto& r) { return std::tie(r.CurrentStep, r.ExtentedStepData); }
};

}  // namespace ConcreteSharedLogic
