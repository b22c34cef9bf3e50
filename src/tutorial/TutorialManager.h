#pragma once

#include "rules/tutorial/TutorialState.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/utilities/FiniteStateMachine.h"
#include "tutorial/TutorialAids.h"

namespace Core {

class BuildingShower;
class FirstPersonControl;

/// Leads a new player through the first minutes on the home island, one step at a time. It lives in the home scene and
/// removes itself there when the tutorial is behind the player. The current step and the steps' counters are kept by
/// the rules, so the tutorial goes on at the same step after a reload; everything else is rebuilt by the step.
///
/// It finds the HUD's controls by name when it starts, and puts every one of them back, frees the player and takes its
/// hooks away when it ends, whether or not its step was left.
class TutorialManager : public Component {
public:
    /// Stores the step, raises its borders, leaves the current step and enters the new one.
    void ChangeStep(TutorialStep newState);
    TutorialStep CurrentStep() const;

    TargetManager& GetTargetManager();
    BorderManager& GetBorderManager();
    TutorialMessage& GetTutMessageManager();
    /// The build-mode HUD, and the rectangles of its controls, once the HUD has it; none before.
    BuildingShower* GetBuildingShower();
    TutorialButtonsManager& GetButtonsManager() const { return *_tutButtonsManager; }
    GestureManager& GetGestureManager() const { return *_tutGestureManager; }
    void DestroyThis() { DestroyComponent(); }

    /// The object tagged "Player", and its parts; raise when there is none.
    static SceneObject& Player();
    static FirstPersonControl& PlayerControl();
    /// Switches the player's target finder; while it is off nothing else writes the look target.
    static void SetTargetFinder(bool enabled);
    static void SetLookTarget(SceneObject* target);
    static void LockMove(bool locked);

    /// The steps come from one table, made by the manager when it starts.
    std::optional<FiniteStateMachine<TutorialManager, TutorialStep>> FSM;

    Ref<RectTransform> BuildButtonRect;
    Ref<RectTransform> CloseBuildButtonRect;
    Ref<RectTransform> AccessBuildButtonRect;
    Ref<RectTransform> BuildingScrollViewRect;
    Ref<RectTransform> FurnRect;
    Ref<RectTransform> FurnScrollViewRect;
    Ref<RectTransform> AttackButtonRect;
    Ref<BuildingShower> _buildingShower;

    Ref<TutorialButtonsManager> _tutButtonsManager;
    Ref<GestureManager> _tutGestureManager;
    Ref<TargetManager> _tutTargetManager;
    Ref<BorderManager> _tutBorderManager;
    Ref<TutorialMessage> _tutMessageManager;

    /// For the names that the steps use, the HUD's objects.
    static const std::vector<std::string_view>& ControlNames();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    Routine Begin();
    void BindControls();
    void BindBuildMode();
    /// Ends the step that is current as the manager goes, and gives the HUD back as the scene started it.
    void AbandonCurrentStep();
};

}  // namespace Core
