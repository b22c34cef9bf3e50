#include "play/driver/Builder.h"
#include "play/driver/Tour.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

const Tour house("home_house", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    StandAndLook(game, {-3, 0, -2}, {8, 1, 7});
    look("house_outside");
    StandAndLook(game, {7, 0.3f, 5}, {5, 0.3f, 3});
    look("house_workshops");
    StandAndLook(game, {14, 0, 0}, {9, 1, 6});
    look("house_garden");
});

}  // namespace
}  // namespace Testing
