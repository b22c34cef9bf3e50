/*
 * Builds the craft screen as a tree of nodes: the recipe grid on the left and the chosen recipe's
 * panel on the right. While the tree is described, its widgets are bound to fields of CraftView,
 * RecipeView and the cells' components, through which those classes later drive the screen.
 * Components that sit on inner nodes are handed to their owner in the Owning callbacks. Removing a
 * node therefore also leaves the field bound to it unfilled.
 */
#include "content/craft/CraftContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "screens/craft/CraftView.h"
#include "screens/craft/RecipeView.h"

namespace Content {

namespace {

constexpr int GridColumns = 6;
// The row of ingredients is fixed at this number, so it is also the most that the panel has cells
// for.
constexpr int RequirementCells = 4;
constexpr float ProductSize = 136;

Node RecipeCell(CraftElement& cell) {
    // The info mark and the lock sit in the same corner at the same offset, so they overlap if
    // both are shown. Each is bound to its own field to be switched separately.
    return Cell({
                    CellIcon(cell._itemImage),
                    Icon("icon_skill", 30).At(Anchor::TopRight, {2, 2}).Named("InfoMark").Bind(cell._infoMark),
                    Stack{Image("round").Tint(Color::Black().WithAlpha(0.55f)).Fill(),
                          Icon("lock", 22).At(Anchor::Center).Tint(Palette::Parchment)}
                        .Size(34)
                        .At(Anchor::TopRight, {2, 2})
                        .Named("LockMark")
                        .Bind(cell._lockMark),
                })
        .Bind(cell._background)
        .Selectable(cell._toggle);
}

Node Requirement(RecipeElement& cell) {
    // Both colours are set on the component, since the count's label gets no tint of its own here.
    cell._defaultColor = Palette::Parchment;
    cell._errorColor = Palette::Red;
    return Column{
        Cell({CellIcon(cell._itemImage)}),
        Label(cell._countLabel).Small().Bold().OneLine().Height(26),
    }
        .Gap(2)
        .Width(Metrics::Cell);
}

/// The plate slides to the middle of its place.
Node Notice(NotificationView& notice) {
    // The plate, not the outer Stack, is bound as the part to move. The Stack keeps the fixed
    // place of 440 by 60 above the bottom edge, and the movement is relative to it.
    return Stack{Plate(Row{Icon(notice._icon, 30), Label(notice._label).Small().Bold().Tint(Palette::Gold)})
                     .At(Anchor::Center)
                     .Bind(notice._bgImage)
                     .Bind(notice._transformToMove)}
        .Size(440, 60)
        .At(Anchor::Bottom, {0, 116});
}

Node RecipePanel(RecipeView& ui) {
    std::vector<Node> requirements;
    // Each cell adds itself to _recipeElements as it is built, so the list follows the order of
    // the row. The height of Metrics::Cell + 28 is the icon's cell, the gap of 2 and the label's
    // 26.
    for (int i = 0; i < RequirementCells; ++i)
        requirements.push_back(Stack{}
                                   .Owning<RecipeElement>([&ui](RecipeElement& cell) {
                                       ui._recipeElements.emplace_back(cell);
                                       return std::vector{Requirement(cell).Fill()};
                                   })
                                   .Size(Metrics::Cell, Metrics::Cell + 28));

    ui._buttonEnabledSprite = ThemeSprite("button_green");
    ui._buttonDisabledSprite = ThemeSprite("button_grey");
    ui._inventoryFullNotifData = {.DelayTime = 1.8f, .MovementStartPos = {0, -16, 0}};

    // The icon is inset by 14 on each side, which leaves 108 of the 136. The header takes the same
    // height, so a long description has to fit beside the picture.
    Node product = Stack{Image("cell_gold").Fill(), Icon(ui._productImage).Fill(14)}.Size(ProductSize);
    Node header = Row{product, Column{Title(ui._titleLabel).Left(), Label(ui._descriptionLabel).Small().Left()}
                                   .Gap(Metrics::SmallGap)
                                   .Align(Anchor::TopLeft)
                                   .Grow()}
                      .Align(Anchor::TopLeft)
                      .Height(ProductSize);

    // The craft button, the learn button and the level notice all lie at the bottom of one Stack
    // and cover each other when shown together. None is hidden here: they are bound to RecipeView,
    // which has to choose between them.
    Node actions = Stack{
        Button(Row{Icon("craft", 34), Label("craft_make_key").OneLine()}.Gap(Metrics::SmallGap), ui._craftButton,
               Tone::Green)
            .Width(300)
            .At(Anchor::Bottom)
            .Named("CraftButton"),
        Button(Row{Label("craft_learn_key").OneLine(), Amount("icon_skill", ui._openButtonLabel)}.Gap(Metrics::Gap),
               ui._openButton, Tone::Gold)
            .Width(300)
            .At(Anchor::Bottom)
            .Named("LearnButton"),
        Plate(Row{Icon("lock", 32).Tint(Palette::Orange), Label(ui._restrictedLabel).Bold().OneLine()})
            .Height(Metrics::Touch)
            .At(Anchor::Bottom)
            .Named("LevelPanel")
            .Bind(ui._restrictedByLevelPanel),
    };

    // The notice is held beside the Column and not in it, so showing it does not push the rows
    // about. Its full-size holder starts hidden, and the view reaches it through _notif.
    return Inset(Column{
                     header,
                     Divider(),
                     Label("craft_needs_key").Small().Bold().Left().Tint(Palette::Gold),
                     Row(std::move(requirements)).Gap(Metrics::Gap).Align(Anchor::Left),
                     Spacer(),
                     Gauge(ui._craftSlider, Palette::Green).Height(28).Named("CraftProgress"),
                     actions.Height(Metrics::Touch + 8),
                 }
                     .Gap(Metrics::Gap))
        .Padding(Edges(Metrics::Margin))
        .Holding({Stack{}
                      .Fill()
                      .Named("CraftNotice")
                      .Owning<NotificationView>([&ui](NotificationView& notice) {
                          ui._notif = notice;
                          return std::vector{Notice(notice)};
                      })
                      .Hidden()});
}

void BuildCraftScreen(SceneObject& root) {
    // Comes before the nodes because they bind straight to its fields, and the callback for the
    // recipe panel writes to it as well.
    auto& ui = root.Add<CraftView>();
    ui._template = CellTemplate<CraftElement>("Recipe", RecipeCell);
    ui._activeBgSprite = ThemeSprite("cell_active");
    ui._inactiveBgSprite = ThemeSprite("cell_locked");

    Node points = Row{Icon("icon_skill", 40), Label("craft_points_key").Small().OneLine(),
                      Label(ui._skillpointsLabel).Large().Bold().OneLine().Tint(Palette::Gold)}
                      .Gap(Metrics::SmallGap);
    Node reset = Button(Row{Label("craft_reset_key").OneLine(), Amount("icon_coin", Text("5").OneLine())}.Gap(8),
                        ui._resetButton)
                     .Named("ResetButton");
    // One node is at once the grid, the parent for the recipe cells and the toggle group, so cells
    // made from _template under it are laid out and belong to one exclusive choice.
    Node grid = Grid(GridColumns, Vec2(Metrics::Cell))
                    .Bind(ui._togglesGrid)
                    .Bind(ui._craftElementContentRoot)
                    .Exclusive(ui._toggleGroup)
                    .Named("RecipeGrid");

    // Of the window's 1200, the recipe panel takes a fixed 520 and the list grows into the rest.
    // The six columns must fit into less than 680, as margins come off that too.
    Screen(root, {
                     Backdrop(),
                     Window("craft_title_key", {1200, 660},
                            Row{
                                Column{Row{points, Spacer(), reset}.Height(Metrics::Touch), Inset(List(grid)).Grow()}
                                    .Gap(Metrics::Gap)
                                    .Grow(),
                                Stack{}.Width(520).Owning<RecipeView>([&ui](RecipeView& panel) {
                                    ui._recipeView = panel;
                                    return std::vector{RecipePanel(panel).Fill()};
                                }),
                            }
                                .Gap(Metrics::Margin)
                                .Align(Anchor::TopLeft),
                            ui._closeButton)
                         .At(Anchor::Center),
                 });
}

}  // namespace

void RegisterCraftScreen() {
    // Only the builder is registered under this name; the views and nodes come into being when the
    // template is built on a root object.
    Templates::Register("UI/CraftView", BuildCraftScreen);
}

void RegisterCraft() {
    RegisterCraftScreen();
    RegisterRecipeList();
    RegisterWorkshopPanels();
}

}  // namespace Content
