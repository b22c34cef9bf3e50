#include "building/Stability.h"

#include "building/BuildUnit.h"
#include "engine/physics/Physics.h"

namespace Core {

bool HangUnder(SceneObject& child, SceneObject* parent) {
    if (parent && parent->IsWithin(child))
        return false;
    if (child.Parent() != parent)
        child.SetParent(parent, Keep::WorldPose);
    return true;
}

void StabilityUnit::CalculateStability(const AbstractStability& stability, SceneObject& selfTrans) {
    _parentTrans = nullptr;
    _stability = 0;
    float best = -Infinity;
    for (const Ref<SceneObject>& anchor : _anchorTrans) {
        for (const Vec3& direction : _stabilityDirections) {
            const Ray ray{anchor->Position(), anchor->Rotation() * direction};
            for (const RaycastHit& hit : Physics::RaycastAll(ray, _rayLength, _buildingLayers, Triggers::Ignore)) {
                const auto* support = hit.object->Get<AbstractStability>();
                if (!support || support == &stability || support->GetStability() < best)
                    continue;
                best = support->GetStability();
                _parentTrans = &support->Object();
                _stability = best * _stabilityGain;
            }
        }
    }
    HangUnder(selfTrans, _parentTrans.Get());
}

void StabilityUnit::Remove(SceneObject& buildElement, const AbstractStability& selfStability) {
    std::vector<Ref<BuildUnit>> pieces;
    for (BuildUnit* piece : buildElement.GetAllInChildren<BuildUnit>())
        if (piece != &selfStability)
            pieces.emplace_back(piece);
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
