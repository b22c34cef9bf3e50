#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "play/driver/Builder.h"
#include "play/driver/Hands.h"
#include "play/driver/TutorialPlayer.h"
#include "player/controls/CustomInput.h"
#include "player/creatures/Mobs.h"
#include "player/interactions/AbstractInteraction.h"
#include "player/interactions/BoxInteraction.h"
#include "player/interactions/ChopInteraction.h"
#include "player/interactions/Interactions.h"
#include "player/stats/DieControllers.h"
#include "rules/building/BuildModule.h"
#include "rules/crafting/CraftModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/fabriques/FabriquesModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/trade/ItemsTradeModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "rules/travel/GlobalMapRegionModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "screens/craft/CraftView.h"
#include "screens/craft/FabriqueView.h"
#include "screens/craft/RecipeView.h"
#include "screens/craft/TradePanels.h"
#include "screens/inventory/EquipmentSlot.h"
#include "screens/inventory/InventoryElement.h"
#include "screens/inventory/InventoryView.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "shop/LootboxWindows.h"
#include "shop/MailList.h"
#include "shop/ShopCards.h"
#include "shop/ShopManagerUI.h"
#include "shop/SpecialOffers.h"
#include "worldmap/island/IslandRaft.h"
#include "worldmap/panels/StartTripUI.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/regions/EventIslands.h"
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

/// The pocket whose cell shows the most of this item, in the pockets or in the bag.
SceneObject& PocketWith(std::string_view item) {
    InventoryElement* fullest = nullptr;
    const auto count = [](InventoryElement& cell) {
        return Pockets().GetAllElements().at(static_cast<size_t>(cell.IndexOfStack()))->Count();
    };
    for (InventoryElement* cell : SceneObject::FindAll<InventoryElement>())
        if (cell->Object().IsActive() && cell->StorageIndex() == PlayerInventoryModule::PlayerInventoryId &&
            cell->Item() && cell->Item()->Id == item && (!fullest || count(*cell) > count(*fullest)))
            fullest = cell;
    if (!fullest)
        throw std::runtime_error(Format("No pocket shows {0}", item));
    return fullest->Object();
}

/// The cell of the storage open beside the pockets that shows this item.
SceneObject& StoredCellWith(std::string_view item) {
    for (InventoryElement* cell : SceneObject::FindAll<InventoryElement>())
        if (cell->Object().IsActive() && cell->StorageIndex() != PlayerInventoryModule::PlayerInventoryId &&
            cell->Item() && cell->Item()->Id == item)
            return cell->Object();
    throw std::runtime_error(Format("No open storage shows {0}", item));
}

/// How many of an item a trade's line has been given.
int Added(const TradeLines& lines, std::string_view item) {
    for (const auto& [hash, line] : lines)
        if (Definitions::ItemsHashMap().at(hash) == item)
            return line->Added;
    throw std::runtime_error(Format("The trade does not want {0}", item));
}

/// How many of an item a trade's line asks for.
int Needed(const TradeLines& lines, std::string_view item) {
    for (const auto& [hash, line] : lines)
        if (Definitions::ItemsHashMap().at(hash) == item)
            return line->Needed;
    throw std::runtime_error(Format("The trade does not want {0}", item));
}

/// Whether no living boar roams near, which a player who has once been killed by one keeps away from, and no living
/// pirate is within earshot.
bool FarFromFoes(const SceneObject& place) {
    return std::ranges::none_of(SceneObject::FindAll<IslandMob>(), [&](const IslandMob* mob) {
        const float distance = Distance(mob->Object().Position(), place.Position());
        return !mob->IsDead && ((mob->GetMobID() == "mob_boar" && distance < 18) ||
                                (mob->GetMobID().starts_with("mob_pirate") && distance < 20));
    });
}

/// A living pirate or boar within a few strides of the player.
const IslandMob* FoeAtHand() {
    const auto come = SceneObject::FindAll<IslandMob>();
    const auto found = std::ranges::find_if(come, [](const IslandMob* mob) {
        return !mob->IsDead && (mob->GetMobID().starts_with("mob_pirate") || mob->GetMobID() == "mob_boar") &&
               Distance(mob->Object().Position(), PlayerObject().Position()) < 10;
    });
    return found == come.end() ? nullptr : *found;
}

/// A new player, who has neither agreed to the terms nor seen the tutorial, plays by the controls alone. Nothing but
/// the clock is moved for him.
class Playthrough {
public:
    Playthrough() : _game({.consented = false, .tutorialDone = false}), _player(_game) {}

    void AcceptTheTerms() {
        _game.AcceptTheTerms();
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
        OpenTheHouseChest();
        // The pockets have no room for all of it: a double tap takes one thing over.
        for (const char* item : {"res_scrap_copper", "res_rope"}) {
            _game.Wait(0.5f);
            DoubleTap(StoredCellWith(item));
            _game.Wait(0.5f);
        }
        LeaveTheHouseChest();
        EXPECT_FALSE(InventoryOpen());
        EXPECT_GE(Pockets().Count("res_scrap_copper"), 3);
        EXPECT_GE(Pockets().Count("res_rope"), 3);
    }

    /// Opens the house's copper chest and puts every stack of these items into it by a double tap.
    void StowInTheHouseChest(std::initializer_list<std::string_view> items) {
        OpenTheHouseChest();
        for (std::string_view item : items)
            while (Pockets().Count(item) > 0) {
                const int before = Pockets().Count(item);
                _game.Wait(0.5f);
                DoubleTap(PocketWith(item));
                _game.Wait(0.5f);
                ASSERT_LT(Pockets().Count(item), before) << item << " went into the chest";
            }
        LeaveTheHouseChest();
    }

    /// Opens the house's copper chest and takes these items out of it by a double tap, and, whenever the pockets have
    /// no room left, puts the first of the others that they hold and that the chest takes into it in their place.
    void ExchangeAtTheHouseChest(std::initializer_list<std::string_view> take,
                                 std::initializer_list<std::string_view> putAway) {
        OpenTheHouseChest();
        std::vector<std::string_view> away(putAway);
        for (std::string_view item : take) {
            // A full chest takes only what joins a stack of its own; the rest waits for the room of a taken item.
            for (auto next = away.begin(); Pockets().GetFreeStacksCount() == 0 && next != away.end();) {
                if (Pockets().Count(*next) > 0) {
                    _game.Wait(0.5f);
                    DoubleTap(PocketWith(*next));
                    _game.Wait(0.5f);
                }
                next = Pockets().Count(*next) == 0 ? away.erase(next) : next + 1;
            }
            const int before = Pockets().Count(item);
            _game.Wait(0.5f);
            DoubleTap(StoredCellWith(item));
            _game.Wait(0.5f);
            EXPECT_GT(Pockets().Count(item), before) << item << " was taken from the chest";
        }
        LeaveTheHouseChest();
    }

