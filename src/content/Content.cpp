#include "content/Content.h"

#include "content/creatures/CreatureContent.h"
#include "content/hud/HudContent.h"
#include "content/islands/Islands.h"
#include "content/map/MapContent.h"
#include "content/player/PlayerContent.h"
#include "content/shell/ShellContent.h"
#include "content/tutorial/TutorialContent.h"
#include "shell/boot/SceneNames.h"

namespace Content {

void StartGame() {
    // The consent scene is registered first, so that it is scene 0.
    RegisterShell();
    RegisterPlayer();
    RegisterMap();
    RegisterIslands();
    RegisterCreatures();
    RegisterHud();
    RegisterTutorial();

    Scenes::Load(SceneNames::PrivacyPolicyScene);
}

}  // namespace Content
