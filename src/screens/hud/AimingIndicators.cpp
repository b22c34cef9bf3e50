/*
 * Draws the player's aiming marks, the icon of the selected interaction and the filling circle of
 * a timed one, all refreshed frame by frame. Aiming waits until a routine has found the player's
 * target finder; after that the weapon's crosshair type decides between the melee marks and the
 * ranged crosshair. The ranged target is pushed in from outside and stored, then read at the next
 * update. The two interaction components work independently of the aiming ones.
 */
#include "screens/hud/AimingIndicators.h"

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "player/weapons/TargetFinders.h"
#include "rules/items/EquipmentModule.h"
#include "shell/boot/EngineSharedLogic.h"

namespace Core {

// Returns the parts to their start at once, without easing, and undoes the turning that OnUpdate
// has built up.
void RangeCrosshairUI::UnLockAim() {
    _isLocked = false;
    for (CrosshairPart& part : _crossHairParts) {
        part.CrosshairPartTransform->SetAnchoredPosition(part.StartPos);
        part.CrosshairImage->SetColor(_normalColor);
    }
    Object().SetLocalRotation(NoRotation);
}

void RangeCrosshairUI::OnUpdate() {
    if (!_isLocked)
        return;
    // Each frame covers a share of the distance left, so the parts slow down as they close in. At
    // 0.02 s the share is 0.2: a part going from 0 to 50 moves to 10, then 18. The clamp stops a
    // frame longer than 0.1 s from overshooting.
    const float share = std::clamp(Time::DeltaTime() * 10, 0.f, 1.f);
    for (CrosshairPart& part : _crossHairParts) {
        const Vec2 position = part.CrosshairPartTransform->AnchoredPosition();
        part.CrosshairPartTransform->SetAnchoredPosition(position + (part.FinalPos - position) * share);
        part.CrosshairImage->SetColor(_lockedColor.WithAlpha(_isCanHit ? 1 : 0.5f));
    }
    // Facing the viewer, its forward axis turns it a degree a frame about the line of sight.
    Object().SetLocalRotation(Object().LocalRotation() * Euler(Object().Forward()));
}

void AimingIndicators::SetRangedWeaponTarget(SceneObject* target, bool canHit) {
    // Null means no target, which sends the ranged crosshair back to the middle of the screen. The
    // values hold until the next call.
    _targetToAim = target;
    _canHit = canHit;
}

void AimingIndicators::OnEnable() {
    _playerEquipmentModule = &GetModule<EquipmentModule>();
    StartRoutine(FindTargetFinder());
}

Routine AimingIndicators::FindTargetFinder() {
    // The player may not be in the scene yet, so the search is repeated once a frame until it
    // yields a finder. OnUpdate does nothing until then.
    while (!_playerTargetFinder) {
        if (const SceneObject* player = SceneObject::FindWithTag("Player"))
            _playerTargetFinder = player->Get<FPTargetFinder>();
        co_await NextFrame{};
    }
}

void AimingIndicators::OnUpdate() {
    if (!_playerTargetFinder)
        return;
    _greenAimIcon->SetActive(_playerTargetFinder->IsActive());
    ShowMarks(_playerEquipmentModule->GetWeaponInfo()->CrosshairType, *_playerTargetFinder);
}

void AimingIndicators::ShowMarks(CrosshairType weaponType, const FPTargetFinder& finder) {
    // All three marks are cleared first, so melee lights exactly one of them and ranged leaves
    // none on.
    _noActive->SetActive(false);
    _noTarget->SetActive(false);
    _getTarget->SetActive(false);
    switch (weaponType) {
    case CrosshairType::Melee:
        _rangedAim->Object().SetActive(false);
        if (!finder.IsActive())
            _noActive->SetActive(true);
        else if (finder.GetTargetTrans())
            _getTarget->SetActive(true);
        else
            _noTarget->SetActive(true);
        return;
    case CrosshairType::Ranged:
        _rangedAim->Object().SetActive(true);
        if (!_targetToAim) {
            // Whole pixels are halved, so an odd size rounds down: 1365 by 767 gives 682, 383.
            const glm::ivec2 screen(Application::ScreenSize());
            _rangedAim->Object().SetPosition({Vec2(screen / 2), 0});
            _rangedAim->UnLockAim();
            return;
        }
        // Without a camera the crosshair stays where it was but is still locked.
        if (const Camera* camera = Camera::First()) {
            const Vec3 point = camera->WorldToScreenPoint(_targetToAim->Position() + _rangedCrosshairOffset);
            _rangedAim->Object().SetPosition({Vec2(point), 0});
        }
        _rangedAim->LockAim();
        _rangedAim->CanHit(_canHit);
        return;
    }
    throw std::out_of_range("weaponType");
}

void InteractionImageSwitcher::OnStart() {
    for (const InteractionImage& image : _interactionImages)
        _cachedImages[image._InteractionType] = image._interactionSprite;
}

void InteractionImageSwitcher::OnUpdate() {
    // With nothing selected, or a type that has no cached sprite, the default sprite is shown.
    const Ref<AbstractInteraction> selected = *AbstractInteraction::CurrentSelected;
    const auto found = selected ? _cachedImages.find(selected->_currentIconInteraction) : _cachedImages.end();
    _interactionImage->SetSprite(found == _cachedImages.end() ? _defaultInteraction._interactionSprite : found->second);
}

// Starting during a running interaction replaces its action and restarts the timer; the earlier
// action is not run.
void LongInteractionUI::StartInteraction(std::function<void()> endAction, float interactionTimer) {
    _endAction = std::move(endAction);
    _interactionTime = interactionTimer;
    _interactionOn = true;
    _circleImage->SetFillAmount(0);
    _currentTimer = 0;
    Object().SetActive(true);
}

// Called from outside before the time is up, this cancels: the end action does not run.
void LongInteractionUI::StopInteraction() {
    Object().SetActive(false);
    _interactionOn = false;
}

void LongInteractionUI::OnUpdate() {
    if (!_interactionOn)
        return;
    _currentTimer += Time::DeltaTime();
    // Half a second into two fills a quarter of the circle. A duration of zero would divide by
    // zero, so the circle is shown full and the action runs at this same update.
    _circleImage->SetFillAmount(_interactionTime > 0 ? _currentTimer / _interactionTime : 1);
    if (_interactionTime <= _currentTimer) {
        // The action runs from a copy, so replacing _endAction from inside it cannot destroy the
        // function being executed.
        const std::function<void()> action = _endAction;
        if (action)
            action();
        StopInteraction();
    }
}

}  // namespace Core
