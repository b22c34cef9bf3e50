/*
 * Keeps track of the open regions of the world map, their fog and the box that limits the camera.
 * At the start each region's flag is settled with the stored state. Reaching a region's lighthouse
 * sends the camera there and fades the fog over about a second, after which the box is
 * recalculated and the region is stored as open.
 */
#include "worldmap/regions/AreaManager.h"

#include "engine/render/LineRenderer.h"
#include "rules/GameEvents.h"
#include "shell/boot/EngineSharedLogic.h"
#include "worldmap/travel/CameraMover.h"

namespace Core {
namespace {

void SetFog(const AreaModel& area, float blend) {
    if (area._regionMaterial)
        area._regionMaterial->SetFloat("_blend", blend);
    if (area._fog)
        area._fog->SetActive(blend > 0);
}

}  // namespace

Vec3 AreaManager::GetClampedVector3(Vec3 position) const {
    return {std::clamp(position.x, _moveArea.minX, _moveArea.maxX), 0,
            std::clamp(position.z, _moveArea.minZ, _moveArea.maxZ)};
}

// The margin's edge is excluded: with a maxX of 50 and a margin of 10, an x of 59 passes and 60
// does not.
bool AreaManager::CanMoveCam(Vec3 camPos) const {
    return camPos.x > _moveArea.minX - _camMoveDelta && camPos.x < _moveArea.maxX + _camMoveDelta &&
           camPos.z > _moveArea.minZ - _camMoveDelta && camPos.z < _moveArea.maxZ + _camMoveDelta;
}

void AreaManager::EnableArea(AreaModel& area) {
    area.AreaEnabled = true;
    GlobalMap::CameraMover::Get().SetPositionToMove(area.LookPoint);
    // The index comes from the element's address within the vector, so a copy of the region would
    // yield a meaningless one.
    StartRoutine(ClearFog(static_cast<size_t>(&area - _areas.data())));
}

void AreaManager::DrawGizmos() const {
    for (const AreaModel& area : _areas) {
        for (const float x : {area.MinX, area.MaxX})
            for (const float z : {area.MinZ, area.MaxZ})
                DebugDraw::WireSphere({x, 0, z}, 1);
        DebugDraw::WireSphere(area.LookPoint, 1);
    }
}

void AreaManager::OnStart() {
    instance = this;
    Events().SubscribeTo<IslandReachedEvent>(*this, [this](const auto& event) { OnIslandReached(event.IslandName); });
    auto& regions = GetModule<GlobalMapRegionModule>();
    for (AreaModel& area : _areas) {
        // The flag is offered first and then read back, so a state that is already stored wins
        // over the one set here.
        regions.SetRegion(NameOf(area.AreaName), area.AreaEnabled);
        area.AreaEnabled = regions.IsRegionActive(NameOf(area.AreaName));
    }
    CalculateMoveArea();
}

void AreaManager::OnIslandReached(std::string_view island) {
    for (AreaModel& area : _areas)
        if (area.NeededLighthouse == island && !area.AreaEnabled)
            EnableArea(area);
}

void AreaManager::CalculateMoveArea() {
    for (const AreaModel& area : _areas) {
        SetFog(area, area.AreaEnabled ? 0 : 1);
        // The box starts as the origin alone and only grows: a first region with x from 20 to 50
        // makes it reach from 0 to 50.
        if (area.AreaEnabled)
            _moveArea = {std::max(_moveArea.maxX, area.MaxX), std::max(_moveArea.maxZ, area.MaxZ),
                         std::min(_moveArea.minX, area.MinX), std::min(_moveArea.minZ, area.MinZ)};
    }
}

Routine AreaManager::ClearFog(size_t index) {
    for (float blend = 1; blend >= 0; blend -= Time::DeltaTime()) {
        SetFog(_areas.at(index), blend);
        co_await NextFrame{};
    }
    // The loop can end without having set a blend of exactly 0. This call does so for each open
    // region, which also switches the fog object off.
    CalculateMoveArea();
    GetModule<GlobalMapRegionModule>().ActivateDeactivateRegion(NameOf(_areas.at(index).AreaName), true);
}

}  // namespace Core
