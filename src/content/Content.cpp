#include "content/Content.h"

#include "content/creatures/CreatureContent.h"
#include "content/islands/Islands.h"
#include "content/map/MapContent.h"
#include "content/player/PlayerContent.h"
#include "content/shell/ShellContent.h"
#include "content/tools/ToolsContent.h"
#include "shell/boot/SceneNames.h"
#include "tools/cheats/DeveloperMenu.h"

namespace Content {

void StartGame() {
    // The consent scene is registered first, so that it is scene 0.
    RegisterShell();
    RegisterPlayer();
    RegisterMap();
    RegisterIslands();
    RegisterCreatures();
    RegisterTools();

    DeveloperMenu::PlaceWhenWanted();
    Scenes::Load(SceneNames::PrivacyPolicyScene);
}

}  // namespace Content
