/*
 * Steers the player by itself while enabled. Enabling creates two markers, one to look at and one
 * to walk to, and swaps the character controller for the navigation agent; disabling undoes both.
 * Each update surveys the gatherable things, then either fights an aggressive creature in range or
 * goes on harvesting, and both paths place the markers through HeadFor. Apart from the player's
 * own input, the survey decides whether the run goes on, so it ends when nothing can be gathered
 * even if an enemy is near.
 */
#include "player/movement/PlayerAutoHarvester.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "player/PlayerHooks.h"
#include "player/controls/CustomInput.h"
#include "player/interactions/ChopInteraction.h"
#include "player/movement/FirstPersonControl.h"
#include "player/stats/AbstractMob.h"
#include "player/weapons/Attackers.h"
#include "player/weapons/TargetFinders.h"
#include "player/weapons/Weapons.h"
#include "rules/items/EquipmentModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

namespace {

// Squared like the distances it is compared with: 2.5 units, or 6.25.
constexpr float SqrHarvestReach = 2.5f * 2.5f;
constexpr float StickDeadZone = 0.1f;

}  // namespace

void PlayerAutoHarvester::OnCreate() {
    _aiPath = Object().Get<NavAgent>();
    _firstPersonControl = Object().Get<FirstPersonControl>();
}

void PlayerAutoHarvester::OnEnable() {
    // Crouching counts as an interruption, so the style must be set to running before the first
    // update.
    _firstPersonControl->SetMoveStyleRun();
    _lookAtTransform = SceneObject::Create("LookAtTransAuto");
    _moveToTransform = SceneObject::Create("MoveToTransform");
    _moveToTransform->SetPosition(Object().Position());
    TakeControl(true);
}

void PlayerAutoHarvester::OnDisable() {
    // At the end of a scene the markers, and at a restart the HUD, may have gone first.
    for (Ref<SceneObject>* marker : {&_lookAtTransform, &_moveToTransform})
        if (const Ref<SceneObject> object = std::exchange(*marker, nullptr))
            object->Destroy();
    if (const auto button = CustomButton::AllButtons1->find("Interact");
        button != CustomButton::AllButtons1->end() && button->second)
        button->second->Release();
    _firstPersonControl->SetLookAtTarget(nullptr);
    // The markers are already null here, so the follower loses its target as well as being
    // switched off.
    TakeControl(false);
}

void PlayerAutoHarvester::TakeControl(bool isOn) {
    using enum FirstPersonControl::ControlType;
    _firstPersonControl->SetControlType(isOn ? AutoHarvester : Player);
    SetEnabledOn<FPTargetFinder>(Object(), !isOn);
    // The controller and the agent are switched in opposite directions, so that just one of them
    // moves the body.
    SetEnabledOn<CharacterController>(Object(), !isOn);
    _aiPath->SetEnabled(isOn);
    auto& follower = Object().Require<DestinationFollower>();
    follower.SetEnabled(isOn);
    follower.target = _moveToTransform;
    AnalManager::OnAutoHarvest(isOn, PlayerLevel(), SceneNames::CurrentScene());
}

void PlayerAutoHarvester::OnUpdate() {
    if (IsInterrupted()) {
        SetEnabled(false);
        // Disabling clears the markers, which the rest of the update dereferences.
        return;
    }
    Object().Require<Animator>().SetFloat(AnimatorHashes::AttackSpeed,
                                          GetModule<EquipmentModule>().GetAttackSpeedStat());
    _aiPath->maxSpeed = _firstPersonControl->GetResultSpeed();
    // Allowed anew each frame; Fight and Harvest may withdraw it once the target is in reach.
    _aiPath->canMove = true;

    const Survey survey = SurveyHarvest();
    if (const IAutoHarvestInput* enemy = FindEnemy()) {
        Fight(*enemy);
    } else if (survey.nearest) {
        // An enemy that died or fled between two blows would otherwise leave the arms swinging once more.
        Object().Require<FPCharacterAttacker>().SetAttackInputs(false);
        Harvest(*survey.nearest);
    }

    if (survey.nearest) {
        // The marker is given its own position back, so this only hands it to the view.
        LookAtTarget(_lookAtTransform->Position());
        return;
    }
    Notifications::Notify(Localize(survey.hasRoom ? "no_more_harvest" : "full_inventory_key"));
    if (survey.hasRoom && survey.lastChop)
        survey.lastChop->CanChop(false);
    SetEnabled(false);
}

bool PlayerAutoHarvester::IsInterrupted() const {
    return _firstPersonControl->CurrentMoveStyle() == FirstPersonControl::MoveStyle::Crouch ||
           std::abs(CustomAxis::ValueOf("Horizontal")) > StickDeadZone ||
           std::abs(CustomAxis::ValueOf("Vertical")) > StickDeadZone;
}

