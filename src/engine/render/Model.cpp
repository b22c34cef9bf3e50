/*
 * Keeps each loaded model in one table by path, so that repeated loads share it, and answers
 * questions about a model's nodes, clips and combined mesh. Tree walks climb from a node through
 * its parents until they reach -1.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <map>

#include "base/Global.h"
#include "engine/platform/Resources.h"

namespace Engine {
namespace {

Global<std::map<std::string, ModelPtr, std::less<>>> loaded;

Quat AsRotation(const Vec4& value) {
    return {value.w, value.x, value.y, value.z};
}

}  // namespace

// Needs at least one key in each track. With times 0, 1, 2 and time 1.5, two keys have passed, so
// it blends keys 1 and 2 by half. Before the first key or after the last, both ends are the same
// key and that value is held.
void AnimationClip::Sample(float time, std::span<NodePose> poses) const {
    for (const Track& track : tracks) {
        const auto passed = static_cast<size_t>(std::ranges::upper_bound(track.times, time) - track.times.begin());
        const size_t before = passed > 0 ? passed - 1 : 0;
        const size_t after = std::min(passed, track.times.size() - 1);
        const float span = track.times[after] - track.times[before];
        const float share = track.stepped || span <= 0 ? 0 : (time - track.times[before]) / span;
        const Vec4& from = track.values[before];
        const Vec4& to = track.values[after];

        NodePose& pose = poses[track.node];
        if (track.target == Track::Target::Rotation)
            pose.rotation = glm::normalize(glm::slerp(AsRotation(from), AsRotation(to), share));
        else
            (track.target == Track::Target::Position ? pose.position : pose.scale) = glm::mix(from, to, share);
    }
}

ModelPtr Model::Load(std::string_view path) {
    if (const auto found = loaded->find(path); found != loaded->end())
        return found->second;
    const std::string key(path);
    const Bytes bytes = Resources::LoadBytes(path, ".glb");
    // The right side is evaluated first, so a load that throws leaves no empty entry in the table.
    return (*loaded)[key] = Resources::Reading(path, ".glb", [&] { return Parse(bytes, key); });
}

void Model::ForgetUnused() {
    // A count of 1 means the table is the only owner.
    std::erase_if(*loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t Model::LoadedCount() {
    return loaded->size();
}

int Model::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

const AnimationClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

Mat4 Model::RestMatrix(int node) const {
    return node < 0 ? Mat4(1) : RestMatrix(nodes[node].parent) * nodes[node].pose.Matrix();
}

// A node counts as under itself. An ancestor of -1 matches no node, so `NearMesh` keeps every mesh
// when there is no "Far".
bool Model::IsUnder(int node, int ancestor) const {
    return node >= 0 && (node == ancestor || IsUnder(nodes[node].parent, ancestor));
}

MeshPtr Model::NearMesh() const {
    if (!_nearMesh) {
        const int far = FindNode("Far");
        std::vector<Mesh::Placed> parts;
        // Skinned vertices are placed by their joints rather than by their node, so they get no
        // rest matrix.
        for (int i = 0; i < std::ssize(nodes); ++i)
            if (nodes[i].mesh && !IsUnder(i, far))
                parts.push_back({nodes[i].mesh.get(), nodes[i].skin < 0 ? RestMatrix(i) : Mat4(1)});
        _nearMesh = Mesh::Combine(parts);
        _nearMesh->name = path;
    }
    return _nearMesh;
}

}  // namespace Engine
