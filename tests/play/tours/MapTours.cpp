#include "content/map/TerrainScene.h"
#include "play/driver/Hands.h"
#include "play/driver/Tour.h"
#include "player/PlayerHooks.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/player/ExperienceModule.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/SimpleUI.h"
#include "worldmap/travel/CameraMover.h"
#include "worldmap/travel/TravelManager.h"

namespace Testing {
namespace {

void LookAtIsland(PlayDriver& game, const char* island) {
    GlobalMap::CameraMover::Get().SetPositionToMove(TravelManager::Get().GetIslandTrans(island).Position());
    game.Wait(3);
}

const Tour worldMap("world_map", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    game.GoTo(SceneNames::WorldMap);
    SimpleUI::Instance()->CloseAll();
    look("map");

    game.Tap(game.Find("Icon_region1_copper_ridge (Copy)"));
    game.Wait(3);
    look("map_trip");
    game.Tap(Vec2(200, 300));

    LookAtIsland(game, "region1_lighthouse");
    look("map_fog");
    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add("res_plank", 12);
    inventory.Add("res_ingot_copper", 4);
    game.Tap(game.Find("Icon_region1_lighthouse (Copy)"));
    game.Step();
    look("map_trip_requirements");
    game.Tap(game.Find("SailButton"));
    game.Wait(0.5f);
    look("map_refusal");
    game.TapText("ok");
    game.Wait(0.5f);

    inventory.Add("res_coal", 10);
    game.Tap(game.Find("SailButton"));
    game.Restart(170);
    SimpleUI::Instance()->CloseAll();
    look("map_sailing");
    // The button that ends the trip at once floats over the destination.
    LookAtIsland(game, "region1_lighthouse");
    game.Tap(game.Find("IslandButton"));
    game.Wait(6);
    look("map_second_region");

    // As far to the north-east as the map goes: a name that would sail under the coins or the energy is not drawn.
    for (int drag = 0; drag < 8; ++drag)
        game.Drag(Vec2(500, 300), Vec2(350, 150), 6);
    game.Wait(3);
    look("map_north_east");
});

/// Moored at Palm Cove while the window takes other shapes.
const Tour resizedMap("resized_map", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    game.GoTo("PalmCove");
    game.GoTo(SceneNames::WorldMap);
    SimpleUI::Instance()->CloseAll();
    game.Wait(3);
    look("map_moored");
    for (const glm::ivec2& screen : {glm::ivec2(800, 600), glm::ivec2(1680, 720), glm::ivec2(800, 480)}) {
        game.Resize(screen);
        game.Wait(3);
        look(Format("map_moored_{0}x{1}", screen.x, screen.y));
    }
});

const Tour eventIslands("event_islands", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    auto& experience = GetModule<ExperienceModule>();
    experience.AddExp(experience.XpForLevel(5));
    GetModule<IslandObjectsModule>().RegisterDeath({});
    GetModule<IslandObjectsModule>().RessurectForFree();
    game.GoTo(SceneNames::WorldMap);
    look("map_event_window");

    game.Tap(game.Find("ShowIslandButton"));
    GetModule<RandomIslandsGeneratorModule>().StartRandomIsland("trader_wharf", 3600, 0);
    GetModule<RandomIslandsGeneratorModule>().StartRandomIsland("event_pearl_atoll", 300, 0);
    game.Wait(3);
    look("map_event_islands");

    LookAtIsland(game, "trader_wharf");
    game.Tap(game.Find("Timer_trader_wharf (Copy)"));
    game.Step();
    look("map_trip_trader");
});

// A death on Widow Wreck five minutes before the island sinks, which takes the body with it: the death window and the
// map give the body the island's time.
const Tour eventIslandDeath("event_island_death", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    auto& events = GetModule<RandomIslandsGeneratorModule>();
    events.SetIsland("event_wreck");
    events.StartRandomIsland("event_wreck", 300, 0);
    game.GoTo("WidowWreck");
    GetModule<PlayerInventoryModule>().Add("res_rope", 3);
    const Vec3 fell = PlayerObject().Position();
    GetModule<IslandObjectsModule>().RegisterDeath({fell.x, fell.y, fell.z});
    playerHooks->ShowDeadPopUp();
    game.Wait(0.5f);
    look("dead_popup_event_island");

    game.Wait(1);
    game.Tap(game.Find("ReviveAdButton"));
    game.Wait(0.5f);
    game.Tap(game.Find("AdSkipButton"));
    game.AwaitScene(SceneNames::WorldMap);
    SimpleUI::Instance()->CloseAll();
    LookAtIsland(game, "event_wreck");
    look("map_corpse_event_island");
});

const Tour terrain("generated_island", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    SimpleUI::Instance()->CloseAll();
    Scenes::Load(Content::TerrainScene);
    const auto isGrown = [] { return SceneObject::FindByName("RocksGroup") != nullptr; };
    // The workers take real time, which the stepped clock does not count.
    game.Await("the island", isGrown, 1e6f);
    game.Wait(1);
    look("generated_island");

    // As a developer lands on it from the cheat panel.
    game.GoTo(Content::TerrainScene);
    game.Await("the island", isGrown, 1e6f);
    game.Wait(1);
    look("generated_island_landed");
});

}  // namespace
}  // namespace Testing
