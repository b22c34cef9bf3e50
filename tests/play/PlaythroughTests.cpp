#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "play/driver/Builder.h"
#include "play/driver/Hands.h"
#include "play/driver/TutorialPlayer.h"
#include "player/creatures/Mobs.h"
#include "player/interactions/AbstractInteraction.h"
#include "player/interactions/ChopInteraction.h"
#include "player/stats/DieControllers.h"
#include "rules/building/BuildModule.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "screens/craft/CraftView.h"
#include "screens/craft/RecipeView.h"
#include "screens/craft/TradePanels.h"
#include "screens/inventory/InventoryElement.h"
#include "screens/inventory/InventoryView.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "worldmap/island/IslandRaft.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/travel/TravelManager.h"

namespace Testing {
namespace {

PlayerInventoryModule& Pockets() {
    return GetModule<PlayerInventoryModule>();
}

/// The nearest component of a kind to the player, of those that the filter accepts.
template <typename T>
T& Nearest(const std::function<bool(const T&)>& accept = {}) {
    return NearestTo<T>(PlayerObject().Position(), accept);
}

/// The object of an interaction whose name begins so, such as a piece of the house's furniture.
SceneObject& Furniture(std::string_view name) {
    for (const auto& [object, interaction] : AbstractInteraction::Interactions(InteractionType::Default))
        if (interaction && interaction->Object().Name().starts_with(name))
            return interaction->Object();
    throw std::runtime_error(Format("There is no {0} to use", name));
}

/// The middle of the solid part of an object, where the crosshair finds it.
Vec3 SolidMiddle(SceneObject& object) {
    for (Collider* collider : object.GetAllInChildren<Collider>())
        if (collider->IsEnabled() && !collider->IsTrigger())
            return collider->Object().TransformPoint(collider->Center());
    return object.Position();
}

InventoryView& Inventory() {
    return *Ref(SimpleUI::Instance()->Get<InventoryView>());
}

bool InventoryOpen() {
    const Ref<InventoryView> view = SimpleUI::Instance()->Get<InventoryView>();
    return view && view->Object().IsActive();
}

/// The pocket whose cell shows this item.
SceneObject& PocketWith(std::string_view item) {
    SceneObject& pockets = PlayDriver::Find("Pockets");
    for (int index = 0; index < pockets.ChildCount(); ++index) {
        const InventoryElement* cell = pockets.Child(index).Get<InventoryElement>();
        if (cell && cell->Item() && cell->Item()->Id == item)
            return pockets.Child(index);
    }
    throw std::runtime_error(Format("No pocket shows {0}", item));
}

/// The cell of the storage open beside the pockets that shows this item.
SceneObject& StoredCellWith(std::string_view item) {
    for (InventoryElement* cell : SceneObject::FindAll<InventoryElement>())
        if (cell->Object().IsActive() && cell->StorageIndex() != PlayerInventoryModule::PlayerInventoryId &&
            cell->Item() && cell->Item()->Id == item)
            return cell->Object();
    throw std::runtime_error(Format("No open storage shows {0}", item));
}

/// A new player, who has neither agreed to the terms nor seen the tutorial, plays by the controls alone. Nothing but
/// the clock is moved for him.
class Playthrough {
public:
    Playthrough() : _game({.consented = false, .tutorialDone = false}), _player(_game) {}

    void AcceptTheTerms() {
        _game.Launch();
        _game.Wait(1);
        _game.Tap(_game.Find("AcceptButton"));
        _game.Wait(1);
        ASSERT_EQ(SceneNames::CurrentScene(), SceneNames::PrivacyPolicyScene);
        _game.Tap(_game.Find("AgreeToggle"));
        _game.Tap(_game.Find("AcceptButton"));
        _game.AwaitScene(SceneNames::HomeScene);
    }

