#pragma once

#include <map>

#include "rules/travel/GlobalMapRegionModule.h"
#include "shell/Shell.h"

namespace Core {

using Areas = GlobalMapRegionModule::Areas;

/// An island of the world map. Its object has the tag "Island" and a collider, so that a tap can pick it.
class AreaIsland : public Component {
public:
    using NameMap = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view Tag = "Island";
    /// The scene name of an island that cannot be entered.
    static constexpr std::string_view NoScene = "UnderConstr";

    /// Each reads "values of keys": the first leads from an island's id to its scene, and the second back.
    static inline Global<NameMap> SceneNamesToIslandMap, IslandNamesToSceneMap;

    /// Once, when the map opens, with whether the game data enables the island.
    void SetIsland(bool active);
    /// Gives it a new icon, if it can be travelled to.
    void SetIslandIcon();
    void SetTimerIcon() { MakeIcon(true); }
    void DisableIsland();

    /// Its region is open and its model is shown.
    bool CanTravel() const;
    Vec3 GetSwimToPoint() const { return (_swimToPoint ? *_swimToPoint : Object()).Position(); }

    /// For laying out a map: turns this object into the model of a new node, which takes its place.
    void DoSomeStuff();

    std::string nameKey;  ///< the island's id
    Areas _region = Areas::Default;
    Ref<SceneObject> _islandModel;
    Template<> _onIslandIcon;  ///< an `IIslandIcon`; empty for none
    Vec3 _onIslandIconOffsetPos{0};
    Vec3 _onIslandIconOffset{0, 5, 0};  ///< where the island button stands
    Ref<SceneObject> _swimToPoint;      ///< where the raft moors; none for the island's own place
    bool IsRandomIsland = false;

private:
    void OnEnable() override;

    void RegionUpdateHandler(const RegionUpdateEvent&) { SetIslandIcon(); }
    void MakeIcon(bool enableTimer);

    Ref<SceneObject> _currentOnIslandIcon;
};

/// An event island: its model is hidden until the island appears, and sinks when its time is up.
class AreaIslandRandom : public AreaIsland {
public:
    /// These two pass over other islands' names. The island that the raft is at or heading for never sinks.
    void HideIsland(std::string_view islandName);
    void ShowIsland(std::string_view islandName);
    void CheckIslandActive();

    Vec3 _hidePos{0, 0, -2};  ///< the model's local position at which it has sunk

private:
    void OnCreate() override { _showPos = _islandModel->LocalPosition(); }
    void OnEnable() override;
    void OnStart() override { StartRoutine(CheckAfterFrame()); }
    void OnDisable() override;

    Routine CheckAfterFrame();
    Routine Sink();
    bool IsCurrent() const;

    Vec3 _showPos{0};
    RoutineId _sinking = RoutineId::None;
};

/// Marks the island of a lighthouse.
class LightHouseIsland : public Component {};

namespace GlobalMap {

/// Sailing times by island, for whoever asks.
class Area : public Component {
public:
    struct IslandPath {
        std::string NameKey;
        float Time = 0;
    };

    /// 0 for an unknown key.
    float GetTime(std::string_view key) const;

    std::vector<IslandPath> _paths;

private:
    void OnStart() override;

    std::map<std::string, float, std::less<>> _times;
};

}  // namespace GlobalMap

}  // namespace Core
