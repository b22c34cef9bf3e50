#pragma once

#include "shell/Shell.h"

namespace Core {

/// How a number beside the doll shows a change: green when it rose, red when it fell, swelling and shrinking back,
/// then its normal colour again. A second change while it flashes starts the swell again.
struct StatFlash {
    Vec3 ScaleValue{1.3f};
    float TimeToScale = 0.3f;        ///< seconds
    float TimeToReturnScale = 0.3f;  ///< seconds

    /// `swelling` is the object that grows; `icon` may be null.
    void Play(SceneObject& swelling, Label& text, Image* icon, bool rose, Color textColor, Color iconColor) const;
};

/// What the worn things give: attack, armour, movement speed and attacks a second. It reads the equipment every frame
/// while visible and flashes what changed, also what changed while it was hidden. Its first showing flashes nothing:
/// the screen is made as the scene loads, and what changed before it was ever seen is no change to the player.
class EquipStatsView : public Component {
public:
    Ref<Label> _attack, _armor, _playerSpeed, _attackSpeed;
    Ref<Image> _attackImage, _armorImage, _playerSpeedImage, _attackSpeedImage;
    StatFlash _flash;
    int _defaultUISpeed = 60;  ///< shown with no armour worn

private:
    void OnStart() override;
    void OnUpdate() override;

    Color _cachedTextColor, _cachedImageColor;
    float _cachedAttack = 0;
    int _cachedArmor = 0;
    int _cachedPlayerSpeed = 0;
    float _cachedAttackSpeed = 0;
};

/// The player's thirst and hunger, flashing as they change since they were last seen, like `EquipStatsView`.
class ThirstAndHungerView : public Component {
public:
    Ref<Label> _thirst, _hunger;
    StatFlash _flash;

private:
    void OnStart() override;
    void OnUpdate() override;

    Color _cachedTextColor;
    float _cachedThirst = 0, _cachedHunger = 0;
};

/// The player's level.
class LevelAndNameView : public Component {
public:
    Ref<Label> _level;

private:
    void OnUpdate() override;
};

}  // namespace Core
