/*
 * Turns a shared `Model` into scene objects and merges the meshes of still objects by material.
 * `AddModel` first creates all the objects, then their renderers, and last the `LodGroup`, which
 * collects the renderers it finds below the near and far nodes.
 */
#include "engine/render/ModelInstance.h"

namespace Engine {
namespace {

// Needs `instance.nodes` to be complete, because a joint may be a later node than the mesh it
// moves.
void AddRenderer(const ModelInstance& instance, size_t index) {
    const Model::Node& node = instance.model->nodes[index];
    SceneObject& object = *instance.nodes[index];
    if (node.skin < 0) {
        object.Add<MeshRenderer>(node.mesh).SetSharedMaterials(node.materials);
        return;
    }
    const Model::Skin& skin = instance.model->skins[node.skin];
    auto& renderer = object.Add<SkinnedMeshRenderer>();
    renderer.mesh = node.mesh;
    renderer.SetSharedMaterials(node.materials);
    renderer.inverseBinds = skin.inverseBinds;
    // Bones keep the order of the skin's joints, which the inverse binds and the joint numbers in
    // the vertices share.
    for (const int joint : skin.joints)
        renderer.bones.push_back(instance.nodes[joint]);
}

// `AddModel` replaces the near level's transition height afterwards; the far level keeps the one
// set here.
LodLevel LevelOf(const SceneObject& version) {
    const std::vector<Renderer*> renderers = version.GetAllInChildren<Renderer>();
    return {0, 0.1f, {renderers.begin(), renderers.end()}};
}

}  // namespace

SceneObject& AddModel(SceneObject& parent, std::string_view path) {
    return AddModel(parent, Model::Load(path));
}

SceneObject& AddModel(SceneObject& parent, const ModelPtr& model) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes
    // the name.
    SceneObject& root = parent.AddChild(model->path.substr(model->path.rfind('/') + 1));
    auto& instance = root.Add<ModelInstance>();
    instance.model = model;
    // Parents come before their children in `nodes`, so the parent's object already exists here.
    for (const Model::Node& node : model->nodes) {
        SceneObject& object = (node.parent < 0 ? root : *instance.nodes[node.parent]).AddChild(node.name);
        object.SetLocalPose(node.pose.position, node.pose.rotation, node.pose.scale);
        instance.nodes.emplace_back(object);
    }
    for (size_t i = 0; i < model->nodes.size(); ++i)
        if (model->nodes[i].mesh)
            AddRenderer(instance, i);

    const int near = model->FindNode("Near");
    const int far = model->FindNode("Far");
    if (near >= 0 && far >= 0) {
        std::vector<LodLevel> levels{LevelOf(*instance.nodes[near]), LevelOf(*instance.nodes[far])};
        levels[0].screenRelativeTransitionHeight = FarTransitionHeight(model->NearMesh()->Measure().sphere.radius);
        root.Add<LodGroup>().SetLevels(std::move(levels));
    }
    return root;
}

// The switch happens at a distance of 14 plus four radii, seen with a 60 degree field of view.
// Radius 1 gives 1 / (18 * 0.577), about 0.096.
float FarTransitionHeight(float radius) {
    const float distance = 14 + 4 * radius;
    return radius / (distance * std::tan(30 * DegToRad));
}

void BatchStatically(SceneObject& root, std::span<MeshRenderer* const> renderers) {
    struct Group {
        MaterialPtr material;
        std::vector<Mesh> pieces;
        std::vector<Mat4> matrices;
    };
    std::vector<Group> groups;
    const Mat4 toRoot = glm::inverse(root.WorldMatrix());
    for (MeshRenderer* renderer : renderers) {
        if (!renderer->IsEnabled() || !renderer->Object().IsActive() || renderer->Object().GetInParents<LodGroup>())
            continue;
        const std::vector<MaterialPtr>& materials = renderer->SharedMaterials();
        for (size_t i = 0; i < renderer->mesh->SubmeshCount() && !materials.empty(); ++i) {
            // Submeshes beyond the last material reuse it: three submeshes with two materials take
            // 0, 1, 1.
            const MaterialPtr& material = materials[std::min(i, materials.size() - 1)];
            // Compares fingerprints rather than pointers, so separate materials with equal
            // fingerprints share a group, drawn with the first one's material.
            auto group = std::ranges::find(groups, material->Fingerprint(),
                                           [](const Group& other) { return other.material->Fingerprint(); });
            if (group == groups.end())
                group = groups.insert(group, {material});
            const Mesh::Range range = renderer->mesh->Submesh(i);
            const auto triangles = std::span(renderer->mesh->triangles).subspan(range.first, range.count);
            // The copy keeps all vertices, so the submesh's indices still fit; just the triangle
            // list is narrowed.
            group->pieces.emplace_back(*renderer->mesh).triangles.assign(triangles.begin(), triangles.end());
            group->matrices.push_back(toRoot * renderer->Object().WorldMatrix());
        }
        renderer->SetEnabled(false);
    }
    for (const Group& group : groups) {
        // The parts point into `group.pieces`, which must stay unchanged until `Combine` is done.
        std::vector<Mesh::Placed> parts;
        for (size_t i = 0; i < group.pieces.size(); ++i)
            parts.push_back({&group.pieces[i], group.matrices[i]});
        root.AddChild("Batched " + group.material->name).Add<MeshRenderer>(Mesh::Combine(parts), group.material);
    }
}

}  // namespace Engine
