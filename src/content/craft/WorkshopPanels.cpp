/*
 * Builds the three workshop panels that take a place on the inventory screen: the fabrique, the
 * building site to repair and the trader. Each builder adds its view component to the root, then
 * describes a window whose nodes are bound to the fields of that view, so the view can reach them
 * once BuildOn has run. Slots and requirement lists are components of their own, set up in
 * callbacks that also hand them to the view. The two trade panels share their cell, their
 * finishing button and its two sprites.
 */
#include "content/craft/CraftContent.h"
#include "content/inventory/InventoryContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "screens/craft/FabriqueView.h"
#include "screens/craft/TradePanels.h"
#include "screens/inventory/HintView.h"
#include "screens/inventory/UIGameItemTouchHandler.h"

namespace Content {

namespace {

constexpr float SlotSize = 120;
constexpr Vec2 PanelSize{580, 680};  ///< the inventory screen's place for it

// SlotType decides the look, so it must be set before this call. A Fire slot shows icon_fire,
// while the others bind _image without naming a sprite.
Node Slot(FabriqueSlot& slot, const char* caption) {
    Node icon = slot.SlotType == FabriqueSlotType::Fire ? Icon("icon_fire", 0, slot._image) : Icon(slot._image);
    std::vector<Node> parts{
        icon.Named("Icon").Fill(10),
        CellCount(slot._countText),
        Selection().Bind(slot._selectedImage).Hidden(),
    };
    // The fuel bar is 10 wide and SlotSize - 20 = 100 high, and it empties along its height.
    // _fireImage is bound in this branch alone, so check the slot's type before using it.
    if (slot.SlotType == FabriqueSlotType::Fire)
        parts.push_back(
            Image("bar_fill", slot._fireImage)
                .Tint(Palette::Orange)
                .Size(10, SlotSize - 20)
                .At(Anchor::Left, {6, 0})
                .With([](SceneObject& bar) { bar.Require<Engine::Image>().fill = Engine::Image::Fill::Vertical; }));
    // The touch handler gets the slot's own picture as the thing to drag, which the icon node
    // above binds.
    Node cell = Cell(std::move(parts), SlotSize).Named("FabriqueSlot").With([&slot](SceneObject& object) {
        slot._touchHandler = object.Add<UIGameItemTouchHandler>();
        slot._touchHandler->_draggableImage = slot._image;
    });
    return Column{Label(caption).Small().Bold().OneLine().Tint(Palette::Gold), cell}.Gap(4).Width(SlotSize + 40);
}

// The callback stores the slot in the view's field, sets its type and only then calls Slot, which
// reads it. In another order the node would be built from whatever type the slot began with.
template <FabriqueSlotType Type>
Node SlotOf(Ref<FabriqueSlot>& field, const char* caption, const char* name) {
    // The width of 160 is that of Slot's column. Of the height of 150, the cell takes 120 and the
    // gap 4, which leaves 26 for the caption.
    return Stack{}
        .Owning<FabriqueSlot>([&field, caption](FabriqueSlot& slot) {
            field = slot;
            slot.SlotType = Type;
            return std::vector{Slot(slot, caption).Fill()};
        })
        .Size(SlotSize + 40, SlotSize + 30)
        .Named(name);
}

void BuildFabriquePanel(SceneObject& root) {
    auto& ui = root.Add<FabriqueView>();
    // _progressBackground is bound to the whole bar, _progressImage to the green part inside it
    // alone. Hiding the first therefore takes the second with it.
    Node progress =
        Column{
            Stack{Image("bar").Fill(), Image("bar_fill", ui._progressImage).Tint(Palette::Green).Fill(3)}
                .Height(28)
                .Bind(ui._progressBackground),
            Row{Icon("clock", 26), Label(ui._remainingTimeText).Small().Bold().OneLine()}.Gap(Metrics::SmallGap),
        }
            .Gap(Metrics::SmallGap)
            .Grow();
    // The spacers above and below the row of slots share the spare height, so the slots sit in the
    // middle and the buttons at the foot.
    Window(Label(ui._fabriqueName), {PanelSize.x, PanelSize.y},
           Column{
               Spacer(),
               Row{
                   Column{SlotOf<FabriqueSlotType::Item>(ui._fabriqueSlotOne, "fabrique_input_key", "InputSlot"),
                          SlotOf<FabriqueSlotType::Fire>(ui._fireSlot, "fabrique_fuel_key", "FuelSlot")}
                       .Gap(Metrics::SmallGap),
                   Column{Icon("right", 48).Tint(Palette::Gold), progress}.Gap(Metrics::Gap).Grow(),
                   SlotOf<FabriqueSlotType::Result>(ui._resultSlot, "fabrique_result_key", "ResultSlot"),
               }
                   .Gap(Metrics::Gap),
               Spacer(),
               Row{
                   Button(Row{Label(ui._speedUpText).OneLine(), Icon("icon_coin", 32)}.Gap(Metrics::SmallGap),
                          ui._speedUpButton, Tone::Gold)
                       .Named("SpeedUpButton"),
                   Spacer(),
                   Button(Row{Icon("book", 32), Label("fabrique_recipes_button_key").OneLine()}.Gap(Metrics::SmallGap),
                          ui._reciepeButton)
                       .Named("RecipesButton"),
               }
                   .Height(Metrics::Touch),
           }
               .Gap(Metrics::Gap))
        .BuildOn(root);
}

constexpr float TradeCell = 100;

// Cell must offer _selected, _unselected, Icon, BackGround, Counter and _noDrag. The type
// parameter hides the function of the same name, hence Content::Cell in the body.
template <typename Cell>
Template<Cell> TradeCellTemplate() {
    return CellTemplate<Cell>("TradeCell", [](Cell& cell) {
        cell._selected = ThemeSprite("cell_green");
        cell._unselected = ThemeSprite("cell");
        // The square of 100, the gap of 4 and the counter's 28 make 132. Both panels reserve
        // TradeCell + 32 for a row, so a change of these heights must be made there too.
        return Column{
            Content::Cell({CellIcon(cell.Icon)}, TradeCell).Bind(cell.BackGround),
            Label(cell.Counter).Bold().OneLine().Height(28),
            Stack{}.Named("NoDrag").Size(1).Add<UIGameItemTouchHandler>(cell._noDrag).Hidden(),
        }
            .Gap(4)
            .Width(TradeCell)
            .Touchable();
    });
}

// The icon is inset by 12 on each side, which leaves it 112 of the frame's 136.
Node Heading(Ref<Engine::Image>& picture, Ref<Engine::Label>& title, Ref<Engine::Label>& description) {
    return Row{Stack{Image("cell_gold").Fill(), Icon(picture).Fill(12)}.Size(136),
               Column{Title(title).Left(), Label(description).Small().Left()}
                   .Gap(Metrics::SmallGap)
                   .Align(Anchor::TopLeft)
                   .Grow()}
        .Align(Anchor::TopLeft);
}

// The face is bound apart from the button, so that a view can exchange its sprite for _greenButton
// or _grayButton and leave the button alone. It starts out green.
Node CompleteButton(Node caption, Ref<Engine::Button>& button, Ref<Engine::Image>& face) {
    return Button(std::move(caption), button, Tone::Green).Width(340).Bind(face);
}

void BuildBuildSitePanel(SceneObject& root) {
    auto& ui = root.Add<CommonTrade>();
    ui._greenButton = ThemeSprite("button_green");
    ui._grayButton = ThemeSprite("button_grey");
    // Room for two rows of cells, 2 * 132 and one gap, kept even while there are no lines.
    Node lines = Column{}
                     .Gap(Metrics::Gap)
                     .Height(2 * (TradeCell + 32) + Metrics::Gap)
                     .Owning<CommonTradeREqurrementsController>([&ui](CommonTradeREqurrementsController& controller) {
                         // The controller starts without children, and an empty list is returned
                         // for that reason. What it gets instead is the template and the size of
                         // an element.
                         ui._requirements = controller;
                         controller._tradeElementWithCountSample = TradeCellTemplate<CommonTradeElementWithCount>();
                         controller._elementSize = TradeCell;
                         return std::vector<Node>{};
                     });
    Window(Label(ui.TopTItle), {PanelSize.x, PanelSize.y},
           Column{
               Heading(ui.ImageOfTradeItem, ui.TitleTExtOfTrade, ui.DescriptionOfTrade),
               Divider(),
               Label("trade_site_needs_key").Small().Bold().Left().Tint(Palette::Gold),
               lines.Named("TradeLines"),
               Spacer(),
               CompleteButton(Row{Icon("wrench", 32), Label("trade_repair_key").OneLine()}.Gap(Metrics::SmallGap),
                              ui._completeButton, ui._buttonImage)
                   .Named("RepairButton"),
           }
               .Gap(Metrics::Gap))
        .BuildOn(root);
}

// Two bodies compete for the space below the trader's words: _tradeActive with his wishes and the
// reward, and _tradeInActive with the hourglass. Both grow, so just one should be shown at a time.
// The second starts hidden, which makes an open trade the first state of the panel.
void BuildTraderPanel(SceneObject& root) {
    auto& ui = root.Add<TradingView>();
    ui._greenButton = ThemeSprite("button_green");
    ui._grayButton = ThemeSprite("button_grey");
    // One row of 132 here, against two at the building site.
    Node lines = Row{}
                     .Gap(Metrics::Gap)
                     .Height(TradeCell + 32)
                     .Owning<TradeRequrrementsController>([&ui](TradeRequrrementsController& controller) {
                         ui._requirementsController = controller;
                         controller._tradeElementWithCountSample = TradeCellTemplate<TradeElementWithCount>();
                         return std::vector<Node>{};
                     });
    Node reward = Cell({CellIcon(ui._resultImage), CellCount(ui._resultCounter)}, TradeCell)
                      .Add<ImmediateHintTouch>(ui._resulthintTouch)
                      .Named("TraderReward");
    Window(
        "trader_panel_key", {PanelSize.x, PanelSize.y},
        Column{
            Row{Stack{Image("round_wood").Fill(), Icon("trade", 56).At(Anchor::Center).Tint(Palette::Cream)}.Size(96),
                Paper(Label(ui._traderText).Left()).MinSize(0, 96).Grow()}
                .Align(Anchor::TopLeft),
            Column{
                Label("trader_needed_key").Small().Bold().Left().Tint(Palette::Gold),
                lines.Named("TradeLines"),
                Divider(),
                Row{Label("trade_reward_key").Bold().Left().Grow(), reward}.Gap(Metrics::Gap),
                Spacer(),
                CompleteButton(Row{Icon("gift", 32), Label("quest_collect_key").OneLine()}.Gap(Metrics::SmallGap),
                               ui._getRewardButton, ui._buttonImage)
                    .Named("TraderRewardButton"),
            }
                .Gap(Metrics::Gap)
                .Grow()
                .Bind(ui._tradeActive),
            Column{Spacer(), Icon("hourglass", 96).Tint(Palette::Muted), Label("no_trade_hint_key").Small(), Spacer()}
                .Gap(Metrics::Gap)
                .Grow()
                .Bind(ui._tradeInActive)
                .Hidden(),
        }
            .Gap(Metrics::Gap))
        .BuildOn(root);
}

}  // namespace

// The context picks the builder, and with it the view component that ends up on the root.
void RegisterWorkshopPanels() {
    FillInventoryPanel(InventoryViewContext::Fabrique, BuildFabriquePanel);
    FillInventoryPanel(InventoryViewContext::CommonTrade, BuildBuildSitePanel);
    FillInventoryPanel(InventoryViewContext::TradingView, BuildTraderPanel);
}

}  // namespace Content
