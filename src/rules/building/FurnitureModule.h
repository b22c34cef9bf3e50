#pragma once

#include <utility>

#include "core/ModuleBase.h"
#include "rules/building/FurnitureContainer.h"

namespace ConcreteSharedLogic {

/// Keeps the placed furniture between visits; the building side hands over the whole list after every change.
///
/// Making a new game's furniture also registers its three fabriques and its filled starter chest with their modules.
class FurnitureModule : public ModuleBase<FurnitureContainers> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.FurnitureModule";
    using ModuleBase::ModuleBase;

    /// Leaves out furniture of no known kind, and gives a chest or a workshop whose storage or fabrique is not
    /// registered a new, empty one, so that what the player built stays.
    static void DropUnknownIds(StoredStates& states);

    /// What the starter chest holds: item id and count.
    static constexpr std::pair<const char*, int> StarterKit[] = {
        {"firearm_handmade_pistol_iron", 1},
        {"armor_hat_copper", 1},
        {"armor_shirt_copper", 1},
        {"armor_pants_copper", 1},
        {"armor_boots_copper", 1},
        {"food_meat_fried", 10},
        {"res_scrap_copper", 5},
        {"res_rope", 5},
    };

    void SetContainers(FurnitureContainerList containers) { State.Containers = std::move(containers); }
    const FurnitureContainerList& GetContainers() const { return State.Containers; }
    /// How many are of the kind `id`, a `FurnIDEnum`.
    int GetContainersCount(uint8_t id) const;
    /// The fabriques and the chest of the former state stay registered.
    void Reset() { MakeDefaultStateProtected(); }

private:
    void MakeDefaultStateProtected() override;
    int RegisterStarterChest();
};

}  // namespace ConcreteSharedLogic
