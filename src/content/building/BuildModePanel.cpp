#include "building/BuildHud.h"
#include "content/building/BuildingContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/controls/CustomInput.h"

namespace Content {

namespace {

constexpr float EntrySize = 80;
constexpr float CostIcon = 28;
constexpr float PanelWidth = 820;  ///< from beside the stick to the right edge
constexpr Vec2 PanelShown{-16, 12};
constexpr Vec2 PanelHidden{-16, -320};
constexpr float MenuHeight = EntrySize + CostIcon + 8;
/// Folded, the panel sinks until its menu is below the screen's edge, keeping the row of tabs with the fold and close
/// buttons and, above it, the buttons that act, so that building goes on with more of the view free.
constexpr Vec2 Unfolded{0, 0};
constexpr Vec2 Folded{0, -(PanelShown.y + Metrics::SmallGap + MenuHeight)};

/// One cost: an item's picture and how many.
Template<> CostRow() {
    return {"Cost", [](SceneObject& root) {
                Row{Icon("", CostIcon).Named("Item"), Text("").Small().Bold().OneLine().Named("Count")}.Gap(2).BuildOn(
                    root);
            }};
}

Template<BuildUnitUI> BuildEntry() {
    return CellTemplate<BuildUnitUI>("BuildEntry", [](BuildUnitUI& ui) {
        ui._resWindow = CostRow();
        return Column{
            Cell({CellIcon(ui._mainIcon)}, EntrySize).Selectable(ui._toggle),
            Row{}.Gap(Metrics::SmallGap).Height(CostIcon).Bind(ui._resParent),
        }
            .Gap(2)
            .Width(EntrySize + 24);
    });
}

Template<FurnUnitUI> FurnitureEntry() {
    return CellTemplate<FurnUnitUI>("FurnitureEntry", [](FurnUnitUI& ui) {
        return Cell({CellIcon(ui._mainIcon), CellCount(ui._countText)}, EntrySize).Selectable(ui._toggle);
    });
}

/// A menu of entries that scrolls sideways when they are many.
Node Menu(Ref<SceneObject>& entries) {
    return List(Row{}.Gap(Metrics::Gap).Exclusive().Bind(entries).Named("Entries")).Grow();
}

Node BuildCategory(BuildManager& manager) {
    manager._buildUnitWindow = BuildEntry();
    return Row{Menu(manager._buildUnitParent)};
}

Node UpgradeCategory(UpgradeUnitUI& ui) {
    ui._resWindow = CostRow();
    return Row{
        Cell({CellIcon(ui._mainIcon)}, EntrySize).Touchable(false),
        Column{
            Label(ui._textLabel).Bold().Left(),
            Row{}.Gap(Metrics::Gap).Height(CostIcon + 8).Align(Anchor::Left).Bind(ui._resParent),
        }
            .Gap(Metrics::SmallGap)
            .Grow(),
    }
        .Gap(Metrics::Gap);
}

Node FurnitureCategory(FurnManager& manager) {
    manager._furnUnitWindow = FurnitureEntry();
    return Row{
        Stack{
            Label(manager._emptyLabel).Fill(),
            Menu(manager._furnUnitParent).Fill(),
        }
            .Grow(),
        Inset(Label(manager._aboutBuildingLimits).Small().Left())
            .Width(300)
            .Bind(manager._aboutLimitsObject)
            .Named("Limits"),
    }
        .Gap(Metrics::Gap);
}

Node DeleteCategory(DeleteUnitUI& ui) {
    return Row{
        Cell({CellIcon(ui._mainIcon)}, EntrySize).Touchable(false),
        Label(ui._textLabel).Bold().Left().Grow(),
    }
        .Gap(Metrics::Gap);
}

Node CategoryTab(const char* glyph, const char* key, Ref<Engine::Toggle>& toggle) {
    return Tab(Row{Icon(glyph, 36).Tint(Palette::Cream), Label(key).OneLine()}.Gap(Metrics::SmallGap), toggle)
        .Named(std::string("Tab_") + glyph);
}

/// A round button of the game's named buttons, such as "Delete".
Node ActionButton(const char* glyph, const char* name, Tone tone) {
    return Keyed(IconButton(glyph, {}, 96, tone)
                     .Named(std::string(name) + "Action")
                     .Add<CustomButton>([name](CustomButton& button) { button._name = name; }),
                 name);
}

/// Where one of the HUD's own panels stands in play, and where it waits during build mode.
BuildingShower::Slide SlideAway(SceneObject* panel, Vec2 away) {
    if (!panel)
        return {};
    const Ref<RectTransform> rectangle = panel->Get<RectTransform>();
    const Vec2 shown = rectangle->AnchoredPosition();
    return {rectangle, shown, shown + away};
}

}  // namespace

void AddBuildMode(SceneObject& panel) {
    // The HUD's row of buttons at the bottom keeps a place for the one that opens build mode, which watches for the
    // player from there while the panel is off.
    SceneObject& hud = panel.Parent() ? *panel.Parent() : panel;
    SceneObject* bottom = hud.FindChild("BottomButtons");
    SceneObject* place = bottom ? bottom->FindChild("Build") : nullptr;
    SceneObject& watch = place ? *place : bottom ? *bottom : hud;
    auto& shower = watch.Add<BuildingShower>();
    shower._buildPanelHolder = panel;
    Ref<ShowHideBuildButton> open;
    Ref<ShowHideBuildButton> close;
    Ref<Engine::Toggle> tabs[4];
    Ref<SceneObject> deleteButton;
    Ref<SceneObject> buildButton;
    Ref<SceneObject> rotateButton;
    Ref<RectTransform> slide;
    Ref<RectTransform> plate;
    Ref<Engine::Button> fold;
    Ref<SceneObject> foldGlyph;

    Plate(Column{
              Row{
                  CategoryTab("build", "buildingUI_tab_build", tabs[0]),
                  CategoryTab("upgrade", "buildingUI_tab_upgrade", tabs[1]),
                  CategoryTab("furniture", "buildingUI_tab_furniture", tabs[2]),
                  CategoryTab("delete", "buildingUI_tab_remove", tabs[3]),
                  Spacer(),
                  IconButton(Icon("fold").Tint(Palette::Cream).Rotate(BuildingSmaller::ShownGlyphAngle).Bind(foldGlyph),
                             fold)
                      .Named("FoldBuildPanel"),
                  Keyed(IconButton("close", {}, Metrics::Touch, Tone::Red), "BuildMode")
                      .Named("CloseBuildMode")
                      .Add(close),
              }
                  .Gap(Metrics::SmallGap)
                  .Exclusive()
                  .Named("Categories"),
              Stack{
                  Stack{}.Fill().Named("BuildCategory").Owning<BuildManager>([](BuildManager& manager) {
                      return std::vector{BuildCategory(manager)};
                  }),
                  Stack{}.Fill().Named("UpgradeCategory").Owning<UpgradeUnitUI>([](UpgradeUnitUI& ui) {
                      return std::vector{UpgradeCategory(ui)};
                  }),
                  Stack{}.Fill().Named("FurnitureCategory").Owning<FurnManager>([](FurnManager& manager) {
                      return std::vector{FurnitureCategory(manager)};
                  }),
                  Stack{}.Fill().Named("DeleteCategory").Owning<DeleteUnitUI>([](DeleteUnitUI& ui) {
                      return std::vector{DeleteCategory(ui)};
                  }),
              }
                  .Height(MenuHeight),
              // The buttons that act on what the crosshair rests on, above the panel's right end.
              Row{
                  ActionButton("rotate", "Rotate", Tone::Wood).Bind(rotateButton).Hidden(),
                  ActionButton("delete", "Delete", Tone::Red).Bind(deleteButton).Hidden(),
                  // Named "BuildAction": "Build" is the HUD's place for the button that opens build mode.
                  ActionButton("check", "Build", Tone::Green).Bind(buildButton),
              }
                  .Gap(Metrics::Gap)
                  .At(Anchor::TopRight, {0, -124})
                  .Named("BuildActions"),
          }
              .Gap(Metrics::SmallGap))
        .Width(PanelWidth)
        .At(Anchor::BottomLeft)
        .Named("BuildPlate")
        .Bind(plate)
        .AddTo(Stack{}
                   .Width(PanelWidth)
                   .At(Anchor::BottomRight, {-PanelShown.x, PanelShown.y})
                   .Named("BuildPanel")
                   .Bind(slide)
                   .AddTo(panel));

    // The panel slides in and out with build mode, and folds within that.
    auto& smaller = plate->Object().Add<BuildingSmaller>();
    smaller._buttonTrans = foldGlyph;  // the arrow turns, and the round face keeps its light from above
    smaller._panelTrans = plate;
    smaller._panelShowCoords = Unfolded;
    smaller._panelHideCoords = Folded;
    smaller._btn = fold;
    fold->OnClickFixed.Add(smaller, [&smaller] { smaller.Switch(); });

    // The categories, in the order of their tabs; each is shown while its tab is on.
    SceneObject& content = plate->Object();
    Ref<SceneObject> categories[4];
    const char* names[] = {"BuildCategory", "UpgradeCategory", "FurnitureCategory", "DeleteCategory"};
    for (size_t i = 0; i < 4; ++i) {
        categories[i] = content.FindChild(names[i]);
        categories[i]->SetActive(i == 0);
        tabs[i]->SetOnSilently(i == 0);
        tabs[i]->OnValueChanged.Add([category = categories[i]](bool on) { category->SetActive(on); });
    }
    // Removing has a button of its own, and nothing to build.
    tabs[3]->OnValueChanged.Add([deleteButton, buildButton](bool on) {
        deleteButton->SetActive(on);
        buildButton->SetActive(!on);
    });
    content.Add<BuildCategoriesPanel>()._toggles.assign(std::begin(tabs), std::end(tabs));

    const Ref<BuildManager> building = categories[0]->Get<BuildManager>();
    const Ref<FurnManager> furnishing = categories[2]->Get<FurnManager>();
    building->SetEnabled(false);
    furnishing->SetEnabled(false);
    furnishing->_rotateButton = rotateButton;

    // The HUD's own panels make way.
    Keyed(IconButton("build", {}, 88, Tone::Dark), "BuildMode")
        .Named("BuildModeButton")
        .Add(open)
        .Bind(shower._buildButton)
        .Hidden()
        .AddTo(watch);
    shower._buttons = SlideAway(hud.FindChild("ActionButtons"), {640, 0});
    shower._bottomButtons = SlideAway(bottom, {0, -240});
    shower._questPanel = SlideAway(hud.FindChild("QuestPanel"), {-520, 0});
    shower._joystick = hud.GetInChildren<CustomJoyStick>(Search::IncludeInactive);

    shower._closeButton = close;
    shower._build = {slide, PanelShown, PanelHidden};
    shower._buildingManagerObj = categories[0];
    shower._upgradingManagerObj = categories[1];
    shower._furnituringManagerObj = categories[2];
    shower._destroyingManagerObj = categories[3];
    shower.UpgradeUI = categories[1]->Get<UpgradeUnitUI>();
    shower.DeleteUI = categories[3]->Get<DeleteUnitUI>();
    slide->SetAnchoredPosition(PanelHidden);

    for (const Ref<ShowHideBuildButton>& button : {open, close}) {
        button->_buildingShower = shower;
        button->_buildManager = building;
        button->_furnManager = furnishing;
    }
    close->_isOpenHUDButton = false;
}

}  // namespace Content
