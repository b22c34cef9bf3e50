#include <gtest/gtest.h>

#include "play/driver/PlayDriver.h"
#include "player/creatures/Mobs.h"
#include "rules/definitions/Definitions.h"
#include "rules/definitions/NamedDefinitions.h"

namespace Testing {
namespace {

// An island that the game data gives a hunter sends it after the player once its time has run.
TEST(Hunters, TheFirstComesForThePlayerWhenItsTimeHasRun) {
    PlayDriver game;
    game.Start();
    const auto rows = Definitions::GetAll<AggroMobs>();
    ASSERT_FALSE(rows.empty());
    const AggroMobs& hunters = *rows.front();
    game.GoTo(hunters.IslandName);
    const auto hunter = [&] {
        return std::ranges::any_of(SceneObject::FindAll<AggroIslandMob>(),
                                   [&](const AggroIslandMob* mob) { return mob->GetMobID() == hunters.EnemyName; });
    };
    EXPECT_FALSE(hunter());
    game.Wait(static_cast<float>(hunters.SpawnTime) - 5);
    EXPECT_FALSE(hunter());
    EXPECT_TRUE(game.WaitUntil(hunter, 10));
}

}  // namespace
}  // namespace Testing
