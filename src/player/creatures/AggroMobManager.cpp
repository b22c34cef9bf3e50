/*
 * Sends hunters after the player, one at a time. Reset clears all state, looks up the scene's row
 * and, if there is one, starts Prepare, which waits for the player and then opens the `_canSpawn`
 * gate. OnUpdate runs the timer behind that gate and calls Spawn.
 */
#include "player/creatures/AggroMobManager.h"

#include "player/creatures/HumanoidInput.h"
#include "player/creatures/Mobs.h"
#include "rules/definitions/Definitions.h"
#include "shell/boot/SceneNames.h"

namespace Core {

std::vector<Ref<SceneObject>> AggroMobManager::GetPossibleSpawnPoints() {
    const std::vector<SceneObject*> points = SceneObject::FindAllWithTag("AggroMobPoint");
    return {points.begin(), points.end()};
}

void AggroMobManager::Setup() {
    Reset();
    // Removing first keeps a repeated Setup from subscribing twice.
    Scenes::ActiveSceneChanged().Remove(*this);
    Scenes::ActiveSceneChanged().Add(*this, [this](const std::string&, const std::string&) { Reset(); });
}

void AggroMobManager::OnReleaseResource() {
    Scenes::ActiveSceneChanged().Remove(*this);
}

void AggroMobManager::Reset() {
    // A Prepare still waiting from before would otherwise go on beside the new one.
    StopAllRoutines();
    _timer = 0;
    _currentAggroMob = nullptr;
    _player = nullptr;
    _enemyToSpawn = nullptr;
    _possibleSpawnPoints.clear();
    _spawnedOnce = _canSpawn = false;
    _currentScenename = SceneNames::CurrentScene();

    const std::vector<const AggroMobs*> rows = Definitions::GetAll<AggroMobs>();
    const auto row = std::ranges::find(rows, _currentScenename, &AggroMobs::IslandName);
    _currentAggroConfig = row == rows.end() ? nullptr : *row;
    if (_currentAggroConfig)
        StartRoutine(Prepare());
    else
        Log::Info("no aggro config for {0}", _currentScenename);
}

Routine AggroMobManager::Prepare() {
    while (!CreatureInput::GetTargetTransform())
        co_await NextFrame{};
    _player = CreatureInput::GetTargetTransform();
    const std::string& enemy = _currentAggroConfig->EnemyName;
    _enemyToSpawn = Definitions::Get<MobsDef>([&](const MobsDef& row) { return row.Id == enemy; });
    if (!_enemyToSpawn)
        throw std::runtime_error(enemy + " is not a creature");
    _possibleSpawnPoints = GetPossibleSpawnPoints();
    _canSpawn = !_possibleSpawnPoints.empty();
    if (!_canSpawn)
        Log::Error("no spawn points for {0}", _currentScenename);
}

void AggroMobManager::OnUpdate() {
    if (!_canSpawn || !_player || (_currentAggroMob && !_currentAggroMob->IsDead))
        return;
    // The timer restarts at each spawn and stands still while the hunter lives. With SpawnTime 60
    // and SpawnAfterFirst 120, the first comes after 60 seconds and the next 120 seconds after a
    // death.
    _timer += Time::DeltaTime();
    if (_timer >
        static_cast<float>(_spawnedOnce ? _currentAggroConfig->SpawnAfterFirst : _currentAggroConfig->SpawnTime))
        Spawn();
}

SceneObject& AggroMobManager::FarthestSpawnPoint() const {
    // Needs a list that is not empty, which `_canSpawn` guarantees.
    return **std::ranges::max_element(_possibleSpawnPoints, {}, [this](const Ref<SceneObject>& point) {
        return Distance(point->Position(), _player->Position());
    });
}

void AggroMobManager::Spawn() {
    _spawnedOnce = true;
    _timer = 0;
    const Vec3 place = Navigation::Nearest(FarthestSpawnPoint().Position());
    const SceneObject& hunter = Templates::Load(_enemyToSpawn->TemplateName).Instantiate(place, NoRotation);
    // An aggressive humanoid stays active at any distance, so the far spawn point does not leave
    // it dormant.
    hunter.Require<HumanoidInput>().SetAgression(true);
    _currentAggroMob = hunter.Require<AggroIslandMob>();
    _currentAggroMob->SetMob(*_enemyToSpawn);
}

}  // namespace Core
