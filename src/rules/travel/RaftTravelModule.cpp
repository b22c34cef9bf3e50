/*
 * Stores a trip as two island ids, a start time and a speed flag, and derives progress from the
 * clock and the route's distance. StartTravelTo sets these, SetFastTravel may shift the start, and
 * EndTravel makes both ids equal again. State changes and arrivals are announced as events.
 */
#include "rules/travel/RaftTravelModule.h"

#include "base/Log.h"
#include "core/SharedTime.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/travel/EnergyModule.h"

namespace ConcreteSharedLogic {

namespace {

const Island* FindIsland(std::string_view id) {
    return Definitions::Get<Island>([&](const Island& row) { return row.Id == id; });
}

const Island& IslandOf(const std::string& id) {
    const auto* island = FindIsland(id);
    if (!island)
        throw std::invalid_argument("keyname " + id);
    return *island;
}

}  // namespace

// If only the origin is unknown, both ends become the destination; if the destination is unknown,
// both become home, even when the origin is known. The new record also resets the start time and
// the fast flag.
void RaftTravelModule::DropUnknownIds(StoredStates& states) {
    RaftTravelPositions* trip = states.Find<RaftTravelModule>();
    if (!trip)
        return;
    const bool knownTo = FindIsland(trip->To);
    if (knownTo && FindIsland(trip->From))
        return;
    const RaftTravelPositions atHome;
    Log::Warning("The raft's trip from '{0}' to '{1}' names an island that the game does not have, so it lies at {2}",
                 trip->From, trip->To, knownTo ? trip->To : atHome.To);
    *trip = {.From = knownTo ? trip->To : atHome.From, .To = knownTo ? trip->To : atHome.To};
}

bool RaftTravelModule::StartTravelTo(const std::string& keyName) {
    if (GetIsTravel())
        return false;
    // Throws for an unknown island before any item is taken.
    const Island& destination = IslandOf(keyName);
    for (const auto& [id, count] : destination.Requirements)
        SharedLogic.Get<PlayerInventoryModule>().Remove(id, count);

    State.From = GetToTravel();
    // CurrentSceneName reads State.To, so the island being left must be handled before To is
    // overwritten.
    SharedLogic.Get<IslandObjectsModule>().RemoveIslandInfo(CurrentSceneName(), false);
    State.To = destination.Id;
    State.StartTime = SharedTime::GetTimestamp();
    OnStateChanged(true);
    return true;
}

void RaftTravelModule::EndTravel() {
    State.From = GetToTravel();
    OnStateChanged(false);
    State.IsFastTravel = false;
    OnIslandReached(GetToTravel());
}

void RaftTravelModule::SetFastTravel(int energyNeeded) {
    if (!SharedLogic.Get<EnergyModule>().SpendEnergy(energyNeeded))
        return;
    // A trip that is already fast is not shifted a second time.
    if (GetIsTravel() && !State.IsFastTravel) {
        // The start moves so that the same share of the route lies behind at the new speed.
        const int64_t travelled = (GetTotalTime() - GetTimeLeft()) * 1000;
        // For a distance of 900 with 450 s travelled, the start moves by 450,000 - 5,000 = 445,000
        // ms. That leaves 5 s elapsed of the new 10 s, still half way. The flag is set afterwards
        // because GetTotalTime depends on it.
        State.StartTime += travelled - travelled / FAST_TRAVEL_MULTIPLIER;
    }
    State.IsFastTravel = true;
}

bool RaftTravelModule::GetIsTravel() const {
    return State.To != State.From && GetRemainedTravelTimeInMS() > 0;
}

std::string RaftTravelModule::CurrentSceneName() const {
    return IslandOf(State.To).SceneName;
}

// The row for the asked direction wins; the reverse one is only a fallback.
const Route* RaftTravelModule::GetRoute(std::string_view from, std::string_view to) {
    const auto* there = Definitions::Get<Route>([&](const Route& row) { return row.From == from && row.To == to; });
    return there ? there : Definitions::Get<Route>([&](const Route& row) { return row.From == to && row.To == from; });
}

int RaftTravelModule::GetTotalTime() const {
    const Route* route = TravelRoute();
    // The result is cut to whole seconds: 900 takes 10 s when fast, while 60 takes 0 s, so such a
    // trip is over at once.
    return route ? route->Distance / (State.IsFastTravel ? FAST_TRAVEL_MULTIPLIER : 1) : 0;
}

int64_t RaftTravelModule::GetTimeLeft() const {
    return GetIsTravel() ? GetRemainedTravelTimeInMS() / 1000 : 0;
}

int64_t RaftTravelModule::GetRemainedTravelTimeInMS() const {
    return TravelRoute()
               ? std::max<int64_t>(0, State.StartTime + int64_t{GetTotalTime()} * 1000 - SharedTime::GetTimestamp())
               : 0;
}

void RaftTravelModule::OnStateChanged(bool isTravel) {
    SharedLogic.EventManager.PushEvent(RaftTravelStateChangedEvent{isTravel});
}

void RaftTravelModule::OnIslandReached(const std::string& island) {
    SharedLogic.EventManager.PushEvent(IslandReachedEvent{island});
}

}  // namespace ConcreteSharedLogic
