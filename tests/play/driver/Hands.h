#pragma once

#include "engine/physics/Physics.h"
#include "play/driver/PlayDriver.h"
#include "player/interactions/ChopInteraction.h"
#include "player/movement/FirstPersonControl.h"

namespace Testing {

/// The player of the island scene.
inline SceneObject& PlayerObject() {
    SceneObject* player = SceneObject::FindWithTag("Player");
    if (!player)
        throw std::runtime_error("There is no player");
    return *player;
}

/// The component of that type nearest to the player of those that the filter accepts.
template <typename T>
T& NearestTo(Vec3 from, const std::function<bool(const T&)>& accept = {}) {
    T* nearest = nullptr;
    for (T* candidate : SceneObject::FindAll<T>()) {
        if (accept && !accept(*candidate))
            continue;
        if (!nearest || Distance(candidate->Object().Position(), from) < Distance(nearest->Object().Position(), from))
            nearest = candidate;
    }
    if (!nearest)
        throw std::runtime_error("Nothing of the kind is on the island");
    return *nearest;
}

/// The nearest tree or stone whose definition is that one.
inline ChopInteraction& NearestHarvest(std::string_view id) {
    return NearestTo<ChopInteraction>(PlayerObject().Position(), [&](const ChopInteraction& chop) {
        return chop.Object().Name().starts_with(id) && !chop.IsChopping();
    });
}

/// Turns the body and the view to a point, as a finger on the pad would.
inline void LookAt(PlayDriver& game, Vec3 point) {
    SceneObject& player = PlayerObject();
    SceneObject& pivot = player.Require<FirstPersonControl>().CameraParent();
    const Vec3 way = Normalized(point - pivot.Position());
    player.SetEulerAngles({0, glm::degrees(std::atan2(way.x, way.z)), 0});
    pivot.SetLocalEulerAngles({-glm::degrees(std::asin(way.y)), 0, 0});
    game.Step(2);
}

/// Puts the player on the ground some way from a point, on the side where he stands or on the given side, and turns
/// his view until it rests on the target.
inline void StandBefore(PlayDriver& game, Vec3 point, SceneObject& target, float distance = 1.9f,
                        std::optional<Vec3> side = {}) {
    SceneObject& player = PlayerObject();
    Vec3 away = side.value_or(player.Position() - point);
    away.y = 0;
    away = glm::length(away) > 0.01f ? Normalized(away) : Vec3(0, 0, -1);
    // Where a walker can stand, not on a roof over the spot.
    const Vec3 above = point + away * distance + Vec3(0, 3, 0);
    const auto ground = Physics::Raycast({above, Axis::Down}, 6, AllLayers, Triggers::Ignore);
    if (!ground)
        throw std::runtime_error("There is no ground before the target");
    player.SetPosition(ground->point + Vec3(0, 0.05f, 0));
    game.Step();
    LookAt(game, target.Position());
}

inline void StandBefore(PlayDriver& game, ChopInteraction& harvest) {
    StandBefore(game, harvest.Object().Position(), *harvest.LookAtTarget);
}

}  // namespace Testing
