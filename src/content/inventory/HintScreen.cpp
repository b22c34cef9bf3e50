#include "content/inventory/InventoryContent.h"
#include "content/theme/Theme.h"
#include "screens/inventory/HintView.h"

namespace Content {

namespace {

void BuildHintScreen(SceneObject& root) {
    auto& ui = root.Add<HintView>();
    const float top = ui._topMargin + ui._titleHeight + ui._gap;
    Screen(
        root,
        {
            Stack{
                // The shown item's own alpha fades the upper panel only, so the bubble stays readable over the
                // screens it covers.
                Image("panel").Fill(),
                Image("panel", ui._backgroundImage).Fill(),
                Title(Label(ui._titleText))
                    .OneLine()
                    .At(Anchor::Top, {0, ui._topMargin})
                    .FillWidth(ui._sideMargin)
                    .Height(ui._titleHeight),
                Label(ui._descriptionText).Small().Left().Fill({ui._sideMargin, ui._bottomMargin, ui._sideMargin, top}),
            }
                .Size(ui._minSizeX, 200)
                .At(Anchor::Center)
                .Named("HintBubble")
                .Bind(ui._bubble),
        });
}

}  // namespace

void RegisterHintScreen() {
    Templates::Register("UI/HintView", BuildHintScreen);
}

}  // namespace Content
