/*
 * Defines one tour that starts a game with the cheats built in, opens the developer menu by its
 * button, and takes a look at the top and then the bottom of the list.
 */
#include "engine/ui/ScrollView.h"
#include "play/driver/Tour.h"
#include "tools/cheats/DeveloperMenu.h"

namespace Testing {
namespace {

PlaySettings WithTools() {
    PlaySettings settings;
    settings.build.cheats = true;
    return settings;
}

const Tour cheats("cheats", WithTools(), [](PlayDriver& game, const Look& look) {
    game.Start();
    look("developer_button");
    game.Tap(game.Find("DeveloperButton"));
    look("cheats_top");
    DeveloperMenu::Instance()->Panel()->Object().GetInChildren<ScrollView>()->SetVerticalPosition(0);
    game.Step();
    look("cheats_bottom");
});

}  // namespace
}  // namespace Testing
