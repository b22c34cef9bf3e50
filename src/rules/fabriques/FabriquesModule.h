#pragma once

#include "core/ModuleBase.h"
#include "rules/definitions/Configs.h"
#include "rules/fabriques/FabriquesState.h"
#include "rules/items/GameItemStorage.h"

namespace ConcreteSharedLogic {

/// The placed ovens, which work while fuel burns, and factories, which need only time. Each has a storage of three
/// slots. Nothing ticks: `UpdateState` replays all that has happened since the last look, and runs by itself after
/// loading and whenever one of those storages changes.
class FabriquesModule : public ModuleBase<FabriquesState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.FabriquesModule";
    static constexpr int InputSlot = 0;
    static constexpr int FuelSlot = 1;
    static constexpr int OutputSlot = 2;
    static constexpr int SlotCount = 3;

    using ModuleBase::ModuleBase;

    /// Leaves out a fabrique of no known workshop, with its storage; one whose storage is not registered gets a new,
    /// empty one, and a broken one without a repair gets a new repair.
    static void DropUnknownIds(StoredStates& states);

    /// Takes a furniture id and answers the new fabrique's id.
    int RegisterNew(const std::string& fabriqueId, FabriqueState state);
    /// Adds a fabrique of a workshop, whose storage is registered, under the lowest free id, and answers the id.
    static int Add(FabriquesState& fabriques, const std::string& fabriqueId, FabriqueState state, int storageId);
    /// Whether the furniture is an oven or a factory.
    static bool IsWorkshop(const FurnituresItems* furniture);
    /// Destroys its storage too.
    void UnRegisterFabrique(int id);
    void SetFabriqueToNormal(int indxOfFabrique);
    bool Exist(int id) const { return State.Fabriques.contains(id); }
    /// Never null: an unknown id raises.
    std::shared_ptr<ConcreteFabriqueState> GetConcreteFabriqueinfo(int id) const { return State.Fabriques.at(id); }
    bool IsFabriqueEmpty(int id);
    bool IsFabriqueStorage(int storageId) const;

    void UpdateState();

    /// Finishes the current cycle for coins. Answers the price paid, or -1 when the player could not pay.
    int SpeedUpCurReciepe(int fabriqueId);
    /// A coin for each started minute, and at least one.
    uint32_t GetSpeedUpPrice(int id) const { return GetSpeedUpPrice(*GetConcreteFabriqueinfo(id)); }
    static uint32_t GetSpeedUpPrice(const ConcreteFabriqueState& fabrique);
    static int64_t GetMsToEnd(const ConcreteFabriqueState& fabrique);
    static int64_t GetMsToEndOven(const ConcreteFabriqueState& fabrique, int64_t /*currTimeStamp*/) {
        return fabrique.MsToEnd;
    }

    /// The first recipe that the input suffices for and the output has room for; null when there is none.
    const FabriqueReciepes* GetReciepFromItemsAndFabrique(const StackList& items,
                                                          const ConcreteFabriqueState& fabrique) const;

protected:
    void AfterSetState() override;

private:
    void ProceedFactory(const StackList& items, ConcreteFabriqueState& fabrique, int64_t currTimeStamp);
    void ProceedOven(const StackList& items, ConcreteFabriqueState& fabrique, int64_t currTimeStamp);
    void StartOven(const StackList& items, ConcreteFabriqueState& fabrique, const FabriqueReciepes& recipe,
                   int64_t now);
    /// Goes on to the next moment at which the cycle or the fuel ends. False when there is nothing more to replay.
    bool AdvanceOven(const StackList& items, ConcreteFabriqueState& fabrique, const FabriqueReciepes& recipe,
                     int64_t now);
    /// Lights the next unit of fuel, or else stops the oven. True when one was lit.
    bool RecalcOvenFuel(const StackList& items, ConcreteFabriqueState& fabrique, int64_t currTimeStamp,
                        int64_t timeToFirelast);
    /// The matching recipe, unless the output slot holds something other than its product.
    const FabriqueReciepes* RunnableRecipe(const StackList& items, const ConcreteFabriqueState& fabrique) const;
    void Deliver(const StackList& items, const FabriqueReciepes& recipe);
    void WatchStorage(int storageId);

    std::vector<const FabriqueReciepes*> _reciepes;
};

}  // namespace ConcreteSharedLogic
