/*
 * Keeps one registry per interaction mode, from scene objects to their enabled interactions, and
 * paints the outline of the selected one. Enabling gathers the outline materials and then
 * registers the object; disabling takes that entry out and drops the outline. An animated object
 * also gets a box collider on start, refitted for a few seconds to the pose of its bones. The
 * detector finds an interaction here by the object its ray has struck.
 */
#include "player/interactions/AbstractInteraction.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "player/stats/Damageable.h"

namespace Core {

namespace {

constexpr std::string_view OutlineProperty = "_outlineColor";
constexpr Color SelectedOutline{0.30859375f, 0.96875f, 0.375f, 0};
constexpr float FleshOnBones = 0.22f;  ///< metres

// The mode's number is the index, so the array's size must keep pace with `InteractionType`; `at`
// throws for a number above 2.
AbstractInteraction::Registry& RegistryOf(InteractionType type) {
    static Global<std::array<AbstractInteraction::Registry, 3>> registries;
    return registries->at(static_cast<size_t>(type));
}

/// In the object's own space.
Bounds BoundsOfBody(const SceneObject& body) {
    Bounds bounds;
    for (const MeshRenderer* renderer : body.GetAllInChildren<MeshRenderer>()) {
        const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        if (!skin) {
            bounds.Include(renderer->WorldBounds().Transformed(glm::inverse(body.WorldMatrix())));
            continue;
        }
        // A skinned mesh is measured by its bones, not by its renderer's bounds, and every joint
        // is widened by `FleshOnBones` on both sides: a lone joint at y = 1 gives a box from 0.78
        // to 1.22.
        for (const Ref<SceneObject>& bone : skin->bones) {
            const Vec3 joint = body.InverseTransformPoint(bone->Position());
            bounds.Include(Bounds{joint - FleshOnBones, joint + FleshOnBones});
        }
    }
    return bounds;
}

}  // namespace

const AbstractInteraction::Registry& AbstractInteraction::Interactions(InteractionType type) {
    return RegistryOf(type);
}

void AbstractInteraction::OnEnable() {
    RecalcRenderers();
    // `emplace` leaves an existing entry alone and answers false, so the first interaction stays
    // registered when a second one of its mode throws.
    if (!RegistryOf(_interactionType).emplace(&Object(), this).second)
        throw std::invalid_argument(Format("{0} has two {1} interactions", Object().Name(), NameOf(_interactionType)));
    // Set after the insertion has succeeded: a rejected interaction has nothing here, and so
    // cannot erase the other's entry when it is disabled.
    _registeredAs = _interactionType;
}

void AbstractInteraction::OnStart() {
    if (Object().Get<Animator>())
        StartRoutine(FitToBody());
}

void AbstractInteraction::OnDisable() {
    // `_interactionType` is public and may have changed since, so the entry is erased under the
    // mode it was made with. The exchange makes a repeated call erase nothing.
    if (const auto type = std::exchange(_registeredAs, std::nullopt))
        RegistryOf(*type).erase(&Object());
    SetSelected(false);
}

Routine AbstractInteraction::FitToBody() {
    const Ref<BoxCollider> box = Object().Add<BoxCollider>();
    // For a few seconds, since a creature gets its interaction as it begins to fall.
    for (int fitting = 0; fitting < 16 && box; ++fitting) {
        Object().Require<Animator>().ApplyPose();
        // Empty bounds leave the box as the last round set it. The 16 rounds of 0.25 s last about
        // 4 seconds, or less if the box is destroyed.
        if (const Bounds bounds = BoundsOfBody(Object()); !bounds.IsEmpty()) {
            box->SetCenter(bounds.Center());
            box->SetSize(bounds.Size());
        }
        co_await Seconds{0.25f};
    }
}

void AbstractInteraction::SetSelected(bool isSelected) {
    for (const MaterialPtr& material : _materialOutline)
        material->SetColor(OutlineProperty, isSelected ? SelectedOutline : Color::Black());
    CurrentSelected = isSelected ? this : nullptr;
}

void AbstractInteraction::RecalcRenderers() {
    const auto takesOutline = [](const MaterialPtr& material) {
        return material && material->HasProperty(OutlineProperty);
    };
    _materialOutline.clear();
    for (Renderer* renderer : Object().GetAllInChildren<Renderer>(Search::IncludeInactive))
        if (std::ranges::any_of(renderer->SharedMaterials(), takesOutline))
            std::ranges::copy_if(renderer->OwnMaterials(), std::back_inserter(_materialOutline), takesOutline);
}

bool AbstractInteraction::CanBeDroppedInInventory() const {
    const auto* source = Object().Get<IExtractable>();
    return !source || source->CanDropBePickuped();
}

void InteractionSelector::Paint(Color color) {
    for (const Ref<Renderer>& renderer : _meshRenderers)
        for (const MaterialPtr& material : renderer->OwnMaterials())
            material->SetColor("_OutlineColor", color);
}

}  // namespace Core
