#pragma once

#include <span>

#include "engine/physics/Physics.h"
#include "player/interactions/AbstractInteraction.h"

namespace Core {

/// The player's crosshair. Late in each frame it selects the interaction of the object in the middle of the view, and
/// runs it when the button of its mode is used.
class InteractionDetector : public Component {
public:
    /// Fills `hits` along the ray, nearest first and passing over triggers, and answers how many there are.
    static int RaycastAllNonAlloc(Ray ray, std::span<RaycastHit> hits, float range, LayerMask hitLayers);

    InteractionType GetInteractionType() const { return _interactionType; }
    /// Drops the selection without a lost event; what is aimed at is caught anew in the next frame.
    void SetInteractionType(InteractionType type);

    /// Both come only when the object under the crosshair changes, lost first.
    InterectiveObjectEvent OnInterectionCatch;
    InterectiveObjectEvent OnInterectionLost;
    float _castDistance = 4;
    LayerMask _castLayers = AllLayers;

protected:
    void OnStart() override;

private:
    void OnLateUpdate() override;
    SceneObject* FindCandidate() const;
    AbstractInteraction* InteractionOf(const SceneObject* object) const;
    void RunOnButton(AbstractInteraction& interaction);

    InteractionType _interactionType = InteractionType::Default;
    Ref<SceneObject> _playerCameraTrans;
    Ref<SceneObject> _oldInterTrans;
    Ref<AbstractInteraction> _caught;  ///< the interaction of the object aimed at, when last looked
};

}  // namespace Core
