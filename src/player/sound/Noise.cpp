/*
 * Turns a noise into calls of `Listen`: `CmdNoize` gathers the colliders round its target and
 * looks up each one's object among the enabled listeners in `NoizablesCache`.
 */
#include "player/sound/Noise.h"

#include "engine/physics/Physics.h"
#include "player/movement/FirstPersonControl.h"

namespace Core {

CmdNoize CmdNoize::Get(SceneObject& targetTransform, float radius, LayerMask layers) {
    CmdNoize command;
    // The target is kept as a reference and its position read in `Execute`, so the noise follows
    // it, while radius and layers stay as given here.
    command._targetTransform = targetTransform;
    command._radius = radius;
    command._layers = layers;
    return command;
}

void CmdNoize::Execute() {
    constexpr size_t mostColliders = 100;
    for (const Collider* collider :
         Physics::OverlapSphere(_targetTransform->Position(), _radius, _layers, Triggers::Ignore, mostColliders)) {
        const auto& listeners = *AbstractNoizable::NoizablesCache;
        // Matching goes by the collider's own object, so a listener with two colliders in range
        // hears the noise twice.
        const auto listener =
            std::ranges::find(listeners, &collider->Object(), [](const auto& each) { return &each->Object(); });
        if (listener != listeners.end())
            (*listener)->Listen();
    }
}

void StepNoizer::OnStart() {
    _firstPersonControl = Object().Get<FirstPersonControl>();
}

void StepNoizer::OnLateUpdate() {
    if (_firstPersonControl->CurrentMoveStyle() != FirstPersonControl::MoveStyle::Crouch)
        MakeNoize();
}

}  // namespace Core
