#include "play/driver/Tour.h"

namespace Testing {
namespace {

const Tour hud("hud", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    game.Wait(1.5f);
    look("hud");
});

}  // namespace
}  // namespace Testing
