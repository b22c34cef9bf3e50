#pragma once

#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace Core {

class AbstractMob;

/// Aim assist. Its button switches it on and off; while it is on, it makes the nearest suitable creature the player's
/// look target, and once it has seen an aggressive one it passes over the rest. While enabled it rewrites the look
/// target every frame, so whoever else steers the view disables it first.
class TargetFinder : public Component {
public:
    bool IsActive() const { return _isActive; }
    SceneObject* GetTargetTrans() const { return _targetTrans.Get(); }
    bool IsInRadius(float distance) const { return distance <= _radius; }
    static bool IsTargetNearer(float distance, float nearer) { return distance < nearer; }

    float _radius = 20;
    float _inFOVAngle = 90;
    LayerMask _borderLayers = 0;
    std::string _aimingButtonName = "Aiming";
    bool _isActive = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Whether a ray from the eye meets a solid of `_borderLayers`.
    bool MeetsBorder(Vec3 heading, float distance) const;
    bool IsInView(Vec3 point) const;

    Ref<SceneObject> _eye;

private:
    virtual Vec3 TestPoint(const AbstractMob& mob) const = 0;
    virtual bool IsSuitable(const AbstractMob& mob, Vec3 point, float distance) const = 0;
    virtual Vec3 LookOffset(const AbstractMob& mob) const = 0;
    virtual void LookAt(SceneObject* target) = 0;

    void OnUpdate() override;
    const AbstractMob* Search() const;

    Ref<SceneObject> _targetTrans;
    Ref<SceneObject> _tempTargetTrans;
};

/// The first-person player's. Its ray must meet `_borderLayers`, which therefore hold the creatures.
class FPTargetFinder : public TargetFinder {
public:
    bool IsTargetAvailable(Vec3 heading, float distance) const { return MeetsBorder(heading, distance); }

    float _notInFOVAgressiveRadius = 3;
    Vec3 _humanoidLookAtOffset{0, 1.5f, 0};
    Vec3 _animalLookAtOffset{0, 0.5f, 0};

protected:
    void OnStart() override;

private:
    Vec3 TestPoint(const AbstractMob& mob) const override;
    bool IsSuitable(const AbstractMob& mob, Vec3 point, float distance) const override;
    Vec3 LookOffset(const AbstractMob& mob) const override;
    void LookAt(SceneObject* target) override;
};

/// A body-rig player's. Its ray must miss `_borderLayers`, which therefore hold the obstacles.
class PlayerTargetFinder : public TargetFinder {
public:
    std::string _targetTag = "Enemy";
    LayerMask _enemyLayers = 0;

protected:
    void OnStart() override;

private:
    Vec3 TestPoint(const AbstractMob& mob) const override;
    bool IsSuitable(const AbstractMob& mob, Vec3 point, float distance) const override;
    Vec3 LookOffset(const AbstractMob& mob) const override;
    void LookAt(SceneObject* target) override;
};

}  // namespace Core
