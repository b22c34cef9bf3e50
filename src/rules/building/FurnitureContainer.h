#pragma once

#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "base/HouseLimits.h"
#include "rules/SharedVector3.h"

namespace ConcreteSharedLogic {

/// The kinds of furniture. Each name is an item id, and that of a template under "Furnitures/" (`FurnitureTemplate`).
enum class FurnIDEnum {
    furniture_box_copper,
    furniture_box_iron,
    furniture_box_wood,
    furniture_campfire,
    furniture_garden,
    furniture_rain_catcher,
    furniture_sawmill,
    furniture_smelter,
    furniture_stonecutter,
    furniture_tanning_rack,
    decor_plant_ficus,
    decor_plant_palm,
    decor_plant_flowerbed,
    decor_table_wood,
    decor_chair_wood,
    decor_bed_wood,
    decor_stake_cow,
    decor_stake_tricorne_blue,
    decor_barrel,
    decor_statue_pig_wood,
    noUse,
};

constexpr auto EnumNames(FurnIDEnum) {
    using enum FurnIDEnum;
    return std::to_array<EnumEntry<FurnIDEnum>>({{furniture_box_copper, "furniture_box_copper"},
                                                 {furniture_box_iron, "furniture_box_iron"},
                                                 {furniture_box_wood, "furniture_box_wood"},
                                                 {furniture_campfire, "furniture_campfire"},
                                                 {furniture_garden, "furniture_garden"},
                                                 {furniture_rain_catcher, "furniture_rain_catcher"},
                                                 {furniture_sawmill, "furniture_sawmill"},
                                                 {furniture_smelter, "furniture_smelter"},
                                                 {furniture_stonecutter, "furniture_stonecutter"},
                                                 {furniture_tanning_rack, "furniture_tanning_rack"},
                                                 {decor_plant_ficus, "decor_plant_ficus"},
                                                 {decor_plant_palm, "decor_plant_palm"},
                                                 {decor_plant_flowerbed, "decor_plant_flowerbed"},
                                                 {decor_table_wood, "decor_table_wood"},
                                                 {decor_chair_wood, "decor_chair_wood"},
                                                 {decor_bed_wood, "decor_bed_wood"},
                                                 {decor_stake_cow, "decor_stake_cow"},
                                                 {decor_stake_tricorne_blue, "decor_stake_tricorne_blue"},
                                                 {decor_barrel, "decor_barrel"},
                                                 {decor_statue_pig_wood, "decor_statue_pig_wood"},
                                                 {noUse, "noUse"}});
}

/// The resource path of the template of a kind of furniture, named as in `FurnIDEnum`.
inline std::string FurnitureTemplate(std::string_view kind) {
    return "Furnitures/" + std::string(kind);
}

/// The same furniture as a save restores it: placed already, it is made without the looks that show where it would fit.
inline std::string RestoredFurnitureTemplate(std::string_view kind) {
    return "Furnitures/Restored/" + std::string(kind);
}

/// One placed piece of furniture. Despite their names, position and angles are in the scene's coordinates.
struct FurnitureContainer {
    Nilable<SharedVector3> LocalPosition;
    uint8_t ID = 0;  ///< a FurnIDEnum
    Nilable<SharedVector3> LocalRotation;
    int32_t IntID = 0;  ///< a fabrique's id, which may be 0, or a chest's storage id; unused for decoration

    static auto Members(auto& r) { return std::tie(r.LocalPosition, r.ID, r.LocalRotation, r.IntID); }
};

using FurnitureContainerList = std::vector<std::shared_ptr<FurnitureContainer>>;

struct FurnitureContainers {
    /// As for building pieces (`BuildContainers::MostPieces`).
    static constexpr size_t MostPieces = Toolkit::HouseLimits::MostFurniture;

    Nilable<FurnitureContainerList> Containers;

    /// Raises for more than `MostPieces`.
    void OnLoaded() const;

    static auto Members(auto& r) { return std::tie(r.Containers); }
};

}  // namespace ConcreteSharedLogic
