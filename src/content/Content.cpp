/*
 * Registers the game's content, one area after another, and then opens the first scene; a second
 * running copy gets only the shell and a notice.
 */
#include "content/Content.h"

#include "content/building/BuildingContent.h"
#include "content/craft/CraftContent.h"
#include "content/creatures/CreatureContent.h"
#include "content/hud/HudContent.h"
#include "content/inventory/InventoryContent.h"
#include "content/islands/Islands.h"
#include "content/map/MapContent.h"
#include "content/player/PlayerContent.h"
#include "content/quests/QuestContent.h"
#include "content/shell/ShellContent.h"
#include "content/shop/ShopContent.h"
#include "content/tools/ToolsContent.h"
#include "content/tutorial/TutorialContent.h"
#include "engine/scene/Guarded.h"
#include "shell/boot/SceneNames.h"
#include "shell/boot/StopNotice.h"
#include "tools/cheats/DeveloperMenu.h"

namespace Content {

void StartGame() {
    // The consent scene is registered first, so that it is scene 0.
    RegisterShell();
    RegisterPlayer();
    RegisterMap();
    RegisterIslands();
    RegisterCreatures();
    RegisterHud();
    RegisterInventory();
    RegisterCraft();
    RegisterQuests();
    RegisterBuilding();
    RegisterShop();
    RegisterTutorial();
    RegisterTools();

    // From here on the order matters at the end: the damaged-file handler is set before the first
    // scene is asked for, and that scene is loaded only after all the registrations above.
    DeveloperMenu::PlaceWhenWanted();
    OnDamagedFile(StopNotice::ShowDamaged);
    Scenes::Load(SceneNames::PrivacyPolicyScene);
}

void TellAlreadyRunning() {
    // The notice is the only thing shown here, so the other areas are left unregistered.
    RegisterShell();
    StopNotice::ShowAlreadyRunning();
}

}  // namespace Content
