#pragma once

#include "screens/inventory/ItemPlaces.h"

namespace Core {

/// A cell of an item grid, bound to one stack of its grid's storage. Its grid binds and redraws it; it accepts drops
/// from other cells, from doll slots and from workshop slots.
class InventoryElement : public Component, public IGameItemReciever, public IStoragableSlot {
public:
    void SetStorage(const StackPtr& stack, int index, std::shared_ptr<IInventoryStorage> storage);
    void SetCount(int count);
    void SetEmpty();
    void ClearEvents();
    bool GetSelected() const;
    int GetCount() const { return _countOfItem; }
    void SetImage(const SpritePtr& sprite);
    bool IsEmpty() const { return _isEmpty; }
    const std::shared_ptr<IInventoryStorage>& Storage() const { return _storage; }

    bool CanRecieve(IGameItemReciever& sender) override;
    void RecieveGameItem(IGameItemReciever& sender) override;
    UIGameItemTouchHandler& GetTouchHandler() override { return *_touchHandler; }
    void SetSelected(bool value) override;
    void HideForDrag(bool hide) override;
    const GameItem* Item() const override { return _item; }

    int StorageIndex() const override;
    int IndexOfStack() const override { return _indexOfStack; }

    Ref<Image> _icon;
    Ref<Label> _count;
    Ref<Image> _durabilityImage;
    Ref<SceneObject> _setSelectedImage;  ///< also the highlight of a drag
    Ref<SceneObject> _durabilityGo;
    Ref<SceneObject> _activeState, _inActiveState;  ///< the filled and the empty look
    Ref<UIGameItemTouchHandler> _touchHandler;

private:
    std::shared_ptr<IInventoryStorage> _storage;
    int _indexOfStack = 0;
    const GameItem* _item = nullptr;
    bool _isDurable = false;
    bool _isEmpty = true;
    int _countOfItem = 0;
};

}  // namespace Core