    void PlayTheTutorial() {
        _player.PlayThrough(TutorialStep::Completed);
        ASSERT_EQ(TutorialPlayer::Step(), TutorialStep::Completed);
        _player.AnswerMentor();
        const auto quests = GetModule<QuestModule>().GetActiveQuests();
        EXPECT_TRUE(std::ranges::any_of(
            quests, [](const QuestPtr& quest) { return quest->QuestId == "home_island_start_quest"; }));
        EXPECT_EQ(Pockets().Count("tool_axe_stone"), 1) << "crafted at the craft screen";
        for (const char* control : {"Stick", "Touchpad", "InventoryButton", "CraftScreenButton", "AttackButton"})
            EXPECT_TRUE(_game.CanTouch(_game.Find(control))) << control;
    }

    /// The house's copper chest holds what a castaway starts with.
    void EmptyTheHouseChest() {
        SceneObject& chest = Furniture("furniture_box_copper");
        _player.Approach(chest, chest.Position() + Vec3(0, 0.5f, 0));
        _game.Tap(_game.Find("InteractButton"));
        _game.Await("the chest to open", InventoryOpen, 2);
        // The pockets have no room for all of it: a double tap takes one thing over.
        for (const char* item : {"res_scrap_copper", "res_rope"}) {
            _game.Wait(0.5f);
            DoubleTap(StoredCellWith(item));
            _game.Wait(0.5f);
        }
        _game.Tap(Inventory().GetCloseBtnRect().Object());
        EXPECT_FALSE(InventoryOpen());
        EXPECT_GE(Pockets().Count("res_scrap_copper"), 3);
        EXPECT_GE(Pockets().Count("res_rope"), 3);
    }

    /// Fells the nearest trees until the pockets hold that much wood.
    void GatherWood(int wood) {
        while (Pockets().Count("res_wood") < wood) {
            const int before = Pockets().Count("res_wood");
            _player.Fell(Nearest<ChopInteraction>([](const ChopInteraction& chop) {
                return chop.Object().Name().starts_with("tree_") && chop.Object().IsActive() && chop.CanChop(true);
            }));
            ASSERT_GT(Pockets().Count("res_wood"), before) << "a felled tree gives wood";
        }
    }

    /// Opens the broken sawmill, drags what its repair needs out of the pockets, and repairs it.
    void RepairTheSawmill() {
        SceneObject& sawmill = Furniture("furniture_sawmill");
        _player.Approach(sawmill, sawmill.Position() + Vec3(0, 1, 0));
        _game.Tap(_game.Find("InteractButton"));
        _game.Await(
            "the repair", [] { return SceneObject::FindFirst<CommonTrade>() != nullptr; }, 2);
        CommonTrade& panel = *SceneObject::FindFirst<CommonTrade>();
        for (const auto& cell : panel._requirements->Elements())
            _game.Drag(PocketWith(cell->Required()->Id), cell->Object());
        _game.Step();
        ASSERT_TRUE(panel._completeButton->IsInteractable());
        _game.Tap(panel._completeButton->Object());
        bool repaired = false;
        for (const auto& [id, workshop] : GetModule<FabriquesModule>().State.Fabriques)
            repaired = repaired || (workshop->FactoryId == "furniture_sawmill" &&
                                    workshop->StateOfFabrique == FabriqueState::Normal);
        EXPECT_TRUE(repaired);
        EXPECT_FALSE(InventoryOpen());
    }

    /// Crafts a recipe at the craft screen and waits for it.
    void Craft(const std::string& recipe) {
        const int before = Pockets().Count(recipe);
        _game.Tap(_game.Find("CraftScreenButton"));
        _game.Step(2);
        CraftView& view = *SimpleUI::Instance()->Get<CraftView>();
        _game.Tap(view.GetRectOf(recipe).Object());
        ASSERT_EQ(view.CurrentSelected(), recipe);
        _game.Tap(view._recipeView->_craftButton->Object());
        _game.Await(
            "the craft", [&] { return Pockets().Count(recipe) > before; }, 30);
        _game.Tap(view._closeButton->Object());
        EXPECT_FALSE(view.Object().IsActive());
    }

