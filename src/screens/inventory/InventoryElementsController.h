#pragma once

#include "screens/inventory/ItemPlaces.h"

namespace Core {

class InventoryElement;
class InventoryView;

/// Shows one storage as a grid of cells and wires each cell's touch handler to the inventory screen. It redraws
/// whenever the storage reports a change, reusing its cells, and pads to `lockedSize` places with locked ones. It also
/// plays the tutorial's fly hint, in which an item's icon glides from its cell to a point on the screen.
class InventoryElementsController : public Component {
public:
    /// -1 as `lockedSize` shows exactly the storage's stacks.
    void Init(std::shared_ptr<IInventoryStorage> storage, InventoryView& inventoryView, int lockedSize);
    void Refresh();
    void DestroyAllElements();
    /// Destroys the cells and drops the storage.
    void Clear();
    void DeselectAllAtThis();
    const std::vector<Ref<InventoryElement>>& Cells() const { return _currentObjs; }
    int LockedCount() const { return static_cast<int>(_lockedSprites.size()); }

    /// Plays the first entry whose item some cell holds, and the next when it has arrived.
    void MoveItemImageTo(std::vector<std::pair<std::string, Vec3>> targets);
    bool PlayAnim(const std::string& itemId, Vec3 position);
    void ClearAnimations();
    /// Of the first cell that holds the item, or null.
    RectTransform* GetItemRectTransformByName(std::string_view itemId) const;
    bool IsSelectedItemByName(std::string_view itemId) const;

    Ref<SceneObject> _content;
    Template<InventoryElement> _sampleElement;
    Template<> _lockedObj;
    Ref<ScrollView> _scrollRect;

private:
    void OnDisable() override;

    void Release();
    void Fill();
    void Wire(InventoryElement& cell);
    void PlaceLocked(int cells);
    InventoryElement* FirstHolding(std::string_view itemId) const;

    void ProceedOneClick(IGameItemReciever& sender);
    void ProceedOneClickPointerUp(IGameItemReciever& sender);

    std::shared_ptr<IInventoryStorage> _storage;
    Ref<InventoryView> _inventoryView;
    int _lockedSize = -1;
    std::vector<Ref<InventoryElement>> _currentObjs;
    std::vector<Ref<SceneObject>> _lockedSprites;
    Ref<IGameItemReciever> _sender;
    bool _canSelect = false;
    bool _refreshing = false, _refreshAgain = false;

    std::vector<std::pair<std::string, Vec3>> _anims;
    std::vector<Ref<SceneObject>> _flyingObjs;
};

}  // namespace Core
