#pragma once

#include "rules/islands/IslandCondition.h"
#include "shell/screens/PopUp.h"
#include "shell/screens/ScreenNames.h"

namespace Core {

/// Lets an event island appear when the map opens, and ends those whose time is up while it is open.
class RandomIslandGenerator : public Component {
public:
    /// Tries the island of the first group of conditions that holds. False when no group does.
    bool SetRandomIslands();

private:
    void OnUpdate() override;

    void LoadAllConditions();
    static bool Qualifies(const IslandCondition& group);
    static void SpawnIsland(const IslandCondition& group);

    std::vector<IslandCondition> _islandConditions;  ///< in the order of the game data
    bool _isEvaluated = false;
    float _repeatTimer = 0;
};

/// Keeps a countdown over an event island while its object, which lies under the island's model, is shown.
class RandomIslandTimer : public Component {
public:
    Template<> _timerTemplate;  ///< an `OnIslandTimer`
    Vec3 _timerOffsetPos{0};

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine CountDown(std::string island, Ref<Label> text);

    Ref<SceneObject> _currentTimer;
};

/// The window that announces a new event island.
class EventIslandShow : public PopUp {
public:
    static constexpr std::string_view TypeName = ScreenNames.EventIslandShow;

    void ShowIsland(const std::string& islandName);

    Ref<Image> _islandImage;
    Ref<Label> _islandName, _islandDescription;
    Ref<Button> _showIsland, _closeWindow;
};

/// Greets the player when the map opens: with a new event island or else with the special offers, never both.
class GlobalMapEventsController : public Component {
public:
    Ref<RandomIslandGenerator> _randomIslandGenerator;

private:
    void OnStart() override { StartRoutine(Greet()); }
    /// After the islands have shown themselves, so that one whose time is up is seen to sink.
    int Order() const override { return 20; }

    Routine Greet();
};

}  // namespace Core
