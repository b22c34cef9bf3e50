/*
 * Registers the builders of the screen manager, the fade view, the touch blocker and the reward
 * window under their template names, then calls the registrations of the other shell parts. A
 * builder first adds the component to the given root and then describes a tree of nodes bound to
 * that component's fields. The fields are therefore filled while the tree is built, and the
 * component has to exist before the tree is described.
 */
#include "content/shell/ShellContent.h"

#include "content/theme/Theme.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "shell/screens/FadeView.h"
#include "shell/screens/ModalBlockerUI.h"
#include "shell/screens/RewardWindow.h"
#include "shell/screens/SimpleUI.h"

namespace Content {

namespace {

void BuildBlocker(SceneObject& root) {
    auto& ui = root.Add<ModalBlockerUI>();
    // The dark sheet covers the whole root and takes touches. The hole is a child of 100 by 100 at
    // its centre, handed to the blocker through _hole.
    Solid(Color::Black().WithAlpha(0.62f))
        .Fill()
        .Touchable()
        .Holding(
            {Stack{}.Size(100).At(Anchor::Center).Touchable().Named("Hole").Add<ModalBlockerHole>().Bind(ui._hole)})
        .BuildOn(root);
    // This has to follow BuildOn, which puts the sheet's image on the root; Require counts on that
    // image being there.
    root.Require<Engine::Image>().SetMaterial(Material::Create(Shader::BlockerHole));
}

void BuildRewardWindow(SceneObject& root) {
    auto& ui = root.Add<RewardWindow>();
    ui._sampleElement = CellTemplate<RewardItemVsCount>("Reward", [](RewardItemVsCount& cell) {
        return Cell({CellIcon(cell._icon), CellCount(cell._count)}, 104);
    });
    // Both arrow icons are bound to the same field, _scrollImages, the left one first.
    Screen(root, {
                     Backdrop(),
                     Window(ui._titleText, {740, 0},
                            Column{
                                Stack{Icon("rays").Size(260).At(Anchor::Center).Tint(Palette::Gold.WithAlpha(0.5f)),
                                      Icon(ui._headImage, 150).At(Anchor::Center)}
                                    .Height(160),
                                Label(ui._descriptionText),
                                Row{
                                    Icon("left", 32).Bind(ui._scrollImages),
                                    List(Row{}.MinSize(570, 104).Bind(ui._itemsParent)).Height(120),
                                    Icon("right", 32).Bind(ui._scrollImages),
                                },
                                Button("ok_key", ui._okButton, Tone::Green).Width(260).Named("RewardOkButton"),
                            }),
                 });
}

}  // namespace

void RegisterShell() {
    Templates::Register(SimpleUI::TemplatePath(SimpleUI::TypeName), [](SceneObject& root) {
        root.Add<SimpleUI>()._canvas = root.Add<Canvas>(CanvasOrder::Screens);
    });
    Templates::Register("UI/FadeView", [](SceneObject& root) {
        Solid(Color::Clear(), root.Add<FadeView>()._fadeImage).Fill().Touchable().BuildOn(root);
    });
    Templates::Register("UI/ModalBlockerUI", BuildBlocker);
    Templates::Register("UI/RewardWindow", BuildRewardWindow);
    RegisterBootScenes();
    RegisterDialogs();
    RegisterFeed();
    RegisterSettings();
}

}  // namespace Content
