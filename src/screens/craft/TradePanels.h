#pragma once

#include "engine/ui/PointerEvents.h"
#include "rules/trade/TradeStates.h"
#include "screens/inventory/InventoryView.h"

namespace ConcreteSharedLogic {
class ItemsTradeModule;
class TradeIslandModule;
struct ItemsTradeChangeEvent;
}  // namespace ConcreteSharedLogic

namespace Core {

class ImmediateHintTouch;

/// What the trade cells share: a required item that takes a drop of the same item from the pockets or the bag, and
/// shows the item's hint while it is pressed. A cell is never dragged.
class TradeCellBase : public Component, public IGameItemReciever, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// The colour is not used.
    void Colorise(Color color = {});
    void Uncolorise();
    /// "{0}{1}<color=#E2DBC8>/{2}", red until enough is given.
    static std::string CounterText(int added, int needed);
    void Draw(const TradeIteInfo& line);

    UIGameItemTouchHandler& GetTouchHandler() override { return *_noDrag; }
    void SetSelected(bool) override {}
    void HideForDrag(bool) override {}
    const GameItem* Item() const override { return nullptr; }
    const GameItem* Required() const { return _item; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Ref<Image> Icon, BackGround;
    Ref<Label> Counter;
    SpritePtr _selected, _unselected;
    Ref<UIGameItemTouchHandler> _noDrag;  ///< never configured, so it offers nothing

protected:
    /// Whether `sender` is a cell of the player's inventory with the required item.
    bool OffersRequired(IGameItemReciever& sender) const;

    const GameItem* _item = nullptr;
};

/// A line of a build site's repair.
class CommonTradeElementWithCount : public TradeCellBase {
public:
    void Setup(const GameItem* item, int tradeIndx);
    void Clear() { _setuped = false; }

    bool CanRecieve(IGameItemReciever& sender) override { return _setuped && OffersRequired(sender); }
    void RecieveGameItem(IGameItemReciever& sender) override;

private:
    int _tradeIndx = -1;
    bool _setuped = false;
};

/// A line of the trader's deal.
class TradeElementWithCount : public TradeCellBase {
public:
    void SetItem(const GameItem* item);

    bool CanRecieve(IGameItemReciever& sender) override { return OffersRequired(sender); }
    void RecieveGameItem(IGameItemReciever& sender) override;
};

/// The cells of a build site's repair, laid out in one row, or two for four lines or more, and centred.
class CommonTradeREqurrementsController : public Component {
public:
    static constexpr float ElementsSpacing = 20;

    void Setup(int tradeId);
    void Colorise(IGameItemReciever& sender);
    void DeselectAll();
    /// The inner margin on each side of a row of `cells` cells `cellWidth` wide in a controller `width` wide.
    static int RowMargin(float width, float cellWidth, int cells);
    /// Cells of the first row, of `cells` in all.
    static int FirstRow(int cells) { return cells < 4 ? cells : cells - cells / 2; }
    const std::vector<Ref<CommonTradeElementWithCount>>& Elements() const { return _elements; }

    Template<CommonTradeElementWithCount> _tradeElementWithCountSample;
    float _elementSize = 100;  ///< the cell template's width

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void DestroyCells();

    ConcreteSharedLogic::ItemsTradeModule* _tradeModule = nullptr;
    int _tradeId = -1;
    std::vector<Ref<CommonTradeElementWithCount>> _elements;
    std::vector<Ref<SceneObject>> _horizontalLayoutGroups;
    float _sizeDelta = 0;  ///< the controller's width
};

/// The cells of the trader's deal, rebuilt at every showing.
class TradeRequrrementsController : public Component {
public:
    void Colorise(IGameItemReciever& sender);
    void DeselectAll();
    const std::vector<Ref<TradeElementWithCount>>& Elements() const { return _elements; }

    Template<TradeElementWithCount> _tradeElementWithCountSample;

private:
    void OnEnable() override;
    void OnUpdate() override;

    ConcreteSharedLogic::TradeIslandModule* _tradeIslandModule = nullptr;
    std::vector<Ref<TradeElementWithCount>> _elements;
};

/// The inventory screen's panel of a broken workshop's repair: what it will be, and what it still needs. Completing the
/// trade repairs the workshop.
class CommonTrade : public Component, public IInventoryPanel {
public:
    void ShowFor(int tradeIndx, const std::string& tradeName);
    int CurrentTradeIndex() const { return _currentTradeIndex; }

    void ConfigureFor(int id, const std::string& name, InventoryView&) override { ShowFor(id, name); }
    void DeselectAll() override { _requirements->DeselectAll(); }
    void ColoriseRecievers(IGameItemReciever& sender) override { _requirements->Colorise(sender); }

    Ref<Button> _completeButton;
    Ref<Image> _buttonImage;
    SpritePtr _grayButton, _greenButton;
    Ref<Label> TopTItle;
    Ref<Image> ImageOfTradeItem;
    Ref<Label> TitleTExtOfTrade, DescriptionOfTrade;
    Ref<CommonTradeREqurrementsController> _requirements;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Report(const ConcreteSharedLogic::ItemsTradeChangeEvent& event);

    ConcreteSharedLogic::ItemsTradeModule* _itemsTradeModule = nullptr;
    int _currentTradeIndex = -1;
    std::string _currentTradeName;
};

/// The inventory screen's panel of the trader: his deal and its reward, or word that he has none.
class TradingView : public Component, public IInventoryPanel {
public:
    void ConfigureFor(int, const std::string&, InventoryView&) override {}
    void DeselectAll() override { _requirementsController->DeselectAll(); }
    void ColoriseRecievers(IGameItemReciever& sender) override { _requirementsController->Colorise(sender); }

    Ref<SceneObject> _tradeActive, _tradeInActive;
    Ref<Label> _traderText;
    Ref<Button> _getRewardButton;
    Ref<Image> _buttonImage;
    SpritePtr _grayButton, _greenButton;
    Ref<Image> _resultImage;
    Ref<ImmediateHintTouch> _resulthintTouch;
    Ref<Label> _resultCounter;
    Ref<TradeRequrrementsController> _requirementsController;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void TakeReward();

    ConcreteSharedLogic::TradeIslandModule* _tradeIslandModule = nullptr;
};

}  // namespace Core
