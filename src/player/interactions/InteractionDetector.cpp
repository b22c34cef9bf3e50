/*
 * Casts a ray from the camera late in each frame, turns the object struck into the interaction
 * registered for the current mode, and raises events when the target changes. The old object is
 * announced lost before the new one is caught, and then the button is checked. `_oldInterTrans`
 * remembers the object and `_caught` its interaction, so that an interaction gained by an
 * unchanged object is noticed too.
 */
#include "player/interactions/InteractionDetector.h"

#include "engine/render/Camera.h"
#include "player/PlayerHooks.h"
#include "player/controls/CustomInput.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

int InteractionDetector::RaycastAllNonAlloc(Ray ray, std::span<RaycastHit> hits, float range, LayerMask hitLayers) {
    if (hits.empty())
        Log::Error("This RaycastAll makes no sense with empty hits array.");
    size_t count = 0;
    // Ends when the array is full, the range is spent or a cast misses. Entries past the returned
    // count are left as they were.
    while (count < hits.size() && range > 0) {
        const auto hit = Physics::Raycast(ray, range, hitLayers, Triggers::Ignore);
        if (!hit)
            break;
        hits[count++] = *hit;
        // What is left of the range goes to the next cast: with a range of 4 and a hit at 1.5, 2.5
        // remain. The new origin lies slightly beyond the hit point, so that the same surface is
        // not struck again.
        range -= hit->distance;
        ray.origin = hit->point + ray.direction * 0.001f;
    }
    return static_cast<int>(count);
}

void InteractionDetector::OnStart() {
    _playerCameraTrans = Ref(Camera::Main())->Object();
}

void InteractionDetector::SetInteractionType(InteractionType type) {
    if (type == _interactionType)
        return;
    if (const Ref<AbstractInteraction> selected = *AbstractInteraction::CurrentSelected)
        selected->SetSelected(false);
    // With the object forgotten, the next late update sees a change even if the crosshair has not
    // moved, and looks it up in the new mode.
    _oldInterTrans = nullptr;
    _interactionType = type;
}

SceneObject* InteractionDetector::FindCandidate() const {
    std::array<RaycastHit, 2> hits;
    RaycastAllNonAlloc({_playerCameraTrans->Position(), _playerCameraTrans->Forward()}, hits, _castDistance,
                       _castLayers);
    // The ray may strike the player's own object first, which is why two hits are asked for. If
    // nothing else is struck, the entry read is an unfilled one and the answer is null.
    return hits[hits[0].object == &Object() ? 1 : 0].object.Get();
}

AbstractInteraction* InteractionDetector::InteractionOf(const SceneObject* object) const {
    const AbstractInteraction::Registry& registry = AbstractInteraction::Interactions(_interactionType);
    const auto found = registry.find(object);
    return found == registry.end() ? nullptr : found->second.Get();
}

void InteractionDetector::OnLateUpdate() {
    const Ref<SceneObject> candidate = FindCandidate();
    // By id: an object that was destroyed while aimed at reads as none, and must still be reported lost.
    if (candidate.Id() != _oldInterTrans.Id()) {
        const auto announce = [&](const InterectiveObjectEvent& event, const SceneObject* object, bool isSelected) {
            AbstractInteraction* interaction = InteractionOf(object);
            event(interaction);
            if (interaction)
                interaction->SetSelected(isSelected);
        };
        const Ref<SceneObject> old = std::exchange(_oldInterTrans, candidate);
        // An empty id means that nothing was aimed at before, so there is nothing to lose. A
        // destroyed object still has its id and is announced, with a null interaction.
        if (old.Id() != EntityId())
            announce(OnInterectionLost, old.Get(), false);
        if (candidate)
            announce(OnInterectionCatch, candidate.Get(), true);
    } else if (AbstractInteraction* gained = InteractionOf(candidate.Get()); gained && gained != _caught.Get()) {
        // The object has gained its interaction while aimed at, as a creature does when it dies.
        OnInterectionCatch(gained);
        gained->SetSelected(true);
    }
    // Asked again rather than kept from above, since listeners to the events may have enabled or
    // disabled interactions.
    _caught = InteractionOf(candidate.Get());
    if (AbstractInteraction* interaction = InteractionOf(candidate.Get()))
        RunOnButton(*interaction);
}

void InteractionDetector::RunOnButton(AbstractInteraction& interaction) {
    if (_interactionType != InteractionType::Default) {
        // These two modes act on the button's release, while the default mode acts on the press,
        // so that the button can then be held for chopping.
        if (CustomButton::Named(_interactionType == InteractionType::Upgrade ? "Build" : "Delete").GetButtonUp())
            interaction.Run(Object());
    } else if (CustomButton::Named("Interact").GetButtonDown()) {
        if (interaction.CanBeDroppedInInventory())
            interaction.Run(Object());
        else
            Notifications::Notify(Localize("full_inventory_key"));
    }
}

}  // namespace Core
