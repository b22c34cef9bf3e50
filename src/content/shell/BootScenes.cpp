/*
 * Builds the consent, loading and notice scenes and registers each under its scene name. Every
 * builder adds a root object with the component that runs the scene, then a canvas whose labels,
 * buttons and bar are bound to that component's fields. The scenes share one backdrop picture, and
 * the consent scene also carries the cross-promotion banners. DecodeFirstPictures stands apart
 * from the builders and asks for the shared pictures to be decoded before they are needed.
 */
#include "content/shell/ShellContent.h"

#include "content/Content.h"
#include "content/promo/PromoContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "shell/boot/PrivacyPolicy.h"
#include "shell/boot/SceneLoader.h"
#include "shell/boot/SceneNames.h"
#include "shell/boot/StopNotice.h"

namespace Content {

namespace {

// Cover fills the whole screen without distorting the picture, cropping what does not fit. The fit
// is set on the Image component that the node itself brings, so Require must run on that same
// object.
Node Seascape() {
    return Image("loading").Fill().Touchable().With(
        [](SceneObject& object) { object.Require<Engine::Image>().fit = Engine::Image::Fit::Cover; });
}

// Two components share the root: the controller, and the view that holds the nodes. The window
// starts hidden and is bound as _viewObj, so until it is shown only the picture and the logo are
// visible.
void BuildConsentScene(SceneObject& scene) {
    SceneObject& root = scene.AddChild("Consent");
    root.Add<PrivacyPolicyController>();
    auto& ui = root.Add<PrivacyPolicyView>();
    CanvasScreen(root, 0,
                 {
                     Seascape(),
                     Icon("logo").Size(480, 170).At(Anchor::Top, {0, 24}),
                     Window(Text("Before you set sail"), {820, 0},
                            Column{
                                Paper(Label(ui._text).Left()),
                                Row{
                                    Toggle(Label(ui._agreeBtnText).Left(), ui._agreeToggle).Named("AgreeToggle").Grow(),
                                    Button(Text("Play"), ui._acceptBtn, Tone::Green).Width(240).Named("AcceptButton"),
                                },
                            })
                         .At(Anchor::Bottom, {0, 56})
                         .Hidden()
                         .Bind(ui._viewObj),
                 });
    // The banners bring their own objects and canvases and start hidden, so they leave the consent
    // screen's layout untouched.
    AddCrossPromotion(scene);
}

void BuildBootScene(SceneObject& scene) {
    SceneObject& root = scene.AddChild("SceneLoader");
    auto& ui = root.Add<SceneLoader>();
    // This canvas uses the loading order where the other two scenes use 0. The information line
    // has a fixed height of 28, so the panel does not change size as its text comes and goes.
    CanvasScreen(root, CanvasOrder::Loading,
                 {
                     Seascape(),
                     Icon("logo").Size(620, 220).At(Anchor::Top, {0, 36}),
                     Panel(Column{
                               Row{Label(ui._titleText).Left().Bold().OneLine().Grow(), Label(ui._loadingText).Right()},
                               Bar(ui._loadingindicator, Palette::Gold),
                               Label(ui._informationText).Left().Small().Tint(Palette::Muted).Height(28),
                           }
                               .Gap(Metrics::SmallGap))
                         .Width(720)
                         .At(Anchor::Bottom, {0, 40}),
                     Label(ui._versionText).Small().Outlined().At(Anchor::BottomRight, {16, 10}),
                 });
}

void BuildNoticeScene(SceneObject& scene) {
    SceneObject& root = scene.AddChild("Notice");
    auto& ui = root.Add<StopNotice>();
    // Unlike the consent window, this one is visible from the start, and its only button is the
    // one for quitting.
    CanvasScreen(
        root, 0,
        {
            Seascape(),
            Icon("logo").Size(480, 170).At(Anchor::Top, {0, 24}),
            Window(ui._titleText, {820, 0},
                   Column{
                       Paper(Label(ui._descriptionText).Left()),
                       Row{
                           Spacer(),
                           Button(Text(StopNotice::Say("notice_quit_key", "Quit")), ui._quitButton, Tone::Green)
                               .Width(240)
                               .Named("QuitButton"),
                       },
                   })
                .At(Anchor::Bottom, {0, 56}),
        });
}

}  // namespace

// The window's icon, and the backdrop and logo that the consent and loading scenes share.
void DecodeFirstPictures() {
    // The names must match the pictures the builders ask for, or the early decoding gains nothing.
    // They are string literals, so the views stay valid after this function returns.
    const std::string_view paths[] = {"Sprites/window_icon", "Sprites/loading", "Sprites/logo"};
    Engine::Sprite::DecodeAhead(paths);
}

void RegisterBootScenes() {
    Scenes::Register(SceneNames::PrivacyPolicyScene, BuildConsentScene);
    Scenes::Register(SceneNames::LoadingScene, BuildBootScene);
    Scenes::Register(SceneNames::NoticeScene, BuildNoticeScene);
}

}  // namespace Content
