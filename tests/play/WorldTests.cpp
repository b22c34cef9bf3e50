#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/frame/Collector.h"
#include "engine/ui/Image.h"
#include "play/driver/Hands.h"
#include "play/driver/Wildlife.h"
#include "player/PlayerHooks.h"
#include "player/controls/CustomInput.h"
#include "player/creatures/AnimalInputs.h"
#include "player/creatures/HumanoidInput.h"
#include "player/interactions/BoxInteraction.h"
#include "player/movement/CharacterMover.h"
#include "player/objects/TreeBreaker.h"
#include "player/sound/ObjectSounds.h"
#include "player/weapons/Attackers.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/Layers.h"
#include "shell/boot/SceneNames.h"
#include "shell/minimap/MiniMap.h"
#include "support/Plans.h"

namespace Testing {
namespace {

SceneObject& Player() {
    return PlayerObject();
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
    auto& input = OnlyPredator(game, "CopperRidge", "mob_boar");
    PlaceNear(game, input.Object(), 8, true);
    const float health = Health();
    game.Await(
        "the boar to chase", [&] { return input.IsAgressive(); }, 5);
    game.Await(
        "the boar's bite", [&] { return Health() < health; }, 15);
    EXPECT_LT(Distance(input.Object().Position(), Player().Position()), 5);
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

// A pirate's body rig sent back to running, as his own swings do, leaves the player who crouches by the HUD's button
// crouching. The pirate's rig itself runs.
TEST(Creatures, APiratesRigSentRunningLeavesACrouchingPlayerCrouching) {
    PlayDriver game;
    game.Start();
    game.GoTo("SmugglersBay");
    const Ref<IslandMob> pirate = KeepOnly("mob_pirate_deckhand");
    ASSERT_TRUE(pirate);
    auto& rig = pirate->Object().Require<MoveStyleManager>();
    rig.SetMoveStyle(MoveStyle::Crouch);
    auto& control = Player().Require<FirstPersonControl>();
    game.Tap(game.Find("Sneak"));
    ASSERT_EQ(control.CurrentMoveStyle(), FirstPersonControl::MoveStyle::Crouch);
    rig.SetStyleToRun();
    game.Step(3);
    EXPECT_EQ(control.CurrentMoveStyle(), FirstPersonControl::MoveStyle::Crouch);
    EXPECT_EQ(rig.GetMoveStyle(), MoveStyle::Run);
}

// A boar's death cry is heard although its sounds are switched off as it dies, even a cry that follows the body.
TEST(Creatures, APredatorIsHeardDying) {
    PlayDriver game;
    game.Start();
    game.GoTo("CopperRidge");
    const Ref<IslandMob> boar = KeepOnly("mob_boar");
    ASSERT_TRUE(boar);
    game.Wait(1);
    auto& sounds = boar->Object().Require<IslandObjectSoundController>();
    const auto cry = std::ranges::find(sounds._soundDatas, SoundType::Death, &SoundData::Type);
    ASSERT_NE(cry, sounds._soundDatas.end());
    cry->PlayOnTransform = true;
    boar->Damage(10'000, &Player());
    game.Step();
    EXPECT_FALSE(sounds.IsEnabled());
    EXPECT_TRUE(Audio::IsPlaying(cry->Name, boar->Object()));
}

// A pirate struck down during the tutorial, before he has begun to think, still dies.
TEST(Creatures, APirateKilledBeforeHeThinksStillDies) {
    PlayDriver game({.tutorialDone = false});
    game.Start();
    game.GoTo("SmugglersBay");
    const Ref<IslandMob> pirate = KeepOnly("mob_pirate_deckhand");
    ASSERT_TRUE(pirate);
    game.Step();
    ASSERT_FALSE(pirate->Object().Require<HumanoidInput>().FSM);
    pirate->Damage(10'000, &Player());
    game.Step(2);
    EXPECT_TRUE(pirate->IsDead);
    EXPECT_FALSE(pirate->Object().Require<HumanoidInput>().IsEnabled());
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

    // One mark for the body on the minimap, none left over from its restoring.
    const SpritePtr dead = MiniMapReceiver::GetMiniMapSprite("neutral-death");
    int marks = 0;
    for (const Image* image : (*MiniMapMain::Instance)->Object().GetAllInChildren<Image>())
        marks += image->GetSprite() == dead ? 1 : 0;
    EXPECT_EQ(marks, 1);
}

struct Harvest {
    const char* id;
    const char* tool;
};

/// Whether a harvestable of that kind stands where one stood.
bool StandsAt(std::string_view id, Vec3 place) {
    return std::ranges::any_of(SceneObject::FindAll<ChopInteraction>(), [&](const ChopInteraction* chop) {
        return chop->Object().Name().starts_with(id) && Distance(chop->Object().Position(), place) < 0.01f;
    });
}

// Held "Interact" takes a tree or a stone down; it dissolves in 0.75 s, stays away for its renewal time of 600 s,
// through restarts, and stands again after it.
TEST(IslandObjects, TreesAndStonesDieDissolveAndRenewOnTime) {
    for (const Harvest harvest :
         {Harvest{"tree_palm", "tool_axe_stone"}, Harvest{"rock_stone", "tool_pickaxe_stone"}}) {
        SCOPED_TRACE(harvest.id);
        PlayDriver game;
        game.Start();
        GetModule<PlayerInventoryModule>().Add(harvest.tool, 1);
        ChopInteraction& target = NearestHarvest(harvest.id);
        const Ref<SceneObject> object = &target.Object();
        const Vec3 place = object->Position();
        StandBefore(game, target);
        game.Press(game.Find("InteractButton"));
        game.Await(
            "the first crack", [&] { return object->Get<Terminator>() != nullptr; }, 60);
        game.Release();

        game.Wait(0.375f - PlayDriver::FrameTime);
        const MaterialPtr& material = object->GetInChildren<MeshRenderer>()->OwnMaterials().front();
        EXPECT_NEAR(material->GetFloat("_dissolve"), 0.25f, 0.03f);
        game.Wait(0.4f);
        EXPECT_FALSE(object);
        EXPECT_FALSE(StandsAt(harvest.id, place));

        game.Restart(590);
        game.GoTo("HomeLocation");
        EXPECT_FALSE(StandsAt(harvest.id, place));
        game.Restart(15);
        game.GoTo("HomeLocation");
        EXPECT_TRUE(StandsAt(harvest.id, place));
    }
}

using Contents = std::vector<std::pair<std::string, int>>;

Contents ContentsOf(int storage) {
    Contents contents;
    for (const auto& stack : GetModule<StoragesModule>().GetAllElements(storage))
        if (!stack->IsEmpty())
            contents.emplace_back(stack->ItemId(), stack->Count());
    return contents;
}

BoxInteraction& Chest(std::string_view name) {
    return NearestTo<BoxInteraction>(Player().Position(),
                                     [&](const BoxInteraction& box) { return box.Object().Name().starts_with(name); });
}

/// Looks at a chest and taps "Interact": the opening then takes the chest's time while the crosshair stays on it.
void TapChest(PlayDriver& game, BoxInteraction& chest) {
    StandBefore(game, chest.Object().Position(), chest.Object(), 1.6f);
    ASSERT_EQ(AbstractInteraction::CurrentSelected->Get(), &chest);
    game.Tap(game.Find("InteractButton"));
}

// The starting chest opens after a second of holding and shows its storage; what is left in it is still there after
// a restart, and it then opens at once without being filled again.
TEST(IslandObjects, AChestKeepsItsContentsAcrossRestarts) {
    PlayDriver game;
    game.Start();
    BoxInteraction& chest = Chest("Common");
    const int storage = chest.Id;
    const Contents filled = ContentsOf(storage);
    ASSERT_GE(filled.size(), 2u);
    TapChest(game, chest);
    game.Wait(0.7f);
    EXPECT_FALSE(playerHooks->IsInventoryOpen()) << "the chest opens only after its time";
    game.Wait(0.5f);
    ASSERT_TRUE(playerHooks->IsInventoryOpen());
    GetModule<StoragesModule>().TakeAllFromConcreteStackToPlayerInventory(storage, 0);
    const Contents left = ContentsOf(storage);
    ASSERT_EQ(left.size(), filled.size() - 1);
    game.Tap(game.Find("Close"));

    game.Restart();
    BoxInteraction& again = Chest("Common");
    EXPECT_EQ(again.Id, storage);
    EXPECT_EQ(ContentsOf(storage), left);
    StandBefore(game, again.Object().Position(), again.Object(), 1.6f);
    game.Tap(game.Find("InteractButton"));
    EXPECT_TRUE(playerHooks->IsInventoryOpen());
}

// The home island's supply chest sends what it holds to the mail once and vanishes; its storage stays its own, so no
// later container is emptied in its name.
TEST(IslandObjects, ASupplyChestMailsItsContentsOnceAndVanishes) {
    PlayDriver game;
    game.Start();
    auto& mail = GetModule<MailStorageModule>();
    const size_t letters = mail.GetAllItems().size();
    BoxInteraction& chest = Chest("Supply");
    const Ref<SceneObject> object = &chest.Object();
    const int storage = chest.Id;
    TapChest(game, chest);
    game.Wait(2);
    EXPECT_GT(mail.GetAllItems().size(), letters);
    EXPECT_FALSE(object);
    auto& storages = GetModule<StoragesModule>();
    EXPECT_TRUE(storages.Contains(storage));
    EXPECT_TRUE(storages.IsEmpty(storage));
    const size_t mailed = mail.GetAllItems().size();

    game.Restart();
    EXPECT_NE(GetModule<StoragesModule>().RegisterStorage(3), storage);
    EXPECT_THROW(Chest("Supply"), std::runtime_error);
    EXPECT_EQ(GetModule<MailStorageModule>().GetAllItems().size(), mailed);
}

// A supply chest mails what it holds and keeps its storage, emptied, for the island's record to free: a later opening
// mails nothing, and no other container's contents go in its name. A progress circle that fills at once stands beside
// the HUD's, so that the chest can be asked twice before it vanishes.
TEST(IslandObjects, ASupplyChestMailsItsOwnContentsOnlyOnce) {
    const Owner circle;
    PlayDriver game;
    game.Start();
    playerHooks->StartLongInteraction.Add(circle, [](const std::function<void()>& done, float) { done(); });
    auto& mail = GetModule<MailStorageModule>();
    auto& storages = GetModule<StoragesModule>();
    BoxInteraction& chest = Chest("Supply");
    const int storage = chest.Id;
    const size_t letters = mail.GetAllItems().size();
    const size_t items = ContentsOf(storage).size();
    ASSERT_GT(items, 0u);

    chest.Run(Player());
    EXPECT_EQ(mail.GetAllItems().size(), letters + items);
    EXPECT_TRUE(storages.Contains(storage));
    EXPECT_TRUE(storages.IsEmpty(storage));
    const int next = storages.RegisterStorage(4);
    EXPECT_NE(next, storage) << "the chest's storage is not handed out again";
    storages.Add(next, "res_rope", 2);
    chest.Run(Player());  // no frame has passed, so the chest is still there
    EXPECT_EQ(mail.GetAllItems().size(), letters + items);
    EXPECT_EQ(storages.Count(next, "res_rope"), 2);
}

/// Whether the plan draws one of the object's renderers where it stands.
bool Draws(const ViewPlan& plan, const SceneObject& object) {
    return std::ranges::any_of(object.GetAllInChildren<MeshRenderer>(), [&](const MeshRenderer* renderer) {
        return Places(plan.world, renderer->Object().Position());
    });
}

// A thing's marker shows on the minimap exactly while the thing is within range of the viewer: brought in from far off
// at a run it shows as soon as it comes in range, and the player put down beside it sees it at once.
TEST(MiniMap, AMarkerFromFarOffShowsAsSoonAsItIsInRange) {
    PlayDriver game;
    game.Start();
    const float range = std::sqrt((*MiniMapMain::Instance)->SqrRadiusToShow);
    const auto eye = [] { return Camera::Main()->Object().Position(); };
    MiniMapReceiver* mark = nullptr;
    for (MiniMapReceiver* receiver : SceneObject::FindAll<MiniMapReceiver>())
        if (!receiver->_isOrigin && receiver->_mapUnit->_image && !receiver->_mapUnit->_drawPointer)
            mark = receiver;
    ASSERT_NE(mark, nullptr);
    SceneObject& thing = mark->Object();
    const auto shown = [&] { return mark->_mapUnit->_image->IsEnabled(); };

    const Vec3 start = eye();
    for (float distance = 4 * range; distance > range / 2; distance -= 2) {
        thing.SetPosition(start + Vec3(distance, 0, 0));
        game.Step();
        const float now = Distance(thing.Position(), eye());
        if (now < range * 0.95f || now > range * 1.3f) {
            EXPECT_EQ(shown(), now < range) << now << " m away";
        }
    }

    thing.SetPosition(start + Vec3(4 * range, 0, 0));
    game.Step(10);
    EXPECT_FALSE(shown());
    Player().SetPosition(Player().Position() + Vec3(4 * range - 2, 0, 0));
    game.Step();
    EXPECT_LT(Distance(thing.Position(), eye()), range * 0.95f);
    EXPECT_TRUE(shown());
}

// The generated island's ground is fine-grained, yet at every quality the player who looks round, where he lands and
// on the hills in the middle, sees the trees near him, and the frame keeps its budgets.
TEST(GeneratedIsland, EveryQualityShowsTheNearTreesWithinItsBudgets) {
    PlayDriver game;
    game.Start();
    game.GoTo(SceneNames::GeneratedIsland);
    // The workers take real time, which the stepped clock does not count.
    game.Await(
        "the island", [] { return SceneObject::FindByName("RocksGroup") != nullptr; }, 1e6f);
    game.Step();
    const SceneObject& trees = *SceneObject::FindByName("TreesGroup");
    const Camera& eye = *Camera::Main();
    const Vec3 landed = Player().Position();

    for (const auto& [quality, place] : {std::pair{0, landed}, {2, landed}, {5, landed}, {0, Vec3(0)}, {2, Vec3(0)}}) {
        const auto ground = Physics::Raycast({place + Vec3(0, 40, 0), Axis::Down}, 80, MaskOf(Layers::Ground));
        ASSERT_TRUE(ground);
        Player().SetPosition(ground->point + Vec3(0, 0.05f, 0));
        Quality::SetLevel(quality);
        int near = 0;
        for (int turn = 0; turn < 8; ++turn) {
            Player().SetRotation(Euler({0, 45.0f * static_cast<float>(turn), 0}));
            game.Step();
            const ViewPlan plan = Collector::Plan(eye);
            const FrameStatistics cost = CostOf(plan);
            EXPECT_LE(cost.triangles, Quality::Current().triangleBudget) << quality;
            EXPECT_LE(cost.drawCalls, Quality::Current().drawBudget) << quality;
            for (const SceneObject* tree : trees.Children()) {
                const Vec3 pixel = eye.WorldToScreenPoint(tree->Position() + Vec3(0, 1, 0));
                const bool inView = pixel.z > 0 && pixel.x > 0 && pixel.y > 0 && pixel.x < eye.PixelSize().x &&
                                    pixel.y < eye.PixelSize().y;
                if (!inView || Distance(tree->Position(), eye.Object().Position()) > 25)
                    continue;
                ++near;
                EXPECT_TRUE(Draws(plan, *tree)) << "quality " << quality << ", turn " << turn << ": " << tree->Name();
            }
        }
        EXPECT_GT(near, 8) << quality;
    }
}

}  // namespace
}  // namespace Testing