    /// Walks to the yard of the house's site, opens build mode and lays a floor on the free cell beside it.
    void BuildAFloor() {
        const Vec3 cell = OnSite({1, 0, 5});
        _player.WalkAlongTo(OnSite(Yard), 0.5f);
        _player.TurnTo(cell);
        _game.Tap(_game.Find("BuildModeButton"));
        _game.Wait(1.6f);
        ASSERT_EQ(BuildMode().GetBuildingUIState(), BuildingUIState::Show);
        // The tutorial left the furniture's tab open.
        ChooseCategory(_game, "build");
        ChooseEntry(_game, "Found_1_icon");
        _player.TurnTo(cell);
        const size_t pieces = GetModule<BuildModule>().GetContainers().size();
        const int floors = GetModule<StatisticModule>().GetStatisticCount(ActionType::Build, "build_found_1");
        Use(_game, "Build");
        _game.Wait(1.5f);
        EXPECT_EQ(GetModule<StatisticModule>().GetStatisticCount(ActionType::Build, "build_found_1"), floors + 1);
        EXPECT_EQ(GetModule<BuildModule>().GetContainers().size(), pieces + 1);
        _game.Tap(_game.Find("CloseBuildMode"));
        _game.Wait(1);
    }

    /// Walks onto the raft by the stick and agrees to put to sea.
    void BoardTheRaft() {
        const Vec3 raft = Nearest<IslandRaft>().Object().Position();
        const auto asked = [] { return static_cast<bool>(*YesNoDialog::instance); };
        _player.WalkAlongTo(raft, 0.6f, asked);
        _game.Await("the question", asked, 5);
        _game.Wait(0.6f);
        _game.Tap(_game.Find("YesButton"));
        _game.AwaitScene(SceneNames::WorldMap);
        _game.Wait(1);
    }

    /// Picks an island on the map, sets sail, lets the trip's time pass and goes ashore.
    void SailTo(std::string_view island, const std::string& scene) {
        auto& trip = GetModule<RaftTravelModule>();
        TapOnTheMap(island);
        _game.Await(
            "the trip panel", [] { return SceneObject::FindByName("SailButton") != nullptr; }, 3);
        _game.Tap(_game.Find("SailButton"));
        ASSERT_TRUE(trip.GetIsTravel());
        _game.SkipTime(static_cast<double>(trip.GetTotalTime()) + 1);
        _game.Await(
            "the arrival", [&] { return !trip.GetIsTravel(); }, 10);
        _game.Step(2);
        _game.Tap(_game.Find("IslandButton"));
        _game.AwaitScene(scene);
        EXPECT_EQ(trip.GetToTravel(), island);
        _landing = TutorialPlayer::Player().Position();
    }

    /// Walks up to a creature of a kind and strikes it until it is hurt.
    IslandMob& Fight(std::string_view kind) {
        IslandMob& mob = Nearest<IslandMob>([&](const IslandMob& found) { return found.GetMobID() == kind; });
        const float health = mob.GetHealth();
        const auto near = [&] { return Distance(mob.Object().Position(), TutorialPlayer::Player().Position()) < 2.5f; };
        _player.WalkAlongTo(mob.Object().Position(), 2, near);
        for (int blows = 0; blows < 20 && mob.GetHealth() >= health; ++blows) {
            if (!near())
                _player.WalkTo(mob.Object().Position(), 2, near);
            _player.TurnTo(mob.Object().Position() + Vec3(0, 0.5f, 0));
            _game.Hold(_game.Find("AttackButton"), 0.6f);
        }
        EXPECT_LT(mob.GetHealth(), health) << "the blows struck";
        return mob;
    }

    /// Stands still until the creature has killed the player.
    void DieBy(IslandMob& mob) {
        _woodAtDeath = Pockets().Count("res_wood");
        // He runs back towards the shore with it at his heels, so that he falls far from where it lives.
        const auto dead = [] { return PlayDriver::FindText("dead_title_key") != nullptr; };
        _player.WalkAlongTo(_landing, 1, dead);
        _game.Await(
            "the death window", [] { return PlayDriver::FindText("dead_title_key") != nullptr; }, 300);
        EXPECT_FALSE(mob.IsDead);
        ASSERT_TRUE(GetModule<IslandObjectsModule>().GetDieInfo());
    }