    void OpenTheHouseChest() {
        SceneObject& chest = Furniture("furniture_box_copper");
        // It stands by the house's back wall.
        WalkIntoTheHouse({ByTheHouseChest});
        _player.Approach(chest, chest.Position() + Vec3(0, 0.5f, 0));
        _game.Tap(_game.Find("InteractButton"));
        _game.Await("the chest to open", InventoryOpen, 2);
    }

    void LeaveTheHouseChest() {
        _game.Tap(Inventory().GetCloseBtnRect().Object());
        // Until the stick is there to be pressed again.
        _game.Wait(0.5f);
        LeaveTheHouse();
    }

    /// Walks in through the yard to places of the house's site in turn, as the paths do not lead round the walls.
    void WalkIntoTheHouse(std::initializer_list<Vec3> onSite) {
        _player.WalkAlongTo(OnSite(Yard), 0.5f);
        // Straight in through the door: the graph leaves the house out, and its nearest ground may lie behind a wall.
        _wayIn.clear();
        for (const Vec3& place : onSite)
            _player.WalkTo(OnSite(place), 0.5f, [this] {
                if (_wayIn.empty() || Distance(_wayIn.back(), PlayerObject().Position()) > 0.5f)
                    _wayIn.push_back(PlayerObject().Position());
                return false;
            });
    }

    /// Walks back out the way that `WalkIntoTheHouse` came in.
    void LeaveTheHouse() {
        for (auto place = _wayIn.rbegin(); place != _wayIn.rend(); ++place)
            _player.WalkTo(*place, 0.3f);
    }

    /// Opens a broken workshop, looking at it so high above its foot, drags what its repair needs out of the pockets,
    /// and repairs it. What the mail holds of a quest's things the repair takes by itself.
    void Repair(std::string_view workshop, float height) {
        SceneObject& broken = Furniture(workshop);
        LookOrWalkUpTo(broken, broken.Position() + Vec3(0, height, 0));
        _game.Tap(_game.Find("InteractButton"));
        _game.Await(
            "the repair", [] { return SceneObject::FindFirst<CommonTrade>() != nullptr; }, 2);
        CommonTrade& panel = *SceneObject::FindFirst<CommonTrade>();
        _game.Step();
        const auto lines = [&] { return *GetModule<ItemsTradeModule>().GetInfo(panel.CurrentTradeIndex()); };
        for (const auto& cell : panel._requirements->Elements()) {
            const std::string& item = cell->Required()->Id;
            for (int drags = 0; drags < 4 && Added(lines(), item) < Needed(lines(), item); ++drags)
                _game.Drag(PocketWith(item), cell->Object());
            EXPECT_EQ(Added(lines(), item), Needed(lines(), item)) << item;
        }
        _game.Step();
        ASSERT_TRUE(panel._completeButton->IsInteractable());
        _game.Tap(panel._completeButton->Object());
        bool repaired = false;
        for (const auto& [id, fabrique] : GetModule<FabriquesModule>().State.Fabriques)
            repaired =
                repaired || (fabrique->FactoryId == workshop && fabrique->StateOfFabrique == FabriqueState::Normal);
        EXPECT_TRUE(repaired);
        EXPECT_FALSE(InventoryOpen());
    }

    /// Crafts a recipe at the craft screen and waits for it, in the pockets or, for a bag, on the back.
    /// A recipe not learnt yet is first learnt for its skill points.
    void Craft(const std::string& recipe) {
        const auto owned = [&] { return Pockets().Count(recipe) + GetModule<EquipmentModule>().Count(recipe); };
        const int before = owned();
        // Pockets too full for the product make no craft: the food picked on the way is eaten to make room.
        for (const char* food : {"food_berries", "food_coconut"})
            if (!GetModule<CraftModule>().CanPlaceInInventory(*CraftModule::GetDefinitionById(recipe)) &&
                Pockets().Count(food) > 0)
                UseFromThePockets(food, Pockets().Count(food));
        _game.Tap(_game.Find("CraftScreenButton"));
        _game.Step(2);
        CraftView& view = *SimpleUI::Instance()->Get<CraftView>();
        SceneObject& cell = view.GetRectOf(recipe).Object();
        ScrollIntoView(cell, *view._craftElementContentRoot->Parent());
        _game.Tap(cell);
        ASSERT_EQ(view.CurrentSelected(), recipe);
        if (!GetModule<CraftModule>().IsRecipeOpened(recipe)) {
            _game.Tap(view._recipeView->_openButton->Object());
            ASSERT_TRUE(GetModule<CraftModule>().IsRecipeOpened(recipe)) << recipe << " was learnt";
        }
        _game.Tap(view._recipeView->_craftButton->Object());
        _game.Await(
            "the craft", [&] { return owned() > before; }, 30);
        _game.Tap(view._closeButton->Object());
        EXPECT_FALSE(view.Object().IsActive());
    }

    /// Walks to the yard of the house's site, opens build mode and lays a floor on the free cell beside it.
    void BuildAFloor() {
        const size_t pieces = GetModule<BuildModule>().GetContainers().size();
        const int floors = GetModule<StatisticModule>().GetStatisticCount(ActionType::Build, "build_found_1");
        // The tutorial left the furniture's tab open.
        BuildFromTheYard({1, 0, 5}, "build", "Found_1_icon");
        EXPECT_EQ(GetModule<StatisticModule>().GetStatisticCount(ActionType::Build, "build_found_1"), floors + 1);
        EXPECT_EQ(GetModule<BuildModule>().GetContainers().size(), pieces + 1);
        CloseBuildMode();
    }

    /// Walks to the yard of the house's site, opens build mode, picks the entry of a tab that shows this picture and
    /// builds it on a cell of the site.
    void BuildFromTheYard(Vec3 cellOnSite, const std::string& tab, std::string_view icon) {
        const Vec3 cell = OnSite(cellOnSite);
        _player.WalkAlongTo(OnSite(Yard), 0.5f);
        _player.TurnTo(cell);
        _game.Tap(_game.Find("BuildModeButton"));
        AwaitBuildModeSlide(_game);
        ASSERT_EQ(BuildMode().GetBuildingUIState(), BuildingUIState::Show);
        ChooseCategory(_game, tab);
        ChooseEntry(_game, icon);
        _player.TurnTo(cell);
        Use(_game, "Build");
        _game.Wait(1.5f);
    }

