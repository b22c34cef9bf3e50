#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Label.h"
#include "play/driver/Hands.h"
#include "rules/GameEvents.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/travel/GlobalMapRegionModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "worldmap/island/IslandRaft.h"
#include "worldmap/markers/IslandMarkers.h"
#include "worldmap/panels/StartTripUI.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/regions/AreaManager.h"
#include "worldmap/regions/EventIslands.h"
#include "worldmap/travel/CameraMover.h"
#include "worldmap/travel/RaftMover.h"
#include "worldmap/travel/TravelManager.h"

namespace Testing {
namespace {

RaftTravelModule& Trip() {
    return GetModule<RaftTravelModule>();
}

Camera& MapCamera() {
    return *Ref(Camera::Main());
}

Vec2 OnScreen(Vec3 point) {
    return Vec2(MapCamera().WorldToScreenPoint(point));
}

/// The raft's route on the map, without the lift that keeps the line above the water.
std::vector<Vec3> RoutePoints() {
    std::vector<Vec3> points = RaftMover::Get()._renderer->points;
    for (Vec3& point : points)
        point.y = 0;
    return points;
}

/// How far the raft has come along its route.
float Covered(const std::vector<Vec3>& route, Vec3 raft) {
    float best = Infinity;
    float along = 0;
    float at = 0;
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const Vec3 a = route[i];
        const Vec3 b = route[i + 1];
        const float length = Distance(a, b);
        const float t = length > 0 ? std::clamp(glm::dot(Flat(raft) - a, b - a) / (length * length), 0.f, 1.f) : 0;
        if (const float gap = Distance(Flat(raft), a + (b - a) * t); gap < best) {
            best = gap;
            at = along + length * t;
        }
        along += length;
    }
    return at;
}

/// The least distance between a route and the middle of an island, in the island's radii on the chart.
float Clearance(const std::vector<Vec3>& route, const AreaIsland& island) {
    const float radius = nlohmann::json::parse(Resources::LoadText("Map/chart"))
                             .at("Islands")
                             .at(island.nameKey)
                             .at("Radius")
                             .get<float>();
    float least = Infinity;
    const Vec3 middle = Flat(island.Object().Position());
    for (size_t i = 0; i + 1 < route.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f)
            least = std::min(least, Distance(route[i] + (route[i + 1] - route[i]) * t, middle));
    return least / radius;
}

// From the home island's shore the player walks onto the raft and agrees to put to sea. On the map he pans and
// pinches, picks the palm island and sets sail; he quits mid-trip and, back later, finds the raft further along its
// way round the land; he pays energy to hurry, arrives, and goes ashore.
TEST(Voyage, FromTheHomeShoreOverTheMapToAnotherIsland) {
    PlayDriver game;
    game.Start();
    SceneObject& raft = NearestTo<IslandRaft>(PlayerObject().Position()).Object();
    PlayerObject().SetPosition(raft.Position() + Vec3(0, 1.5f, 0));
    game.Await(
        "the question", [] { return static_cast<bool>(*YesNoDialog::instance); }, 3);
    game.Wait(0.6f);
    game.Tap(game.Find("YesButton"));
    game.AwaitScene(SceneNames::WorldMap);
    game.Wait(1);

    Camera& camera = MapCamera();
    const Vec3 eye = camera.Object().Position();
    game.Drag({640, 300}, {500, 300}, 10);
    EXPECT_GT(camera.Object().Position().x, eye.x + 1) << "a drag to the left pans to the east";
    game.Wait(2);
    game.Press({540, 360}, 0);
    game.Press({740, 360}, 1);
    for (int step = 1; step <= 10; ++step) {
        game.Move({540.f - 15 * step, 360}, 0);
        game.Move({740.f + 15 * step, 360}, 1);
    }
    EXPECT_LT(camera.fieldOfView, 12.5f) << "fingers apart zoom in";
    EXPECT_GE(camera.fieldOfView, 10);
    game.Release(0);
    game.Release(1);
    game.Wait(2);
    EXPECT_NEAR(camera.fieldOfView, 14, 0.2f);

    const AreaIsland& palm = TravelManager::Get().GetIslandByName("region1_palm_cove");
    game.Tap(OnScreen(palm.Object().Position()));
    game.Await(
        "the trip panel", [] { return SceneObject::FindByName("SailButton") != nullptr; }, 3);
    game.Tap(game.Find("SailButton"));
    ASSERT_TRUE(Trip().GetIsTravel());
    game.Wait(20);
    const std::vector<Vec3> route = RoutePoints();
    ASSERT_GE(route.size(), 2u);
    const float early = Covered(route, RaftMover::Get().Object().Position());
    EXPECT_GT(early, 0);

    game.Restart(60);
    game.AwaitScene(SceneNames::WorldMap);
    game.Wait(1);
    ASSERT_TRUE(Trip().GetIsTravel());
    const float later = Covered(route, RaftMover::Get().Object().Position());
    const float total = Covered(route, route.back());
    EXPECT_NEAR(later / total, 80.f / static_cast<float>(Trip().GetTotalTime()), 0.05f);
    for (const auto& island : TravelManager::Get().AllIslands())
        EXPECT_GT(Clearance(RoutePoints(), *island), 1) << island->nameKey;

    GetModule<EnergyModule>().AddEnergyReward(50);
    game.Tap(game.Find("IslandButton"));
    game.Await(
        "the arrival", [] { return !Trip().GetIsTravel(); }, 10);
    game.Step(2);
    game.Tap(game.Find("IslandButton"));
    game.AwaitScene("PalmCove");
}

// The way from the trader's wharf to the palm island would run straight over the home island; the route goes round.
TEST(Voyage, ARouteGoesRoundTheLandInBetween) {
    PlayDriver game;
    game.Start();
    Trip().State.From = Trip().State.To = "trader_wharf";
    game.GoTo(SceneNames::WorldMap);
    TravelManager::Get().ShowStartTripInformationCanvas("region1_palm_cove");
    game.Await(
        "the route", [] { return RoutePoints().size() >= 2; }, 3);
    for (const auto& island : TravelManager::Get().AllIslands())
        EXPECT_GT(Clearance(RoutePoints(), *island), 1) << island->nameKey;
}

// The lighthouse wants its planks, copper and coal; reaching it clears the fog from the north, whose islands can then
// be picked, also after a restart. The lighthouse itself cannot be entered.
TEST(Voyage, TheLighthouseOpensTheSecondRegion) {
    PlayDriver game;
    game.Start();
    auto& pockets = GetModule<PlayerInventoryModule>();
    for (const auto& [item, count] : {std::pair("res_plank", 12), {"res_ingot_copper", 4}, {"res_coal", 10}})
        pockets.Add(item, count);
    GetModule<EnergyModule>().AddEnergyReward(50);
    game.GoTo(SceneNames::WorldMap);
    game.Wait(1);
    auto& regions = GetModule<GlobalMapRegionModule>();
    const AreaIsland& fang = TravelManager::Get().GetIslandByName("region2_iron_fang");
    ASSERT_FALSE(regions.IsRegionActive("SecondRegion"));
    EXPECT_FALSE(fang.CanTravel());
    EXPECT_TRUE(game.Find("Fog").IsActive());

    TravelManager::Get().ShowStartTripInformationCanvas("region1_lighthouse");
    game.Step(2);
    game.Tap(game.Find("FastTripButton"));
    game.Await(
        "the arrival", [] { return !Trip().GetIsTravel(); }, 10);
    EXPECT_EQ(pockets.Count("res_coal"), 0) << "the lighthouse took its coal";
    game.Wait(1.5f);
    EXPECT_TRUE(regions.IsRegionActive("SecondRegion"));
    EXPECT_TRUE(fang.CanTravel());
    EXPECT_FALSE(SceneObject::FindByName("Fog"));
    EXPECT_FALSE(SceneObject::FindByName("IslandButton")) << "nothing to go ashore on";

    game.Restart();
    game.AwaitScene(SceneNames::WorldMap);
    EXPECT_TRUE(TravelManager::Get().GetIslandByName("region2_iron_fang").CanTravel());
}

struct Calling {
    int level;
    bool sawTheRidge;  ///< has been to the copper ridge
    const char* island;
    int lifetime;  ///< seconds
};

/// The countdown over an event island.
std::string CountdownOver(const AreaIsland& island) {
    for (const OnIslandTimer* timer : SceneObject::FindAll<OnIslandTimer>())
        if (timer->_text && Distance(Vec2(MapCamera().WorldToScreenPoint(island.Object().Position())),
                                     Vec2(timer->Object().Position())) < 200)
            return timer->_text->Text();
    return "";
}

// When the player's progress calls for it, an event island rises on the map with an announcement, counts its time
// down, and sinks when the time is up.
TEST(EventIslands, AppearCountDownAndSink) {
    for (const Calling& calling : {Calling{4, false, "event_wreck", 2400}, Calling{5, true, "trader_wharf", 3600}}) {
        SCOPED_TRACE(calling.island);
        PlayDriver game;
        game.Start();
        auto& experience = GetModule<ExperienceModule>();
        experience.AddExp(experience.XpForLevel(calling.level) - static_cast<int>(experience.GetXP()));
        if (calling.sawTheRidge)
            GetModule<StatisticModule>().StoreStatitic(ActionType::Travel, "region1_copper_ridge", 1);
        ASSERT_EQ(experience.GetLvl(), calling.level);
        game.GoTo(SceneNames::WorldMap);
        game.Wait(1);

        auto& islands = GetModule<RandomIslandsGeneratorModule>();
        ASSERT_TRUE(islands.GetIslandActive(calling.island));
        const Ref<EventIslandShow> announcement = SimpleUI::Instance()->Get<EventIslandShow>();
        ASSERT_TRUE(announcement && announcement->Object().IsActive());
        const AreaIsland& node = TravelManager::Get().GetIslandByName(calling.island);
        const Ref<SceneObject> model = node._islandModel;
        EXPECT_TRUE(model->IsActive());
        game.Tap(game.Find("ShowIslandButton"));
        game.Wait(3);
        EXPECT_LT(Distance(Flat(MapCamera().Object().Position() - GlobalMap::CameraMover::Get()._camOffset),
                           Flat(node.Object().Position())),
                  3)
            << "the map looks at it";

        const auto clock = [](int left) {
            return Format("{0:00}:{1:00}:{2:00}", left / 3600, left / 60 % 60, left % 60);
        };
        // The countdown is written ten times a second.
        const auto shows = [&] { return CountdownOver(node) == clock(islands.GetTimeLeft(calling.island)); };
        EXPECT_GT(islands.GetTimeLeft(calling.island), calling.lifetime - 10);
        EXPECT_TRUE(game.WaitUntil(shows, 0.2f)) << CountdownOver(node);
        const std::string before = CountdownOver(node);
        game.Wait(2);
        EXPECT_TRUE(game.WaitUntil(shows, 0.2f)) << CountdownOver(node);
        EXPECT_NE(CountdownOver(node), before);
        game.SkipTime(calling.lifetime);
        game.Wait(1.5f);
        EXPECT_FALSE(islands.GetIslandActive(calling.island));
        EXPECT_TRUE(model->IsActive()) << "it sinks slowly";
        game.Wait(4);
        EXPECT_FALSE(model->IsActive());
    }
}

// An opening of the map that ends an event island's time and starts it again leaves it standing where it stood.
TEST(EventIslands, OneThatEndsAndReturnsAtOneOpeningStaysUp) {
    PlayDriver game;
    game.Start();
    auto& experience = GetModule<ExperienceModule>();
    experience.AddExp(experience.XpForLevel(4) - static_cast<int>(experience.GetXP()));
    game.GoTo(SceneNames::WorldMap);
    game.Wait(1);
    auto& islands = GetModule<RandomIslandsGeneratorModule>();
    ASSERT_TRUE(islands.GetIslandActive("event_wreck"));
    const Vec3 standing = TravelManager::Get().GetIslandByName("event_wreck")._islandModel->LocalPosition();

    game.GoTo(SceneNames::HomeScene);
    game.SkipTime(2400 + 3600 + 10);
    game.GoTo(SceneNames::WorldMap);
    game.Wait(5);
    const AreaIsland& wreck = TravelManager::Get().GetIslandByName("event_wreck");
    EXPECT_TRUE(islands.GetIslandActive("event_wreck"));
    EXPECT_TRUE(wreck._islandModel->IsActive());
    EXPECT_LT(Distance(wreck._islandModel->LocalPosition(), standing), 0.01f);
    EXPECT_TRUE(wreck.CanTravel());
}

// The north's fog and the camera's bounds: two regions behind one lighthouse both open and are both kept open.
TEST(Voyage, TwoRegionsBehindOneLighthouseBothOpen) {
    PlayDriver game;
    game.Start();
    game.GoTo(SceneNames::WorldMap);
    auto& regions = GetModule<GlobalMapRegionModule>();
    auto& manager = *SceneObject::FindFirst<AreaManager>();
    AreaModel extra(Areas::Default, 60, 24, 50, -42);
    extra.NeededLighthouse = "region1_lighthouse";
    regions.SetRegion("Default", false);
    manager._areas.push_back(extra);
    Events().PushEvent(IslandReachedEvent{"region1_lighthouse"});
    game.Wait(2);
    EXPECT_TRUE(regions.IsRegionActive("SecondRegion"));
    EXPECT_TRUE(regions.IsRegionActive("Default"));
}

// The view glides to a point past the open sea's edge, where it may rest, and a slow drag then carries it out of
// reach: with no finger down it glides back inside, and taps pick islands again.
TEST(Voyage, TheMapGlidesBackAfterASlowDragPastItsEdge) {
    PlayDriver game;
    game.Start();
    game.GoTo(SceneNames::WorldMap);
    game.Wait(1);
    const auto lookPoint = [] { return MapCamera().Object().Position() - GlobalMap::CameraMover::Get()._camOffset; };
    auto& manager = *SceneObject::FindFirst<AreaManager>();
    GlobalMap::CameraMover::Get().SetPositionToMove({-31.5f, 0, -30});
    game.Wait(4);
    ASSERT_TRUE(manager.CanMoveCam(lookPoint()));
    game.Press({300, 300});
    for (int step = 1; step <= 100 && manager.CanMoveCam(lookPoint()); ++step)
        game.Move({300.f + 6 * static_cast<float>(step), 300});
    ASSERT_FALSE(manager.CanMoveCam(lookPoint()));
    game.Release();
    game.Wait(4);
    EXPECT_TRUE(manager.CanMoveCam(lookPoint()));

    const AreaIsland& palm = TravelManager::Get().GetIslandByName("region1_palm_cove");
    GlobalMap::CameraMover::Get().SetPositionToMove(palm.Object().Position());
    game.Wait(4);
    game.Tap(OnScreen(palm.Object().Position()));
    EXPECT_TRUE(game.WaitUntil([] { return SceneObject::FindByName("SailButton") != nullptr; }, 2));
}

// The trip panel gives a long trip's time in minutes, the hours among them.
TEST(Voyage, TheTripPanelCountsLongTripsInMinutes) {
    PlayDriver game;
    game.Start();
    game.GoTo(SceneNames::WorldMap);
    auto& panel = *SceneObject::FindFirst<StartTripUI>();
    AreaIsland& palm = TravelManager::Get().GetIslandByName("region1_palm_cove");
    Route route = *RaftTravelModule::GetRoute("region1_home", "region1_palm_cove");
    route.Distance = 3700;
    panel.ShowStartTripPanel(palm, route, *TravelManager::Get().GetIslandConfig("region1_palm_cove"));
    EXPECT_EQ(panel._travelTime->Text(), "61" + Localize("minute") + " 40" + Localize("second"));
}

struct Fall {
    const char* scene;
    double since;       ///< seconds
    const char* shows;  ///< the beginning of the time over the island on the map; none when the mark is gone
};

// The map marks the island where the player's body lies: at home for as long as the body is there, elsewhere with the
// time that it still lasts.
TEST(Voyage, TheMapMarksTheIslandOfTheBody) {
    for (const Fall& fall :
         {Fall{"HomeLocation", 700, "∞"}, Fall{"PalmCove", 100, "8:1"}, Fall{"PalmCove", 700, nullptr}}) {
        SCOPED_TRACE(std::string(fall.scene) + " " + std::to_string(fall.since));
        PlayDriver game;
        game.Start();
        game.GoTo(fall.scene);
        GetModule<PlayerInventoryModule>().Add("res_rope", 1);
        const Vec3 at = PlayerObject().Position();
        GetModule<IslandObjectsModule>().RegisterDeath({at.x, at.y, at.z});
        game.SkipTime(fall.since);
        game.GoTo(SceneNames::WorldMap);
        game.Wait(1);
        const SceneObject* time = SceneObject::FindByName("CorpseTime");
        ASSERT_EQ(time != nullptr, fall.shows != nullptr);
        if (time) {
            EXPECT_TRUE(time->Require<Label>().Text().starts_with(fall.shows)) << time->Require<Label>().Text();
        }
    }
}

}  // namespace
}  // namespace Testing
