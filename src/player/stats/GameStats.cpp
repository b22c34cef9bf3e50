/*
 * Fills an object's named values from its template, and counts down the health or hits of others,
 * telling listeners through signals.
 */
#include "player/stats/GameStats.h"

namespace Core {

void GameStats::OnCreate() {
    if (_useConfig)
        FetchConfigValues();
    for (const StatsContainer& stat : _defaultStats)
        SetProperty(stat.ID, stat.Value);
}

void GameStats::SetProperty(const std::string& key, Property value) {
    PropertyContainer::SetProperty(key, std::move(value));
    OnValueChanged(key);
}

void GameStats::FetchConfigValues() {
    throw std::logic_error("Reading the stats of " + _gameID + " from the game data is not implemented");
}

void MobStats::ProceedDamage(float value, SceneObject*) {
    _health -= value;
    (_health <= 0 ? OnDie : OnDamage)();
}

void Extracter::Extract() {
    --_chopCount;
    // The last blow raises this as well, before `OnDie`; blows after it raise both again.
    OnDamage();
    if (_chopCount <= 0)
        OnDie();
}

}  // namespace Core
