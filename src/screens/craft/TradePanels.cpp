/*
 * Fills and drives two inventory panels that take items towards a trade: a build site's repair,
 * picked by trade index, and the trader's current deal. Each panel's controller makes one cell per
 * trade line, in the trade's order, then rereads the lines from its rules module every frame and
 * redraws the cells by position. A drop goes the other way: the cell checks the sender and hands
 * its stack index to the module, and the new numbers show at a later redraw. The counts therefore
 * live in the modules, and the cells keep only the item they ask for. Both panels close the
 * inventory once their trade has paid out.
 */
#include "screens/craft/TradePanels.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Configs.h"
#include "rules/definitions/Definitions.h"
#include "rules/definitions/NamedDefinitions.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/trade/ItemsTradeModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "screens/inventory/HintView.h"
#include "screens/inventory/InventoryElement.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/RewardWindow.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

namespace {

// Trade lines and rewards name items by hash, so the hash is turned into a name first and the name
// into a definition. An unknown hash gives null, which callers must accept.
const GameItem* ItemOfHash(int32_t hash) {
    const auto& names = Definitions::ItemsHashMap();
    const auto name = names.find(hash);
    return name == names.end() ? nullptr : Definitions::Get(name->second);
}

/// Every line of a trade against its cell, in the trade's order.
template <typename Cell>
void DrawLines(const TradeLines& lines, const std::vector<Ref<Cell>>& cells) {
    // Lines and cells are matched by position alone, so the cells must have been built from the
    // same trade in the same order. Lines beyond the last cell are not drawn.
    size_t i = 0;
    for (const auto& [hash, line] : lines) {
        if (i >= cells.size())
            break;
        // The index moves on even when a cell or a line is empty, so one gap does not shift the
        // numbers of the lines after it.
        if (const Ref<Cell>& cell = cells[i++]; cell && line)
            cell->Draw(*line);
    }
}

/// Lights the cells that would take what `sender` holds.
template <typename Cell>
void ColoriseTakers(const std::vector<Ref<Cell>>& cells, IGameItemReciever& sender) {
    // The test is the same CanRecieve that guards a drop, so a lit cell is one that would accept
    // the item.
    for (const Ref<Cell>& cell : cells)
        if (cell && cell->CanRecieve(sender))
            cell->Colorise();
}

template <typename Cell>
void UncoloriseAll(const std::vector<Ref<Cell>>& cells) {
    for (const Ref<Cell>& cell : cells)
        if (cell)
            cell->Uncolorise();
}

}  // namespace

// Cells

void TradeCellBase::Colorise(Color) {
    BackGround->SetSprite(_selected);
}

void TradeCellBase::Uncolorise() {
    BackGround->SetSprite(_unselected);
}

// Colour tags are written inline, so the slash and the needed count switch to their own colour.
// With 2 added of 5 the text is "<color=#FF0000>2<color=#E2DBC8>/5"; at 5 of 5 the first tag turns
// white.
std::string TradeCellBase::CounterText(int added, int needed) {
    return Format("{0}{1}<color=#E2DBC8>/{2}", added < needed ? "<color=#FF0000>" : "<color=#FFFFFF>", added, needed);
}

void TradeCellBase::Draw(const TradeIteInfo& line) {
    // The icon stays faint until the line is filled, by the same comparison that picks the
    // counter's colour.
    Icon->SetAlpha(line.Added < line.Needed ? 0.35f : 1);
    Counter->SetText(CounterText(line.Added, line.Needed));
}

void TradeCellBase::OnPointerDown(const PointerEvent&) {
    if (_item)
        HintView::ShowFor(*_item, Vec2(Object().Position()), 0.6f);
}

void TradeCellBase::OnPointerUp(const PointerEvent&) {
    HintView::Hide();
}

// The cast yields null for a sender that is not an inventory cell, which refuses it. Past that,
// the sender must belong to the player's storage and hold an item whose Id equals the required
// one. A cell without a required item refuses everything.
bool TradeCellBase::OffersRequired(IGameItemReciever& sender) const {
    const auto* cell = dynamic_cast<InventoryElement*>(&sender);
    return _item && cell && cell->StorageIndex() == PlayerInventoryModule::PlayerInventoryId && cell->Item() &&
           cell->Item()->Id == _item->Id;
}