    void CloseBuildMode() {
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
        // An event island that has just come up is announced, or else an offer may be made: either is read and closed.
        const auto shown = [](const auto* window) { return window && window->Object().IsActive(); };
        const auto news = [] { return SimpleUI::Instance()->Get<EventIslandShow>().Get(); };
        const auto offer = [] { return SceneObject::FindFirst<SpecialOfferUI>(); };
        if (!_game.WaitUntil([&] { return shown(news()) || shown(offer()); }, 1))
            return;
        _game.Wait(0.6f);
        if (shown(news())) {
            _announced.push_back(news()->_islandName->Text());
            _game.Tap(news()->_closeWindow->Object());
        } else {
            _game.Tap(offer()->_closeButton->Object());
        }
        _game.Wait(0.5f);
        EXPECT_FALSE(shown(news()) || shown(offer()));
    }

    /// Picks an island on the map, sets sail, lets the trip's time pass and goes ashore.
    void SailTo(std::string_view island, const std::string& scene) {
        auto& trip = GetModule<RaftTravelModule>();
        TapOnTheMap(island);
        _game.Await(
            "the trip panel", [] { return SceneObject::FindByName("SailButton") != nullptr; }, 3);
        EXPECT_TRUE(PlayDriver::FindText("trip_found_key")) << "the panel lists what is found there";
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
        _sneaking = false;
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
        EXPECT_EQ(PlayDriver::FindText("trip_found_key"), nullptr)
            << "nothing is to be found there, and no shelf says so";
        _game.Tap(_game.Find("SailButton"));
        EXPECT_TRUE(Notified(_game, "not_enough_resources"));
        EXPECT_FALSE(trip.GetIsTravel());
        _game.Wait(0.6f);
        _game.Tap(_game.Find("YesButton"));
        _game.Wait(0.5f);
        _game.Tap(SceneObject::FindFirst<StartTripUI>()->_closeTripButton->Object());
        EXPECT_EQ(SceneObject::FindByName("SailButton"), nullptr);
    }

    /// The lighthouse takes its planks, copper and coal, and once the raft has reached it the fog lifts from the north:
    /// its islands can be picked. There is nothing to go ashore on.
    void SailToTheLighthouse() {
        auto& trip = GetModule<RaftTravelModule>();
        auto& regions = GetModule<GlobalMapRegionModule>();
        ASSERT_FALSE(regions.IsRegionActive("SecondRegion"));
        EXPECT_FALSE(TravelManager::Get().GetIslandByName("region2_iron_fang").CanTravel());
        const std::pair<const char*, int> taken[] = {{"res_plank", 12}, {"res_ingot_copper", 4}, {"res_coal", 10}};
        std::vector<int> held;
        for (const auto& [item, count] : taken) {
            ASSERT_GE(Pockets().Count(item), count) << item;
            held.push_back(Pockets().Count(item));
        }
        TapOnTheMap("region1_lighthouse");
        _game.Await(
            "the trip panel", [] { return SceneObject::FindByName("SailButton") != nullptr; }, 3);
        // There is nothing to wait for on the way: the raft's time is bought with energy, and it is watched coming in.
        _game.Tap(_game.Find("FastTripButton"));
        ASSERT_TRUE(trip.GetIsTravel());
        EXPECT_TRUE(trip.GetIsFastTravel());
        for (size_t i = 0; i < std::size(taken); ++i)
            EXPECT_EQ(Pockets().Count(taken[i].first), held[i] - taken[i].second) << taken[i].first;
        _game.Await(
            "the arrival", [&] { return trip.GetFromTravel() == "region1_lighthouse"; },
            static_cast<float>(trip.GetTotalTime()) + 5);
        // The fog clears over a second.
        _game.Wait(2);
        EXPECT_TRUE(regions.IsRegionActive("SecondRegion"));
        EXPECT_TRUE(TravelManager::Get().GetIslandByName("region2_iron_fang").CanTravel());
        EXPECT_FALSE(SceneObject::FindByName("IslandButton")) << "nothing to go ashore on";
    }

    /// The trader moors only once the player has reached level five and seen Copper Ridge; by then he has been.
    void LookForTheTrader() {
        EXPECT_GT(GetModule<StatisticModule>().GetStatisticCount(ActionType::Travel, "region1_copper_ridge"), 0);
        EXPECT_LT(GetModule<ExperienceModule>().GetLvl(), 5);
        _game.SkipTime(2700);
        _game.Wait(1);
        EXPECT_FALSE(GetModule<RandomIslandsGeneratorModule>().GetIslandActive("trader_wharf"));
    }

    /// Picks up the nearest loose things whose name begins so until the pockets hold that many of an item.
    void PickUp(std::string_view kind, std::string_view item, int count) {
        PickUpIn(kind, item, {}, count);
        ASSERT_GE(Pockets().Count(item), count) << "there were too few " << kind;
    }

    /// Picks up the nearest loose things of a kind, of those in the places that `where` accepts, until the pockets hold
    /// that many of an item or there are none left.
    void PickUpIn(std::string_view kind, std::string_view item, const std::function<bool(Vec3)>& where,
                  int count = std::numeric_limits<int>::max()) {
        std::vector<Ref<SceneObject>> outOfReach;
        const auto worthIt = [&](const PickupInteraction& found) {
            return found.Object().Name().starts_with(kind) && found.Object().IsActive() &&
                   FarFromFoes(found.Object()) && (!where || where(found.Object().Position())) &&
                   std::ranges::find(outOfReach, Ref(&found.Object())) == outOfReach.end();
        };
        while (Pockets().Count(item) < count &&
               std::ranges::any_of(SceneObject::FindAll<PickupInteraction>(),
                                   [&](const PickupInteraction* found) { return worthIt(*found); })) {
            const int before = Pockets().Count(item);
            PickupInteraction& pickup = Nearest<PickupInteraction>(worthIt);
            const Ref<SceneObject> thing = &pickup.Object();
            try {
                _player.Approach(pickup.Object(), pickup.Object().Position() + Vec3(0, 0.3f, 0));
            } catch (const std::runtime_error& error) {
                ASSERT_LT(outOfReach.size(), 4u) << error.what();
                outOfReach.push_back(thing);
                continue;
            }
            _game.Tap(_game.Find("InteractButton"));
            // A loose thing may hold something else.
            _game.Await(
                "the pick-up", [&] { return Pockets().Count(item) > before || !thing || !thing->IsActive(); }, 3);
        }
    }

