/*
 * Shows one banner in two places, at the start before the terms are agreed to and then over the
 * running game, both with a picture from the game's sprites.
 */
#include "engine/ui/Sprite.h"
#include "play/driver/Tour.h"
#include "shop/promo/BannerController.h"

namespace Testing {
namespace {

using namespace Toolkit::CrossPromo;

const BannerInfo Banner{true, "wreck", "wreck.png", "https://example.com/", 100};

const Tour banners("banners", {.consented = false}, [](PlayDriver& game, const Look& look) {
    game.Launch();
    game.Step(3);
    const SpritePtr picture = Sprite::Load("ILLUSTRATIONS/event_wreck");
    SceneObject::FindFirst<UI::BannerView>()->Show(picture, Banner);
    look("start_banner");
    game.Tap(game.Find("BannerClose"));
    // The picture and link are set before the agreement, and Show waits for the home scene.
    SceneObject::FindFirst<BannerControllerRuntime>()->Init(picture, Banner.Banner_Link);
    game.Agree();
    game.AwaitScene("HomeLocation");
    (*BannerControllerRuntime::Instance)->Show();
    look("in_game_banner");
});

}  // namespace
}  // namespace Testing
