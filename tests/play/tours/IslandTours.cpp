#include "engine/platform/Resources.h"
#include "play/driver/Tour.h"
#include "shell/boot/SceneNames.h"

namespace Testing {
namespace {

// Every island scene as the player first sees it on landing. The home island has tours of its own.
const Tour islands("islands", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    for (const std::string& scene : Resources::List("Islands", ".json")) {
        if (scene == SceneNames::HomeScene)
            continue;
        game.GoTo(scene);
        game.Wait(2);
        look("island_" + scene);
    }
});

}  // namespace
}  // namespace Testing