    /// Fells and mines the nearest trees, stones and veins whose names begin so, of those in the places that `where`
    /// accepts and that a tool in the pockets takes, keeping clear of the boars and the pirates, until `enough` says so
    /// or the island has nothing more to give. A pirate who comes close is fought, and when sneaking the player
    /// crouches again after each harvest. A stone tool that has worn out is made again, if the pockets hold what it
    /// takes, when what is left wants it, and what no path leads to is left for another.
    void Harvest(std::string_view kind, const std::function<bool()>& enough,
                 const std::function<bool(Vec3)>& where = {}) {
        std::vector<Ref<SceneObject>> outOfReach;
        const auto worthIt = [&](const ChopInteraction& chop) {
            return chop.Object().Name().starts_with(kind) && chop.Object().IsActive() && chop.CanChop(true) &&
                   FarFromFoes(chop.Object()) && (!where || where(chop.Object().Position())) &&
                   std::ranges::find(outOfReach, Ref(&chop.Object())) == outOfReach.end();
        };
        const auto anyWorthIt = [&] {
            return std::ranges::any_of(SceneObject::FindAll<ChopInteraction>(),
                                       [&](const ChopInteraction* chop) { return worthIt(*chop); });
        };
        while (!enough()) {
            FightOffWhoeverComes();
            if (_sneaking && PlayerObject().Require<FirstPersonControl>().CurrentMoveStyle() !=
                                 FirstPersonControl::MoveStyle::Crouch)
                _game.Tap(_game.Find("Sneak"));
            const float experience = GetModule<ExperienceModule>().GetXP();
            if (!anyWorthIt())
                for (const char* tool : {"tool_axe_stone", "tool_pickaxe_stone"})
                    if (Pockets().Count(tool) == 0 &&
                        GetModule<CraftModule>().ResourcesAvailable(*CraftModule::GetDefinitionById(tool)))
                        Craft(tool);
            if (!anyWorthIt())
                return;
            ChopInteraction& harvest = Nearest<ChopInteraction>(worthIt);
            try {
                // A foe who comes up meanwhile is turned on first.
                _player.Fell(harvest, [] { return FoeAtHand() != nullptr; });
            } catch (const std::runtime_error& error) {
                ASSERT_LT(outOfReach.size(), 10u) << error.what();
                outOfReach.emplace_back(&harvest.Object());
                continue;
            }
            if (FoeAtHand())
                continue;
            ASSERT_GT(GetModule<ExperienceModule>().GetXP(), experience) << "each harvest brings experience";
        }
    }

    void HarvestUntilLevel(int level) {
        Harvest("", [&] { return GetModule<ExperienceModule>().GetLvl() >= level; });
    }

    /// Harvests trees, stones or veins of a kind, of those in the places that `where` accepts, until the pockets hold
    /// that many of an item.
    void HarvestFor(std::string_view kind, std::string_view item, int count,
                    const std::function<bool(Vec3)>& where = {}) {
        Harvest(
            kind, [&] { return Pockets().Count(item) >= count; }, where);
        ASSERT_GE(Pockets().Count(item), count) << kind << " gave too little " << item;
    }

    /// Makes a campfire at the craft screen and sets it on a free cell of the house's site by build mode.
    void PitchACampfire() {
        Craft("furniture_campfire");
        BuildFromTheYard({1, 0, 3}, "furniture", "furniture_campfire_icon");
        EXPECT_EQ(GetModule<StatisticModule>().GetStatisticCount(ActionType::Build, "furniture_campfire"), 1);
        EXPECT_EQ(Pockets().Count("furniture_campfire"), 0);
        CloseBuildMode();
    }

    /// Opens a workshop, looking at it so high above its foot, puts a stack of the input into it by a double tap and,
    /// for one that burns, drags wood under it; lets it work for so many seconds a unit of the input and takes what it
    /// made by a double tap.
    void Work(std::string_view workshop, float height, const std::string& input, const std::string& product,
              double secondsEach, bool burns) {
        SceneObject& bench = Furniture(workshop);
        LookOrWalkUpTo(bench, bench.Position() + Vec3(0, height, 0));
        _game.Tap(_game.Find("InteractButton"));
        _game.Await("the workshop to open", InventoryOpen, 2);
        _game.Wait(0.5f);
        ASSERT_EQ(Inventory().CurrentContext, InventoryViewContext::Fabrique);
        FabriqueView& view = *SceneObject::FindFirst<FabriqueView>();
        const int before = Pockets().Count(input);
        const int made = Pockets().Count(product);
        DoubleTap(PocketWith(input));
        _game.Wait(0.5f);
        ASSERT_LT(Pockets().Count(input), before) << input << " went in";
        if (burns)
            _game.Drag(PocketWith("res_wood"), view._fireSlot->Object());
        _game.Wait(0.5f);
        _game.SkipTime(static_cast<double>(before - Pockets().Count(input)) * secondsEach + 1);
        _game.Wait(1);
        DoubleTap(view._resultSlot->Object());
        _game.Wait(0.5f);
        EXPECT_GT(Pockets().Count(product), made) << product << " was made and taken";
        if (burns) {
            // What did not burn is taken back.
            const int wood = Pockets().Count("res_wood");
            DoubleTap(view._fireSlot->Object());
            _game.Wait(0.5f);
            EXPECT_GT(Pockets().Count("res_wood"), wood);
        }
        _game.Tap(Inventory().GetCloseBtnRect().Object());
    }

    /// Walks up to the trader and opens his trade: the screen lists what he wants.
    void OpenTheTrade() {
        SceneObject& trader = Nearest<TraderInteraction>().Object();
        _player.Approach(trader, trader.Position() + Vec3(0, 1.2f, 0));
        _game.Tap(_game.Find("InteractButton"));
        _game.Await("the trade to open", InventoryOpen, 2);
        _game.Wait(0.5f);
        ASSERT_EQ(Inventory().CurrentContext, InventoryViewContext::TradingView);
        auto& trade = GetModule<TradeIslandModule>();
        ASSERT_TRUE(trade.IsActive()) << "the trader came with a deal";
        std::vector<std::string> wanted;
        for (const auto& cell : SceneObject::FindFirst<TradeRequrrementsController>()->Elements())
            wanted.push_back(cell->Required()->Id);
        std::vector<std::string> ordered;
        const std::optional<TradeLines> deal = trade.GetInfo();
        ASSERT_TRUE(deal);
        for (const auto& [hash, line] : *deal)
            ordered.push_back(Definitions::ItemsHashMap().at(hash));
        EXPECT_EQ(wanted, ordered) << "the screen shows every line of the deal";
    }

