/*
 * Merges the renderers of each level of detail into one mesh, so that a level is drawn through a
 * single renderer. Both components share MergeLevel, which bakes every part's placement into the
 * owner's space. They differ in what becomes of the parts: LodOptimizer destroys them and refills
 * the existing group, while LodCombiner switches them off and adds a new group to its own object.
 */
#include "worldmap/environment/LodMerging.h"

#include "engine/render/Renderer.h"
#include "player/interactions/AbstractInteraction.h"

namespace Core {
namespace {

/// Makes the child "LOD<index>" of `owner` out of `parts`, handing each part's object to `retire` once it is taken.
MeshRenderer& MergeLevel(SceneObject& owner, size_t index, const std::vector<Ref<Renderer>>& parts,
                         void (*retire)(SceneObject&)) {
    std::vector<Mesh> meshes;
    // Needed for correctness: placed holds pointers into meshes, and with room for every part the
    // vector never reallocates and moves them.
    meshes.reserve(parts.size());
    std::vector<Mesh::Placed> placed;
    MaterialPtr material;
    // Takes world placements into the owner's space: for an unrotated, unscaled owner at x = 10, a
    // part at x = 12 ends up at x = 2.
    const Mat4 toOwner = glm::inverse(owner.WorldMatrix());
    for (const Ref<Renderer>& part : parts) {
        const auto* renderer = dynamic_cast<MeshRenderer*>(part.Get());
        // Skipped parts are not retired either, so their objects stay as they are.
        if (!renderer || !renderer->mesh)
            continue;
        // Materials are compared by name and the last one found is used; a part without a material
        // is drawn with the others' material.
        if (const MaterialPtr own = renderer->SharedMaterial()) {
            if (material && material->name != own->name)
                throw std::logic_error(
                    Format("All renderers in one level of lod must have equal materials: {0}, LOD index: {1}",
                           owner.Name(), index));
            material = own;
        }
        meshes.emplace_back(*renderer->mesh).colors.clear();
        placed.push_back({&meshes.back(), toOwner * renderer->Object().WorldMatrix()});
        // Comes last, since the part's mesh and matrix are read just above.
        retire(renderer->Object());
    }
    return owner.AddChild(Format("LOD{0}", index)).Add<MeshRenderer>(Mesh::Combine(placed), material);
}

}  // namespace

void LodOptimizer::Optimize() {
    auto* group = Object().Get<LodGroup>();
    const auto isSplit = [](const LodLevel& level) { return level.renderers.size() >= 2; };
    // Level sizes of 1, 1, 1 return here, while 1, 3, 1 rebuild all three levels, the single ones
    // too.
    if (_optimized || !group || std::ranges::none_of(group->Levels(), isSplit))
        return;

    std::vector<LodLevel> levels = group->Levels();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].renderers.empty())
            continue;
        MeshRenderer& merged =
            MergeLevel(Object(), i, levels[i].renderers, [](SceneObject& part) { part.DestroyNow(); });
        merged.receivesShadows = false;
        levels[i].renderers = {merged};
    }
    group->SetLevels(std::move(levels));
    if (auto* interaction = Object().Get<AbstractInteraction>())
        interaction->RecalcRenderers();
    Object().SetActive(true);
    _optimized = true;
}

void LodCombiner::Optimize() {
    if (_optimized)
        return;
    const std::vector<LodGroup*> groups = Object().GetAllInChildren<LodGroup>();
    if (groups.empty())
        throw std::logic_error("no any lods");
    // The last group supplies the level settings that the combined group keeps; only the renderers
    // are replaced below.
    std::vector<LodLevel> levels = groups.back()->Levels();
    // Levels are matched by index, so groups with 3 and 2 levels throw here, before anything is
    // changed.
    if (std::ranges::any_of(groups, [&](const LodGroup* group) { return group->Levels().size() != levels.size(); }))
        throw std::logic_error("there are differernt lods in children");

    for (size_t i = 0; i < levels.size(); ++i) {
        std::vector<Ref<Renderer>> parts;
        for (const LodGroup* group : groups)
            std::ranges::copy(group->Levels()[i].renderers, std::back_inserter(parts));
        levels[i].renderers = {MergeLevel(Object(), i, parts, [](SceneObject& part) { part.SetActive(false); })};
    }
    // The new group is not in groups, which was gathered earlier, so the loop below leaves it
    // enabled.
    Object().Add<LodGroup>().SetLevels(std::move(levels));
    for (LodGroup* group : groups)
        group->SetEnabled(false);
    _optimized = true;
}

void LodCombiner::CombineWithoutLods() {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace Core
