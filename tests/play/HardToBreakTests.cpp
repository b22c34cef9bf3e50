#include <gtest/gtest.h>

#include "play/driver/PlayDriver.h"
#include "player/creatures/Mobs.h"
#include "rules/definitions/Configs.h"
#include "rules/definitions/Definitions.h"

namespace Testing {
namespace {

TEST(Islands, EachHuntedIslandSendsItsHunter) {
    PlayDriver game;
    game.Start();
    for (const AggroMobs* hunted : Definitions::GetAll<AggroMobs>()) {
        SCOPED_TRACE(hunted->IslandName);
        game.GoTo(hunted->IslandName);
        game.Wait(static_cast<float>(hunted->SpawnTime) + 1);
        EXPECT_EQ(SceneObject::FindAll<AggroIslandMob>().size(), 1u);
    }
}

}  // namespace
}  // namespace Testing
