#pragma once

#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace Engine {
class NavAgent;
}

namespace Core {

class AbstractInteraction;
class ChopInteraction;
class FirstPersonControl;

/// A creature's behaviour, as the auto-harvester sees it.
class IAutoHarvestInput {
public:
    virtual bool GetIsAgressive() const = 0;
    virtual SceneObject& GetSelfTransform() const = 0;
    /// Animals are looked at lower than humanoids.
    virtual bool IsAnimal() const { return false; }

protected:
    ~IAutoHarvestInput() = default;
};

/// What the auto-harvester may go for. Members add themselves when enabled and remove themselves when disabled.
struct AutoHarvestObject {
    static inline Global<std::vector<Ref<AbstractInteraction>>> Interactions;
    static inline Global<std::vector<Ref<IAutoHarvestInput>>> Inputs;
};

/// Plays by itself while it is enabled: walks to the nearest thing that can be gathered, gathers it, and fights back.
/// It disables itself when the player steers or crouches, and when nothing is left.
class PlayerAutoHarvester : public Component {
public:
    void LookAtTarget(Vec3 targetPos);
    SceneObject* GetClosestAggressiveMob() const;

    float _aggrDistance = 36;  ///< the squared distance within which a melee weapon is raised
    Vec3 _humanoidLookAtOffset{0, 1.5f, 0};
    Vec3 _unsafetyLookAtOffset;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Survey {
        Ref<AbstractInteraction> nearest;
        Ref<ChopInteraction> lastChop;
        bool hasRoom = true;  ///< for the last interaction seen
    };

    void OnUpdate() override;
    bool IsInterrupted() const;
    Survey SurveyHarvest() const;
    IAutoHarvestInput* FindEnemy() const;
    void Fight(const IAutoHarvestInput& enemy);
    void Harvest(AbstractInteraction& target);
    void HeadFor(Vec3 position, Vec3 lookOffset);
    void TakeControl(bool isOn);
    float SqrDistanceTo(const SceneObject& other) const;

    Ref<NavAgent> _aiPath;
    Ref<FirstPersonControl> _firstPersonControl;
    Ref<SceneObject> _lookAtTransform;
    Ref<SceneObject> _moveToTransform;
};

}  // namespace Core
