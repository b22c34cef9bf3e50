/*
 * Defines tours that bring the HUD, its small windows, the daily rewards, a quest hint and the way
 * to the raft into set states, and hand each state to `look` under a name. A tour is a constant
 * whose lambda gets the driver and the `look` callback. The lambda starts the game, changes state
 * through the rule modules or by taps, lets game time pass with Step or Wait, and only then looks.
 * The tours of the way share AskTheWayFrom, which works on the scene that is loaded, so the right
 * island has to be entered first.
 */
#include "building/Savers.h"
#include "engine/physics/Physics.h"
#include "play/driver/Builder.h"
#include "play/driver/Hands.h"
#include "play/driver/Tour.h"
#include "player/PlayerHooks.h"
#include "rules/economy/MoneyModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/quests/Quest.h"
#include "rules/quests/QuestModule.h"
#include "screens/hud/DailyRewardsView.h"
#include "screens/hud/DamageShower.h"
#include "screens/hud/HUDView.h"
#include "screens/hud/SmallWindows.h"
#include "screens/hud/WayNotifier.h"
#include "screens/quests/QuestManagerUI.h"
#include "shell/Layers.h"
#include "shell/screens/Dialog.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {
namespace {

/// Puts the item on from the pockets, worn down to a share of its durability.
void Wear(const char* item, EquipType type, float durability) {
    // The item has to be in the pockets before it is put on, because both equip calls take the
    // index that GetIndexOf finds there by the item's name.
    auto& inventory = GetModule<PlayerInventoryModule>();
    inventory.Add(item, 1, 0, durability);
    auto& equipment = GetModule<EquipmentModule>();
    // Only a weapon goes through its own call, which needs no type. Any other type is handed on to
    // EquipArmor as it is.
    if (type == EquipType::weapon)
        equipment.EquipWeapon(0, inventory.GetIndexOf(item));
    else
        equipment.EquipArmor(0, inventory.GetIndexOf(item), type);
}

const Tour hud("hud", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    game.Wait(1.5f);
    look("hud");
});

const Tour holes("hud_tutor_holes", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    HUDView& hud = SimpleUI::Instance()->GetOrCreate<HUDView>();
    hud.TutorMoveHole->SetActive(true);
    hud.TutorEyeHole->SetActive(true);
    game.Step();
    look("hud_tutor_holes");
});

const Tour fight("hud_fight", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    GetModule<MoneyModule>().AddMoney(12345);
    // The three pieces are worn to different shares, 0.4, 0.15 and 0.45, so one picture shows
    // several states of wear.
    Wear("armor_hat_leather", EquipType::helm, 0.4f);
    Wear("armor_boots_leather", EquipType::boots, 0.15f);
    Wear("weapon_club_wood", EquipType::weapon, 0.45f);
    GetModule<PlayerStatsModule>().AddThirst(-100);
    GetModule<PlayerStatsModule>().AddHunger(-85);
    game.Wait(1);
    // The notice, the loss of health and the damage display come after the long wait and a tenth
    // of a second before the picture, so it shows them just begun.
    DamageShower::Notify("Wild Boar", 55, 100, 25, EnemyType::Aggressive);
    GetModule<PlayerStatsModule>().ProceedDamage(20);
    playerHooks->ShowDamage();
    game.Wait(0.1f);
    look("hud_fight");
});

const Tour ranged("hud_ranged", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    Wear("firearm_handmade_pistol_iron", EquipType::weapon, 0.9f);
    game.Wait(1);
    look("hud_ranged");
});

const Tour windows("hud_windows", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    // The hold lasts 2 and is pictured at 1.2. The later wait of 1 brings the total to 2.2, so the
    // hold is over before the waiting window opens.
    playerHooks->StartLongInteraction([] {}, 2);
    game.Wait(1.2f);
    look("hud_hold");
    game.Wait(1);

    auto& waiting = SimpleUI::Instance()->GetOrCreate<WaitingPopUp>();
    // The call returns while the window is still up, and the tour then delivers the failure itself
    // through NegativeResult.
    waiting.ShowAndWait();
    game.Wait(0.6f);
    look("waiting");
    waiting.NegativeResult("error_key");
    game.Wait(0.3f);
    look("waiting_failed");
    game.Tap(game.Find("WaitingOkButton"));
    game.Wait(0.5f);
});

const Tour daily("hud_daily", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    game.Tap(game.Find("QuestButton"));
    // A step after each tap lets the game answer it before Find looks for something that the tap
    // brings up.
    game.Step();
    game.Tap(game.Find("DailyTab"));
    game.Step();
    game.Tap(game.Find("Day (Copy)"));
    game.Step();
    look("daily_rewards");
    game.Tap(game.Find("TakeDailyReward"));
    game.Step();
    // The view is dereferenced at once, so the rewards must still be open here. Index 3 is the
    // fourth element, counted from zero.
    const auto& calendar = *SceneObject::FindFirst<DailyRewardsView>();
    game.Tap(calendar.Elements().at(3)->Object());
    game.Step();
    look("daily_rewards_taken");
});

