#include "content/craft/CraftContent.h"
#include "content/inventory/InventoryContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "screens/craft/FabriqueView.h"
#include "screens/inventory/UIGameItemTouchHandler.h"

namespace Content {

namespace {

constexpr float SlotSize = 120;
constexpr Vec2 PanelSize{580, 680};  ///< the inventory screen's place for it

Node Slot(FabriqueSlot& slot, const char* caption) {
    Node icon = slot.SlotType == FabriqueSlotType::Fire ? Icon("icon_fire", 0, slot._image) : Icon(slot._image);
    std::vector<Node> parts{
        icon.Named("Icon").Fill(10),
        CellCount(slot._countText),
        Selection().Bind(slot._selectedImage).Hidden(),
    };
    if (slot.SlotType == FabriqueSlotType::Fire)
        parts.push_back(
            Image("bar_fill", slot._fireImage)
                .Tint(Palette::Orange)
                .Size(10, SlotSize - 20)
                .At(Anchor::Left, {6, 0})
                .With([](SceneObject& bar) { bar.Require<Engine::Image>().fill = Engine::Image::Fill::Vertical; }));
    Node cell = Cell(std::move(parts), SlotSize).Named("FabriqueSlot").With([&slot](SceneObject& object) {
        slot._touchHandler = object.Add<UIGameItemTouchHandler>();
        slot._touchHandler->_draggableImage = slot._image;
    });
    return Column{Label(caption).Small().Bold().OneLine().Tint(Palette::Gold), cell}.Gap(4).Width(SlotSize + 40);
}

template <FabriqueSlotType Type>
Node SlotOf(Ref<FabriqueSlot>& field, const char* caption, const char* name) {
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
    Node progress =
        Column{
            Stack{Image("bar").Fill(), Image("bar_fill", ui._progressImage).Tint(Palette::Green).Fill(3)}
                .Height(28)
                .Bind(ui._progressBackground),
            Row{Icon("clock", 26), Label(ui._remainingTimeText).Small().Bold().OneLine()}.Gap(Metrics::SmallGap),
        }
            .Gap(Metrics::SmallGap)
            .Grow();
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

}  // namespace

void RegisterWorkshopPanels() {
    FillInventoryPanel(InventoryViewContext::Fabrique, BuildFabriquePanel);
}

}  // namespace Content
