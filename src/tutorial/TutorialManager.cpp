/*
 * Resumes the tutorial at its stored step once the player and the HUD are there, then passes each
 * frame to the state machine. The start routine binds the HUD's controls, builds `FSM`, registers
 * the steps and enters the saved one through `ChangeStep`, in that order. Until then `FSM` is
 * empty, which the update, the teardown and `CurrentStep` check. The build-mode rectangles are
 * looked up later, on request. On destruction the current step is abandoned first, and then the
 * HUD is put back.
 */
#include "tutorial/TutorialManager.h"

#include "base/Log.h"
#include "building/BuildHud.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "player/controls/CustomInput.h"
#include "player/movement/FirstPersonControl.h"
#include "player/weapons/TargetFinders.h"
#include "rules/tutorial/TutorialModule.h"
#include "screens/hud/HUDView.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/SimpleUI.h"
#include "tutorial/TutorialSteps.h"

namespace Core {

// Except for "Build", each name serves both as the unit's name and as the name of the HUD child to
// look for, so the two have to match exactly.
const std::vector<std::string_view>& TutorialManager::ControlNames() {
    static const std::vector<std::string_view> names = {
        "Action",    "Aiming",   "Auto",  "AutoBody",   "Build", "Craft", "FastSlot", "Interaction",
        "Inventory", "Joystick", "Quest", "QuestPanel", "Raft",  "Shop",  "Sneak",    "Touchpad",
    };
    return names;
}

// The rules already hold the new step and its borders already stand when the old step's `Exit` and
// the new one's `Enter` run. `FSM` is used unchecked, so this may be called only after `Begin` has
// built it.
void TutorialManager::ChangeStep(TutorialStep newState) {
    AnalManager::TutorialSteps(newState);
    GetModule<TutorialModule>().SetStep(newState);
    GetBorderManager().SetupBorders(newState);
    FSM->ChangeState(newState);
}

// Falls back to the stored step while the machine does not exist or has no state, such as while
// `Begin` still waits for the HUD.
TutorialStep TutorialManager::CurrentStep() const {
    const auto* step = FSM ? FSM->GetCurrentState() : nullptr;
    return step ? step->StateID() : GetModule<TutorialModule>().GetStep();
}

TargetManager& TutorialManager::GetTargetManager() {
    if (!_tutTargetManager)
        _tutTargetManager = SceneObject::FindFirst<TargetManager>();
    return *_tutTargetManager;
}

BorderManager& TutorialManager::GetBorderManager() {
    if (!_tutBorderManager)
        _tutBorderManager = SceneObject::FindFirst<BorderManager>();
    return *_tutBorderManager;
}

// Unlike the two lookups above, this makes the object from its template on the first call, so
// merely asking for it creates it.
TutorialMessage& TutorialManager::GetTutMessageManager() {
    if (!_tutMessageManager)
        _tutMessageManager = Templates::Load(TutorialMessage::ResourcePath).Instantiate().Require<TutorialMessage>();
    return *_tutMessageManager;
}

SceneObject& TutorialManager::Player() {
    SceneObject* player = SceneObject::FindWithTag("Player");
    if (!player)
        throw std::runtime_error("The tutorial needs the player, and there is none");
    return *player;
}

FirstPersonControl& TutorialManager::PlayerControl() {
    return Player().Require<FirstPersonControl>();
}

// A missing player or finder is passed over here, where `Player` would raise, so that a step can
// be undone after the player is gone.
void TutorialManager::SetTargetFinder(bool enabled) {
    if (SceneObject* player = SceneObject::FindWithTag("Player"))
        if (auto* finder = player->Get<FPTargetFinder>())
            finder->SetEnabled(enabled);
}

void TutorialManager::SetLookTarget(SceneObject* target) {
    if (SceneObject* player = SceneObject::FindWithTag("Player"))
        player->Require<FirstPersonControl>()._currentTarget = target;
}

// The flag is static and so outlives the player and the scene: whoever sets it has to release it,
// as `AbandonCurrentStep` does for a step that was cut short.
void TutorialManager::LockMove(bool locked) {
    FirstPersonControl::IsLockMove = locked;
}

void TutorialManager::OnStart() {
    StartRoutine(Begin());
}

Routine TutorialManager::Begin() {
    const TutorialStep saved = GetModule<TutorialModule>().GetStep();
    if (!IsDefined(saved)) {
        // No step goes on from a step that the game does not have. Taken as done rather than begun again, since the
        // game may be far along.
        Log::Warning("The save holds tutorial step {0}, which the game does not have; the tutorial is done",
                     static_cast<int>(saved));
        GetModule<TutorialModule>().SetStep(TutorialStep::Completed);
    }
    // `saved` still holds the undefined value after the correction above, so it is tested again
    // here.
    if (!IsDefined(saved) || saved == TutorialStep::Completed || SceneNames::CurrentScene() != SceneNames::HomeScene) {
        // `FSM` is still empty at this point, so the teardown finds no step and leaves the HUD
        // untouched.
        DestroyThis();
        co_return;
    }
    // The boot scene puts the player and the HUD in place as the scene opens.
    while (!SceneObject::FindWithTag("Player") || !SimpleUI::Instance()->Find<HUDView>())
        co_await NextFrame{};

    // The steps address controls by name as soon as they are entered, so the units must exist, and
    // every step must be registered, before `ChangeStep`.
    BindControls();
    FSM.emplace(*this);
    for (std::unique_ptr<TutorialStepBase>& step : MakeTutorialSteps())
        FSM->RegisterState(std::move(step));
    ChangeStep(saved);
}

void TutorialManager::BindControls() {
    SceneObject& hud = *SimpleUI::Instance()->Find<HUDView>();
    _tutButtonsManager->_buttonUnits.clear();
    // The button that opens build mode is the build-mode HUD's own.
    const auto* shower = hud.GetInChildren<BuildingShower>(Search::IncludeInactive);
    SceneObject* buildButton = shower && shower->_buildButton ? shower->_buildButton.Get() : hud.FindChild("Build");
    // A control that the HUD lacks gets no unit at all, so a unit made here has an object to begin
    // with.
    for (const std::string_view name : ControlNames())
        if (SceneObject* control = name == "Build" ? buildButton : hud.FindChild(name))
            _tutButtonsManager->_buttonUnits.emplace_back(std::string(name), control);
    // What is noted now is what every later reset returns to, so this has to happen before a step
    // hides or disables anything.
    _tutButtonsManager->InitAllButtons();

    // An entry can be present and yet empty, so both are checked. Without a registered attack
    // button the whole "Action" control stands in for it.
    const auto attack = CustomButton::AllButtons1->find("Attack");
    SceneObject* attackButton = attack != CustomButton::AllButtons1->end() && attack->second
                                    ? &attack->second->Object()
                                    : _tutButtonsManager->GetButtonObj("Action");
    AttackButtonRect = attackButton ? RectTransform::Of(*attackButton) : nullptr;
    if (SceneObject* build = _tutButtonsManager->GetButtonObj("Build"))
        BuildButtonRect = RectTransform::Of(*build);
}

// Also refreshes the public rectangles, so a caller that reads them should call this first.
BuildingShower* TutorialManager::GetBuildingShower() {
    BindBuildMode();
    return _buildingShower.Get();
}

// Works in two parts. The first runs until the shower is found and is then skipped; the second is
// tried on each call until the button has registered. A call before build mode has been shown can
// thus fill `CloseBuildButtonRect` and leave `AccessBuildButtonRect` empty, and a later call fills
// that too.
void TutorialManager::BindBuildMode() {
    SceneObject* hud = SimpleUI::Instance()->Find<HUDView>();
    if (!hud)
        return;
    if (!_buildingShower) {
        _buildingShower = hud->GetInChildren<BuildingShower>(Search::IncludeInactive);
        if (!_buildingShower)
            return;
        if (_buildingShower->_closeButton)
            CloseBuildButtonRect = RectTransform::Of(_buildingShower->_closeButton->Object());
        // Takes the place of the rectangle from `BindControls`, which may have come from the HUD's
        // "Build" child.
        if (_buildingShower->_buildButton)
            BuildButtonRect = RectTransform::Of(*_buildingShower->_buildButton);
        if (const auto* buildings = hud->GetInChildren<BuildManager>(Search::IncludeInactive);
            buildings && buildings->_buildUnitParent)
            BuildingScrollViewRect = RectTransform::Of(*buildings->_buildUnitParent);
        if (const auto* furniture = hud->GetInChildren<FurnManager>(Search::IncludeInactive);
            furniture && furniture->_furnUnitParent)
            FurnScrollViewRect = RectTransform::Of(*furniture->_furnUnitParent);
        // The furniture tab, by its name, whatever its case.
        if (const auto* categories = hud->GetInChildren<BuildCategoriesPanel>(Search::IncludeInactive))
            for (const Ref<Toggle>& tab : categories->_toggles) {
                // An unset tab gives an empty name, which cannot contain "furn", so the tab is
                // used below only when it is set. "FurnitureTab" becomes "furnituretab" and
                // matches. The `unsigned char` matters because `std::tolower` is undefined for
                // negative values.
                std::string name = tab ? tab->Object().Name() : "";
                std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
                if (name.find("furn") != std::string::npos)
                    FurnRect = RectTransform::Of(tab->Object());
            }
    }
    // The button that builds registers when build mode first shows.
    if (!AccessBuildButtonRect)
        if (const auto build = CustomButton::AllButtons1->find("Build");
            build != CustomButton::AllButtons1->end() && build->second)
            AccessBuildButtonRect = RectTransform::Of(build->second->Object());
}

void TutorialManager::OnUpdate() {
    if (FSM)
        FSM->Update();
}

void TutorialManager::OnDestroy() {
    AbandonCurrentStep();
}

// Calls `Abandon` and not `Exit`, so the step's own `OnExit` does not run; what it might have
// undone in the HUD is undone here instead.
void TutorialManager::AbandonCurrentStep() {
    auto* step = FSM ? dynamic_cast<TutorialStepBase*>(FSM->GetCurrentState()) : nullptr;
    if (!step)
        return;
    step->Abandon();
    if (step->StateID() == TutorialStep::Completed)
        return;
    // The scene was left in the middle of a step: nothing of it may stay with the HUD, which lives on.
    LockMove(false);
    // The screen manager may go before this component, and then there is no HUD left to give back.
    if (SimpleUI::HasInstance()) {
        _tutButtonsManager->SetToStartingStateAllButtons();
        _tutButtonsManager->SetActiveOfButton("Joystick", true);
        // The units note images and labels only, so the enabled state of the buttons and the type
        // of the stick are set separately.
        if (SceneObject* action = _tutButtonsManager->GetButtonObj("Action"))
            for (CustomButton* button : action->GetAllInChildren<CustomButton>(Search::IncludeInactive))
                button->SetEnabled(true);
        if (SceneObject* stick = _tutButtonsManager->GetButtonObj("Joystick"))
            if (auto* joystick = stick->GetInChildren<CustomJoyStick>(Search::IncludeInactive))
                joystick->SetNewType(0);
        // These overlays are not in `ControlNames`, so no unit resets them.
        if (SceneObject* hud = SimpleUI::Instance()->Find<HUDView>())
            for (const char* overlay : {"TutorEyeHole", "TutorMoveHole"})
                if (SceneObject* hole = hud->FindChild(overlay))
                    hole->SetActive(false);
    }
}

}  // namespace Core