// A null item is allowed: the icon is emptied and, although the cell counts as set up,
// OffersRequired still refuses every drop.
void CommonTradeElementWithCount::Setup(const GameItem* item, int tradeIndx) {
    _item = item;
    _tradeIndx = tradeIndx;
    Icon->SetSprite(item ? SpriteOf(item->LoadIcon()) : nullptr);
    _setuped = true;
}

void CommonTradeElementWithCount::RecieveGameItem(IGameItemReciever& sender) {
    if (!CanRecieve(sender))
        return;
    // CanRecieve has already proved that the sender is an InventoryElement, so this reference cast
    // cannot throw. Keep the check ahead of it.
    const int stack = dynamic_cast<InventoryElement&>(sender).IndexOfStack();
    GetModule<ItemsTradeModule>().AddItemsFromPlayerInvetory(_tradeIndx, stack);
}

void TradeElementWithCount::SetItem(const GameItem* item) {
    _item = item;
    Icon->SetSprite(item ? SpriteOf(item->LoadIcon()) : nullptr);
}

void TradeElementWithCount::RecieveGameItem(IGameItemReciever& sender) {
    if (!CanRecieve(sender))
        return;
    GetModule<TradeIslandModule>().AddItemsFromPlayerStorage(dynamic_cast<InventoryElement&>(sender).IndexOfStack());
}

// The build site's lines

int CommonTradeREqurrementsController::RowMargin(float width, float cellWidth, int cells) {
    // Half of what the cells and the gaps between them leave free, with the fraction cut off.
    // Three cells 100 wide in a width of 500 take 300 + 2 * 20 = 340, which leaves 160 and a
    // margin of 80. A row wider than the controller gives a negative margin.
    return static_cast<int>(
        (width - (cellWidth * static_cast<float>(cells) + ElementsSpacing * static_cast<float>(cells - 1))) * 0.5f);
}

void CommonTradeREqurrementsController::OnCreate() {
    // The width is measured once, and Setup centres its rows by this stored value.
    _sizeDelta = Object().Require<RectTransform>().Size().x;
}

void CommonTradeREqurrementsController::Setup(int tradeId) {
    // Shown again for another trade without being hidden in between.
    DestroyCells();
    // Must follow DestroyCells, which resets the id to -1; set earlier, it would be lost and
    // OnUpdate would never draw.
    _tradeId = tradeId;
    _tradeModule = &GetModule<ItemsTradeModule>();
    // Items waiting in the mail storage are offered to the trade before its lines are read.
    _tradeModule->AutoAddItemsFromMailStorage(tradeId);
    const std::optional<TradeLines> lines = _tradeModule->GetInfo(tradeId);
    if (!lines)
        return;
    for (const auto& [hash, line] : *lines) {
        // Cells start as direct children of the controller and move into a row only once their
        // number, and so the number of rows, is known.
        CommonTradeElementWithCount& cell = _tradeElementWithCountSample.Instantiate(&Object());
        cell.Object().SetActive(true);
        cell.Setup(ItemOfHash(hash), tradeId);
        _elements.emplace_back(cell);
    }

    const int cells = static_cast<int>(_elements.size());
    const size_t rows = cells < 4 ? 1 : 2;
    // DestroyCells emptied the list, so this builds one row or two from nothing.
    while (_horizontalLayoutGroups.size() < rows) {
        SceneObject& row = Object().AddChild("HorizontalLayoutGroup");
        row.Add<RectTransform>();
        auto& layout = row.Add<RowLayout>();
        layout.SetSpacing(Vec2(ElementsSpacing));
        layout.SetAlignment({0.5f, 0.5f});
        _horizontalLayoutGroups.emplace_back(row);
    }
    // With an odd number the first row gets the extra cell: 7 cells split into 7 - 3 = 4 and 3.
    const int first = rows == 1 ? cells : FirstRow(cells);
    for (int i = 0; i < cells; ++i)
        _elements[static_cast<size_t>(i)]->Object().SetParent(&*_horizontalLayoutGroups[i < first ? 0 : 1]);
    for (size_t row = 0; row < _horizontalLayoutGroups.size(); ++row) {
        const int inRow = row == 0 ? first : cells - first;
        SceneObject& group = *_horizontalLayoutGroups[row];
        // A trade without lines still gets one row, which is switched off here.
        group.SetActive(inRow > 0);
        const auto margin = static_cast<float>(RowMargin(_sizeDelta, _elementSize, inRow));
        group.Require<RowLayout>().SetPadding({margin, 0, margin, 0});
    }
}

