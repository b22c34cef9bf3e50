#pragma once

#include <optional>

#include "building/Stability.h"
#include "engine/physics/Physics.h"

namespace Core {

class BuildUnit;

/// Keeps its object at one world rotation, whatever the piece it belongs to is turned to.
class PermanentRotation : public Component {
public:
    void SetAngle() { Object().SetEulerAngles(_permanentAngle); }

    Vec3 _permanentAngle{0};  ///< Euler degrees
};

/// Where a placement preview goes: one rule for each kind of anchor, and the search that picks the anchor and the
/// orientation. A plain record of the piece, set on its template.
struct PreBuildingUnit {
    /// How the piece stands at one kind of anchor.
    struct BuildParameters {
        /// Turns the anchor's yaw in steps of `deltaRot` and keeps, of the orientations in which the piece fits, the
        /// one closest to the camera's heading (or the farthest, for `isInverse`). Ties go to the first. Leaves the
        /// anchor and the piece as they were, and answers whether any orientation fits.
        bool GetOptimalAnchorAngle(SceneObject& anchorTrans, SceneObject& buildTrans, const SceneObject& camTrans,
                                   Vec3& optimalAnchorAngle, int deltaRot, bool isInverse) const;
        void MoveAnchorToPosition(const SceneObject& anchorTrans, SceneObject& buildTrans) const;
        /// Whether the boxes, at `_halfExtentShare` of their size, are clear of obstacles.
        bool CheckVolume() const;
        bool CheckAnchor(const Collider& collider) const { return collider.Object().Tag() == _anchorTag; }
        /// Of the anchors among `candidates` that this rule takes and at which the piece fits in some orientation,
        /// the one nearest `point`; none when there is none.
        SceneObject* NearestAnchor(std::span<Collider* const> candidates, Vec3 point, SceneObject& buildTrans,
                                   int deltaRot, bool isInverse) const;

        std::string _anchorTag = "Anchor";
        LayerMask _checkLayers = 0;
        Vec3 _offsetPos{0};  ///< in the anchor's axes
        Vec3 _offsetRot{0};  ///< Euler degrees
        std::vector<Ref<BoxCollider>> _colliders;
        float _halfExtentShare = 0.4f;  ///< of a box's size: 0.4 tests it at 80 %
    };

    /// One step of the preview `buildElement`: snapped to the best anchor near the middle of the view, with its
    /// support worked out where it stood, or floating at what the view strikes.
    void UpdatePosition(StabilityUnit& stability, const AbstractStability& abstractStability, SceneObject& buildElement,
                        std::span<const Ref<PermanentRotation>> rotations);
    SceneObject* FindNearestAnchor(const RaycastHit& hit, const BuildParameters* build, SceneObject& buildElement);
    static void MoveToNewPos(Vec3 newPos, Quat newRot, SceneObject& buildElement) {
        buildElement.SetPose(newPos, newRot);
    }

    static constexpr size_t MaxCandidates = 25;

    std::vector<BuildParameters> _builds;
    LayerMask _buildingLayers = 0;  ///< of the anchors
    float _buildDistance = 30;      ///< metres
    float _buildWidth = 0.25f;      ///< of the anchor search, metres
    int _deltaRot = 90;             ///< degrees between the orientations tried
    bool _inverseRotation = false;
    Vec3 _rotationOffset{0};  ///< of a floating preview, Euler degrees
    LayerMask _placingLayer = 0;
    std::optional<RaycastHit> _hit;
    Ref<SceneObject> _parentTransform;
    std::optional<size_t> _actualBuild;  ///< in `_builds`; kept from frame to frame
};

/// A colour of the preview, shown while its stability lies in a band.
struct PreBuildColorUnit {
    void Hide() const;
    void ShowIfCan(float stability) const;

    std::string _name;
    Ref<SceneObject> _colorObject;
    float _minStability = 0;  ///< inclusive
    float _maxStability = 0;  ///< inclusive
};

/// Shows how well the preview would stand: blue without support, else the colour of its stability.
class PreBuildColor : public Component {
public:
    Ref<SceneObject> _blueUnit;
    std::vector<PreBuildColorUnit> _colorUnits;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    Ref<BuildUnit> _buildUnit;
};

/// The yaw of a camera's heading minus an anchor's, folded into 0..180.
float YawGap(float cameraYaw, float anchorYaw);

}  // namespace Core
