/*
 * Builds two cross-promotion banners, each under a scene object of its own. AddCrossPromotion adds
 * both to the given scene, and each builder creates a controller or view component, then a canvas
 * whose nodes fill that component's picture, button and root fields. Both banner roots start
 * hidden and nothing here shows them, so that is left to the components that hold the bound roots.
 */
#include "content/promo/PromoContent.h"

#include "content/shell/ShellContent.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "shop/promo/BannerController.h"

namespace Content {

namespace {

using Toolkit::CrossPromo::BannerController;
using Toolkit::CrossPromo::BannerControllerRuntime;
using Toolkit::CrossPromo::UI::BannerView;

/// A banner's picture keeps the 16:9 shape that the cross-promotion's pictures are drawn in.
Node BannerPicture(Ref<Engine::Image>& image, Ref<Engine::Button>& press, Vec2 size) {
    // The size is given by the caller, so the caller keeps the shape: 960 by 540 is 60 times 16 by
    // 9, and 512 by 288 is 32 times.
    return Stack{Solid(Palette::Ink).Fill(), Icon(image).Fill(Edges(4)).Named("BannerPicture")}
        .Size(size.x, size.y)
        .At(Anchor::Center)
        .Pressable(press);
}

void AddStartBanner(SceneObject& scene) {
    SceneObject& root = scene.AddChild("StartBanner");
    root.Add<BannerController>();
    SceneObject& viewObject = root.AddChild("BannerView");
    auto& view = viewObject.Add<BannerView>();
    // One step below the dialogs' canvas order, so a dialog and this banner never share an order.
    CanvasScreen(viewObject, CanvasOrder::Dialogs - 1,
                 {
                     Stack{
                         Backdrop(),
                         BannerPicture(view._bannerImage, view._clickButton, {960, 540}),
                         IconButton("close", view._closeButton, Metrics::Touch, Tone::Red)
                             .At(Anchor::Center, {480 + 8, 270 + 8})
                             .Named("BannerClose"),
                     }
                         .Fill()
                         .Hidden()
                         .Named("StartBannerRoot")
                         .Bind(view._bannerRoot),
                 });
}

void AddInGameBanner(SceneObject& scene) {
    SceneObject& root = scene.AddChild("InGameBanner");
    auto& banner = root.Add<BannerControllerRuntime>();
    // The 512 by 288 given to the picture is repeated as the size of the enclosing stack, whose
    // top right corner places the close button. Change both together.
    CanvasScreen(root, CanvasOrder::Feed + 1,
                 {
                     Stack{
                         BannerPicture(banner._mainImage, banner._mainButton, {512, 288}),
                         IconButton("close", banner._closeButton, Metrics::Touch, Tone::Red)
                             .At(Anchor::TopRight, {8, 8})
                             .Named("InGameBannerClose"),
                     }
                         .Size(512, 288)
                         .At(Anchor::Top, {0, 56})
                         .Hidden()
                         .Named("InGameBannerRoot")
                         .Bind(banner._rootGO),
                 });
}

}  // namespace

void AddCrossPromotion(SceneObject& scene) {
    AddStartBanner(scene);
    AddInGameBanner(scene);
}

}  // namespace Content
