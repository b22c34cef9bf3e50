/*
 * Keeps the materials of renderers, hands their meshes to a Collector, and decides which renderers
 * a frame hides or draws in front. LodGroup and DrawInFront draw nothing themselves: they set
 * private flags on renderers, which the collector reads, so both must run before it walks the list
 * of renderers.
 */
#include "engine/render/Renderer.h"

#include <stdexcept>

#include "engine/render/frame/Collector.h"

namespace Engine {

void Renderer::SetSharedMaterial(MaterialPtr material) {
    SetSharedMaterials(material ? std::vector{std::move(material)} : std::vector<MaterialPtr>());
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    _materials = std::move(materials);
    // A new list counts as shared again, so the next OwnMaterials call copies it instead of
    // changing what others use.
    _ownsMaterials = false;
}

MaterialPtr Renderer::OwnMaterial() {
    if (_materials.empty())
        throw std::logic_error("The renderer of " + Object().Name() + " has no material");
    return OwnMaterials().front();
}

const std::vector<MaterialPtr>& Renderer::OwnMaterials() {
    // The exchange sets the flag and returns its old value, so the clones are made once and later
    // calls return those same copies.
    if (!std::exchange(_ownsMaterials, true))
        for (MaterialPtr& material : _materials)
            material = material->Clone();
    return _materials;
}

MeshRenderer::MeshRenderer(MeshPtr drawn, MaterialPtr material) : mesh(std::move(drawn)) {
    SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh && !mesh->vertices.empty() ? mesh->Measure().box.Transformed(Object().WorldMatrix()) : Bounds();
}

void MeshRenderer::Collect(Collector& collector) {
    if (mesh)
        collector.Add(collector.Fitting(mesh, lighter), SharedMaterials(), Object().WorldMatrix());
}

void SkinnedMeshRenderer::Collect(Collector& collector) {
    if (!mesh || !collector.MightShow(mesh->Measure().sphere.Transformed(Object().WorldMatrix())))
        return;
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    std::vector<Mat4> joints;
    // With its object gone, a bone gets the identity, which leaves its vertices in the rest pose.
    for (size_t i = 0; i < bones.size(); ++i)
        joints.push_back(bones[i] ? toLocal * bones[i]->WorldMatrix() * inverseBinds.at(i) : Mat4(1));
    collector.AddSkinned(mesh, SharedMaterials(), Object().WorldMatrix(), std::move(joints));
}

void DrawInFront::Mark(bool inFront) {
    for (const DrawInFront* root : All())
        for (Renderer* renderer : root->Object().GetAllInChildren<Renderer>())
            renderer->_inFront = inFront;
}

void LodGroup::SetLevels(std::vector<LodLevel> levels) {
    // Releases the outgoing renderers first; once the list is replaced, nothing here could reach
    // them to show them again.
    HideAll(false);
    _levels = std::move(levels);
    RecalculateBounds();
}

void LodGroup::RecalculateBounds() {
    _sphere = {};
    const Mat4 toLocal = glm::inverse(Object().WorldMatrix());
    for (const LodLevel& level : _levels) {
        for (const Ref<Renderer>& renderer : level.renderers)
            if (const auto* drawn = dynamic_cast<MeshRenderer*>(renderer.Get()); drawn && drawn->mesh)
                _sphere.Enclose(drawn->mesh->Measure().sphere.Transformed(toLocal * drawn->Object().WorldMatrix()));
        if (_sphere.radius > 0)
            return;
    }
}

void LodGroup::Select(float screenHeight) {
    const auto count = static_cast<int>(_levels.size());
    int chosen = 0;
    // The level in use gets a lower threshold: at a height of 0.2 and a width of 0.1 it stays down
    // to 0.18, yet is entered again only from 0.2.
    while (chosen < count && screenHeight < _levels[chosen].screenRelativeTransitionHeight *
                                                (chosen == _selected ? 1 - _levels[chosen].fadeTransitionWidth : 1))
        ++chosen;
    if (chosen == _selected)
        return;
    HideAll(true);
    // Must follow HideAll, which resets the selection to -1.
    _selected = chosen;
    if (chosen < count)
        for (const Ref<Renderer>& renderer : _levels[chosen].renderers)
            if (renderer)
                renderer->_hiddenByLod = false;
}

void LodGroup::OnDisable() {
    Listed::OnDisable();
    HideAll(false);
}

void LodGroup::HideAll(bool hidden) {
    _selected = -1;
    for (const LodLevel& level : _levels)
        for (const Ref<Renderer>& renderer : level.renderers)
            if (renderer)
                renderer->_hiddenByLod = hidden;
}

}  // namespace Engine
