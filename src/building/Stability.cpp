/*
 * Works out what carries a building piece and how firmly, and keeps the scene tree in line with
 * it: a piece hangs under its support. Rays find the firmest support, the piece takes a share of
 * that stability, and removing a piece makes those below it in the tree search again.
 */
#include "building/Stability.h"

#include "building/BuildUnit.h"
#include "engine/physics/Physics.h"

namespace Core {

// Answers true also when the child already hangs there, and false only when the parent lies within
// the child's own tree.
bool HangUnder(SceneObject& child, SceneObject* parent) {
    if (parent && parent->IsWithin(child))
        return false;
    if (child.Parent() != parent)
        child.SetParent(parent, Keep::WorldPose);
    return true;
}

Support FindSupport(const std::vector<Ref<SceneObject>>& anchors, const std::vector<Vec3>& directions, float length,
                    LayerMask layers, const std::function<std::optional<float>(SceneObject&)>& stabilityOf) {
    // Starting below every number lets even a support of stability 0 be chosen.
    Support best{nullptr, -Infinity};
    for (const Ref<SceneObject>& anchor : anchors) {
        for (const Vec3& direction : directions) {
            const Ray ray{anchor->Position(), anchor->Rotation() * direction};
            for (const RaycastHit& hit : Physics::RaycastAll(ray, length, layers, Triggers::Ignore)) {
                const std::optional<float> stability = stabilityOf(*hit.object);
                if (stability && *stability >= best.stability)
                    best = {hit.object.Get(), *stability};
            }
        }
    }
    return best.object ? best : Support{};
}

void StabilityUnit::CalculateStability(const AbstractStability& stability, SceneObject& selfTrans) {
    const Support support =
        FindSupport(_anchorTrans, _stabilityDirections, _rayLength, _buildingLayers,
                    [&](SceneObject& object) -> std::optional<float> {
                        const auto* other = object.Get<AbstractStability>();
                        return other && other != &stability ? std::optional(other->GetStability()) : std::nullopt;
                    });
    _parentTrans = support.object;
    // With the default gain of 0.5, a support of 80 gives 40, the next piece 20 and the one after
    // 10, which is under the default minimum of 15.
    _stability = support.stability * _stabilityGain;
    HangUnder(selfTrans, _parentTrans.Get());
}

void StabilityUnit::Remove(SceneObject& buildElement, const AbstractStability& selfStability) {
    std::vector<Ref<BuildUnit>> pieces;
    for (BuildUnit* piece : buildElement.GetAllInChildren<BuildUnit>())
        if (piece != &selfStability)
            pieces.emplace_back(piece);
    // A piece may be worked out before the one it rests on, so one pass can read old values.
    // Repeating lets a change travel along a chain listed in the worst order.
    const size_t passes = pieces.size() + 1;

    _stability = 0;
    buildElement.SetParent(nullptr, Keep::WorldPose);
    for (size_t pass = 0; pass < passes; ++pass)
        for (const Ref<BuildUnit>& piece : pieces)
            piece->CalculateStability();
    for (const Ref<BuildUnit>& piece : pieces)
        if (piece->GetStability() < piece->GetStabilityUnit().GetMinStability())
            piece->Object().Destroy();
    buildElement.Destroy();
}

}  // namespace Core
