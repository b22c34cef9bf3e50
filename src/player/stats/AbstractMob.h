#pragma once

#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace Core {

/// The base of every creature, through which aiming and auto-play find them.
class AbstractMob : public Component {
public:
    /// The enabled creatures, in the order they were enabled.
    static inline Global<std::vector<Ref<AbstractMob>>> AbstractMobs;

    virtual bool IsHuman() const = 0;
    virtual bool IsAgressive() const = 0;
    virtual bool CanBeDamaged() const = 0;
    /// Inside the creature's collider.
    virtual SceneObject& GetRangedAimPoint() const = 0;
    virtual std::string GetMobID() const = 0;
    virtual float GetHealth() const = 0;

    /// Placed by the island's map. Only such a creature lends its damage to the weapon it holds, and is named as the
    /// cause of the player's death.
    virtual bool IsIslandMob() const { return false; }

    float DamageOfMob = 0;

protected:
    void OnEnable() override { AbstractMobs->emplace_back(this); }
    void OnDisable() override { std::erase(*AbstractMobs, this); }
};

}  // namespace Core
