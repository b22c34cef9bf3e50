#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Listed.h"

namespace Engine {

class Collector;

/// Something that cameras draw while it is active and enabled. It has one material for each submesh.
class Renderer : public Listed<Renderer> {
public:
    /// The first material, whoever else uses it; null when there is none.
    MaterialPtr SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    const std::vector<MaterialPtr>& SharedMaterials() const { return _materials; }
    /// Draws every submesh with `material`.
    void SetSharedMaterial(MaterialPtr material);
    void SetSharedMaterials(std::vector<MaterialPtr> materials);

    /// The first material, copied on the first call so that changing it changes this renderer alone. Raises when there
    /// is none.
    MaterialPtr OwnMaterial();
    /// The same for all of them: a palm's trunk and fronds are two, and both must take an outline or a dissolve.
    const std::vector<MaterialPtr>& OwnMaterials();

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Hands over what one camera should draw.
    virtual void Collect(Collector& collector) = 0;

    bool castsShadows = true;
    bool receivesShadows = true;

private:
    friend class LodGroup;
    friend class DrawInFront;
    friend class Collector;

    std::vector<MaterialPtr> _materials;
    bool _ownsMaterials = false;
    bool _hiddenByLod = false;
    bool _inFront = false;
};

/// Draws a mesh at its object's pose. Renderers of one mesh and like materials cost one draw call together.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr drawn = nullptr, MaterialPtr material = nullptr);

    Bounds WorldBounds() const override;
    void Collect(Collector& collector) override;

    MeshPtr mesh;
    /// The same surface in ever fewer triangles, for a large mesh such as a whole island's ground: a quality level
    /// whose budget `mesh` would crowd draws the finest of them that fits, or else the last.
    std::vector<MeshPtr> lighter;
};

/// Draws a mesh bent by its bones. Its own object's pose only places its bounds.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    void Collect(Collector& collector) override;

    std::vector<Ref<SceneObject>> bones;
    std::vector<Mat4> inverseBinds;  ///< one for each bone
};

/// Draws the renderers on and under its object over the rest of the world, so that first-person arms and what they
/// hold never sink into a wall. They throw no shadows.
class DrawInFront : public Listed<DrawInFront> {
public:
    /// For the frame's drawing, which marks the renderers before it and clears them after.
    static void Mark(bool inFront);
};

struct LodLevel {
    float screenRelativeTransitionHeight = 0;  ///< the level is drawn down to this share of the screen's height
    float fadeTransitionWidth = 0;             ///< share of that height by which a level outstays it, against flicker
    std::vector<Ref<Renderer>> renderers;
};

/// Draws one of several versions of a thing, by how tall it is on the screen. Disabled, it lets all of them draw.
class LodGroup : public Listed<LodGroup> {
public:
    const std::vector<LodLevel>& Levels() const { return _levels; }
    /// Finest first. Measures them too.
    void SetLevels(std::vector<LodLevel> levels);
    void RecalculateBounds();
    /// Round the finest level, in the object's own space.
    const Sphere& LocalSphere() const { return _sphere; }

    /// Shows the level for a thing of that share of the screen's height, or none when it is too small for all.
    void Select(float screenHeight);
    int SelectedLevel() const { return _selected; }

protected:
    void OnDisable() override;

private:
    void HideAll(bool hidden);

    std::vector<LodLevel> _levels;
    Sphere _sphere;
    int _selected = -1;
};

}  // namespace Engine
