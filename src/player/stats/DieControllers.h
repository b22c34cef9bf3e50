#pragma once

#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace Core {

class BoxInteraction;

/// Switches a creature from living to dead, for good.
class IDieController {
public:
    virtual void Die() = 0;
    /// Also takes it off the minimap, and destroys it after so many seconds.
    virtual void DieWithDestroy(float destroyOfffset) = 0;

protected:
    ~IDieController() = default;
};

/// What all die controllers share.
class DieControllerBase : public Component, public IDieController {
public:
    void DieWithDestroy(float destroyOfffset) override;
    void SetColliders(bool isEnabled);

protected:
    /// Heard once, however often it is called.
    void PlayDeathSound();
    void MarkOnMap(const std::string& sprite);
    void SetWalking(bool state);
    /// The end of either kind of animal, whose behaviour is its noise listener.
    void FallAsAnimal(const std::string& sprite);
};

/// The player's: it answers the death that the rules report.
class FPDieController : public DieControllerBase {
public:
    void Die() override { StartDeath(); }
    void StartDeath();
    void SetLivingState(bool state);

    Ref<SceneObject> _deathCameraTransform;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    bool _alreadySetteddState = false;
};

/// A humanoid's.
class DieController : public DieControllerBase {
public:
    void Die() override;
    void SetLivingState(bool state);

    bool _isPlayer = false;
    int _deathCount = 6;  ///< of death animations

protected:
    void OnStart() override;

private:
    bool _alreadySetteddState = false;
};

/// A passive animal's, which dies in silence.
class SafetyAnimalDieContorller : public DieControllerBase {
public:
    void Die() override;
};

/// An aggressive animal's.
class UnsafetyAnimalDieContorller : public DieControllerBase {
public:
    void Die() override;
};

/// Makes the player's corpse a container until it has been emptied or the player dies again. The body stays.
class DeadPlayer : public Component {
public:
    void Setup(int inventoryId);
    void DestroyThis();

    bool isDestoryed = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Close();

    int _inventoryId = -1;
    Ref<BoxInteraction> _boxInteraction;
    bool _alreadyInteracted = false;
};

}  // namespace Core
