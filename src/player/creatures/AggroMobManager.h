#pragma once

#include "shell/singletons/SingletonBehaviour.h"

namespace ConcreteSharedLogic {
struct AggroMobs;
struct MobsDef;
}  // namespace ConcreteSharedLogic

namespace Core {

class AggroIslandMob;

/// On the islands that the game data names, sends a hunter after the player from the farthest spawn point: one at a
/// time, the first a while after arrival and each next a while after the last has died. Every change of scene starts
/// it afresh.
class AggroMobManager : public SingletonBehaviour<AggroMobManager> {
public:
    static constexpr std::string_view TypeName = "AggroMobManager";

    static std::vector<Ref<SceneObject>> GetPossibleSpawnPoints();

    /// May be called again.
    void Setup();
    void Reset();

private:
    void OnUpdate() override;
    void OnReleaseResource() override;

    Routine Prepare();
    SceneObject& FarthestSpawnPoint() const;
    void Spawn();

    std::string _currentScenename;
    const AggroMobs* _currentAggroConfig = nullptr;
    const MobsDef* _enemyToSpawn = nullptr;
    Ref<SceneObject> _player;
    std::vector<Ref<SceneObject>> _possibleSpawnPoints;
    Ref<AggroIslandMob> _currentAggroMob;
    float _timer = 0;  ///< seconds; it runs only while no hunter lives
    bool _spawnedOnce = false;
    bool _canSpawn = false;
};

}  // namespace Core