    /// A double tap on a pocket hands what it holds to the line of the trade that wants it.
    void HandToTheTrader(const std::string& item, int count) {
        auto& trade = GetModule<TradeIslandModule>();
        const int held = Pockets().Count(item);
        DoubleTap(PocketWith(item));
        _game.Wait(0.5f);
        EXPECT_EQ(Pockets().Count(item), held - count);
        EXPECT_EQ(Added(*trade.GetInfo(), item), count);
    }

    /// The reward is refused while a line of the order is short, and the trade is closed.
    void LeaveTheTradeUnfilled() {
        auto& trade = GetModule<TradeIslandModule>();
        EXPECT_FALSE(trade.IsCompleted());
        _game.Tap(SceneObject::FindFirst<TradingView>()->_getRewardButton->Object());
        EXPECT_TRUE(trade.IsActive()) << "nothing is paid for an order that is not filled";
        _game.Tap(Inventory().GetCloseBtnRect().Object());
        EXPECT_FALSE(InventoryOpen());
    }

    /// Opens the inventory and puts on each of these by a double tap: a weapon goes into the hands, armour onto the
    /// body.
    void PutOn(std::initializer_list<std::string_view> items) {
        OpenTheInventory();
        for (std::string_view item : items) {
            DoubleTap(PocketWith(item));
            _game.Wait(0.5f);
            EXPECT_TRUE(GetModule<EquipmentModule>().IsEquiped(item)) << item << " was put on";
        }
        _game.Tap(Inventory().GetCloseBtnRect().Object());
    }

    /// Opens the inventory and eats or uses an item that many times: a tap chooses it and each tap on the use button
    /// uses one.
    void UseFromThePockets(std::string_view item, int times) {
        OpenTheInventory();
        _game.Tap(PocketWith(item));
        _game.Wait(0.6f);
        const IGameItemReciever* chosen = Inventory().Selected();
        ASSERT_TRUE(chosen && chosen->Item() && chosen->Item()->Id == item) << item << " was chosen";
        for (int use = 0; use < times; ++use) {
            const int before = Pockets().Count(item);
            _game.Tap(Inventory().GetUseBtnRect().Object());
            _game.Wait(0.3f);
            EXPECT_EQ(Pockets().Count(item), before - 1) << item << " was used";
        }
        _game.Tap(Inventory().GetCloseBtnRect().Object());
    }

    /// Opens the inventory and throws an item away by its delete button, agreeing to the question.
    void ThrowAway(std::string_view item) {
        OpenTheInventory();
        _game.Tap(PocketWith(item));
        _game.Wait(0.6f);
        _game.Tap(Inventory()._deleteButton->Object());
        _game.Await(
            "the question", [] { return static_cast<bool>(*YesNoDialog::instance); }, 2);
        _game.Wait(0.6f);
        _game.Tap(_game.Find("YesButton"));
        _game.Wait(0.5f);
        EXPECT_EQ(Pockets().Count(item), 0) << item << " was thrown away";
        _game.Tap(Inventory().GetCloseBtnRect().Object());
    }

    void OpenTheInventory() {
        _game.Tap(_game.Find("InventoryButton"));
        _game.Await("the inventory", InventoryOpen, 2);
        _game.Wait(0.5f);
    }

    /// Walks up to the nearest living creature of a kind and strikes it until it is dead, turning first on any other
    /// of these kinds that comes nearer: one thumb holds the attack button down while the other steers and turns the
    /// view after it.
    IslandMob& Hunt(std::string_view kind, std::initializer_list<std::string_view> alsoFought = {}) {
        const auto living = [&](const IslandMob& found) {
            return !found.IsDead &&
                   (found.GetMobID() == kind || std::ranges::find(alsoFought, found.GetMobID()) != alsoFought.end());
        };
        IslandMob& mob =
            Nearest<IslandMob>([&](const IslandMob& found) { return found.GetMobID() == kind && !found.IsDead; });
        Ref<IslandMob> prey = &mob;
        const auto near = [&] {
            return prey && Distance(prey->Object().Position(), TutorialPlayer::Player().Position()) < 1.8f;
        };
        const auto dead = [] { return PlayDriver::FindText("dead_title_key") != nullptr; };
        _player.WalkAlongTo(mob.Object().Position(), 2, near);
        constexpr int AttackingThumb = 1;
        const auto held = [] { return CustomButton::Named("Attack").GetButton(); };
        _game.Press(_game.Find("AttackButton"), AttackingThumb);
        // A press that reaches the button strikes again and again for as long as the thumb stays on it.
        bool landed = held();
        Ref<IslandMob> struck;
        float health = 0;
        int missed = 0;
        for (int turns = 0; turns < 200 && !mob.IsDead && !dead(); ++turns) {
            if (landed && !held()) {
                ADD_FAILURE() << "The attack was let go while the thumb held it against " << kind;
                landed = false;
            }
            prey = &Nearest<IslandMob>(living);
            if (!near())
                _player.WalkTo(prey->Object().Position(), 1.5f, near);
            // A second of blows that do not strike it: a step is taken closer. The attack button is grey and takes no
            // touch while the crosshair rests on something to gather, such as a tree behind the creature; a press made
            // then fell on the look pad, and the thumb is lifted and pressed again.
            missed = prey == struck && prey->GetHealth() >= health ? missed + 1 : 0;
            struck = prey;
            health = prey->GetHealth();
            if (missed >= 5) {
                if (!landed)
                    _game.Release(AttackingThumb);
                int frames = 0;
                _player.WalkTo(prey->Object().Position(), 0.8f, [&] { return ++frames > 10; });
                if (!landed) {
                    _game.Press(_game.Find("AttackButton"), AttackingThumb);
                    landed = held();
                }
                missed = 0;
            }
            // One that comes close moves too fast for the view to follow exactly; a swing near it strikes.
            try {
                _player.TurnTo(prey->Object().Position() + Vec3(0, 0.8f, 0));
            } catch (const std::runtime_error&) {
            }
            _game.Wait(0.2f);
        }
        _game.Release(AttackingThumb);
        if (dead())
            throw std::runtime_error(Format("The player was killed by {0}", kind));
        EXPECT_TRUE(mob.IsDead) << kind << " was killed";
        return mob;
    }

    /// Turns on each pirate or boar that has come close, and eats after the fight: a boar follows the player wherever
    /// he can walk.
    void FightOffWhoeverComes() {
        for (int fights = 0; fights < 4; ++fights) {
            const IslandMob* attacker = FoeAtHand();
            if (!attacker)
                return;
            Hunt(attacker->GetMobID(), {"mob_pirate_deckhand", "mob_pirate_brute", "mob_pirate_hunter", "mob_boar"});
            const int meals = static_cast<int>((100 - GetModule<PlayerStatsModule>().GetHealth()) / 10);
            if (meals > 0 && Pockets().Count("food_meat_fried") > 0)
                UseFromThePockets("food_meat_fried", std::min(meals, Pockets().Count("food_meat_fried")));
        }
    }

