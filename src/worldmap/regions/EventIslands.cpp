/*
 * Decides when an event island appears, announces it and shows its remaining time on the map. Once
 * the first frame has ended, the generator looks for a condition group that qualifies; if there is
 * none, the special offers take their turn. A spawned island is started in the rules module, which
 * answers for its times from then on, and is announced in a window that can send the camera to it.
 * The generator also has the module check the islands about once a second.
 */
#include "worldmap/regions/EventIslands.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/definitions/Definitions.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"
#include "worldmap/MapHooks.h"
#include "worldmap/markers/IslandMarkers.h"
#include "worldmap/panels/GlobalMapUI.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/travel/CameraMover.h"
#include "worldmap/travel/TravelManager.h"

namespace Core {
namespace {

/// The share of a normal trip's time for which an island stays that only a fast trip is to reach.
constexpr float FleetingLife = 0.8f;

RandomIslandsGeneratorModule& RandomIslandRules() {
    return GetModule<RandomIslandsGeneratorModule>();
}

}  // namespace

bool RandomIslandGenerator::SetRandomIslands() {
    // OnUpdate holds back its regular checks until this is set.
    _isEvaluated = true;
    RandomIslandRules().CheckAllIslands();
    LoadAllConditions();
    for (const Ref<AreaIsland>& island : TravelManager::Get().AllIslands())
        if (island->IsRandomIsland)
            RandomIslandRules().SetIsland(island->nameKey);

    // Groups are tried in the order in which the definitions first name them, and only the first
    // that qualifies is used.
    const auto group = std::ranges::find_if(_islandConditions, Qualifies);
    if (group == _islandConditions.end())
        return false;
    SpawnIsland(*group);
    // True means that a group qualified, even if SpawnIsland returned without starting an island.
    return true;
}

void RandomIslandGenerator::OnUpdate() {
    _repeatTimer += Time::DeltaTime();
    if (_repeatTimer > 1 && _isEvaluated) {
        _repeatTimer = 0;
        RandomIslandRules().CheckAllIslands();
    }
}

void RandomIslandGenerator::LoadAllConditions() {
    _islandConditions.clear();
    for (const ConditionConfig* row : Definitions::GetAll<ConditionConfig>()) {
        // Rows with the same ConditionID form one group, so ids 1, 2, 1 make two groups, the first
        // with two rows. A group keeps the island pool of its first row.
        auto group = std::ranges::find(_islandConditions, row->ConditionID, &IslandCondition::ConditionId);
        if (group == _islandConditions.end())
            group = _islandConditions.insert(group, {row->ConditionID, 0, {}, row->IslandPool});
        group->AddToList(*row);
    }
}

bool RandomIslandGenerator::Qualifies(const IslandCondition& group) {
    RandomIslandsGeneratorModule& rules = RandomIslandRules();
    // It is enough for a condition to pass either of the two checks.
    const auto holds = [&](const Condition& condition) {
        return rules.CheckConditionByType(condition) || rules.CheckTemporaryByType(condition);
    };
    // The test for emptiness is needed because all_of is true for an empty list. The pool must
    // have at least one island, or at() throws.
    return !group.Conditions.empty() && std::ranges::all_of(group.Conditions, holds) &&
           rules.GetTimeToSpawnLeft(group.IslandPool.at(0)) == 0;
}

void RandomIslandGenerator::SpawnIsland(const IslandCondition& group) {
    const std::string& island = group.IslandPool.at(0);
    const auto* config =
        Definitions::Get<RandomIslandConfig>([&](const auto& row) { return row.IslandName == island; });
    if (!config)
        throw std::runtime_error("ERROR WHILE FINDING ISLAND FROM POOL");

    RandomIslandsGeneratorModule& rules = RandomIslandRules();
    const TravelManager& travel = TravelManager::Get();
    const std::vector<Route> routes = travel.GetAllRoutesFromTo(travel.GetCurrentIsland()->nameKey, island);
    // At least one route is needed from here on, since the lifetime below may be derived from the
    // first.
    if (routes.empty() || rules.GetIslandActive(island) || rules.GetTimeToSpawnLeft(island) > 0)
        return;
    // An island not meant to be reached in time stays for less than a normal trip takes: a first
    // route of 100 gives 80, so StartTripUI::CanTravel refuses the normal trip along it and leaves
    // the fast one.
    const int lifetime = config->CanReachInTime
                             ? config->LifeTime
                             : RoundToInt(static_cast<float>(routes.front().Distance) * FleetingLife);
    rules.StartRandomIsland(island, lifetime, group.RefreshTimer);
    SimpleUI::Instance()->GetOrCreate<EventIslandShow>().ShowIsland(island);
}

void RandomIslandTimer::OnEnable() {
    // The timer has to sit below an island in the scene, as the parent found here is used without
    // a test.
    const Ref<AreaIsland> island = Object().GetInParents<AreaIsland>();
    _currentTimer = GlobalMapUI::Get().AddBeneath(_timerTemplate);
    Label& text = _currentTimer->Require<OnIslandTimer>().Initialize(Object(), *island, _timerOffsetPos);
    StartRoutine(CountDown(island->nameKey, text));
}

void RandomIslandTimer::OnDisable() {
    // The countdown stops before the widget that holds its label is destroyed.
    StopAllRoutines();
    if (_currentTimer)
        _currentTimer->Destroy();
}

Routine RandomIslandTimer::CountDown(std::string island, Ref<Label> text) {
    // The Ref turns false once the label is gone, which also ends the loop.
    while (text) {
        // An island whose time has run out shows zeros rather than a negative time.
        const int left = std::max(0, RandomIslandRules().GetTimeLeft(island));
        // For example, 3725 seconds show as 01:02:05.
        text->SetText(Format("{0:00}:{1:00}:{2:00}", left / 3600, left / 60 % 60, left % 60));
        co_await Seconds{0.1f};
    }
}

void EventIslandShow::ShowIsland(const std::string& islandName) {
    const auto* island = Definitions::Get<Island>([&](const Island& row) { return row.Id == islandName; });
    if (!island)
        throw std::invalid_argument("There is no island " + islandName);
    _islandName->SetText(Localize(island->GetNameKey()));
    _islandDescription->SetText(Localize(island->GetDescriptionKey()));
    _islandImage->SetSprite(SpriteOf(island->LoadIslandSprite()));

    // The window is reused, so without the clearing a click would also run the listener of an
    // island announced earlier.
    _showIsland->OnClick.Clear();
    // The name is captured by value, because the click comes after the caller's string may be
    // gone.
    _showIsland->OnClick.Add(*this, [this, islandName] {
        GlobalMap::CameraMover::Get().SetPositionToMove(TravelManager::Get().GetIslandTrans(islandName).Position());
        DisableWindow();
    });
    _closeWindow->OnClick.Clear();
    _closeWindow->OnClick.Add(*this, [this] { DisableWindow(); });
    ShowWindow();
}

Routine GlobalMapEventsController::Greet() {
    co_await EndOfFrame{};
    if (!_randomIslandGenerator->SetRandomIslands())
        mapHooks->SetSpecialOffers();
}

}  // namespace Core
