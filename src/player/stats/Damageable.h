#pragma once

#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace Core {

/// What weapons, projectiles and creatures can hurt. It sits on the object that has the collider.
class IDamageable {
public:
    /// `sender` is the object that deals the damage, or none.
    virtual void Damage(float value, SceneObject* sender) = 0;
    virtual bool CanBeDamaged() const = 0;
    virtual bool CanBeCritical() const = 0;

protected:
    ~IDamageable() = default;
};

/// What a tool or a pick-up takes resources from, one hit at a time.
class IExtractable {
public:
    virtual void Extract() = 0;
    /// Whether the inventory has room for what it will most likely drop.
    virtual bool CanDropBePickuped() const { return true; }
    /// What a hit takes off the tool.
    virtual int GetDurabilityCost() const { return 1; }

protected:
    ~IExtractable() = default;
};

/// What keeps the health behind a `DamageReceiver`.
class IStatsable {
public:
    virtual void ProceedDamage(float value, SceneObject* sender) = 0;

protected:
    ~IStatsable() = default;
};

class IArmorable {
public:
    virtual float GetDamage(float value) const = 0;

protected:
    ~IArmorable() = default;
};

}  // namespace Core
