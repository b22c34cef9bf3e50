#pragma once

#include "rules/definitions/Configs.h"
#include "rules/definitions/NamedDefinitions.h"
#include "shell/Shell.h"

namespace Engine {
class LineRenderer;
class PathSeeker;
}  // namespace Engine

namespace ConcreteSharedLogic {
struct IslandReachedEvent;
}

namespace Core {

class AreaIsland;

/// The controller of the world map. It joins the rules of travel to the scene: it resumes or closes the trip when the
/// map opens, offers and starts new ones, and knows the islands' nodes. Islands go by their ids, and a route serves
/// both directions. It saves nothing.
class TravelManager : public Component {
public:
    struct RouteDistance {
        std::string From, To;
        int Distance = 0;
        int EnergyNeeded = 0;
        bool ShowLine = false;  ///< for developers: draws this route once
    };

    struct RouteDistanceForJson {
        std::string From, To;
        int Distance = 0;
        int EnergyNeeded = 0;
    };

    struct TravelInfo {
        std::string StartIslandName, EndIslandName;
        Vec3 StartPosition, EndPosition;
    };

    static inline Global<Ref<TravelManager>> instance;
    /// Raises outside the world map.
    static TravelManager& Get() { return **instance; }

    const std::vector<Ref<AreaIsland>>& AllIslands() const { return _allIslands; }
    /// Raises for an island without a node.
    AreaIsland& GetIslandByName(std::string_view id) const;
    SceneObject& GetIslandTrans(std::string_view id) const;
    /// Where the raft is, or where it is heading.
    Ref<AreaIsland> GetCurrentIsland() const;
    /// Null for an unknown id.
    const Island* GetIslandConfig(std::string_view id) const;
    const Island* GetCurrentIslandConfig() const;
    /// Where the raft moors.
    Vec3 GetIslandSampePositionByName(std::string_view id) const;
    TravelInfo SetupCurrentTravelInfo(const std::string& startIslandName, const std::string& endIslandName) const;

    /// Of the current trip.
    const Route* GetRoute() const;
    const Route* GetRouteTo(std::string_view to) const;
    std::vector<Route> GetAllRoutesFromTo(std::string_view from, std::string_view to) const;

    /// Draws the way to an island and offers the trip, unless one is running.
    void ShowStartTripInformationCanvas(const std::string& destinationNameKey);
    void OnTripCanStart(const std::string& destinationNameKey);
    /// Along the way that was offered last.
    void StartNewTrip(const std::string& destinationName, bool asFastTravel, int energyNeeded);
    void ContinueTrip();
    void ClearRoute();

    /// The destination's node, the route to it and its definition; each may be null.
    Signal<AreaIsland*, const Route*, const Island*> onTripCanStart;

    std::vector<Ref<AreaIsland>> _allIslands;
    std::vector<RouteDistance> _allRoutes;
    Ref<PathSeeker> _seeker;          ///< for `ShowLine`
    Ref<LineRenderer> _lineRenderer;  ///< the same

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    /// After the map's other components, so that they hear of the arrival that it announces when it starts.
    int Order() const override { return 10; }

    void GetAllRoutes();
    void GetAllIslandConfigs();
    void SetIslands();
    void IslandReached(const IslandReachedEvent& event);
    AreaIsland* FindIsland(std::string_view id) const;

    std::vector<Island> _islandConfigs;
};

}  // namespace Core
