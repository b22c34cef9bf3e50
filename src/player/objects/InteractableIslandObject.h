#pragma once

#include "player/objects/IIslandObject.h"
#include "player/stats/Damageable.h"

namespace Core {

/// A tree, a stone or a pick-up. Every extraction gives experience; the last one records its death, rolls its drop into
/// the inventory and removes it. A renewable one stands again on the first visit after its time has passed.
class InteractableIslandObject : public Component, public IslandGeneration::IIslandObject, public IExtractable {
public:
    /// One has left the scene, so whatever was drawn round it is out of date.
    static inline Global<Signal<>> OnVanished;

    void SetState(const IslandObjectConfig& config, std::shared_ptr<IslandObject> objec) override;
    /// Does nothing once it is used up, while it is still fading away.
    void Extract() override;
    bool CanDropBePickuped() const override;
    int GetDurabilityCost() const override { return _durabilityCost; }
    int GetRemainingChopCount() const { return _chopCount; }

    bool CanRenewByTime(const IslandState& islandInfo, const IslandObjectConfig& config) const;
    void RegisterRenew() const { Register(true); }
    void RegisterDeath() const { Register(false); }

protected:
    void OnDisable() override { (*OnVanished)(); }
    void OnDestroy() override { (*OnVanished)(); }

private:
    void Register(bool isAlive) const;
    void UseUp();

    std::string _id;
    int _index = 0;
    int32_t _objectHash = 0;
    int _chopCount = 4;
    int _expCount = 0;
    int _durabilityCost = 1;
    bool _isRenewable = false;
    bool _isUsedUp = false;
};

}  // namespace Core
