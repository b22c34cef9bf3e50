/*
 * Lets item places and grids read the stacks held by `StoragesModule` and passes a grid's changes
 * back to it. Nothing is cached: stacks are fetched on each request, and moves and removals go out
 * as storage ids and indices. A change of the storage returns through the subscription as
 * `OnUpdate`, on which a grid can read again.
 */
#include "screens/inventory/ItemPlaces.h"

#include "rules/items/StoragesModule.h"
#include "screens/inventory/UIGameItemTouchHandler.h"
#include "shell/boot/EngineSharedLogic.h"

namespace Core {

const GameItem* IGameItemReciever::GetCurrentItem() {
    return GetTouchHandler().Item();
}

StackPtr IStoragableSlot::StorageStack() const {
    auto& storages = GetModule<StoragesModule>();
    const int storage = StorageIndex();
    // Ids from `FirstContainerId` up may belong to a storage that has gone, so they are checked
    // first; lower ids are read directly.
    if (storage < StoragesModule::FirstContainerId || storages.Contains(storage)) {
        const StackList& stacks = storages.GetAllElements(storage);
        if (IndexOfStack() >= 0 && IndexOfStack() < static_cast<int>(stacks.size()))
            return stacks[static_cast<size_t>(IndexOfStack())];
    }
    return std::make_shared<GameItemsStack>();
}

Color RaftColors::ForDurability(float share) {
    // Exactly half is already yellow and a quarter still is: 30 of 120 gives 0.25, yellow, while
    // 29 gives red.
    return share > 0.5f ? Green : share >= 0.25f ? Yellow : Red;
}

float DurabilityShare(const GameItemsStack& stack) {
    const auto* wearing = stack.IsEmpty() ? nullptr : dynamic_cast<const IDurabityble*>(stack.Item());
    // Also keeps a full durability of zero out of the division below.
    if (!wearing || wearing->GetDurability() <= 0)
        return 0;
    return static_cast<float>(stack.Durability()) / static_cast<float>(wearing->GetDurability());
}

InventoryStorage::InventoryStorage(int storageId, int elementsOffset, Elements getElements)
    : _storageId(storageId), _elementsOffset(elementsOffset), _getElements(std::move(getElements)) {
    GetModule<StoragesModule>().SubscribeToChange(
        *this, [this] { OnUpdate(); }, _storageId);
}

InventoryStorage::~InventoryStorage() {
    if (EngineSharedLogic::HasInstance() && EngineSharedLogic::Instance()->IsInitialized())
        GetModule<StoragesModule>().UnsubscribeToChange(*this, _storageId);
}

StackList InventoryStorage::GetAllStorageStacksItems() {
    // A getter replaces the storage's own list entirely; its "none" becomes an empty list, so the
    // count is 0.
    if (_getElements)
        return _getElements().value_or(StackList());
    auto& storages = GetModule<StoragesModule>();
    if (_storageId >= StoragesModule::FirstContainerId && !storages.Contains(_storageId))
        return {};
    return storages.GetAllElements(_storageId);
}

int InventoryStorage::GetStorageStacksCount() {
    return static_cast<int>(GetAllStorageStacksItems().size());
}

// Works on the ids of the two arguments, not on this object's own storage.
void InventoryStorage::Swap(IInventoryStorage& from, int fromIndex, IInventoryStorage& to, int toIndex) {
    GetModule<StoragesModule>().Swap(from.StorageId(), to.StorageId(), fromIndex, toIndex);
}

void InventoryStorage::RemoveAt(int index) {
    GetModule<StoragesModule>().RemoveAt(_storageId, index, false);
}

int InventoryStorage::GetFreeStacksCount() {
    return GetModule<StoragesModule>().GetFreeStacksCount(_storageId);
}

void InventoryStorage::Separate(int index) {
    GetModule<StoragesModule>().Separate(_storageId, index);
}

}  // namespace Core
