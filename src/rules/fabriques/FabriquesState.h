#pragma once

#include "base/EnumNames.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

struct FurnituresItems;

enum class FabriqueState : uint8_t {
    Normal,
    Broken,
};

constexpr auto EnumNames(FabriqueState) {
    using enum FabriqueState;
    return std::to_array<EnumEntry<FabriqueState>>({{Normal, "Normal"}, {Broken, "Broken"}});
}

/// One placed oven or factory. A factory leaves the members about fuel and burning at zero.
struct ConcreteFabriqueState {
    std::optional<std::string> CurrentReciepeInProgress;  ///< none while idle
    int32_t InventoryId = 0;                              ///< a storage of three slots: input, fuel, output
    int64_t StartTimeStamp = 0;
    int64_t EndTimeStamp = 0;
    int64_t MsToEnd = 0;   ///< burning that the current product still needs
    StoredText FactoryId;  ///< the furniture's item id
    int64_t StartFuelTime = 0;
    int64_t EndFuelTime = 0;
    int64_t LastCheckedTime = 0;
    std::optional<std::string> CurrentFuel;
    bool IsProgressStoped = false;  ///< a started product waits for fuel
    FabriqueState StateOfFabrique = FabriqueState::Normal;

    /// Null when the game data has no such furniture.
    const FurnituresItems* FurnitureItem() const;

    static auto Members(auto& r) {
        return std::tie(r.CurrentReciepeInProgress, r.InventoryId, r.StartTimeStamp, r.EndTimeStamp, r.MsToEnd,
                        r.FactoryId, r.StartFuelTime, r.EndFuelTime, r.LastCheckedTime, r.CurrentFuel,
                        r.IsProgressStoped, r.StateOfFabrique);
    }
};

struct FabriquesState {
    RecordMap<int32_t, ConcreteFabriqueState> Fabriques;  ///< by fabrique id, from 0

    static auto Members(auto& r) { return std::tie(r.Fabriques); }
};

/// The repair trade of each broken fabrique, in both directions.
struct BrokenFabriquesState {
    StoredMap<int32_t, int32_t> ReversedContracts;  ///< trade id to fabrique id
    StoredMap<int32_t, int32_t> Contracts;          ///< fabrique id to trade id

    static auto Members(auto& r) { return std::tie(r.ReversedContracts, r.Contracts); }
};

}  // namespace ConcreteSharedLogic
