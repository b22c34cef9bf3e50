#include <gtest/gtest.h>

#include "play/driver/Wildlife.h"
#include "player/creatures/AnimalInputs.h"
#include "player/creatures/HumanoidInput.h"
#include "player/interactions/BoxInteraction.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/StoragesModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "shell/boot/SceneNames.h"

namespace Testing {
namespace {

SceneObject& Player() {
    return *Ref(SceneObject::FindWithTag("Player"));
}

/// Puts the player on the ground at a distance from a creature, in front of it or behind it.
void PlaceNear(PlayDriver& game, const SceneObject& creature, float distance, bool behind) {
    const Vec3 forward = Normalized(Vec3(creature.Forward().x, 0, creature.Forward().z));
    const Vec3 spot = creature.Position() + forward * (behind ? -distance : distance);
    const Vec3 feet = Navigation::Nearest(spot);
    Player().SetPosition(feet + Vec3(0, 0.1f, 0));
    game.Step();
}

float Health() {
    return GetModule<PlayerStatsModule>().GetHealth();
}

template <typename Input>
auto State(const Input& input) {
    using States = typename Input::States;
    return input.FSM && input.FSM->GetCurrentState() ? input.FSM->GetCurrentState()->StateID()
                                                     : static_cast<States>(-1);
}

// A hare stands, wanders off a few steps, and runs far when the player comes up behind it.
TEST(Creatures, APassiveAnimalWandersAndFleesFromAPlayerCloseBehind) {
    PlayDriver game;
    game.Start();
    game.GoTo("PalmCove");
    const Ref<IslandMob> hare = KeepOnly("mob_hare");
    ASSERT_TRUE(hare);
    auto& input = hare->Object().Require<SafetyInput>();
    game.Await(
        "the hare to wander", [&] { return State(input) == SafetyInput::States::Walk; }, 30);

    game.Await(
        "the hare to wait", [&] { return State(input) == SafetyInput::States::Wait; }, 10);
    const Vec3 before = hare->Object().Position();
    PlaceNear(game, hare->Object(), 2, true);
    game.Await(
        "the hare to flee", [&] { return State(input) == SafetyInput::States::Flee; }, 1);
    game.Wait(3);
    EXPECT_GT(Distance(hare->Object().Position(), before), 5) << "it runs off along the island's paths";
}

// A boar that hears the player behind it chases him over the ground and bites.
TEST(Creatures, APredatorHearsChasesAndBites) {
    PlayDriver game;
    game.Start();
    game.GoTo("CopperRidge");
    const Ref<IslandMob> boar = KeepOnly("mob_boar");
    ASSERT_TRUE(boar);
    auto& input = boar->Object().Require<UnSafetyInput>();
    game.Await(
        "the boar's machine", [&] { return input.FSM.has_value(); }, 2);
    PlaceNear(game, boar->Object(), 8, true);
    const float health = Health();
    game.Await(
        "the boar to chase", [&] { return input.IsAgressive(); }, 5);
    game.Await(
        "the boar's bite", [&] { return Health() < health; }, 15);
    EXPECT_LT(Distance(boar->Object().Position(), Player().Position()), 5);
}

// A deckhand who hears the player behind him turns on him, runs up along the paths and strikes.
TEST(Creatures, APirateHearsChasesAndStrikes) {
    PlayDriver game;
    game.Start();
    game.GoTo("SmugglersBay");
    const Ref<IslandMob> pirate = KeepOnly("mob_pirate_deckhand");
    ASSERT_TRUE(pirate);
    auto& input = pirate->Object().Require<HumanoidInput>();
    game.Await(
        "the pirate's machine", [&] { return input.FSM.has_value(); }, 2);
    PlaceNear(game, pirate->Object(), 10, true);
    const float health = Health();
    game.Await(
        "the pirate to turn on the player", [&] { return input.IsAgressive(); }, 5);
    game.Await(
        "the pirate's blow", [&] { return Health() < health; }, 20);
}

Ref<AggroIslandMob> Hunter() {
    return SceneObject::FindFirst<AggroIslandMob>();
}

// The hunter comes when the island's first delay is over, and the next one the second delay after his death.
TEST(Creatures, TheHunterComesOnHisTimer) {
    PlayDriver game;
    game.Start();
    game.GoTo("SmugglersBay");
    KeepOnly("none");
    const auto* row =
        Definitions::Get<AggroMobs>([](const AggroMobs& mobs) { return mobs.IslandName == "SmugglersBay"; });
    ASSERT_TRUE(row);
    game.Wait(static_cast<float>(row->SpawnTime) - 5);
    EXPECT_FALSE(Hunter());
    game.Await(
        "the hunter", [] { return static_cast<bool>(Hunter()); }, 10);
    EXPECT_EQ(Hunter()->GetMobID(), "mob_pirate_hunter");
    EXPECT_TRUE(Hunter()->Object().Require<HumanoidInput>().IsAgressive());

    Hunter()->Damage(10'000, &Player());
    game.Wait(static_cast<float>(row->SpawnAfterFirst) - 5);
    EXPECT_FALSE(Hunter() && !Hunter()->IsDead);
    game.Await(
        "the next hunter", [] { return Hunter() && !Hunter()->IsDead; }, 10);
}

/// The corpse of a creature of the island's map, and what is left in it.
std::vector<std::pair<std::string, int>> LootOf(const IslandMob& mob) {
    const auto* box = mob.Object().Get<BoxInteraction>();
    if (!box)
        return {};
    std::vector<std::pair<std::string, int>> loot;
    for (const auto& stack : GetModule<StoragesModule>().GetAllElements(box->Id))
        if (!stack->IsEmpty())
            loot.emplace_back(stack->ItemId(), stack->Count());
    return loot;
}

// A goat that is killed leaves its body with loot in it, at the place where it fell, still there after a restart.
TEST(Creatures, TheDeadLeaveLootThatOutlastsARestart) {
    PlayDriver game;
    game.Start();
    game.GoTo("PalmCove");
    Ref<IslandMob> goat = KeepOnly("mob_goat");
    ASSERT_TRUE(goat);
    game.Wait(1);
    goat->Damage(10'000, &Player());
    game.Wait(2);
    ASSERT_TRUE(goat);
    const auto loot = LootOf(*goat);
    ASSERT_FALSE(loot.empty());
    const Vec3 fell = goat->Object().Position();

    game.Restart();
    game.GoTo("PalmCove");
    game.Wait(1);
    goat = nullptr;
    for (IslandMob* mob : SceneObject::FindAll<IslandMob>())
        if (mob->IsDead)
            goat = mob;
    ASSERT_TRUE(goat);
    EXPECT_EQ(LootOf(*goat), loot);
    EXPECT_LT(Distance(goat->Object().Position(), fell), 0.5f);
}

}  // namespace
}  // namespace Testing