    /// Binds the wounds and eats until the player is nearly whole, or has nothing left for it.
    void HealUp() {
        for (const auto& [item, heals] : {std::pair("med_bandage", 30), {"food_meat_fried", 10}}) {
            const int wanted =
                static_cast<int>((95 - GetModule<PlayerStatsModule>().GetHealth()) / static_cast<float>(heals));
            const int uses = std::min(wanted, Pockets().Count(item));
            if (uses > 0)
                UseFromThePockets(item, uses);
        }
    }

    /// Walks crouching from now on, which no creature hears, but for the moments of work.
    void Sneak() {
        _sneaking = true;
        _game.Tap(_game.Find("Sneak"));
    }

    /// Waits where the player stands until the nearest creature of a kind has wandered this far from the other
    /// pirates, so that it is fought alone.
    void AwaitAlone(std::string_view kind, float apart) {
        const auto alone = [&] {
            const IslandMob& mob =
                Nearest<IslandMob>([&](const IslandMob& found) { return found.GetMobID() == kind && !found.IsDead; });
            return std::ranges::none_of(SceneObject::FindAll<IslandMob>(), [&](const IslandMob* other) {
                return other != &mob && !other->IsDead && other->GetMobID().starts_with("mob_pirate") &&
                       Distance(other->Object().Position(), mob.Object().Position()) < apart;
            });
        };
        _game.Await(Format("a lone {0}", kind), alone, 180);
    }

    /// Opens a dead creature and takes all that it carried.
    void Skin(IslandMob& mob) {
        _game.Wait(1);
        _player.Approach(mob.Object(), SolidMiddle(mob.Object()));
        _game.Tap(_game.Find("InteractButton"));
        _game.Await("the body to open", InventoryOpen, 3);
        _game.Wait(0.5f);
        _game.Tap(Inventory().GetTakeAllBtnRect().Object());
        _game.Wait(0.5f);
        if (InventoryOpen())
            _game.Tap(Inventory().GetCloseBtnRect().Object());
    }

    /// The supply chest behind the house sends what it holds to the mail, once it has been opened for a moment.
    void OpenTheSupplyChest() {
        BoxInteraction& chest =
            Nearest<BoxInteraction>([](const BoxInteraction& box) { return box._boxNameKey == "chest_home_supply"; });
        const Ref<SceneObject> object = &chest.Object();
        _player.Approach(chest.Object(), SolidMiddle(chest.Object()));
        _game.Tap(_game.Find("InteractButton"));
        _game.Await(
            "the chest to be emptied", [&] { return !object || !object->IsActive(); }, 4);
        EXPECT_EQ(GetModule<MailStorageModule>().GetItemCountByID("quest_bellows"), 1) << "the bellows are in the mail";
    }

    /// Takes the trader's reward by its button, reads the window that tells of it and closes it: the lootboxes wait in
    /// the mail.
    void TakeTheTradersReward() {
        auto& trade = GetModule<TradeIslandModule>();
        ASSERT_TRUE(trade.IsCompleted());
        const ItemCountMap rewards = trade.GetCurrRewards();
        ASSERT_FALSE(rewards.empty());
        auto& mail = GetModule<MailStorageModule>();
        _game.Tap(SceneObject::FindFirst<TradingView>()->_getRewardButton->Object());
        _game.Await(
            "the reward", [] { return PlayDriver::FindText("reward_trader_title") != nullptr; }, 2);
        _game.Wait(0.5f);
        _game.Tap(_game.Find("RewardOkButton"));
        _game.Wait(0.5f);
        EXPECT_FALSE(InventoryOpen());
        EXPECT_FALSE(trade.IsActive());
        for (const auto& [item, count] : rewards)
            EXPECT_EQ(mail.GetItemCountByID(item), count) << item;
        _lootboxes = rewards;
    }

    /// Opens the shop's mail, opens there each lootbox that the trader gave, and takes what they held into the pockets.
    void OpenTheMail() {
        auto& mail = GetModule<MailStorageModule>();
        const std::vector<std::shared_ptr<MailObject>> before = mail.GetAllItems();
        _game.Tap(_game.Find("ShopButton"));
        _game.Wait(0.5f);
        _game.Tap(_game.Find("ShopTab_Mail"));
        _game.Wait(0.3f);
        // Lootboxes stand first.
        _game.Tap(_game.Find("MailOpenButton"));
        _game.Wait(0.5f);
        LootboxBuyWindowUI& window = *SceneObject::FindFirst<LootboxBuyWindowUI>();
        using enum LootboxBuyWindowUI::LootboxStates;
        for (int opened = 0; window.State() == LootboxFirstRoll || window.State() == LootboxOtherRoll; ++opened) {
            ASSERT_LT(opened, 5);
            _game.Tap(_game.Find("LootboxOpenButton"));
            _game.Await(
                "the roll", [&] { return window.State() == LootboxOtherRoll || window.State() == LootboxTakeAll; }, 8);
            _game.Wait(0.3f);
        }
        _game.Tap(_game.Find("LootboxOkButton"));
        _game.Wait(0.5f);
        for (const auto& [lootbox, count] : _lootboxes)
            EXPECT_EQ(mail.GetItemCountByID(lootbox), 0) << lootbox << " was opened";
        std::vector<std::shared_ptr<MailObject>> found;
        for (const auto& entry : mail.GetAllItems())
            if (std::ranges::find(before, entry) == before.end())
                found.push_back(entry);
        ASSERT_FALSE(found.empty()) << "the lootboxes held something";
        // Each row shows the name of what it holds.
        for (const auto& entry : found) {
            const std::string item = entry->ItemId;
            const int held = Pockets().Count(item);
            const int count = entry->Count.Value();
            SceneObject* row = ScrollToMailOf(item);
            ASSERT_TRUE(row) << "a row offers " << item;
            _game.Tap(*row);
            _game.Wait(0.3f);
            EXPECT_EQ(Pockets().Count(item), held + count) << item;
        }
        _game.Tap(SceneObject::FindFirst<ShopManagerUI>()->BtnClose().Object());
        _game.Wait(0.3f);
    }

