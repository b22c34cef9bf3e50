#pragma once

#include "core/ModuleBase.h"
#include "rules/definitions/Configs.h"
#include "rules/travel/TravelStates.h"

namespace ConcreteSharedLogic {

/// The raft's trip between two islands, which go by their ids. Whether it is still under way follows from the clock;
/// the world map ends it. Without a route every time is 0.
class RaftTravelModule : public ModuleBase<RaftTravelPositions> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.RaftTravelModule";
    static constexpr int FAST_TRAVEL_MULTIPLIER = 90;

    using ModuleBase::ModuleBase;

    /// A trip to nowhere ends at home; one from nowhere, at its destination.
    static void DropUnknownIds(StoredStates& states);

    /// Takes what the island requires, which the caller has made sure is there. False while a trip runs.
    bool StartTravelTo(const std::string& keyName);
    /// Puts the raft at its destination and announces it, also when no trip ran.
    void EndTravel();
    /// Pays, if it can, to make the running trip or else the next one fast.
    void SetFastTravel(int energyNeeded);

    bool GetIsTravel() const;
    bool GetIsFastTravel() const { return State.IsFastTravel; }
    std::string GetFromTravel() const { return State.From; }
    std::string GetToTravel() const { return State.To; }
    /// The scene of the island that the raft is at or heading for.
    std::string CurrentSceneName() const;

    /// In either direction; null when there is none.
    static const Route* GetRoute(std::string_view from, std::string_view to);
    const Route* TravelRoute() const { return GetRoute(State.From, State.To); }
    const Route* TravelRoute(std::string_view to) const { return GetRoute(State.From, to); }

    /// Seconds.
    int GetTotalTime() const;
    /// Whole seconds.
    int64_t GetTimeLeft() const;
    int64_t GetRemainedTravelTimeInMS() const;

    void OnStateChanged(bool isTravel);
    void OnIslandReached(const std::string& island);
    void Reset() { State = {}; }
};

}  // namespace ConcreteSharedLogic