void CommonTradeREqurrementsController::OnUpdate() {
    // An id of -1 means that nothing is set up. If the trade stops existing, the cells keep the
    // last numbers drawn.
    if (_tradeId < 0 || !_tradeModule || !_tradeModule->Exist(_tradeId))
        return;
    if (const std::optional<TradeLines> lines = _tradeModule->GetInfo(_tradeId))
        DrawLines(*lines, _elements);
}

void CommonTradeREqurrementsController::Colorise(IGameItemReciever& sender) {
    ColoriseTakers(_elements, sender);
}

void CommonTradeREqurrementsController::DeselectAll() {
    UncoloriseAll(_elements);
}

void CommonTradeREqurrementsController::OnDisable() {
    DestroyCells();
}

void CommonTradeREqurrementsController::DestroyCells() {
    constexpr int MostAtOnce = 200;
    const int count = std::min(Object().ChildCount(), MostAtOnce);
    for (int i = count - 1; i >= 0; --i)
        Object().Child(i).Destroy();
    // The cells are gone with their rows: a later showing must not reach them.
    _elements.clear();
    _horizontalLayoutGroups.clear();
    _tradeId = -1;
}

// The trader's lines

void TradeRequrrementsController::OnEnable() {
    // Going from the last child down keeps the lower indices valid even if a destroyed child
    // leaves the list at once.
    for (int i = Object().ChildCount() - 1; i >= 0; --i)
        Object().Child(i).Destroy();
    _elements.clear();
    _tradeIslandModule = &GetModule<TradeIslandModule>();
    // Without a deal the list stays empty, so colouring and drawing have nothing to touch.
    if (!_tradeIslandModule->IsActive())
        return;
    const std::optional<TradeLines> lines = _tradeIslandModule->GetInfo();
    if (!lines)
        return;
    for (const auto& [hash, line] : *lines) {
        TradeElementWithCount& cell = _tradeElementWithCountSample.Instantiate(&Object());
        cell.Object().SetActive(true);
        cell.SetItem(ItemOfHash(hash));
        _elements.emplace_back(cell);
    }
}

void TradeRequrrementsController::OnUpdate() {
    if (!_tradeIslandModule || !_tradeIslandModule->IsActive())
        return;
    // Only the numbers are refreshed here; the cells themselves are made in OnEnable.
    if (const std::optional<TradeLines> lines = _tradeIslandModule->GetInfo())
        DrawLines(*lines, _elements);
}

void TradeRequrrementsController::Colorise(IGameItemReciever& sender) {
    ColoriseTakers(_elements, sender);
}

void TradeRequrrementsController::DeselectAll() {
    UncoloriseAll(_elements);
}

// The build site

void CommonTrade::ShowFor(int tradeIndx, const std::string& tradeName) {
    _itemsTradeModule = &GetModule<ItemsTradeModule>();
    // An unknown trade returns before anything is changed, so the panel keeps its previous state.
    if (!_itemsTradeModule->Exist(tradeIndx))
        return;
    _currentTradeIndex = tradeIndx;
    _currentTradeName = tradeName;

    if (const auto* site = Definitions::Get<PreBuilds>([&](const PreBuilds& row) { return row.Id == tradeName; })) {
        const GameItem& product = *Definitions::Get(site->ProductID);
        TopTItle->SetText(Localize(site->GetNameKey()));
        ImageOfTradeItem->SetSprite(SpriteOf(site->GetSprite()));
        TitleTExtOfTrade->SetText(Localize(product.GetNameKey()));
        DescriptionOfTrade->SetText(Localize(product.GetDescriptionKey()));
    }
    _requirements->Setup(tradeIndx);

    // The panel can be shown for another trade without being disabled in between. Without this,
    // handlers would pile up and one click would also try to complete the earlier trade.
    _completeButton->OnClick.Clear();
    _completeButton->OnClick.Add(*this, [this, tradeIndx, tradeName] {
        // The index and name are captured by value, so the click acts on the trade it was set up
        // for. A refused completion only plays the click sound and leaves the inventory open.
        if (_itemsTradeModule->CompleteTrade(tradeIndx)) {
            AnalManager::BuildSiteComplete(tradeName, PlayerLevel(), SceneNames::CurrentScene());
            SimpleUI::Instance()->Hide<InventoryView>();
        }
        PlayClickSound();
    });
}

