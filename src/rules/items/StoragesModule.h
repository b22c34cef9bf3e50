#pragma once

#include "core/ModuleBase.h"
#include "rules/items/ItemStates.h"

namespace ConcreteSharedLogic {

/// Gives every storage an id and moves items between them. Id 0 is the player's inventory, 1 the equipment, and from 2
/// up come the containers that this module owns: chests, bodies, corpses and fabriques. An id is reused once it has
/// been unregistered; one that is not registered raises.
class StoragesModule : public ModuleBase<StoragesModuleState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.StoragesModule";
    static constexpr int FirstContainerId = 2;

    using ModuleBase::ModuleBase;

    /// Items that the game data does not have are left out.
    static void DropUnknownIds(StoredStates& states);

    /// Shared, so that an operation outlasts a listener that unregisters its storage.
    std::shared_ptr<IStorage> GetById(int id);
    IStorage& GetPlayerInventory();

    /// The id of a new, empty container; -1 when none is free.
    int RegisterStorage(int capacity) { return RegisterStorage(State, capacity); }
    static int RegisterStorage(StoragesModuleState& storages, int capacity);
    /// Destroys the container with all it holds.
    void UnRegisterStorage(int id);
    /// Never true of the inventory and the equipment.
    bool Contains(int id) const { return Contains(State, id); }
    static bool Contains(const StoragesModuleState& storages, int id);
    /// True of every id that is no registered container.
    bool IsEmpty(int id) const;
    void Resize(int id, int newSize);

    StackPtr GetAt(int storageId, int index);
    StackList& GetAllElements(int storageId);
    int GetFreeStacksCount(int storageId);
    int Count(int storageId, std::string_view id);
    int Add(int storageId, std::string_view item, int count, uint8_t collectedCount = 0, float durabilityMult = 1);
    void Remove(int storageId, std::string_view id, int count);
    void RemoveAt(int storageId, int index, bool silence = false);
    void RemoveOneAt(int storageId, int index);
    void Separate(int storageId, int index);

    void SubscribeToChange(const Owner& owner, std::function<void()> onUpdate, int storageId);
    /// Does nothing when the container is gone already.
    void UnsubscribeToChange(const Owner& owner, int storageId);

    /// Pours slot `from` into slot `to` when they hold the same item, and otherwise exchanges them.
    void Swap(int storageindexFrom, int storageIndexTo, int from, int to);
    /// Moves as much of one stack as fits into another storage.
    void AddFrom(int fromIndex, int toIndex, int indexOfStack);
    void TakeAllFromToPlayerInventory(int storgaindex);
    void TakeAllFromConcreteStackToPlayerInventory(int storgaindex, int stackIndex);

protected:
    void AfterSetState() override;

private:
    void Merge(GameItemsStack& source, GameItemsStack& target, bool targetIsCarried);
    bool TakeToPlayerInventory(const StackPtr& stack);
    void RecordObtained(std::string_view item, int count);
};

}  // namespace ConcreteSharedLogic