PlayerAutoHarvester::Survey PlayerAutoHarvester::SurveyHarvest() const {
    Survey survey;
    float best = Infinity;
    for (const Ref<AbstractInteraction>& interaction : *AutoHarvestObject::Interactions) {
        auto* chop = dynamic_cast<ChopInteraction*>(interaction.Get());
        if (chop)
            survey.lastChop = chop;
        // Until something is chosen every entry is asked, so the room flag is right whenever it is read.
        const float distance = SqrDistanceTo(interaction->Object());
        if (distance >= best)
            continue;
        survey.hasRoom = interaction->CanBeDroppedInInventory();
        // A refused entry leaves the best distance alone, so a farther one can still win: with
        // squared distances 9 (refused), 16 (accepted) and 25, the second is chosen.
        if (survey.hasRoom && (!chop || chop->CanChop(true))) {
            best = distance;
            survey.nearest = interaction;
        }
    }
    return survey;
}

IAutoHarvestInput* PlayerAutoHarvester::FindEnemy() const {
    const ToolsGameItem& weapon = *GetModule<EquipmentModule>().GetWeaponInfo();
    // Both limits are squared: a ranged weapon with range 20 looks for enemies within 400, while
    // the default of 36 means 6 units for the others.
    float best = weapon.CrosshairType == CrosshairType::Ranged ? weapon.Range * weapon.Range : _aggrDistance;
    IAutoHarvestInput* enemy = nullptr;
    for (const Ref<IAutoHarvestInput>& input : *AutoHarvestObject::Inputs) {
        if (input && input->GetIsAgressive() && SqrDistanceTo(input->GetSelfTransform()) < best) {
            best = SqrDistanceTo(input->GetSelfTransform());
            enemy = input.Get();
        }
    }
    return enemy;
}

void PlayerAutoHarvester::Fight(const IAutoHarvestInput& enemy) {
    HeadFor(enemy.GetSelfTransform().Position(), enemy.IsAnimal() ? _unsafetyLookAtOffset : _humanoidLookAtOffset);
    const ToolsGameItem& weapon = *GetModule<EquipmentModule>().GetWeaponInfo();
    // Out of range the body just closes in, and the attack input stays as it was.
    if (SqrDistanceTo(enemy.GetSelfTransform()) > weapon.Range * weapon.Range)
        return;
    const auto* gun = Object().GetInChildren<RangedWeapon>();
    const bool canHit = weapon.CrosshairType != CrosshairType::Ranged || (gun && gun->CanHit());
    // A gun that can't hit yet keeps the body moving, as does a missing one; otherwise the body
    // stops and attacks.
    _aiPath->canMove = !canHit;
    Object().Require<FPCharacterAttacker>().SetAttackInputs(canHit);
}

void PlayerAutoHarvester::Harvest(AbstractInteraction& target) {
    HeadFor(target.Object().Position(), {});
    if (SqrDistanceTo(target.Object()) > SqrHarvestReach)
        return;
    _aiPath->canMove = false;
    target.Run(Object());
    if (const auto* chop = dynamic_cast<ChopInteraction*>(&target)) {
        // This class releases the button in OnDisable, not here.
        CustomButton::Named("Interact").Press();
        // Overrides the look point set by HeadFor; the update then passes this position on.
        if (chop->LookAtTarget)
            _lookAtTransform->SetPosition(chop->LookAtTarget->Position());
    }
}

void PlayerAutoHarvester::HeadFor(Vec3 position, Vec3 lookOffset) {
    _lookAtTransform->SetPosition(position + lookOffset);
    // The feet are sent to a point from the navigation, while the eyes keep the true position plus
    // the offset.
    _moveToTransform->SetPosition(Navigation::Nearest(position));
}

void PlayerAutoHarvester::LookAtTarget(Vec3 targetPos) {
    _lookAtTransform->SetPosition(targetPos);
    _firstPersonControl->SetLookAtTarget(_lookAtTransform.Get());
}

SceneObject* PlayerAutoHarvester::GetClosestAggressiveMob() const {
    SceneObject* closest = nullptr;
    // An equal distance replaces the earlier mob, so the last of several wins; the result is null
    // when none is aggressive.
    for (const Ref<AbstractMob>& mob : *AbstractMob::AbstractMobs)
        if (mob->IsAgressive() && (!closest || SqrDistanceTo(mob->Object()) <= SqrDistanceTo(*closest)))
            closest = &mob->Object();
    return closest;
}

float PlayerAutoHarvester::SqrDistanceTo(const SceneObject& other) const {
    return SqrLength(other.Position() - Object().Position());
}

}  // namespace Core