    /// Revives by the advert, skipped, which leaves everything with the body and wakes on the map.
    void ReviveFromTheDeathWindow() {
        _game.Wait(1);
        _game.Tap(_game.Find("ReviveAdButton"));
        _game.Wait(0.5f);
        _game.Tap(_game.Find("AdSkipButton"));
        _game.AwaitScene(SceneNames::WorldMap);
        EXPECT_EQ(Pockets().Count("res_wood"), 0) << "the pockets stayed with the body";
        ASSERT_TRUE(GetModule<IslandObjectsModule>().GetDieInfo());
    }

    /// Walks to where the body lies, opens it and takes everything back.
    void LootTheCorpse() {
        const int wood = _woodAtDeath;
        DeadPlayer& corpse = Nearest<DeadPlayer>();
        _player.Approach(corpse.Object(), SolidMiddle(corpse.Object()));
        _game.Tap(_game.Find("InteractButton"));
        _game.Await("the body to open", InventoryOpen, 2);
        _game.Tap(Inventory().GetTakeAllBtnRect().Object());
        _game.Wait(0.5f);
        EXPECT_EQ(Pockets().Count("res_wood"), wood);
        EXPECT_FALSE(GetModule<IslandObjectsModule>().GetDieInfo());
        if (InventoryOpen())
            _game.Tap(Inventory().GetCloseBtnRect().Object());
    }

    /// The lighthouse's trip takes planks, copper ingots and coal that the pockets do not hold this early: the map
    /// lists them and refuses to sail.
    void AskForTheLighthouse() {
        auto& trip = GetModule<RaftTravelModule>();
        TapOnTheMap("region1_lighthouse");
        _game.Await(
            "the trip panel", [] { return SceneObject::FindByName("SailButton") != nullptr; }, 3);
        for (const char* item : {"res_plank", "res_ingot_copper", "res_coal"})
            EXPECT_LT(Pockets().Count(item), 4) << item;
        _game.Tap(_game.Find("SailButton"));
        EXPECT_TRUE(Notified(_game, "not_enough_resources"));
        EXPECT_FALSE(trip.GetIsTravel());
    }

    /// The trader moors only once the player has reached level five and seen Copper Ridge; by then he has been.
    void LookForTheTrader() {
        EXPECT_GT(GetModule<StatisticModule>().GetStatisticCount(ActionType::Travel, "region1_copper_ridge"), 0);
        EXPECT_LT(GetModule<ExperienceModule>().GetLvl(), 5);
        _game.SkipTime(2700);
        _game.Wait(1);
        EXPECT_FALSE(GetModule<RandomIslandsGeneratorModule>().GetIslandActive("trader_wharf"));
    }

private:
    void DoubleTap(SceneObject& widget) {
        _game.Tap(widget);
        _game.Tap(widget);
    }

    void TapOnTheMap(std::string_view island) {
        const AreaIsland& node = TravelManager::Get().GetIslandByName(island);
        _game.Tap(Vec2(Ref(Camera::Main())->WorldToScreenPoint(node.Object().Position())));
    }

    PlayDriver _game;
    TutorialPlayer _player;
    int _woodAtDeath = 0;
    Vec3 _landing{};
};

TEST(Playthrough, ANewGameIsPlayedByTheControlsAlone) {
    Playthrough play;
    play.AcceptTheTerms();
    play.PlayTheTutorial();
    play.EmptyTheHouseChest();
    play.GatherWood(12);
    play.RepairTheSawmill();
    play.Craft("res_rope");
    play.BuildAFloor();
    play.BoardTheRaft();
    play.SailTo("region1_copper_ridge", "CopperRidge");
    IslandMob& boar = play.Fight("mob_boar");
    play.DieBy(boar);
    play.ReviveFromTheDeathWindow();
    // The raft is back at home: the body lies where the player fell, and is reached by sea.
    play.SailTo("region1_copper_ridge", "CopperRidge");
    play.LootTheCorpse();
    play.BoardTheRaft();
    play.AskForTheLighthouse();
    play.LookForTheTrader();
    EXPECT_EQ(CountLogged("there are no sounds in"), 0) << "every sound that was played has its takes";
}

}  // namespace
}  // namespace Testing
