#pragma once

#include "engine/scene/Math.h"
#include "rules/items/EquipType.h"
#include "rules/items/GameItemsStack.h"
#include "shell/Shell.h"

namespace Core {

class UIGameItemTouchHandler;

/// A place on the inventory screen that shows an item and takes part in drag and drop: a grid cell, a doll slot, a
/// workshop slot or a trade cell. It offers its item through its touch handler and is asked whether it accepts, and
/// then receives, the item of another place. Places are components; compare them by this base.
class IGameItemReciever {
public:
    virtual ~IGameItemReciever() = default;

    virtual bool CanRecieve(IGameItemReciever& sender) = 0;
    /// Carries out the move from `sender` to this place through the rules; a refusal changes nothing.
    virtual void RecieveGameItem(IGameItemReciever& sender) = 0;
    virtual UIGameItemTouchHandler& GetTouchHandler() = 0;
    /// What the touch handler offers; none for an empty place.
    const GameItem* GetCurrentItem();
    virtual void SetSelected(bool value) = 0;
    /// Hides the parts that must not show while the item is dragged away.
    virtual void HideForDrag(bool hide) = 0;
    virtual const GameItem* Item() const = 0;
};

/// A place bound to one stack of a storage of `StoragesModule`. The stack is read afresh each time: the storage puts
/// a new one in the slot whenever it empties or exchanges it.
class IStoragableSlot {
public:
    virtual ~IStoragableSlot() = default;

    /// The storage id.
    virtual int StorageIndex() const = 0;
    virtual int IndexOfStack() const = 0;
    /// An empty stack once the slot has gone.
    StackPtr StorageStack() const;
};

/// The durability, wear and stat colours.
namespace RaftColors {

inline constexpr Color Green{0.109375f, 0.73828125f, 0.5234375f, 1};
inline constexpr Color Yellow{0.76171875f, 0.55859375f, 0.0703125f, 1};
inline constexpr Color Red{0.6171875f, 0.04296875f, 0.05859375f, 1};
inline constexpr Color White{1, 1, 1, 1};

/// Of a share of full durability.
Color ForDurability(float share);

}  // namespace RaftColors

/// The share of full durability that a stack has left; 0 for an empty stack or an item that does not wear.
float DurabilityShare(const GameItemsStack& stack);

/// One storage as an item grid sees it.
class IInventoryStorage {
public:
    virtual ~IInventoryStorage() = default;

    virtual int GetStorageStacksCount() = 0;
    virtual StackList GetAllStorageStacksItems() = 0;
    virtual void Swap(IInventoryStorage& from, int fromIndex, IInventoryStorage& to, int toIndex) = 0;
    /// Raised after every change of the storage.
    Signal<> OnUpdate;
    /// The storage index of the grid's first cell.
    virtual int ElementsOffset() const = 0;
    virtual int StorageId() const = 0;
    virtual void RemoveAt(int index) = 0;
    virtual int GetFreeStacksCount() = 0;
    virtual void Separate(int index) = 0;
};

/// Presents a storage of `StoragesModule` to a grid: all its stacks, or those that `getElements` answers. It listens to
/// the storage from its creation until it is destroyed, and tolerates a storage that has gone meanwhile.
class InventoryStorage final : public IInventoryStorage, public Owner {
public:
    using Elements = std::function<std::optional<StackList>()>;

    InventoryStorage(int storageId, int elementsOffset, Elements getElements = {});
    ~InventoryStorage() override;
    InventoryStorage(const InventoryStorage&) = delete;
    InventoryStorage& operator=(const InventoryStorage&) = delete;

    int GetStorageStacksCount() override;
    /// Empty while the getter answers none, as the bag's does while no bag is worn.
    StackList GetAllStorageStacksItems() override;
    void Swap(IInventoryStorage& from, int fromIndex, IInventoryStorage& to, int toIndex) override;
    int ElementsOffset() const override { return _elementsOffset; }
    int StorageId() const override { return _storageId; }
    void RemoveAt(int index) override;
    int GetFreeStacksCount() override;
    void Separate(int index) override;

private:
    int _storageId;
    int _elementsOffset;
    Elements _getElements;
};

}  // namespace Core
