/*
 * Replaces an object's instant removal with a timed fade: `TreeBreaker` plays the death sound and
 * adds a `Terminator`, which swaps the shaders of the mesh renderers it collects, lowers
 * `_dissolve` in each update and finally destroys the object.
 */
#include "player/objects/TreeBreaker.h"

#include "engine/render/Renderer.h"
#include "player/sound/ObjectSounds.h"

namespace Core {

void TreeBreaker::DestroyThis() {
    if (auto* sounds = Object().Get<IImpactSound>())
        sounds->PlaySingle(SoundType::Death);
    Object().Add<Terminator>().Setup(TerminateSpeed);
}

void Terminator::Setup(float terminateSpeed) {
    _time = 0;
    _terminateSpeed = terminateSpeed;
    CollectRenderers();
    for (const Ref<Renderer>& renderer : _meshRends)
        for (const MaterialPtr& material : renderer->OwnMaterials())
            material->SetShader(FindShader("Fernwick/vegetation_Dissolve"));
}

void Terminator::CollectRenderers() {
    const auto found = Object().GetAllInChildren<MeshRenderer>();
    _meshRends.assign(found.begin(), found.end());
}

void Terminator::OnUpdate() {
    _time += Time::DeltaTime();
    const bool isOver = _time >= _terminateSpeed;
    // With 0.75 seconds in total, 0.3 seconds passed leave 0.6, so `_dissolve` becomes 0.3 on its
    // way from 0.5 to 0. A duration of 0 is over at once and never reaches the division.
    const float left = isOver ? 0 : 1 - _time / _terminateSpeed;
    for (const Ref<Renderer>& renderer : _meshRends)
        if (renderer)
            for (const MaterialPtr& material : renderer->OwnMaterials())
                material->SetFloat("_dissolve", 0.5f * left);
    if (isOver)
        Object().Destroy();
}

}  // namespace Core
