#pragma once

#include <map>

#include "player/interactions/AbstractInteraction.h"
#include "rules/definitions/DefinitionEnums.h"
#include "shell/Shell.h"
#include "shell/screens/ScreenNames.h"

namespace ConcreteSharedLogic {
class EquipmentModule;
}

namespace Core {

class FPTargetFinder;

/// One piece of the ranged crosshair, which slides from its open place to its closed one.
struct CrosshairPart {
    std::string Name;
    Ref<RectTransform> CrosshairPartTransform;
    Ref<Image> CrosshairImage;
    Vec2 StartPos;  ///< anchored, open
    Vec2 FinalPos;  ///< anchored, closed on a target
};

/// The crosshair of a ranged weapon. Locked on a target, it closes in and turns; it is drawn faint while the shot
/// would not reach.
class RangeCrosshairUI : public Component {
public:
    void LockAim() { _isLocked = true; }
    void UnLockAim();
    void CanHit(bool flag) { _isCanHit = flag; }
    bool IsLocked() const { return _isLocked; }

    Color _normalColor = Color::White();
    Color _lockedColor{1, 0.3f, 0.2f, 1};
    std::vector<CrosshairPart> _crossHairParts;

private:
    void OnUpdate() override;

    bool _isCanHit = false;
    bool _isLocked = false;
};

/// The marks in the middle of the screen. With a melee weapon one of three tells whether aim assist is on and has a
/// target; a ranged weapon shows its crosshair, on the target once it has one.
class AimingIndicators : public Component {
public:
    /// The ranged weapon's closest target, or none, and whether its ray reaches it. Called every frame it is held.
    void SetRangedWeaponTarget(SceneObject* target, bool canHit);

    Ref<SceneObject> _noActive;
    Ref<SceneObject> _noTarget;
    Ref<SceneObject> _getTarget;
    Ref<SceneObject> _greenAimIcon;
    Ref<RangeCrosshairUI> _rangedAim;
    Vec3 _rangedCrosshairOffset{0, 5, 0};

protected:
    void OnEnable() override;

private:
    void OnUpdate() override;
    Routine FindTargetFinder();
    void ShowMarks(CrosshairType weaponType, const FPTargetFinder& finder);

    Ref<FPTargetFinder> _playerTargetFinder;
    EquipmentModule* _playerEquipmentModule = nullptr;
    Ref<SceneObject> _targetToAim;
    bool _canHit = false;
};

/// The picture on the interaction button, after the kind of thing in the crosshair.
class InteractionImageSwitcher : public Component {
public:
    struct InteractionImage {
        SpritePtr _interactionSprite;
        IconInteractionType _InteractionType = IconInteractionType::Default;
    };

    InteractionImage _defaultInteraction;
    std::vector<InteractionImage> _interactionImages;
    Ref<Image> _interactionImage;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    std::map<IconInteractionType, SpritePtr> _cachedImages;
};

/// A ring that fills while something takes time to open, and then runs what was waiting for it.
class LongInteractionUI : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.LongInteractionUI;

    void StartInteraction(std::function<void()> endAction, float interactionTimer);
    /// The waiting action does not run.
    void StopInteraction();

    Ref<Image> _circleImage;

private:
    void OnUpdate() override;

    bool _interactionOn = false;
    std::function<void()> _endAction;
    float _interactionTime = 3;  ///< seconds
    float _currentTimer = 0;
};

}  // namespace Core
