/*
 * Changes how a scene looks through small components: a snow event, a camera effect, an inside-out
 * mesh and static batching. The first two take their effect back when disabled and publish a
 * camera's rotation on each update. They write the same _camRot value, so the one that runs last
 * decides it.
 */
#include "worldmap/environment/SceneEffects.h"

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ShaderGlobals.h"

namespace Core {
namespace {

// Without a camera, _camRot keeps its last value.
void PublishRotation(const Camera* camera) {
    if (camera)
        ShaderGlobals::SetVector("_camRot", {camera->Object().EulerAngles(), 0});
}

}  // namespace

void shaderSpecialEvent::OnEnable() {
    ShaderGlobals::SetKeyword("_SNOW_ON", true);
    m_Renderer = Terrain->Require<MeshRenderer>();
    // Must be read before the new material is set, as OnDisable puts it back.
    oldMaterial = m_Renderer->SharedMaterial();
    m_Renderer->SetSharedMaterial(newMaterial);
    ShaderGlobals::SetColor("_snowColor", _snowColor);
    ShaderGlobals::SetTexture("_snowTxr", _snowTxr);
    ShaderGlobals::SetFloat("_snowBrightness", _snowBrightness);
    ShaderGlobals::SetVector("_snowDirection", {_snowDirection, 0});
    extraContent->SetActive(true);
}

void shaderSpecialEvent::OnDisable() {
    ShaderGlobals::SetKeyword("_SNOW_ON", false);
    // The terrain and the extra content may already be gone when this runs, so each is tested.
    if (m_Renderer)
        m_Renderer->SetSharedMaterial(oldMaterial);
    if (extraContent)
        extraContent->SetActive(false);
}

void shaderSpecialEvent::OnUpdate() {
    PublishRotation(Camera::First());
}

void myPostProcess::OnDisable() {
    if (auto* camera = Object().Get<Camera>())
        camera->effect = nullptr;
}

void myPostProcess::OnUpdate() {
    PublishRotation(Camera::Main());
    // Assigned on each update, so a changed EffectMaterial takes hold at the next one, and
    // enabling the component again restores the effect.
    Object().Require<Camera>().effect = EffectMaterial;
}

void ReverseNormals::OnCreate() {
    auto* renderer = Object().Get<MeshRenderer>();
    if (!renderer || !renderer->mesh)
        return;
    // A copy, as other objects may draw the same mesh.
    const auto mesh = std::make_shared<Mesh>(*renderer->mesh);
    for (Vec3& normal : mesh->normals)
        normal = -normal;
    // Swapping two corners reverses the winding, so each triangle faces the other way: (0, 1, 2)
    // becomes (1, 0, 2). The bound ignores an incomplete last triple.
    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3)
        std::swap(mesh->triangles[i], mesh->triangles[i + 1]);
    mesh->Changed();
    renderer->mesh = mesh;
    // The collision shape is built from the flipped triangles to match what is drawn. An object
    // with a mesh must therefore have a MeshCollider too.
    Object().Require<MeshCollider>().SetMesh(std::make_shared<CollisionMesh>(mesh->vertices, mesh->triangles));
}

void RealTimeStaticBatching::OnStart() {
    std::vector<MeshRenderer*> batched;
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (!renderer->mesh)
            continue;
        // Unreadable meshes are reported, while skinned ones and those below the limit are passed
        // over silently: 299 vertices are left out, 300 are taken.
        if (!renderer->mesh->isReadable)
            Log::Warning("{0} is not readable", renderer->mesh->name);
        else if (!dynamic_cast<SkinnedMeshRenderer*>(renderer) && renderer->mesh->vertices.size() >= FewestVertices)
            batched.push_back(renderer);
    }
    BatchStatically(Object(), batched);
}

}  // namespace Core
