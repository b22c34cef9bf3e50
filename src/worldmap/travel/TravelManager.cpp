/*
 * Reads routes and islands from the definitions, then puts the raft where the travel rules say it
 * is. An offer first asks the raft for a path and then tells the listeners of `onTripCanStart`;
 * starting the trip makes the raft follow the path of that last offer. The raft ends the trip
 * itself, and the event of its arrival comes back here to moor it. `OnEnable` subscribes before
 * `OnStart` may close a trip, so that arrival is heard too.
 */
#include "worldmap/travel/TravelManager.h"

#include "engine/navigation/Navigation.h"
#include "engine/render/LineRenderer.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/travel/RaftTravelModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/travel/RaftMover.h"

namespace Core {
namespace {

RaftTravelModule& Travel() {
    return GetModule<RaftTravelModule>();
}

}  // namespace

AreaIsland* TravelManager::FindIsland(std::string_view id) const {
    const auto found = std::ranges::find_if(_allIslands, [id](const auto& island) { return island->nameKey == id; });
    return found == _allIslands.end() ? nullptr : found->Get();
}

AreaIsland& TravelManager::GetIslandByName(std::string_view id) const {
    if (AreaIsland* island = FindIsland(id))
        return *island;
    throw std::invalid_argument(Format("The map has no island {0}", id));
}

SceneObject& TravelManager::GetIslandTrans(std::string_view id) const {
    return GetIslandByName(id).Object();
}

Ref<AreaIsland> TravelManager::GetCurrentIsland() const {
    return FindIsland(Travel().GetToTravel());
}

// The pointer leads into `_islandConfigs`, so it holds until `GetAllIslandConfigs` fills the list
// again.
const Island* TravelManager::GetIslandConfig(std::string_view id) const {
    const auto found = std::ranges::find(_islandConfigs, id, &Island::Id);
    return found == _islandConfigs.end() ? nullptr : &*found;
}

// Needs a node for the current island, as `GetRouteTo` does.
const Island* TravelManager::GetCurrentIslandConfig() const {
    return GetIslandConfig(GetCurrentIsland()->nameKey);
}

Vec3 TravelManager::GetIslandSampePositionByName(std::string_view id) const {
    return Navigation::Nearest(GetIslandByName(id).GetSwimToPoint());
}

TravelManager::TravelInfo TravelManager::SetupCurrentTravelInfo(const std::string& startIslandName,
                                                                const std::string& endIslandName) const {
    return {startIslandName, endIslandName, GetIslandSampePositionByName(startIslandName),
            GetIslandSampePositionByName(endIslandName)};
}

const Route* TravelManager::GetRoute() const {
    return Travel().TravelRoute();
}

const Route* TravelManager::GetRouteTo(std::string_view to) const {
    return RaftTravelModule::GetRoute(GetCurrentIsland()->nameKey, to);
}

std::vector<Route> TravelManager::GetAllRoutesFromTo(std::string_view from, std::string_view to) const {
    std::vector<Route> routes;
    for (const RouteDistance& known : _allRoutes) {
        if ((known.From == from && known.To == to) || (known.From == to && known.To == from)) {
            Route& route = routes.emplace_back();
            // The ends stay as they are stored: asking from B to A also finds a route kept as A to
            // B, and its `From` is then A.
            route.From = known.From;
            route.To = known.To;
            route.Distance = known.Distance;
            route.EnergyNeeded = known.EnergyNeeded;
        }
    }
    return routes;
}

void TravelManager::ShowStartTripInformationCanvas(const std::string& destinationNameKey) {
    if (_allIslands.empty()) {
        Log::Warning("ALL ISLANDS CONFIG IS NULL");
        return;
    }
    if (Travel().GetIsTravel())
        return;
    // The raft can be a moment behind the clock, and the next trip must not start from the island it has left.
    if (RaftMover::Get().IsMoving())
        RaftMover::Get().Arrive();

    // Raises for a destination without a node, before a path is asked for or a trip offered.
    const TravelInfo info = SetupCurrentTravelInfo(Travel().GetFromTravel(), destinationNameKey);
    RaftMover::Get().CalculateAndShowRoute(info.StartPosition, info.EndPosition);
    // The offer does not wait for the path, which may still be on its way.
    OnTripCanStart(destinationNameKey);
}

void TravelManager::OnTripCanStart(const std::string& destinationNameKey) {
    onTripCanStart(FindIsland(destinationNameKey), Travel().TravelRoute(destinationNameKey),
                   GetIslandConfig(destinationNameKey));
}

void TravelManager::StartNewTrip(const std::string& destinationName, bool asFastTravel, int energyNeeded) {
    if (asFastTravel)
        Travel().SetFastTravel(energyNeeded);
    Travel().StartTravelTo(destinationName);
    // The zero is not read: without `resume` the raft starts with the first segment. If the path
    // is still pending, the move waits for it.
    RaftMover::Get().StartMoving(0, false);
}

void TravelManager::ContinueTrip() {
    // Outside a trip the raft would start with the first segment instead of jumping ahead.
    RaftMover::Get().StartMoving(Travel().GetTimeLeft(), Travel().GetIsTravel());
}

void TravelManager::ClearRoute() {
    RaftMover::Get().ClearRoute();
}

void TravelManager::OnEnable() {
    instance = this;
    Events().SubscribeTo(this, &TravelManager::IslandReached);
}

void TravelManager::OnDisable() {
    Events().UnSubscribeTo(this, &TravelManager::IslandReached);
}

void TravelManager::OnStart() {
    GetAllRoutes();
    GetAllIslandConfigs();
    SetIslands();

    RaftMover& raft = RaftMover::Get();
    // Taken before `OnPathEnd` closes the trip in the rules, so `EndPosition` is the destination
    // as they held it when the map opened.
    const TravelInfo info = SetupCurrentTravelInfo(Travel().GetFromTravel(), Travel().GetToTravel());
    if (Travel().GetIsTravel()) {
        // The raft stands at the start until the path comes; `PlaceOnPath` then moves it to where
        // the time left puts it.
        raft.SetRaftNearIsland(info.StartPosition);
        raft.CalculateAndShowRoute(info.StartPosition, info.EndPosition);
        ContinueTrip();
    } else {
        raft.OnPathEnd();
        raft.SetRaftNearIsland(info.EndPosition);
    }
}

void TravelManager::OnUpdate() {
    // One route is drawn at a time: if several flags are set in one frame, the first in the list
    // is drawn and all are cleared.
    const auto shown = std::ranges::find_if(_allRoutes, &RouteDistance::ShowLine);
    if (shown == _allRoutes.end())
        return;
    // Measured from the node itself, not from the island's swim-to point as a trip is.
    const auto seaAt = [this](const std::string& id) { return Navigation::Nearest(GetIslandTrans(id).Position()); };
    const Vec3 from = seaAt(shown->From);
    const Vec3 to = seaAt(shown->To);
    for (RouteDistance& route : _allRoutes)
        route.ShowLine = false;

    if (!_lineRenderer)
        _lineRenderer = Object().Get<LineRenderer>();
    // The callback holds the line itself, so the answer needs nothing else of this object.
    _seeker->StartPath(from, to, [line = _lineRenderer](const std::vector<Vec3>& points) { line->points = points; });
}

void TravelManager::GetAllRoutes() {
    _allRoutes.clear();
    for (const Route* route : Definitions::GetAll<Route>())
        _allRoutes.push_back({route->From, route->To, route->Distance, route->EnergyNeeded});
}

void TravelManager::GetAllIslandConfigs() {
    _islandConfigs.clear();
    for (const Island* island : Definitions::GetAll<Island>())
        _islandConfigs.push_back(island->Copy());
}

// Must follow `GetAllIslandConfigs`. A config without a node is passed over, and a node without a
// config keeps the state it has.
void TravelManager::SetIslands() {
    for (const Island& config : _islandConfigs)
        if (AreaIsland* island = FindIsland(config.Id))
            island->SetIsland(config.Enabled);
}

void TravelManager::IslandReached(const IslandReachedEvent& event) {
    // Puts the raft at the mooring point, wherever on the path it was when the trip ended.
    RaftMover::Get().SetRaftNearIsland(GetIslandSampePositionByName(event.IslandName));
}

}  // namespace Core
