#pragma once

#include "building/Savers.h"
#include "engine/render/Camera.h"
#include "play/driver/PlayDriver.h"
#include "player/controls/CustomInput.h"
#include "player/movement/FirstPersonControl.h"

namespace Testing {

/// The home island's building site, whose frame the house is laid out in: cells of 2 m with odd centres.
inline SceneObject& Site() {
    return Ref(SceneObject::FindFirst<BuildSaver>())->Object();
}

inline Vec3 OnSite(Vec3 local) {
    return Site().TransformPoint(local);
}

/// The player, who is spawned with the HUD; where the HUD is missing, a player and stand-ins for its buttons.
inline SceneObject& Player() {
    if (SceneObject* player = SceneObject::FindWithTag("Player"))
        return *player;
    SceneObject& standIns = SceneObject::Create("StandIns");
    for (const char* name :
         {"Interact", "Build", "Delete", "Rotate", "Sit", "Attack", "Fire1", "AutoHarvest", "Aiming", "Raft"})
        if (!CustomButton::AllButtons1->contains(name))
            standIns.AddChild(name).Add<CustomButton>(name);
    for (const char* axis : {"Horizontal", "Vertical", "Mouse X", "Mouse Y"})
        if (!CustomAxis::AllAxis->contains(axis))
            CustomAxis::Register(axis, standIns);
    const SceneObject& spawn = *Ref(SceneObject::FindWithTag("PlayerSpawn"));
    return Templates::Load("Player/Char_arms_RIG").Instantiate(spawn.Position(), spawn.Rotation());
}

/// Puts the player's feet at a place of the site and turns the view to a point of the site, as the player would.
inline void StandAndLook(PlayDriver& game, Vec3 feetOnSite, Vec3 targetOnSite) {
    SceneObject& player = Player();
    player.SetPosition(OnSite(feetOnSite));
    game.Step();
    auto& control = player.Require<FirstPersonControl>();
    const Vec3 eye = control.CameraParent().Position();
    const Vec3 way = Normalized(OnSite(targetOnSite) - eye);
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    const float pitch = -glm::degrees(std::asin(way.y));
    player.SetEulerAngles({0, yaw, 0});
    control.CameraParent().SetLocalEulerAngles({pitch, 0, 0});
    game.Step(2);
}

}  // namespace Testing