const Tour questHint("hud_quest_hint", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    auto& quests = GetModule<QuestModule>();
    const QuestPtr quest = quests.GetAllQuests().back();
    quests.TakeQuest(*quest);
    game.Step();
    // Closing one dialogue may bring up the next, so the loop runs until none is left, with a
    // second each time for another to open. A dialogue left standing could get in the way of the
    // tap on the quest button.
    while (*Dialog::Instance) {
        Dialog::DestroyCurrent();
        game.Wait(1);
    }
    game.Tap(game.Find("QuestButton"));
    game.Wait(0.5f);
    auto* row = SceneObject::FindFirst<QuestConditionUI>();
    if (!row)
        throw std::runtime_error("The quest log shows no task");
    // The panel gets a pointer to the quest's first condition, so the quest must have at least
    // one. `quest` holds it until the tour ends. The row's object tells the panel which line of
    // the log the hint belongs to.
    auto& hint = SimpleUI::Instance()->GetOrCreate<QuestHintPanelUI>();
    SimpleUI::Instance()->Show<QuestHintPanelUI>();
    hint.SetQuestNotification(&quest->QuestConditions.begin()->second, &row->Object());
    game.Step();
    look("quest_hint");
});

const Tour way("hud_way", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    game.Tap(game.Find("Raft"));
    game.Wait(2);
    look("hud_way");
});

/// Puts the player on the ground at a point of the island and asks for the way to the raft, looking down it at its
/// point so far `ahead`.
void AskTheWayFrom(PlayDriver& game, Vec2 at, size_t ahead = 12) {
    // The y of `at` is the world's z. The ray starts at height 100 and runs 200 down, so it finds
    // ground between heights 100 and -100. The player's own layer is masked out, or the ray could
    // hit the player instead of the ground.
    const auto ground =
        Physics::Raycast({{at.x, 100, at.y}, Axis::Down}, 200, AllLayers & ~MaskOf(Layers::Player), Triggers::Ignore);
    if (!ground)
        throw std::runtime_error("There is no ground to stand on");
    // The small lift keeps the player from being set into the surface, and the two steps let the
    // game take in the new position before the way is asked for.
    PlayerObject().SetPosition(ground->point + Vec3(0, 0.05f, 0));
    game.Step(2);
    game.Tap(game.Find("Raft"));
    game.Wait(0.5f);
    const auto* way = SceneObject::FindFirst<WayNotifier>();
    if (!way || way->Path().size() < 2)
        throw std::runtime_error("No way was drawn");
    // The index is held to the last point: with `ahead` 12 and a way of 5 points it is 4. The
    // check above leaves at least two points, so the subtraction cannot wrap round. Aiming one
    // unit below the point tilts the view down onto the way.
    LookAt(game, way->Path()[std::min(ahead, way->Path().size() - 1)] - Vec3(0, 1, 0));
    game.Wait(1);
}

// From the hill above the home island's beach, and from the shallows off Palm Cove's.
const Tour wayFromTheHill("hud_way_hill", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    AskTheWayFrom(game, {211.5f, 120});
    look("hud_way_hill");
});

// From inland on Widow Wreck, and from the floor of the house on the home island, which the graph leaves out.
const Tour wayFromInland("hud_way_inland", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    game.GoTo("WidowWreck");
    AskTheWayFrom(game, {18.4f, 6.3f});
    look("hud_way_inland");
});

// From the rowing boat in Widow Wreck's shallows, which the player steps into.
const Tour wayFromTheBoat("hud_way_boat", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    game.GoTo("WidowWreck");
    AskTheWayFrom(game, {-9.19f, -13.28f});
    look("hud_way_boat");
});

const Tour wayFromTheFloor("hud_way_floor", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    const SceneObject& house = SceneObject::FindFirst<BuildSaver>()->Object();
    // The point is given in the house's own space, so it follows the house wherever it stands and
    // however it is turned. Only x and z are passed on, since the ray finds the height.
    const Vec3 floor = house.TransformPoint({7, 0, 5});
    AskTheWayFrom(game, {floor.x, floor.z});
    look("hud_way_floor");
});

// From the house's back room, walled all round but for its door, and from the water off the home island's beach.
const Tour wayFromTheRoom("hud_way_room", {}, [](PlayDriver& game, const Look& look) {
    game.Launch();
    // The walls go up between Launch and Start, before the player enters the island.
    WallTheBackRoomIn();
    game.Start();
    const Vec3 inside = OnSite({8.5f, 0, 10.5f});
    // A smaller `ahead` turns the view to the fifth point of the way, close to the room.
    AskTheWayFrom(game, {inside.x, inside.z}, 4);
    look("hud_way_room");
});

const Tour wayFromTheSea("hud_way_sea", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    AskTheWayFrom(game, {222, 78}, 40);
    look("hud_way_sea");
});

const Tour wayFromTheShallows("hud_way_shallows", {}, [](PlayDriver& game, const Look& look) {
    game.Start();
    game.GoTo("PalmCove");
    AskTheWayFrom(game, {-6, 3});
    look("hud_way_shallows");
});

}  // namespace
}  // namespace Testing
