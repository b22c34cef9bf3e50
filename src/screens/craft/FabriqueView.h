#pragma once

#include "screens/inventory/InventoryView.h"

namespace ConcreteSharedLogic {
class FabriquesModule;
class StoragesModule;
struct ConcreteFabriqueState;
struct FabriqueReciepes;
}  // namespace ConcreteSharedLogic

namespace Core {

/// Which of a workshop's three places a slot shows. Its stack in the workshop's storage is 2 minus this.
enum class FabriqueSlotType : int32_t { Result = 0, Fire = 1, Item = 2 };

/// One place of a workshop: the input, the fuel of an oven, or the result. It draws the stack of the workshop's storage
/// afresh every frame, and an empty result shows the coming product faintly. Items come and go by drag and drop with
/// the inventory's cells; a click selects the input or the result, and a double click is the inventory screen's.
class FabriqueSlot : public Component, public IGameItemReciever, public IStoragableSlot {
public:
    /// Raises for a type that is no place.
    static int IndexOf(FabriqueSlotType type);

    void Configure(const std::shared_ptr<ConcreteFabriqueState>& state);
    /// Forgets the workshop, whose storage may be gone by the next showing.
    void Unbind();
    void Clear();
    /// The part of the fuel unit now burning that is still to burn; 0 for an unlit oven.
    static float FuelGauge(const ConcreteFabriqueState& oven, int64_t now);

    /// An inventory cell or another workshop place; the result takes nothing.
    bool CanRecieve(IGameItemReciever& sender) override;
    void RecieveGameItem(IGameItemReciever& sender) override;
    UIGameItemTouchHandler& GetTouchHandler() override { return *_touchHandler; }
    void SetSelected(bool value) override;
    void HideForDrag(bool hide) override;
    const GameItem* Item() const override { return _item; }
    int StorageIndex() const override { return _storageIndex; }
    int IndexOfStack() const override { return IndexOf(SlotType); }

    FabriqueSlotType SlotType = FabriqueSlotType::Item;
    Ref<Image> _image;
    Ref<Label> _countText;
    Ref<Image> _fireImage;  ///< the fuel slot's gauge
    Ref<Image> _selectedImage;
    Ref<UIGameItemTouchHandler> _touchHandler;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { Unbind(); }
    void DrawCount(int count);
    void DrawItem();
    void Send(IGameItemReciever& target);
    void FirstClick(IGameItemReciever& sender);
    void SecondClick(IGameItemReciever& sender);
    InventoryView* Inventory();

    SpritePtr _defaultIcon;
    std::shared_ptr<ConcreteFabriqueState> _fabriqueState;
    ConcreteSharedLogic::StoragesModule* _storagesModule = nullptr;
    Ref<InventoryView> _inventoryView;
    int _storageIndex = -1;  ///< -1 while unbound
    const GameItem* _item = nullptr;
    std::string _itemId;
    Ref<IGameItemReciever> _sender;
    bool _canSelect = false;
    bool _dragged = false;
    std::string _currItem;
    float _lastGauge = 0;
};

/// The inventory screen's panel of one workshop: its places, the progress of the cycle with the time left, a button
/// that finishes it for coins, and one that lists what the workshop makes. Once created it advances every workshop
/// every ten seconds, shown or not.
class FabriqueView : public Component, public IInventoryPanel {
public:
    static constexpr std::string_view TimeFormatText = "time_format_key";
    static constexpr std::string_view SpeedUpFormatKey = "speed_up_format_key";
    static constexpr int64_t UpdatePeriod = 10;  ///< seconds

    /// Raises for a workshop that the rules do not hold.
    void ConfigureByFabrique(int fabriqueId);
    void DeselectAll() override;
    void ConfigureFor(int id, const std::string& name, InventoryView& view) override;
    int Fabriqueindex() const { return _fabriqueindex; }

    Ref<Button> _speedUpButton, _reciepeButton;
    Ref<Label> _speedUpText, _fabriqueName;
    Ref<FabriqueSlot> _fabriqueSlotOne, _fireSlot, _resultSlot;
    Ref<Label> _remainingTimeText;
    Ref<SceneObject> _progressBackground;
    Ref<Image> _progressImage;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Configure();
    void SpeedUp();
    void HideProgress();

    ConcreteSharedLogic::FabriquesModule* _fabriqueModule = nullptr;
    int _fabriqueindex = -1;
    std::shared_ptr<ConcreteFabriqueState> _fabriqueState;
    std::unordered_map<std::string, const FabriqueReciepes*> _cachedReciepes;
};

}  // namespace Core
