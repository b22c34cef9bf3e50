/*
 * Makes the furniture of a new game and repairs that of a save. Furniture refers by IntID to
 * records of other modules, a fabrique for a workshop and a storage for a chest, so both paths
 * have to keep the two sides in step. A new game registers the record first and stores the id it
 * gets; a save is checked for ids that lead nowhere, and the missing records are made through the
 * states' postponed work.
 */
#include "rules/building/FurnitureModule.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "formats/MessagePack.h"

#include "rules/definitions/Definitions.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/items/StoragesModule.h"

namespace ConcreteSharedLogic {

void FurnitureContainers::OnLoaded() const {
    if (Containers.size() > MostPieces)
        throw FormatError(Format("{0} pieces of furniture, more than a house can have", Containers.size()));
}

namespace {

/// The starting house is turned by this much in the scene, and the furniture stands square to it.
constexpr float HouseYaw = 200.5529f;
// A quarter turn less than the house: 200.5529 - 90 = 110.5529. If the house is turned, both
// angles must change.
constexpr float WorkshopYaw = 110.5529f;

}  // namespace

// Counts afresh over the whole list at each call; an id that no furniture has gives 0.
int FurnitureModule::GetContainersCount(uint8_t id) const {
    return static_cast<int>(std::ranges::count(State.Containers, id, &FurnitureContainer::ID));
}

void FurnitureModule::MakeDefaultStateProtected() {
    using enum FurnIDEnum;
    FurnitureContainerList furniture;
    // Only the angle about Y is set. The last argument becomes IntID, whose meaning depends on the
    // kind.
    const auto place = [&](FurnIDEnum kind, SharedVector3 position, float yaw, int ownedId) {
        furniture.push_back(std::make_shared<FurnitureContainer>(
            FurnitureContainer{position, static_cast<uint8_t>(kind), SharedVector3{0, yaw, 0}, ownedId}));
    };
    // The fabrique is registered before the furniture is placed, since its id is known only from
    // RegisterNew. The kind's name serves as the item id of the workshop.
    const auto placeFabrique = [&](FurnIDEnum kind, SharedVector3 position, float yaw, FabriqueState state) {
        place(kind, position, yaw, SharedLogic.Get<FabriquesModule>().RegisterNew(NameOf(kind), state));
    };

    placeFabrique(furniture_smelter, {191.9371f, 14.24f, 104.4664f}, WorkshopYaw, FabriqueState::Broken);
    placeFabrique(furniture_sawmill, {191.2349f, 12.57f, 102.5937f}, WorkshopYaw, FabriqueState::Broken);
    // Decoration owns no record, so its id is a plain 0, though for a workshop 0 can be a real
    // fabrique.
    place(decor_table_wood, {192.6393f, 12.59f, 106.3391f}, HouseYaw, 0);
    placeFabrique(furniture_garden, {196.2678f, 12.68f, 101.7747f}, HouseYaw, FabriqueState::Normal);
    // The chest is registered and filled while the arguments are worked out, before the furniture
    // itself exists.
    place(furniture_box_copper, {199.6616f, 12.565f, 107.9781f}, HouseYaw, RegisterStarterChest());
    SetContainers(std::move(furniture));
}

void FurnitureModule::DropUnknownIds(StoredStates& states) {
    FurnitureContainers* placed = states.Find<FurnitureModule>();
    if (!placed)
        return;
    StoragesModuleState& storages = states.Get<StoragesModule>();
    FabriquesState& fabriques = states.Get<FabriquesModule>();
    std::erase_if(placed->Containers, [&](const std::shared_ptr<FurnitureContainer>& furniture) {
        const auto kind = static_cast<FurnIDEnum>(furniture->ID);
        // The kind is tested first because a stored byte may match no enumerator. A known kind
        // without a furniture definition, such as noUse would be if it has none, is left out as
        // well.
        const auto* item = IsDefined(kind) ? Definitions::TryGet<FurnituresItems>(NameOf(kind)) : nullptr;
        if (!item) {
            Log::Warning("The save holds furniture of a kind that the game does not have ({0}); it is left out",
                         furniture->ID);
            return true;
        }
        // Looks the id up instead of comparing it with 0, which is a valid fabrique id.
        if (FabriquesModule::IsWorkshop(item) && !fabriques.Fabriques.contains(furniture->IntID)) {
            Log::Warning("The {0} names fabrique {1}, which the save does not hold; it gets a new one", item->Id,
                         furniture->IntID);
            // The id is copied into the test, as the postponed work below overwrites IntID.
            states.NamesWhatTheSaveLacks<FurnitureModule, FabriquesModule>(
                Format("fabrique {0}", furniture->IntID),
                [id = furniture->IntID](const auto& saved) { return !saved.Fabriques.contains(id); });
            // Postponed, since an id given out during the loop could equal a missing one named by
            // later furniture, which would then seem to have its record. The storage comes first
            // because the fabrique is made with its id.
            states.Later([&storages, &fabriques, furniture, item] {
                const int storage = StoragesModule::RegisterStorage(storages, FabriquesModule::SlotCount);
                furniture->IntID = FabriquesModule::Add(fabriques, item->Id, FabriqueState::Normal, storage);
            });
        } else if (item->Type == FurnitureType::box && !StoragesModule::Contains(storages, furniture->IntID)) {
            Log::Warning("The {0} names storage {1}, which the save does not hold; it gets a new, empty one", item->Id,
                         furniture->IntID);
            states.NamesWhatTheSaveLacks<FurnitureModule, StoragesModule>(
                Format("storage {0}", furniture->IntID),
                [id = furniture->IntID](const auto& saved) { return !StoragesModule::Contains(saved, id); });
            states.Later([&storages, furniture, item] {
                // The new storage has as many slots as the chest's definition says.
                furniture->IntID = StoragesModule::RegisterStorage(storages, item->Slots);
            });
        }
        return false;
    });
}

// Returns the id of a new storage, sized by the copper chest's definition and filled with
// StarterKit. Each call registers another one.
int FurnitureModule::RegisterStarterChest() {
    const auto* chest = Definitions::Get<FurnituresItems>(NameOf(FurnIDEnum::furniture_box_copper));
    if (!chest)
        throw std::runtime_error("furniture_box_copper is not furniture");

    auto& storages = SharedLogic.Get<StoragesModule>();
    const int storageId = storages.RegisterStorage(chest->Slots);
    for (const auto& [item, count] : StarterKit)
        storages.Add(storageId, item, count, 0, 1);
    return storageId;
}

}  // namespace ConcreteSharedLogic
