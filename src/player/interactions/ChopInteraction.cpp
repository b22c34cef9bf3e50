/*
 * Chops an object with a tool from the player's belongings, as a routine. `Run` checks for a tool
 * and takes the attacker; `Chop` puts the tool in hand, steps the player in and swings while the
 * button is held; `Stop` undoes all that, whether the routine has ended or the object is disabled
 * midway. `_attacker` is also the busy flag: while it is set, `Run` refuses to start again, so the
 * notes on where the tool came from stay valid until `Stop` reads them.
 */
#include "player/interactions/ChopInteraction.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "player/PlayerHooks.h"
#include "player/controls/CustomInput.h"
#include "player/interactions/InteractionDetector.h"
#include "player/movement/FirstPersonControl.h"
#include "player/movement/PlayerAutoHarvester.h"
#include "player/weapons/Attackers.h"
#include "player/weapons/TargetFinders.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

namespace {

// Metres a second.
constexpr float StepInSpeed = 3;
constexpr float EdgeInSpeed = 1;

bool IsOwned(const ToolsGameItem* tool) {
    return ChopInteraction::PlayerHasTool(tool->Id);
}

}  // namespace

void ChopInteraction::OnEnable() {
    AbstractInteraction::OnEnable();
    // A used-up object that is disabled and enabled again must not return to the harvester's list.
    if (!_isUsedUp)
        AutoHarvestObject::Interactions->emplace_back(this);
}

void ChopInteraction::OnDisable() {
    AbstractInteraction::OnDisable();
    std::erase(*AutoHarvestObject::Interactions, this);
    Stop();
}

bool ChopInteraction::PlayerHasTool(std::string_view toolID) {
    const EquipmentModule& equipment = GetModule<EquipmentModule>();
    return GetModule<PlayerInventoryModule>().Count(toolID) > 0 || equipment.IsWeaponEquiped(toolID) ||
           equipment.IsWeaponInFastSlot(toolID);
}

std::vector<const ToolsGameItem*> ChopInteraction::FittingTools() const {
    std::vector<const ToolsGameItem*> tools = Definitions::GetAll<ToolsGameItem>();
    // With `IsConreteTool` the type and tier are ignored. Otherwise the tier is a minimum: a
    // `MinToolTier` of 2 drops tier 1 and keeps 2 and 3.
    std::erase_if(tools, [this](const ToolsGameItem* tool) {
        return IsConreteTool ? tool->Id != RequiredTool : tool->ToolType != ToolType || tool->Tier < MinToolTier;
    });
    return tools;
}

bool ChopInteraction::CanChop(bool isSilence) const {
    const std::vector<const ToolsGameItem*> tools = FittingTools();
    if (std::ranges::any_of(tools, IsOwned))
        return true;
    if (isSilence)
        return false;
    // When several tools would fit, the notice names the first in the game data; when none would,
    // it has neither name nor icon.
    const std::string text = Localize("no_have_tool");
    if (tools.empty())
        Notifications::Notify(text);
    else
        Notifications::Notify(text + " " + Localize(tools.front()->GetNameKey()), SpriteOf(tools.front()->LoadIcon()));
    return false;
}

void ChopInteraction::Run(SceneObject& interactor) {
    if (_isUsedUp || !CanChop(false) || IsChopping())
        return;
    // Set before the routine starts, because `Chop` works through it and `IsChopping` reads it.
    _attacker = interactor.Require<FPCharacterAttacker>();
    interactor.Require<FirstPersonControl>().SetMoveStyleRun();
    interactor.Require<InteractionDetector>().OnInterectionLost.Add(*this, [this](auto*) { StopInteraction(); });
    _choping = StartRoutine(Chop());
}

