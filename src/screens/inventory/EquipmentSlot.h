#pragma once

#include "screens/inventory/ItemPlaces.h"

namespace Core {

class InventoryView;

/// A slot of the player doll: what is worn of one `EquipType`. It redraws itself whenever the equipment changes, while
/// it is active, and keeps its own click memory: a first tap selects it, a second clears the selection.
class EquipmentSlot : public Component, public IGameItemReciever {
public:
    void ConfigureByModule();
    void SetEmpty();
    void SetCount(int count);
    void SetImage(const SpritePtr& sprite);
    int GetCount() const { return _countOfItem; }
    void ClearEvents();
    EquipType GetEquipTypeOfSlot() const { return _type; }
    bool IsEmpty() const { return _isEmpty; }

    bool CanRecieve(IGameItemReciever& sender) override;
    void RecieveGameItem(IGameItemReciever& sender) override;
    UIGameItemTouchHandler& GetTouchHandler() override { return *_touchHandler; }
    void SetSelected(bool value) override;
    void HideForDrag(bool hide) override;
    const GameItem* Item() const override { return _item; }

    Ref<Image> _icon;
    Ref<Label> _count;
    Ref<Image> _durabilityImage;
    Ref<SceneObject> _setSelectedImage;
    Ref<SceneObject> _durabilityGo;
    Ref<UIGameItemTouchHandler> _touchHandler;
    Ref<SceneObject> _defaultImage;  ///< the empty look
    EquipType _type = EquipType::helm;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ProceedOneClick(IGameItemReciever& sender);
    void ProceedOneClickPointerUp(IGameItemReciever& sender);
    void ProceedDoubleClick();
    Ref<InventoryView> View() const;

    const GameItem* _item = nullptr;
    bool _isDurable = false;
    bool _isEmpty = true;
    int _countOfItem = 0;
    std::function<float()> _getDurability;
    Ref<IGameItemReciever> _sender;
    bool _canSelect = false;
};

/// The doll's slots, gathered on the doll panel of the screen's template. It has no behaviour of its own.
class PlayerSlotsView : public Component {
public:
    void Setup() {}

    std::vector<Ref<EquipmentSlot>> _slots;
};

/// Marks the inventory screen's close button in its template. It has no behaviour of its own.
class CloseButtonInventory : public Component {};

}  // namespace Core
