/*
 * Builds the inventory screen: a context area on the left and the player's own items on the right.
 * The context area stacks five panels in one place, of which only the doll is visible at first.
 * Three of them are empty places whose content comes from builders stored earlier through
 * FillInventoryPanel. Cells, slots and grids are described as nodes bound to component fields,
 * which are filled while Screen builds the tree. BuildInventoryScreen then makes the links that
 * need finished objects.
 */
#include <map>

#include "content/inventory/InventoryContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "screens/hud/SmallWindows.h"
#include "screens/inventory/DollStats.h"
#include "screens/inventory/EquipmentSlot.h"
#include "screens/inventory/InventoryElement.h"
#include "screens/inventory/InventoryElementsController.h"
#include "screens/inventory/UIGameItemTouchHandler.h"

namespace Content {

namespace {

constexpr float GridCell = 76;
constexpr float SlotCell = 88;
constexpr float PanelHeight = 680;
// The doll, the chest and the three context places all share this area, so none of them can be
// made wider alone.
constexpr float ContextWidth = 580;
constexpr float ItemsWidth = 560;
// Sets both the number of columns and the width of a section, so pockets and bag line up.
constexpr int BagPlaces = 5;

// Filled by FillInventoryPanel and read by ContextPlace while the screen is being built.
Global<std::map<InventoryViewContext, Builder>> panelBuilders;

/// A thin bar along the bottom of a cell.
Node DurabilityBar(Ref<Engine::Image>& fill, Ref<SceneObject>& bar) {
    // The fill is inset by 1 inside the dark strip of 7, which leaves a bar 5 high with a dark
    // rim. The horizontal fill lets the component shorten it by the fill amount.
    return Stack{Solid(Color::Black().WithAlpha(0.6f)).Fill(),
                 Image("bar_fill", fill).Tint(RaftColors::Green).Fill(1).With([](SceneObject& object) {
                     object.Require<Engine::Image>().fill = Engine::Image::Fill::Horizontal;
                 })}
        .Named("Durability")
        .Height(7)
        .At(Anchor::Bottom, {0, 6})
        .FillWidth(10)
        .Bind(bar);
}

/// Gives a place the touch handler that drags its icon.
template <typename Place>
Builder Handled() {
    // Copies `place._icon`, so it must run after the icon has been bound; that is why it is
    // attached with With, after the children have been described. Require also expects the Place
    // component to be on the object already.
    return [](SceneObject& object) {
        auto& place = object.Require<Place>();
        place._touchHandler = object.Add<UIGameItemTouchHandler>();
        place._touchHandler->_draggableImage = place._icon;
    };
}

// A cell has two layers, "Empty" and "Filled", for InventoryElement to switch between. The
// selection is outside both, so it can be shown on an empty cell as well.
Template<InventoryElement> ItemCell() {
    return CellTemplate<InventoryElement>("InventoryElement", [](InventoryElement& cell) {
        return Cell(
                   {
                       Stack{}.Fill().Named("Empty").Bind(cell._inActiveState),
                       Stack{
                           CellIcon(cell._icon),
                           CellCount(Label(cell._count)),
                           DurabilityBar(cell._durabilityImage, cell._durabilityGo),
                       }
                           .Fill()
                           .Named("Filled")
                           .Bind(cell._activeState),
                       Selection().Hidden().Bind(cell._setSelectedImage),
                   },
                   GridCell)
            .With(Handled<InventoryElement>());
    });
}

// Has no component of its own, hence the empty template argument: it is a picture of a closed
// place and has no touch handler.
Template<> LockedPlace() {
    return {"LockedPlace", [](SceneObject& root) {
                Image("cell_locked")
                    .Size(GridCell)
                    .Holding({Icon("lock", 30).Tint(Palette::Muted.WithAlpha(0.7f)).At(Anchor::Center)})
                    .BuildOn(root);
            }};
}

// The grid is its own content object, so the cells become direct children of the node that has the
// controller. Here it only receives the templates for open and locked places; no cell is made yet.
Node ItemGrid(int columns, float width, Ref<InventoryElementsController>& field) {
    return Grid(columns, Vec2(GridCell))
        .Width(width)
        .Add<InventoryElementsController>([](InventoryElementsController& grid) {
            grid._content = grid.Object();
            grid._sampleElement = ItemCell();
            grid._lockedObj = LockedPlace();
        })
        .Bind(field);
}

// There is one gap fewer than there are columns. Five columns take 5 * 76 = 380 plus four small
// gaps, and six take 456 plus five. Zero columns would give a negative width.
float GridWidth(int columns) {
    return static_cast<float>(columns) * GridCell + static_cast<float>(columns - 1) * Metrics::SmallGap;
}

// The dim glyph lies under the item's icon and marks what belongs in the slot. Handled comes after
// Owning because it needs the `_icon` that Owning's children bind.
Node DollSlot(EquipType type, const char* glyph) {
    return Cell({}, SlotCell)
        .Named(std::string("Slot_") + NameOf(type))
        .Owning<EquipmentSlot>([type, glyph](EquipmentSlot& slot) -> std::vector<Node> {
            slot._type = type;
            return {
                Icon(glyph).Fill(20).Tint(Palette::Muted.WithAlpha(0.55f)).Bind(slot._defaultImage),
                CellIcon(slot._icon),
                CellCount(Label(slot._count)),
                DurabilityBar(slot._durabilityImage, slot._durabilityGo),
                Selection().Hidden().Bind(slot._setSelectedImage),
            };
        })
        .With(Handled<EquipmentSlot>());
}

/// An icon, what it stands for and its number.
Node Stat(const char* icon, const char* key, Ref<Engine::Image>& image, Ref<Engine::Label>& value) {
    // This form also hands out the Image of the icon, for the components that keep a reference to
    // it; the form below gives out the number only.
    return Card(Row{
                    Icon(icon, 34, image),
                    Label(key).Small().Left().Grow(),
                    Label(value).Bold().OneLine().Right().Width(64),
                }
                    .Gap(Metrics::SmallGap))
        .Height(56);
}

Node Stat(const char* icon, const char* key, Ref<Engine::Label>& value) {
    return Card(Row{
                    Icon(icon, 34),
                    Label(key).Small().Left().Grow(),
                    Label(value).Bold().OneLine().Right().Width(64),
                }
                    .Gap(Metrics::SmallGap))
        .Height(56);
}

// Later parts lie over earlier ones: the torso covers the top of the legs, and the weapon is in
// front of everything. Each part fills the same box, so the sprites line up without offsets.
Node Figure() {
    std::vector<Node> parts;
    for (const char* part : {"body_legs", "body_feet", "body_torso", "body_head", "body_weapon"})
        parts.push_back(Icon(part).Fill().Tint(Palette::Parchment.WithAlpha(0.35f)));
    return Stack(std::move(parts)).Size(200, 300).At(Anchor::Center);
}

// The slots frame the figure, four on the left and three on the right. The row's height follows
// the longer column: 4 * 88 = 352 plus three gaps. A fifth slot in a column needs a new height.
Node DollPanel(InventoryView& ui) {
    return Window("equipment_key", {ContextWidth, PanelHeight},
                  Column{
                      Row{
                          Column{
                              DollSlot(EquipType::helm, "slot_head"),
                              DollSlot(EquipType::shirt, "slot_body"),
                              DollSlot(EquipType::pants, "slot_legs"),
                              DollSlot(EquipType::boots, "slot_feet"),
                          }
                              .Width(SlotCell),
                          Stack{
                              Figure(),
                              TextField({}, "player_name_key")
                                  .Size(264, 48)
                                  .At(Anchor::TopLeft)
                                  .Named("PlayerName")
                                  .Add<ChangeName>(),
                              Stack{Icon("level_badge").Fill(), Text("").Bold().OneLine().Fill(8).Outlined()}
                                  .Size(64)
                                  .At(Anchor::TopRight)
                                  .Named("Level")
                                  .Add<LevelAndNameView>()
                                  .With([](SceneObject& object) {
                                      // The text in the badge is made without a field to bind to,
                                      // so it is looked up here. It is the only label under this
                                      // object, which makes the search unambiguous; a second one
                                      // could be found in its place.
                                      auto& view = object.Require<LevelAndNameView>();
                                      view._level = object.GetInChildren<Engine::Label>(Search::IncludeInactive);
                                  }),
                          }
                              .Grow(),
                          Column{
                              DollSlot(EquipType::weapon, "slot_weapon"),
                              DollSlot(EquipType::fastslot, "slot_quick"),
                              DollSlot(EquipType::bag, "slot_bag"),
                          }
                              .Width(SlotCell),
                      }
                          .Height(4 * SlotCell + 3 * Metrics::Gap),
                      Spacer(),
                      Grid(2, {256, 56})
                          .Named("Stats")
                          .Owning<EquipStatsView>([](EquipStatsView& stats) -> std::vector<Node> {
                              // Four entries in two columns make two rows, which is where the
                              // height of 2 * 56 plus one small gap comes from. A fifth entry
                              // would need a third row.
                              return {
                                  Stat("attack", "attack_key", stats._attackImage, stats._attack),
                                  Stat("shield", "armor_key", stats._armorImage, stats._armor),
                                  Stat("speed", "move_speed_key", stats._playerSpeedImage, stats._playerSpeed),
                                  Stat("fast", "ats_key", stats._attackSpeedImage, stats._attackSpeed),
                              };
                          })
                          .Height(2 * 56 + Metrics::SmallGap),
                      Grid(2, {256, 56})
                          .Named("Needs")
                          .Owning<ThirstAndHungerView>([](ThirstAndHungerView& needs) -> std::vector<Node> {
                              return {
                                  Stat("icon_thirst", "thirst_key", needs._thirst),
                                  Stat("icon_hunger", "hunger_key", needs._hunger),
                              };
                          })
                          .Height(56),
                  }
                      .Gap(Metrics::SmallGap))
        .Named("PlayerDoll")
        .Bind(ui._playerDoll);
}

// Shows the contents of another storage. The scroll view goes back to the caller through `scroll`,
// because the controller inside it needs a link to it that can be made only when both exist.
Node ChestPanel(InventoryView& ui, Ref<ScrollView>& scroll) {
    return Window(
               Label(ui._otherInventoryName), {ContextWidth, PanelHeight},
               Column{}.Owning<OtherInventory>([&ui, &scroll](OtherInventory& chest) -> std::vector<Node> {
                   ui._otherInventory = chest;
                   // These settings belong to the chest, while the notice they are for is built
                   // further down and bound as `_notif`.
                   chest._inventoryFullNotifData = {.DelayTime = 1.6f, .MovementStartPos = {0, -20, 0}};
                   return {
                       Stack{
                           Inset(List(ItemGrid(6, GridWidth(6), chest._inventoryElementsController).Align(Anchor::Top),
                                      scroll))
                               .Fill(),
                           Stack{}
                               .Height(64)
                               .At(Anchor::Bottom, {0, Metrics::Margin})
                               .FillWidth(Metrics::Margin)
                               .Named("Notification")
                               .Hidden()
                               .Owning<NotificationView>([&chest](NotificationView& notice) -> std::vector<Node> {
                                   // One plate is bound twice below, to two fields:
                                   // `_transformToMove` to move it and `_bgImage` for its
                                   // background. The notice is listed after the grid and so lies
                                   // over it.
                                   chest._notif = notice;
                                   return {Plate(Row{Icon(notice._icon, 32),
                                                     Label(notice._label).Bold().Tint(Palette::Orange)})
                                               .At(Anchor::Center)
                                               .Bind(notice._transformToMove)
                                               .Bind(notice._bgImage)};
                               }),
                       }
                           .Grow(),
                       Row{
                           Spacer(),
                           Button(Row{Icon("take_all", 34).Tint(Palette::Cream), Label("take_all_key")},
                                  chest._takeAllButton, Tone::Green)
                               .Named("TakeAllButton"),
                       },
                   };
               }))
        .Named("OtherInventory")
        .Hidden()
        .Bind(ui._otherInventoryPanel);
}

/// A grid under its heading.
Node Section(const char* key, Node grid) {
    return Column{Label(key).Small().Left().Tint(Palette::Muted).Height(26), std::move(grid)}
        .Gap(Metrics::SmallGap)
        .Width(GridWidth(BagPlaces));
}

/// An empty place that another topic fills with its panel.
Node ContextPlace(const char* name, InventoryViewContext context, Ref<SceneObject>& field) {
    // The field is bound to the place itself, so it is filled even when no builder exists for the
    // context; the place then simply stays empty. The builder runs on a hidden object.
    return Stack{}.Fill().Named(name).Hidden().Bind(field).With([context](SceneObject& object) {
        // Uses find and not the index operator, which would add an empty Builder for an unknown
        // context.
        if (const auto found = panelBuilders->find(context); found != panelBuilders->end())
            found->second(object);
    });
}

// The items stay in view whatever the context area shows. Three buttons of 156 take 468 of the
// window's 560, which leaves the rest for gaps and margins. The close button is made by Window and
// returned through its last argument.
Node ItemsPanel(InventoryView& ui) {
    return Window("inventory_key", {ItemsWidth, PanelHeight},
                  Column{
                      Section("pockets_key",
                              ItemGrid(BagPlaces, GridWidth(BagPlaces), ui._pocketInventory).Named("Pockets")),
                      Section("bag_key", ItemGrid(BagPlaces, GridWidth(BagPlaces), ui._bugInventory).Named("Bag")),
                      Spacer(),
                      Row{
                          Button("use_key", ui._useButton, Tone::Green).Width(156).Named("UseButton"),
                          Button("separate_key", ui._separateButton).Width(156).Named("SeparateButton"),
                          Button("delete_key", ui._deleteButton, Tone::Red).Width(156).Named("DeleteButton"),
                      },
                  }
                      .Gap(Metrics::SmallGap),
                  ui._closeButton)
        .Named("Items");
}

void BuildInventoryScreen(SceneObject& root) {
    auto& ui = root.Add<InventoryView>();
    // A local, because the scroll view and the controller are both made during the same Screen
    // call; the link between them is set below.
    Ref<ScrollView> chestScroll;
    Screen(root, {
                     Backdrop(),
                     Row{
                         Stack{
                             DollPanel(ui).Fill(),
                             ChestPanel(ui, chestScroll).Fill(),
                             ContextPlace("FabriquePanel", InventoryViewContext::Fabrique, ui._fabriqueView),
                             ContextPlace("TradingPanel", InventoryViewContext::TradingView, ui._tradingView),
                             ContextPlace("CommonTradePanel", InventoryViewContext::CommonTrade, ui._commonTradeView),
                         }
                             .Size(ContextWidth, PanelHeight)
                             .Named("Context"),
                         ItemsPanel(ui),
                     }
                         .Gap(Metrics::Margin)
                         .At(Anchor::Center),
                 });
    // From here on the code needs the finished tree: each Ref in this chain is null until Screen
    // has returned.
    ui._otherInventory->_inventoryElementsController->_scrollRect = chestScroll;
    ui._closeButton->Object().Add<CloseButtonInventory>();
    // Goes on the doll's panel and collects the slots under it, so a slot added in DollPanel is
    // included without a change here. Inactive objects are searched too, so the list does not
    // depend on what is visible.
    auto& slots = ui._playerDoll->Add<PlayerSlotsView>();
    for (EquipmentSlot* slot : ui._playerDoll->GetAllInChildren<EquipmentSlot>(Search::IncludeInactive))
        slots._slots.emplace_back(*slot);
}

}  // namespace

// A second call for the same context replaces the first builder. A call after the screen has been
// built does not change that screen, since ContextPlace looks the builder up only once.
void FillInventoryPanel(InventoryViewContext context, Builder build) {
    (*panelBuilders)[context] = std::move(build);
}

// Stores the builder only, which leaves time for FillInventoryPanel to be called before the screen
// is first made.
void RegisterInventoryScreen() {
    Templates::Register("UI/InventoryView", BuildInventoryScreen);
}

}  // namespace Content
