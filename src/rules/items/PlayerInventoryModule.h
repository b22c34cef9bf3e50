#pragma once

#include "core/ModuleBase.h"
#include "rules/GameEvents.h"
#include "rules/items/CarriedStorage.h"
#include "rules/items/ItemStates.h"

namespace ConcreteSharedLogic {

/// The player's pockets, followed by as many slots as the worn bag holds. The first bag that is added while none is
/// worn is put on at once.
class PlayerInventoryModule : public ModuleBase<PlayInventoryInfo>, public CarriedStorage {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.src.Modules.PlayerInventoryModule";
    static constexpr int PlayerInventoryId = 0;
    static constexpr int PocketSize = 10;

    using ModuleBase::ModuleBase;

    /// Items that the game data does not have are left out.
    static void DropUnknownIds(StoredStates& states);

    int Add(std::string_view item, int count, int collectedCount = 0, float durabilityMult = 1) override;
    void AddListener(const Owner& owner, std::function<void()> action) override;
    void RemoveListener(const Owner& owner) override;
    void InvokeChange() override;

    StackList GetPocketElements();
    /// None while no bag is worn.
    std::optional<StackList> GetBagElements();
    int GetBugSize();
    /// Whether every slot of the worn bag is empty. Raises when none is worn.
    bool CanRemoveBug();
    /// The first slot that holds the item, or -1.
    int GetIndexOf(std::string_view id);
    /// Whether some stack of the item holds at most `productValue` units.
    bool AnyStackLessOrEqual(std::string_view itemId, int productValue);

    /// Fits the number of slots to the bag that is worn now.
    void OnBugChange();

    Signal<> OnStorageChange;

protected:
    void AfterSetState() override;
    GameItemStorage& Slots() override { return *State.Items; }
    void RecordObtained(std::string_view item, int count) override;

private:
    void BugChangedHandler(const BugChangeEvent& event);
    const BagDef* WornBag();
};

}  // namespace ConcreteSharedLogic