Routine ChopInteraction::Chop() {
    const std::vector<const ToolsGameItem*> tools = FittingTools();
    // Searched from the back, so the owned tool that comes latest in the game data wins: if A, B
    // and C fit and the player has A and B, B is taken.
    const auto best = std::find_if(tools.rbegin(), tools.rend(), IsOwned);
    // A reverse iterator whose base is `begin()` is `rend()`: no owned tool was found.
    if (best.base() == tools.begin())
        throw std::logic_error("try to start choping without needed item");
    const std::string tool = (*best)->Id;
    // Noted before the swap, which changes the answers; `Stop` needs them to put the tool back.
    _isEquiped = GetModule<EquipmentModule>().IsWeaponEquiped(tool);
    _equipedFromFastSlot = GetModule<EquipmentModule>().IsWeaponInFastSlot(tool);
    _itemIndx = GetModule<PlayerInventoryModule>().GetIndexOf(tool);

    SetEnabledOn<FPTargetFinder>(_attacker->Object(), false);
    _attacker->Object().Require<FirstPersonControl>().SetLookAtTarget(LookAtTarget.Get());
    if (!_isEquiped)
        SwapTool();
    co_await ApproachDuring("Changing");
    // Given without looking at the button, so that a short tap still gets its first swing. The
    // button counts from the loop below on.
    _attacker->SetUseInputs(true);
    co_await ApproachDuring("Using");

    // The tool must also stay in hand: once it is unequipped for whatever reason, the swinging
    // ends.
    while (CustomButton::Named("Interact").GetButton() && !_stopping &&
           GetModule<EquipmentModule>().IsWeaponEquiped(tool)) {
        _attacker->SetUseInputs(true);
        Approach(EdgeInSpeed);
        co_await NextFrame{};
    }
    // Has to be the last step, since `Stop` also stops this routine.
    Stop();
}

Routine ChopInteraction::ApproachDuring(std::string_view stateTag) {
    // A flag reaches the animator in one frame, and its state shows in the next.
    co_await NextFrame{};
    co_await NextFrame{};
    while (IsCurrentAnimTag(_attacker->Object().Require<Animator>(), 0, stateTag)) {
        Approach(StepInSpeed);
        co_await NextFrame{};
    }
}

void ChopInteraction::Approach(float speed) const {
    SceneObject& player = _attacker->Object();
    // The step goes along the player's forward direction, so it relies on the look-at target set
    // in `Chop`. At 3 m/s, a frame of 0.02 s moves the player 6 cm.
    if (LookAtTarget && Distance(LookAtTarget->Position(), player.Position()) > ChopDistance)
        player.SetPosition(player.Position() + player.Forward() * speed * Time::DeltaTime());
}

// Serves both ways: the first call brings the tool into the hands, and a second with the same
// notes exchanges it back.
void ChopInteraction::SwapTool() const {
    if (_equipedFromFastSlot)
        GetModule<EquipmentModule>().UseFastUsageSlot();
    else
        GetModule<EquipmentModule>().EquipWeapon(PlayerInventoryModule::PlayerInventoryId, _itemIndx);
}

void ChopInteraction::ReturnTool() const {
    if (!_equipedFromFastSlot) {
        // The slot may have gone with a bag, or been filled with something that cannot be held.
        const StackList& slots = GetModule<StoragesModule>().GetAllElements(PlayerInventoryModule::PlayerInventoryId);
        if (_itemIndx >= std::ssize(slots))
            return;
        const GameItemsStack& stack = *slots.at(static_cast<size_t>(_itemIndx));
        if (!stack.IsEmpty() && !Definitions::Get<ToolsGameItem>(stack.ItemId()))
            return;
    }
    SwapTool();
}

void ChopInteraction::Stop() {
    // Emptied first, so a further call, such as the one from `OnDisable` after a finished chop,
    // returns early and does not swap the tool again.
    const Ref<FPCharacterAttacker> attacker = std::exchange(_attacker, nullptr);
    StopRoutine(std::exchange(_choping, RoutineId::None));
    _stopping = false;
    if (!attacker)
        return;
    attacker->SetUseInputs(false);
    if (!_isEquiped)
        ReturnTool();

    SceneObject& player = attacker->Object();
    player.Require<InteractionDetector>().OnInterectionLost.Remove(*this);
    auto& control = player.Require<FirstPersonControl>();
    control.SetLookAtTarget(nullptr);
    // Under the auto-harvester the target finder is left off, as `Chop` set it.
    if (control.CurrentControlType() != FirstPersonControl::ControlType::AutoHarvester)
        SetEnabledOn<FPTargetFinder>(player, true);
}

void ChopInteraction::OnFinish() {
    // The object stays enabled, so the flag is what makes `Run` refuse it from now on.
    _isUsedUp = true;
    std::erase(*AutoHarvestObject::Interactions, this);
    (*OnTutorChop)();
}

}  // namespace Core
