/*
 * Carries a building piece from preview through its levels. Init is the one routine behind both
 * states: at level 0 it loops forever to position the preview, and above that it plays the blend
 * and ends. Build and OnStart stop a running Init before starting another, so `_init` names at
 * most one.
 */
#include "building/BuildUnit.h"

#include "engine/audio/Audio.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Renderer.h"
#include "player/PlayerHooks.h"

namespace Core {

namespace {

constexpr std::string_view BlendProperty = "_preBuildBlend";

}  // namespace

void BuildUnit::OnStart() {
    _rotations.clear();
    for (PermanentRotation* rotation : Object().GetAllInChildren<PermanentRotation>(Search::IncludeInactive))
        _rotations.emplace_back(rotation);
    // A piece restored through InitVoid already has its level, so no preview or blend starts.
    if (_actualLevel > 0)
        return;
    if (_init != RoutineId::None)
        StopRoutine(_init);
    _init = StartRoutine(Init(_actualLevel));
}

void BuildUnit::Build() {
    if (_actualLevel >= GetTopLevel())
        return;
    (*OnTutorBuild)();
    Audio::PlayFollowing("Build_Wood", Object());
    ++_actualLevel;
    // Stopping the preview loop keeps it from moving the piece once it is placed.
    if (_init != RoutineId::None)
        StopRoutine(_init);
    _init = StartRoutine(Init(_actualLevel));
    SetEnabledOn<PreBuildColor>(Object(), false);
}

void BuildUnit::InitVoid(int level) {
    _actualLevel = level;
    for (const Ref<Collider>& collider : _colls)
        collider->SetTrigger(false);
    for (size_t i = 0; i < _levels.size(); ++i)
        _levels[i]._buildBody->SetActive(static_cast<int>(i) == _actualLevel);
}

void BuildUnit::Remove() {
    Audio::PlayFollowing("Build_Remove", Object());
    _stability.Remove(Object(), *this);
}

void BuildUnit::SetNavCut(bool enabled) const {
    for (NavCut* cut : Object().GetAll<NavCut>())
        cut->SetEnabled(enabled);
}

Routine BuildUnit::Init(int level) {
    for (size_t i = 0; i < _levels.size(); ++i)
        _levels[i]._buildBody->SetActive(static_cast<int>(i) == _actualLevel);
    _actualLevel = level;
    const bool isPreview = level == 0;
    SetNavCut(!isPreview);
    // Preview colliders are triggers, so they do not block; placing makes them solid.
    for (const Ref<Collider>& collider : _colls)
        collider->SetTrigger(isPreview);

    if (isPreview) {
        while (true) {
            _preBuilding.UpdatePosition(_stability, *this, Object(), _rotations);
            co_await NextFrame{};
        }
    }

    const BuildLevel& body = _levels.at(static_cast<size_t>(level));
    body._buildBody->SetActive(false);
    body._preBuildBody->SetActive(true);
    std::vector<MaterialPtr> blends;
    for (Renderer* renderer : body._preBuildBody->GetAllInChildren<Renderer>())
        std::ranges::copy(renderer->OwnMaterials(), std::back_inserter(blends));
    // The last step passes 1 and is clamped: 0.99 plus a 0.02 frame gives 1.01, written as 1.
    for (float t = 0; t <= 1;) {
        t += Time::DeltaTime();
        for (const MaterialPtr& blend : blends)
            blend->SetFloat(BlendProperty, Clamp01(t));
        co_await NextFrame{};
    }
    body._buildBody->SetActive(true);
    body._preBuildBody->SetActive(false);
    // IsCompleteBuilding reads this, so it turns true only after the finished body is shown.
    _init = RoutineId::None;
}

}  // namespace Core
