/*
 * Registers the recipe window under "UI/ReciepesView". The builder behind that name adds a
 * ReciepesView to the root and fills its references: the template of a line, the parent for the
 * lines, the close button and the backdrop that blocks what lies behind. No line is made here; the
 * window starts with an empty grid.
 */
#include "content/craft/CraftContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "screens/craft/ReciepesView.h"

namespace Content {

namespace {

constexpr Vec2 LineSize{580, 100};

// Both cells and the name are bound to fields of the line, so it can be filled without a search by
// node name.
Node RecipeLine(OneReciepeView& line) {
    return Card(Row{
                    Cell({CellIcon(line._fromImage), CellCount(line._fromCount)}, 80).Touchable(false),
                    Icon("right", 30).Tint(Palette::Gold),
                    Cell({CellIcon(line._toImage), CellCount(line._toCount)}, 80).Touchable(false),
                    Label(line._resultName).Bold().Left().Grow(),
                }
                    .Gap(Metrics::Gap))
        .Padding({Metrics::Gap, 4});
}

void BuildRecipeList(SceneObject& root) {
    auto& ui = root.Add<ReciepesView>();
    ui._reciepeView = CellTemplate<OneReciepeView>("RecipeLine", RecipeLine);
    Screen(root, {
                     Backdrop().Pressable(ui._modalBlocker).Named("RecipesBackdrop"),
                     Window("fabrique_recipes_key", {660, 144},
                            List(Grid(1, LineSize).Bind(ui._contentParent).Named("RecipeLines")), ui._closeButton)
                         .At(Anchor::Center, {0, 96})
                         .Bind(ui._backgroundRectTransform),
                 });
}

}  // namespace

void RegisterRecipeList() {
    Templates::Register("UI/ReciepesView", BuildRecipeList);
}

}  // namespace Content
