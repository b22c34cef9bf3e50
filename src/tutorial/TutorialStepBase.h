#pragma once

#include <array>

#include "tutorial/TutorialManager.h"

namespace Core {

class CustomButton;
class CustomJoyStick;
class Dialog;

/// The target under which the fight step files its pirate, alive or dead.
inline constexpr std::string_view PirateTarget = "Pirate_Tutor";

/// One step of the tutorial, and what the steps share: the mentor's dialogs, the fade group that hides the screens
/// behind them, the reminder that brings a dialog back 40 s after it was closed, and hooks into the game.
///
/// A step's own work is in `OnEnter`, `OnExecute` and `OnExit`. Leaving a step also stops its pending dialog and
/// reminder, takes its hooks away and removes its fade group; a dialog of a step that was left does nothing when it is
/// answered.
class TutorialStepBase : public FSMState<TutorialManager, TutorialStep> {
public:
    static constexpr float RepeatDelay = 40;  ///< seconds from a closed dialog to its reminder

    void Enter() final;
    void Execute() final { OnExecute(); }
    void Exit() final;

    /// Everything of the step that would outlive the manager.
    void Abandon();

protected:
    enum class Speaker { First, Second };

    virtual void OnEnter() {}
    virtual void OnExecute() {}
    virtual void OnExit() {}

    TutorialManager& Manager() const { return *_entity; }
    TutorialButtonsManager& Buttons() const { return Manager().GetButtonsManager(); }
    TargetManager& Targets() const { return Manager().GetTargetManager(); }
    GestureManager& Gestures() const { return Manager().GetGestureManager(); }
    void ChangeStep(TutorialStep step) const { Manager().ChangeStep(step); }

    /// Runs the call in the next frame, while the step lasts.
    void NextFrame(std::function<void()> call);
    /// Runs the call after a while, while the step lasts.
    void After(float seconds, std::function<void()> call);
    /// Shows the mentor's dialog; Next, Close and the background all answer it with `answer`, unless the step was
    /// left in the meantime.
    void ShowMentor(Speaker speaker, std::string_view textKey, std::function<void()> answer);
    /// The same, where nothing answers it but the background, which does nothing.
    void ShowMentorWithoutAnswer(Speaker speaker, std::string_view textKey);
    /// Brings the call back `RepeatDelay` seconds from now, in place of any reminder still pending.
    void RepeatLater(std::function<void()> show);
    void StopRepeat();
    /// The mentor's line with every screen hidden behind it; answered, the screens come back and the line returns as a
    /// reminder a while later.
    void ShowRepeatingMentor(Speaker speaker, std::string textKey);

    /// The fade group on the screen manager's object: 0 hides every screen. Made on demand.
    void SetFade(float alpha);
    void AddFadeGroup() { SetFade(FadeGroupAlpha()); }
    void DestroyFadeGroup();

    /// Adds the call to a hook; `replace` first takes away whatever else the hook held.
    void Hook(Signal<>& hook, std::function<void()> call, bool replace = false);
    /// Takes this step's calls away from the hook.
    void Unhook(Signal<>& hook);

    /// The controls that the steps keep from the player until one teaches them. The stick, the touchpad, "Interaction"
    /// and "Action" are not among them: the steps that take those away do so each in its own way.
    static constexpr auto UntaughtControls = std::to_array<std::string_view>(
        {"Sneak", "Auto", "Inventory", "Craft", "Shop", "Aiming", "Build", "FastSlot", "Quest", "QuestPanel", "Raft"});
    /// Hides `UntaughtControls`, but those that the step leaves to the player.
    void DisableUntaughtButtons(std::initializer_list<std::string_view> kept = {}) const;
    /// What most steps undo when they are left: the gesture, the HUD's controls and with them the blocker, the markers,
    /// the guide line, the look target and the movement lock.
    void UndoUsualSetUp();
    /// Shows the blocker with its hole over a control of an open screen.
    static void ShowHole(RectTransform& control);
    /// Shows the blocker with nothing lit, while there is nothing for the player to press.
    static void ShowNoHole();
    /// The movement stick's component under the "Joystick" control, or none.
    CustomJoyStick* Stick() const;
    /// The on-screen button under a control, or none.
    CustomButton* ButtonOf(std::string_view control) const;
    /// Switches an overlay of the HUD, such as "TutorEyeHole".
    static void SetHudOverlay(std::string_view name, bool active);
    /// A screen by its name, such as `InventoryView::TypeName`, that is active.
    static bool IsScreenOpen(std::string_view screen);
    /// 0 for an axis that no control has registered.
    static float AxisValue(std::string_view name);
    /// The world position of a named target; raises when the scene lacks it.
    Vec3 TargetPosition(std::string_view name) const;

    /// A guide line on the ground from `from` to `to`, fading after 3 s, in place of this step's earlier one.
    void ShowGuideLine(Vec3 from, Vec3 to, bool loop = true);
    void DestroyGuideLine();

private:
    float FadeGroupAlpha() const;
    std::function<void()> WhileCurrent(std::function<void()> call) const;

    uint64_t _visit = 0;  ///< raised by every entry and every exit
    RoutineId _pending = RoutineId::None;
    RoutineId _repeat = RoutineId::None;
    std::vector<RoutineId> _delays;
    Ref<CanvasGroup> _fadeGroup;
    Ref<Dialog> _dialog;  ///< the last that the step showed
    Ref<SceneObject> _wayNotifObj;
    std::vector<std::pair<Signal<>*, ListenerId>> _hooks;
};

}  // namespace Core
