/*
 * Runs the islands of the world map: their icons, whether they can be travelled to, and how the
 * model of an event island appears and sinks. Region updates and event-island events arrive
 * through subscriptions, and the handlers check the region or the island's name before they act.
 * The model's active flag is shared state: while the model is hidden, CanTravel is false and
 * SetIslandIcon makes no icon.
 */
#include "worldmap/regions/AreaIsland.h"

#include "engine/physics/Collider.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "worldmap/markers/IslandMarkers.h"
#include "worldmap/panels/GlobalMapUI.h"
#include "worldmap/travel/TravelManager.h"

namespace Core {

void AreaIsland::OnEnable() {
    // The maps are shared by all islands, so the first one to get here fills them for the rest.
    if (!SceneNamesToIslandMap->empty())
        return;
    for (const Island* island : Definitions::GetAll<Island>()) {
        if (island->SceneName == NoScene)
            continue;
        SceneNamesToIslandMap->emplace(island->Id, island->SceneName);
        IslandNamesToSceneMap->emplace(island->SceneName, island->Id);
    }
}

void AreaIsland::SetIsland(bool active) {
    // DisableIsland takes this subscription back, so an island that starts disabled does not
    // follow region updates.
    Events().SubscribeTo(this, &AreaIsland::RegionUpdateHandler);
    if (active)
        SetIslandIcon();
    else
        DisableIsland();
}

void AreaIsland::SetIslandIcon() {
    if (CanTravel())
        MakeIcon(false);
}

void AreaIsland::MakeIcon(bool enableTimer) {
    // The old icon goes first, so a repeated call replaces it instead of stacking a second one.
    if (_currentOnIslandIcon)
        _currentOnIslandIcon->Destroy();
    if (!_onIslandIcon)
        return;
    _currentOnIslandIcon = GlobalMapUI::Get().AddBeneath(_onIslandIcon);
    // An island without a configuration gets an icon of difficulty 0.
    const Island* config = TravelManager::Get().GetIslandConfig(nameKey);
    _currentOnIslandIcon->Require<IIslandIcon>().SetIslandIcon(Object(), config ? config->Difficult : 0, enableTimer,
                                                               this, _onIslandIconOffsetPos, nullptr);
}

void AreaIsland::DisableIsland() {
    Events().UnSubscribeTo(this, &AreaIsland::RegionUpdateHandler);
    _islandModel->SetActive(false);
}

bool AreaIsland::CanTravel() const {
    return GetModule<GlobalMapRegionModule>().IsRegionActive(NameOf(_region)) && _islandModel->IsActive();
}

void AreaIsland::DoSomeStuff() {
    if (nameKey.empty())
        return;
    SceneObject& model = Object();
    SceneObject& node = SceneObject::Create(model.Name());
    node.SetTag(model.Tag());
    node.SetPosition(model.Position());
    node.Add<BoxCollider>(Vec3(5, 2, 5));
    // Only the id and the model are carried over; the other settings of the new component start at
    // their defaults.
    auto& island = node.Add<AreaIsland>();
    island.nameKey = nameKey;
    island._islandModel = model;

    // The node has to take its name before this: "Rock" yields a node "Rock" that holds a model
    // "Rock_model".
    model.SetName(model.Name() + "_model");
    model.SetParent(&node);
    // The node has a box collider of its own, so the model's is removed.
    if (auto* collider = model.Get<Collider>())
        collider->DestroyComponentNow();
    // This must stay last, since it destroys the component whose method is running.
    DestroyComponentNow();
}

void AreaIslandRandom::OnEnable() {
    // RandomIslandGenerator and StartTripUI::CanTravel tell event islands apart by this flag.
    IsRandomIsland = true;
    GetModule<RandomIslandsGeneratorModule>().SetIsland(nameKey);
    Events().SubscribeTo<IslandDeactivateEvent>(*this, [this](const auto& event) { HideIsland(event.IslandName); });
    Events().SubscribeTo<IslandShowEvent>(*this, [this](const auto& event) { ShowIsland(event.IslandName); });
}

void AreaIslandRandom::OnDisable() {
    Events().UnSubscribeTo<IslandDeactivateEvent>(*this);
    Events().UnSubscribeTo<IslandShowEvent>(*this);
}

void AreaIslandRandom::HideIsland(std::string_view islandName) {
    // A repeated event must not start a second routine, as two of them would sink the model at
    // twice the speed.
    if (islandName == nameKey && !IsCurrent() && !IsRoutineRunning(_sinking))
        _sinking = StartRoutine(Sink());
}

void AreaIslandRandom::ShowIsland(std::string_view islandName) {
    if (islandName != nameKey)
        return;
    // One opening of the map can end an island and start it again.
    StopRoutine(_sinking);
    // Puts the model back in place from wherever an interrupted sinking left it.
    _islandModel->SetLocalPosition(_showPos);
    _islandModel->SetActive(true);
}

void AreaIslandRandom::CheckIslandActive() {
    // This can only show the model; an inactive island is left as it is.
    if (IsCurrent() || GetModule<RandomIslandsGeneratorModule>().GetIslandActive(nameKey))
        _islandModel->SetActive(true);
}

Routine AreaIslandRandom::CheckAfterFrame() {
    co_await EndOfFrame{};
    CheckIslandActive();
}

Routine AreaIslandRandom::Sink() {
    // The model moves one unit per second and counts as sunk within 0.1 of the goal, so a distance
    // of 2 takes about 1.9 seconds.
    while (Distance(_islandModel->LocalPosition(), _hidePos) > 0.1f) {
        _islandModel->SetLocalPosition(MoveTowards(_islandModel->LocalPosition(), _hidePos, Time::DeltaTime()));
        co_await NextFrame{};
    }
    _islandModel->SetActive(false);
}

bool AreaIslandRandom::IsCurrent() const {
    return TravelManager::Get().GetCurrentIsland() == this;
}

void GlobalMap::Area::OnStart() {
    // If a key is listed twice, its last time counts.
    for (const IslandPath& path : _paths)
        _times[path.NameKey] = path.Time;
}

float GlobalMap::Area::GetTime(std::string_view key) const {
    const auto found = _times.find(key);
    return found == _times.end() ? 0 : found->second;
}

}  // namespace Core