    bool WasAnnounced(std::string_view island) const {
        return std::ranges::find(_announced, Localize(std::string(island) + "_key")) != _announced.end();
    }

private:
    /// Drags a list by its free part until the widget in it can be touched.
    /// Scrolls the mail until the row of the latest entry of the item can be touched, and answers its take button. The
    /// list makes rows only round what is in view, and sets them up with other entries as it scrolls, so the row is
    /// looked for again after each drag.
    SceneObject* ScrollToMailOf(const std::string& item) {
        SceneObject& content =
            SceneObject::FindFirst<ShopManagerUI>()->GetShopContents().GetShopContent(ShopType::Mail);
        const MailList& rows = content.Require<MailList>();
        SceneObject& list = *content.Parent();
        for (int drags = 0; drags < 20; ++drags) {
            const auto& shown = rows.Entries();
            const auto latest =
                std::find_if(shown.rbegin(), shown.rend(), [&](const auto& entry) { return entry->ItemId == item; });
            if (latest == shown.rend())
                return nullptr;
            const auto at = static_cast<size_t>(shown.rend() - latest - 1);
            float off = at < rows.FirstShown() ? 200 : -200;
            if (at >= rows.FirstShown() && at < rows.FirstShown() + rows.Rows().size()) {
                SceneObject& button = rows.Rows()[at - rows.FirstShown()]->GetButton().Object();
                if (_game.CanTouch(button))
                    return &button;
                off = _game.CenterOf(button).y - _game.CenterOf(list).y;
            }
            // The list follows the finger.
            const Vec2 from = _game.CenterOf(list);
            _game.Drag(from, from - Vec2(0, std::clamp(off, -200.f, 200.f)), 12);
            _game.Wait(0.5f);
        }
        return nullptr;
    }

    void ScrollIntoView(SceneObject& widget, SceneObject& list) {
        for (int drags = 0; drags < 10 && !_game.CanTouch(widget); ++drags) {
            const Vec2 middle = _game.CenterOf(list);
            const float off = _game.CenterOf(widget).y - middle.y;
            // The list follows the finger.
            const Vec2 from = middle;
            _game.Drag(from, from - Vec2(0, std::clamp(off, -200.f, 200.f)), 12);
            _game.Wait(0.5f);
        }
        ASSERT_TRUE(_game.CanTouch(widget)) << widget.Name() << " was scrolled into view";
    }

    /// Turns to a piece of furniture within reach, or else walks up to it, until the crosshair rests on it.
    void LookOrWalkUpTo(SceneObject& furniture, Vec3 lookAt) {
        if (Distance(PlayerObject().Position(), lookAt) < 3.5f)
            _player.TurnTo(lookAt, true);
        _player.Approach(furniture, lookAt);
    }

    void DoubleTap(SceneObject& widget) {
        _game.Tap(widget);
        _game.Tap(widget);
    }

    /// Taps an island's node, first dragging the map until the node is well within the screen.
    void TapOnTheMap(std::string_view island) {
        const AreaIsland& node = TravelManager::Get().GetIslandByName(island);
        const auto onScreen = [&] { return Vec2(Ref(Camera::Main())->WorldToScreenPoint(node.Object().Position())); };
        const Vec2 middle(640, 360);
        for (int drags = 0; drags < 10; ++drags) {
            const Vec2 off = onScreen() - middle;
            if (std::abs(off.x) < 400 && std::abs(off.y) < 220)
                break;
            // The sea follows the finger.
            _game.Drag(middle, middle - glm::clamp(off, Vec2(-300), Vec2(300)), 12);
            _game.Wait(0.5f);
        }
        _game.Tap(onScreen());
    }

    PlayDriver _game;
    TutorialPlayer _player;
    int _woodAtDeath = 0;
    std::vector<std::string> _announced;
    ItemCountMap _lootboxes;  ///< what the trader paid  ///< the names of the event islands announced on the map
    Vec3 _landing{};
    std::vector<Vec3> _wayIn;  ///< where the player went on his last way into the house
    bool _sneaking = false;
};

