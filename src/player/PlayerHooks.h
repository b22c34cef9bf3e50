#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "shell/Shell.h"

namespace Core {

enum class EnemyType { Neutral, Aggressive };

/// What the player and the creatures ask of the screens above them. `content/` connects each to its screen.
struct PlayerHooks {
    // The inventory screen.
    Signal<int, const std::string&> ShowWithOtherStorage;  ///< storage id, name key
    Signal<int> ShowWithFabrique;                          ///< workshop id
    Signal<> ShowWithTrader;
    Signal<int, const std::string&> ShowWithTrade;  ///< trade id, trade name
    std::function<bool()> IsInventoryOpen = [] { return false; };

    // The circle that fills while a chest is opened. Stopping must not create it.
    Signal<std::function<void()>, float> StartLongInteraction;  ///< end action, seconds
    Signal<> StopLongInteraction;

    // The fight.
    Signal<> ShowDamage;
    Signal<const std::string&, float, EnemyType> ShowEnemyPanel;              ///< name, share of health left
    Signal<const std::string&, float, float, float, EnemyType> NotifyDamage;  ///< name, health, full health, damage
    Signal<SceneObject*, bool> SetRangedWeaponTarget;                         ///< aim point or none, can be hit
    Signal<> ShowDeadPopUp;
};

inline Global<PlayerHooks> playerHooks;

/// Switches the object's component of a class or interface, when it has one.
template <typename T>
void SetEnabledOn(const SceneObject& object, bool enabled) {
    if (auto* component = dynamic_cast<Component*>(object.Get<T>()))
        component->SetEnabled(enabled);
}

}  // namespace Core
