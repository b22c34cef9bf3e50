#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Sits on the root of a model's objects and knows which of them is which node.
class ModelInstance : public Component {
public:
    ModelPtr model;
    std::vector<Ref<SceneObject>> nodes;
};

/// Builds the model under a new child of `parent`, which is named after the file and answered. Every node is an object
/// (find sockets and bones with `FindChild`), with a renderer if it has a mesh; `Near` and `Far` form an `LodGroup`.
SceneObject& AddModel(SceneObject& parent, std::string_view path);
SceneObject& AddModel(SceneObject& parent, const ModelPtr& model);

/// The share of the screen's height at which a thing of that radius turns into its far version.
float FarTransitionHeight(float radius);

/// Merges the renderers' meshes into one for each material, as new children of `root`, and disables the renderers.
/// For things that will never move apart. Those that are hidden, or shown by an `LodGroup`, are left as they are.
void BatchStatically(SceneObject& root, std::span<MeshRenderer* const> renderers);

}  // namespace Engine