TEST(Playthrough, ANewGameIsPlayedByTheControlsAlone) {
    Playthrough play;
    play.AcceptTheTerms();
    play.PlayTheTutorial();
    play.EmptyTheHouseChest();
    play.HarvestFor("tree_", "res_wood", 12);
    // The sawmill stands in the house, by its door.
    play.WalkIntoTheHouse({{7.5f, 0, 3}});
    play.Repair("furniture_sawmill", 1);
    play.LeaveTheHouse();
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
    // The home island's trees and stones, away from the boars, bring the levels that the trader waits for.
    play.SailTo("region1_home", "HomeLocation");
    play.PickUp("pickup_stone", "res_stone", 3);
    play.PickUp("pickup_wood", "res_wood", 3);
    play.Craft("tool_pickaxe_stone");
    play.PickUp("pickup_grass", "res_grass", 10);
    play.Craft("bag_grass");
    play.HarvestUntilLevel(5);
    play.StowInTheHouseChest({"res_wood", "res_stone"});
    play.BoardTheRaft();
    play.SailTo("region1_palm_cove", "PalmCove");
    play.HarvestUntilLevel(5);
    ASSERT_EQ(GetModule<ExperienceModule>().GetLvl(), 5);
    // The rope that the trader will want is twisted from the cove's grass.
    play.PickUp("pickup_grass", "res_grass", 12);
    while (Pockets().Count("res_rope") < 5)
        play.Craft("res_rope");
    // With the level reached, the trader's island is announced the next time the map opens.
    play.BoardTheRaft();
    EXPECT_TRUE(play.WasAnnounced("trader_wharf"));
    ASSERT_TRUE(GetModule<RandomIslandsGeneratorModule>().GetIslandActive("trader_wharf"));
    play.SailTo("trader_wharf", "TraderWharf");
    play.OpenTheTrade();
    play.HandToTheTrader("res_rope", 5);
    play.LeaveTheTradeUnfilled();
    // The corn that he wants roasted grows in Palm Cove, and is roasted at home on a campfire pitched on the house's
    // site.
    play.BoardTheRaft();
    play.SailTo("region1_palm_cove", "PalmCove");
    play.PickUp("pickup_corn", "food_corn", 5);
    play.BoardTheRaft();
    play.SailTo("region1_home", "HomeLocation");
    play.PitchACampfire();
    play.Work("furniture_campfire", 0.3f, "food_corn", "food_corn_roasted", 10, true);
    EXPECT_GE(Pockets().Count("food_corn_roasted"), 5);
    // The sawmill in the house turns the felled wood into the planks that the lighthouse's trip takes.
    play.WalkIntoTheHouse({{7.5f, 0, 3}});
    play.Work("furniture_sawmill", 1, "res_wood", "res_plank", 5, false);
    EXPECT_GE(Pockets().Count("res_plank"), 12);
    play.BoardTheRaft();
    play.SailTo("trader_wharf", "TraderWharf");
    play.OpenTheTrade();
    play.HandToTheTrader("food_corn_roasted", 5);
    // The copper ingots that he wants take the smelter, which is still broken.
    play.LeaveTheTradeUnfilled();
    // Its repair wants leather, tanned from the hides of a boar of Copper Ridge, where the ore is mined that it will
    // smelt, and the bellows in the supply chest behind the house.
    play.PutOn({"weapon_machete_iron"});
    play.BoardTheRaft();
    play.SailTo("region1_copper_ridge", "CopperRidge");
    play.Skin(play.Hunt("mob_boar"));
    play.HarvestFor("vein_copper", "res_ore_copper", 10);
    play.BoardTheRaft();
    play.SailTo("region1_home", "HomeLocation");
    play.OpenTheSupplyChest();
    play.HarvestFor("tree_", "res_wood", 18);
    // The pockets are full: what is not wanted now is put away.
    play.StowInTheHouseChest({"food_coconut", "res_seeds", "res_herb"});
    play.PickUp("pickup_grass", "res_grass", 9);
    while (Pockets().Count("res_rope") < 3)
        play.Craft("res_rope");
    // The tanning rack stands on the floor laid earlier.
    play.Craft("furniture_tanning_rack");
    play.BuildFromTheYard({1, 0, 5}, "furniture", "furniture_tanning_rack_icon");
    play.CloseBuildMode();
    play.Work("furniture_tanning_rack", 0.5f, "res_hide", "res_leather", 30, false);
    ASSERT_GE(Pockets().Count("res_leather"), 2);
    play.HarvestFor("rock_stone", "res_stone", 16);
    // The smelter stands behind the sawmill, and is reached from the east, by the chest.
    play.WalkIntoTheHouse({ByTheHouseChest, {7.5f, 0, 5}});
    play.Repair("furniture_smelter", -1);
    play.Work("furniture_smelter", -1, "res_ore_copper", "res_ingot_copper", 12.5, true);
    EXPECT_GE(Pockets().Count("res_ingot_copper"), 5);
    play.BoardTheRaft();
    play.SailTo("trader_wharf", "TraderWharf");
    play.OpenTheTrade();
    play.HandToTheTrader("res_ingot_copper", 2);
    play.TakeTheTradersReward();
    play.OpenTheMail();
    // The coal that the lighthouse's trip takes is mined on Smugglers' Bay with a copper pickaxe, which is learnt for a
    // skill point. The trip there takes a rope.
    play.BoardTheRaft();
    play.SailTo("region1_home", "HomeLocation");
    play.PickUp("pickup_grass", "res_grass", 6);
    while (Pockets().Count("res_rope") < 2)
        play.Craft("res_rope");
    // The pirates strike hard: the copper armour and the fried meat of the house's chest are taken along, and the
    // wounds of the boar are bound.
    play.ExchangeAtTheHouseChest(
        {"armor_hat_copper", "armor_shirt_copper", "armor_pants_copper", "armor_boots_copper", "food_meat_fried"},
        {"res_bone", "food_berries", "res_grass", "res_stone", "tool_pickaxe_stone", "food_meat_raw"});
    play.PutOn({"armor_hat_copper", "armor_shirt_copper", "armor_pants_copper", "armor_boots_copper"});
    play.UseFromThePockets("med_bandage", 2);
    // The armour that is worn leaves room in the pockets for the pickaxe.
    play.Craft("tool_pickaxe_copper");
    play.BoardTheRaft();
    play.SailTo("region1_smugglers_bay", "SmugglersBay");
    // The veins of the far west are out of earshot of the pirates' camp; the deckhand who watches them is fought when
    // the others are away. The bay is left and come back to until it has given enough, and Palm Cove, on the way,
    // brings a level.
    const auto farWest = [](Vec3 place) { return place.x < -20; };
    for (int visit = 0; Pockets().Count("res_coal") < 10; ++visit) {
        ASSERT_LT(visit, 4) << "the bay gave too little coal";
        if (visit > 0) {
            play.BoardTheRaft();
            play.SailTo("region1_palm_cove", "PalmCove");
            play.HarvestUntilLevel(GetModule<ExperienceModule>().GetLvl() + 1);
            // The trip back takes a rope, twisted from the cove's grass. The pockets are full: the coconuts are eaten
            // and the stone axe, which the copper one has replaced, is thrown away.
            if (Pockets().Count("res_rope") == 0) {
                if (Pockets().Count("food_coconut") > 0)
                    play.UseFromThePockets("food_coconut", Pockets().Count("food_coconut"));
                if (Pockets().Count("tool_axe_copper") > 0 && Pockets().Count("tool_axe_stone") > 0)
                    play.ThrowAway("tool_axe_stone");
                play.PickUp("pickup_grass", "res_grass", 3);
                play.Craft("res_rope");
            }
            play.BoardTheRaft();
            play.SailTo("region1_smugglers_bay", "SmugglersBay");
        }
        play.Sneak();
        play.Harvest(
            "vein_coal", [] { return Pockets().Count("res_coal") >= 14; }, farWest);
        if (visit == 0) {
            play.AwaitAlone("mob_pirate_deckhand", 15);
            play.Hunt("mob_pirate_deckhand", {"mob_pirate_brute", "mob_pirate_hunter"});
            play.UseFromThePockets("food_meat_fried", 4);
        }
    }
    // The copper is mined on Copper Ridge, where a boar comes at the player first.
    play.BoardTheRaft();
    play.SailTo("region1_copper_ridge", "CopperRidge");
    play.HealUp();
    play.Hunt("mob_boar");
    play.HealUp();
    // The pockets are full: the coconut from the cove is eaten to make room for the ore.
    if (Pockets().Count("food_coconut") > 0)
        play.UseFromThePockets("food_coconut", Pockets().Count("food_coconut"));
    play.HarvestFor("vein_copper", "res_ore_copper", 8);
    play.BoardTheRaft();
    play.SailTo("region1_home", "HomeLocation");
    play.WalkIntoTheHouse({ByTheHouseChest, {7.5f, 0, 5}});
    play.Work("furniture_smelter", -1, "res_ore_copper", "res_ingot_copper", 12.5, true);
    play.BoardTheRaft();
    play.SailToTheLighthouse();
    // The lighthouse lit, the raft goes on north to Iron Fang.
    play.SailTo("region2_iron_fang", "IronFang");
    EXPECT_EQ(CountLogged("there are no sounds in"), 0) << "every sound that was played has its takes";
}

}  // namespace
}  // namespace Testing
