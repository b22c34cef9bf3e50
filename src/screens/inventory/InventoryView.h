#pragma once

#include "screens/inventory/ItemPlaces.h"
#include "shell/feed/NotificationViews.h"
#include "shell/screens/ScreenNames.h"

namespace Core {

class EquipmentSlot;
class InventoryElementsController;
class InventoryView;

/// How the inventory screen was last opened, and so which panel it shows beside the pockets and the bag.
enum class InventoryViewContext : int32_t { None, PlayerDoll, OtherStorage, Fabrique, TradingView, CommonTrade };

/// A context panel that another screen provides: the workshop, the trader or the build site. Its component sits on
/// the panel's object, which the inventory screen switches on for its context only; it should drop what it is bound to
/// when it is switched off.
class IInventoryPanel {
public:
    virtual ~IInventoryPanel() = default;

    /// The screen was opened for this panel, with the workshop or trade id and the name key, when there are any.
    virtual void ConfigureFor(int id, const std::string& name, InventoryView& view) = 0;
    virtual void DeselectAll() {}
    /// Highlights the places of the panel that would take what `sender` offers.
    virtual void ColoriseRecievers(IGameItemReciever& /*sender*/) {}
};

/// The container panel: the grid of another storage, a chest, a box or a body, and a button that takes everything.
class OtherInventory : public Component {
public:
    void ConfigureByStorage(int storageId, InventoryView& inventoryView);
    RectTransform& TakeAllBtnRect() const;
    void DeselectAll();
    void SetInventoryFullNotification();

    Ref<Button> _takeAllButton;
    Ref<InventoryElementsController> _inventoryElementsController;
    Ref<NotificationView> _notif;
    NotificationViewData _inventoryFullNotifData;
    int StorageId = 0;

private:
    void OnDisable() override;
    void TakeAll();

    RoutineId _pendingClose = RoutineId::None;
};

/// The one screen on which the player moves items: the ten pockets and the bag's cells, and beside them one panel
/// chosen by how it was opened (`InventoryViewContext`). It holds no game state: every move is a call into the rules,
/// and the grids and slots redraw themselves from what the rules report. It keeps one selection, which decides which of
/// Use, Separate and Delete are offered.
class InventoryView : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.InventoryView;

    void ShowWtihPlayerDoll();
    void ShowWithOtherStorage(int storageIndex, const std::string& storageName);
    void ShowWithFabrique(int fabriqueId);
    /// The build site of a broken workshop.
    void ShowWithTrade(int tradeId, const std::string& tradeName);
    /// The trader of a trader island.
    void ShowWithTrade();

    void SetSelected(IGameItemReciever& elem);
    void DeselectAll(bool byStorageRecalc);
    void ColoriseRecievers(IGameItemReciever& sender);
    void ProccedDoubleClick(IGameItemReciever& sender, const GameItem& item);
    void Use();
    void Separate();
    void DeleteHandler();

    // For the tutorial.
    int GetOtherInventoryIndex() const;
    RectTransform& GetTakeAllBtnRect() const;
    RectTransform& GetUseBtnRect() const;
    RectTransform& GetCloseBtnRect() const;
    RectTransform* GetRectTransformByName(std::string_view itemId) const;
    bool IsSelectedItemByName(std::string_view itemId) const;
    SceneObject& GetPocketInventoryGO() const;
    void PlayEquipingAnim();
    void StopPlayingEquipingAnim();

    IGameItemReciever* Selected() const { return _selected.Get(); }
    const std::vector<Ref<EquipmentSlot>>& EquipmentSlots() const { return _equipmentSlots; }

    InventoryViewContext CurrentContext = InventoryViewContext::None;
    float TakeAllCloseTimeOffset = 0.15f;

    Ref<Button> _useButton, _separateButton, _deleteButton, _closeButton;
    Ref<SceneObject> _playerDoll;
    Ref<OtherInventory> _otherInventory;
    Ref<SceneObject> _otherInventoryPanel;  ///< the window around it
    Ref<Label> _otherInventoryName;
    /// Empty places that the workshop, trader and build-site screens fill with their `IInventoryPanel`.
    Ref<SceneObject> _fabriqueView, _tradingView, _commonTradeView;
    Ref<InventoryElementsController> _pocketInventory, _bugInventory;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    /// Activates the screen with the context's panel alone, and draws it on top.
    void Open(InventoryViewContext context);
    SceneObject* PanelOf(InventoryViewContext context) const;
    IInventoryPanel* ActivePanel() const;
    void SetupButtons();
    void Offer(Button& button, bool offered);
    void Close();

    std::vector<Ref<EquipmentSlot>> _equipmentSlots;
    bool _inited = false;
    bool _opening = false;
    bool _created = false;  ///< until the first enabling, which only makes it
    Ref<IGameItemReciever> _selected;
    int _contextId = 0;  ///< the workshop or the build site shown
};

}  // namespace Core