void CommonTrade::OnStart() {
    Events().SubscribeTo(this, &CommonTrade::Report);
}

void CommonTrade::Report(const ItemsTradeChangeEvent& event) {
    // The subscription is made once in OnStart, so events about other trades arrive as well.
    // OnDisable puts the index back to -1, which keeps a hidden panel from reporting.
    if (_currentTradeIndex == -1 || event.TradeID != _currentTradeIndex || !_itemsTradeModule ||
        !_itemsTradeModule->Exist(_currentTradeIndex))
        return;
    std::vector<AnalManager::BuildSiteLine> lines;
    if (const std::optional<TradeLines> info = _itemsTradeModule->GetInfo(_currentTradeIndex))
        for (const auto& [hash, line] : *info) {
            const GameItem* item = ItemOfHash(hash);
            // An item without a definition is reported with an empty id, so its counts are not
            // dropped.
            lines.push_back({item ? item->Id : std::string(), line->Added, line->Needed});
        }
    AnalManager::BuildSiteUpdate(_currentTradeName, lines, PlayerLevel(), SceneNames::CurrentScene());
}

void CommonTrade::OnUpdate() {
    // Completion is polled each frame, so the button follows drops without being told. When no
    // trade is live it is disabled but keeps its last sprite.
    const bool live = _currentTradeIndex != -1 && _itemsTradeModule && _itemsTradeModule->Exist(_currentTradeIndex);
    const bool complete = live && _itemsTradeModule->IsCompleted(_currentTradeIndex);
    _completeButton->SetInteractable(complete);
    if (live)
        _buttonImage->SetSprite(complete ? _greenButton : _grayButton);
}

void CommonTrade::OnDisable() {
    _currentTradeIndex = -1;
    _completeButton->OnClick.Clear();
}

// The trader

void TradingView::OnEnable() {
    _tradeIslandModule = &GetModule<TradeIslandModule>();
    _getRewardButton->OnClick.Clear();
    // Wired before the check for a deal, so the handler is in place on either path.
    _getRewardButton->OnClick.Add(*this, [this] {
        TakeReward();
        PlayClickSound();
    });
    if (!_tradeIslandModule->IsActive()) {
        _traderText->SetText(Localize("no_trade_title"));
        return;
    }
    const std::optional<std::string> tradeId = _tradeIslandModule->GetTradeId();
    if (const auto* deal =
            Definitions::Get<TradeConfig>([&](const TradeConfig& row) { return tradeId && row.TradeId == *tradeId; }))
        _traderText->SetText(Localize(deal->Description));
    // The panel has room for one reward and shows the first; TakeReward passes the whole set to
    // the reward window.
    const auto [hash, count] = _tradeIslandModule->FirstReward();
    const GameItem* reward = ItemOfHash(hash);
    _resulthintTouch->Setup(reward, 0.6f);
    _resultImage->SetSprite(reward ? SpriteOf(reward->LoadIcon()) : nullptr);
    _resultCounter->SetText(std::to_string(count));
}

void TradingView::OnUpdate() {
    const bool active = _tradeIslandModule && _tradeIslandModule->IsActive();
    _tradeActive->SetActive(active);
    _tradeInActive->SetActive(!active);
    // Only the sprite tells whether the deal is complete. The button is not disabled here, so an
    // early press is turned away by GetReward in TakeReward.
    if (active)
        _buttonImage->SetSprite(_tradeIslandModule->IsCompleted() ? _greenButton : _grayButton);
    else
        _traderText->SetText(Localize("no_trade_title"));
}

void TradingView::TakeReward() {
    // Read first: the deal is gone once paid.
    const ItemCountMap rewards = _tradeIslandModule->GetCurrRewards();
    if (!_tradeIslandModule->GetReward())
        return;
    // The inventory is hidden by the callback given to the window, not by this method.
    SimpleUI::Instance()->GetOrCreate<RewardWindow>().ShowReward(
        Localize("reward_trader_title"), Localize("reward_trader_description"),
        SpriteOf(GameItem::LoadShopSprite("trader_reward_icon")), rewards,
        [] { SimpleUI::Instance()->Hide<InventoryView>(); });
}

}  // namespace Core
