#pragma once

#include "engine/scene/Component.h"
#include "rules/items/GameItemsStack.h"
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

/// A model that the corpse wears, with the part of the bare body that it covers, or has beside it at a socket of the
/// body.
struct WornModel {
    std::string path;
    std::string_view covers;
    std::string_view socket;

    bool operator==(const WornModel&) const = default;
};

/// Makes the player's corpse a container until it has been emptied or the player dies again. The body stays, and is
/// dressed in what is left in it.
class DeadPlayer : public Component {
public:
    static constexpr std::string_view WornFolder = "Models/Player/Worn/";

    /// At each place of the inventory's doll, the model of the last piece for it among the corpse's things: a worn
    /// piece is laid in after those of the pockets, so a place where the player had something on shows that. A place
    /// whose piece has no model is left bare.
    static std::vector<WornModel> Outfit(const StackList& things);

    void Setup(int inventoryId);
    void DestroyThis();

    bool isDestoryed = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Close();
    void Dress();

    int _inventoryId = -1;
    Ref<BoxInteraction> _boxInteraction;
    bool _alreadyInteracted = false;
    std::vector<WornModel> _outfit;
    Ref<SceneObject> _worn;
    Ref<SceneObject> _beside;
};

}  // namespace Core
