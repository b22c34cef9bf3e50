#pragma once

#include <functional>
#include <optional>

#include "rules/building/BuildContainer.h"
#include "shell/Shell.h"

namespace Core {

/// What a building piece can rest on. Whatever a piece's support rays strike with the greatest stability carries it.
class AbstractStability : public Component {
public:
    virtual float GetStability() const = 0;
};

/// A fixed support of the building site, rooted in the ground. It sits on the saver's object, or on a child that has
/// the saver's frame, so that what stands on it is stored relative to the saver.
class FoundationStability : public AbstractStability {
public:
    float GetStability() const override { return GroundStability; }
};

/// The support of one building piece: where its rays start, where they point, and what they found. A plain record of
/// the piece, set on its template.
struct StabilityUnit {
    /// Finds the support of the piece `selfTrans`, whose own provider is `stability`, and hangs the piece under it
    /// (under the scene root when there is none). The greatest support wins; of equals, the last one met.
    void CalculateStability(const AbstractStability& stability, SceneObject& selfTrans);
    /// Takes the piece `buildElement` away, lets what rested on it look for support again, and destroys what is left
    /// below its minimum. Everything goes when the frame ends.
    void Remove(SceneObject& buildElement, const AbstractStability& selfStability);

    float GetStability() const { return _stability; }
    void SetStability(float stability) { _stability = stability; }
    float GetMinStability() const { return _minStability; }
    SceneObject* GetParent() const { return _parentTrans.Get(); }
    void SetNullParent() { _parentTrans = nullptr; }

    float _minStability = 15;  ///< a piece needs more to be built, and is destroyed below it when its support goes
    float _stabilityGain = 0.5f;
    float _rayLength = 0.25f;  ///< metres
    LayerMask _buildingLayers = 0;
    std::vector<Ref<SceneObject>> _anchorTrans;  ///< where the rays start
    std::vector<Vec3> _stabilityDirections;      ///< in each start's own axes
    float _stability = 0;
    Ref<SceneObject> _parentTrans;
};

/// What a piece rests on, and how firmly that stands; none and 0 when nothing carries it.
struct Support {
    SceneObject* object = nullptr;
    float stability = 0;
};

/// The firmest of what the rays from `anchors` strike, along each of `directions` in the anchor's own axes, within
/// `length` on `layers`; of equals, the last one met. `stabilityOf` answers how firmly a struck object stands, or none
/// when it cannot carry the piece.
Support FindSupport(const std::vector<Ref<SceneObject>>& anchors, const std::vector<Vec3>& directions, float length,
                    LayerMask layers, const std::function<std::optional<float>(SceneObject&)>& stabilityOf);

/// Hangs `child` under `parent` (the scene root for none), keeping its world pose, unless that would put it under
/// itself. Answers whether it moved.
bool HangUnder(SceneObject& child, SceneObject* parent);

}  // namespace Core
