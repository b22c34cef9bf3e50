/*
 * Passes contact signals on, copies the main camera's rotation on each update, and merges a tree
 * of meshes into one renderer. The three components share no state and work on the object that
 * carries them.
 */
#include "shell/utilities/SceneComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Core {

void CollisionDetector::OnCreate() {
    ContactSensor& sensor = Object().GetOrAdd<ContactSensor>();
    sensor.OnEnter.Add(*this, std::ref(OnPhysicsEnter));
    sensor.OnStay.Add(*this, std::ref(OnPhysicsStay));
    sensor.OnExit.Add(*this, std::ref(OnPhysicsExit));
}

void Billboard::OnUpdate() {
    if (const Camera* camera = Camera::Main())
        Object().SetRotation(camera->Object().Rotation());
}

void MeshCombiner::CombineMeshes() {
    const std::vector<MeshRenderer*> sources = Object().GetAllInChildren<MeshRenderer>();
    // Each part goes from its own space through world space into this object's, so the merged mesh
    // stays where its sources were.
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    MaterialPtr material;
    std::vector<Mesh::Placed> parts;
    for (const MeshRenderer* source : sources) {
        if (const MaterialPtr own = source->SharedMaterial()) {
            // Materials match by name, so separate instances of one name pass, and the last one
            // found is used.
            if (material && material->name != own->name)
                throw std::logic_error(
                    Format("{0} cannot combine {1}, whose material differs", Object().Name(), source->Object().Name()));
            material = own;
        }
        if (source->mesh)
            parts.push_back({source->mesh.get(), toLocal * source->Object().WorldMatrix()});
    }

    const MeshPtr combined = Mesh::Combine(parts);
    combined->colors.clear();
    for (MeshRenderer* source : sources) {
        // This object will carry the merged renderer, so it must stay active and loses just its
        // old renderer.
        if (&source->Object() == &Object())
            source->SetEnabled(false);
        else
            source->Object().SetActive(false);
    }
    Object().Add<MeshRenderer>(combined, material);
}

}  // namespace Core
