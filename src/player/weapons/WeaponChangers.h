#pragma once

#include "engine/animation/Animator.h"
#include "shell/Shell.h"

namespace ConcreteSharedLogic {
struct ToolsGameItem;
}

namespace Core {

/// Keeps the model in the player's hands in step with the worn weapon. A change starts the animation, and the models
/// are swapped at its event.
class FPWeaponChanger : public Component, public IClipEventHandler {
public:
    /// Empty when there is none.
    static Template<> GetObj(const std::string& weaponName);

    void EquipWeapon();
    /// Raises, and keeps the old model, when the item's template is missing or is not a tool.
    void SetNewWeapon(const ToolsGameItem& item);
    void ChangeWeapon();
    void AddWeapon(const ToolsGameItem& item);
    void RemoveWeapon() const { _weaponBoneTransform->DestroyChildren(); }

    void OnClipEvent(std::string_view name) override;

    Ref<SceneObject> _weaponBoneTransform;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const ToolsGameItem* _weapon = nullptr;
};

/// The same for a full body. A player's follows the worn weapon; a creature's is given one by name.
class WeaponChanger : public Component, public IClipEventHandler {
public:
    static Template<> GetObj(const std::string& weaponName) { return FPWeaponChanger::GetObj(weaponName); }

    void EquipWeapon();
    /// Does nothing more than remember the item when the animator has no change animation for its hand.
    void SetNewWeapon(const ToolsGameItem& item);
    /// Swaps at once when the animator has no change animation for its hand.
    void SetNewWeapon(const std::string& weaponName);
    void ChangeWeapon();
    void AddWeapon(const ToolsGameItem& item);
    void AddWeapon(const std::string& weaponName);
    void RemoveWeapon(Bone hand) const;

    void OnClipEvent(std::string_view name) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool StartChange(Bone hand);

    std::string _weaponName;  ///< of the template
    Ref<Animator> _anim;
    bool _isPlayer = false;
};

/// Shows one of several models, chosen when it starts.
class WeaponRandomizer : public Component {
public:
    std::vector<Ref<SceneObject>> _weapons;

protected:
    void OnStart() override;
};

}  // namespace Core
