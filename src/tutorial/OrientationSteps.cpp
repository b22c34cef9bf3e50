/*
 * Teaches looking, walking and going to a place, in that order. The steps cut the controls down
 * and show the player what to do with gestures, HUD overlays or a guide line. The first two add up
 * axis input times frame time until it passes a threshold, while the third measures the distance
 * to the chest. Each OnExit takes the aids down and resets the buttons, because the next step
 * starts by disabling its own set.
 */
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/controls/CustomInput.h"
#include "tutorial/TutorialSteps.h"

namespace Core {

namespace {

/// The steps before the chest, where not even "Interaction" has anything to do.
class OrientationStep : public TutorialStepBase {
protected:
    void DisableUntaughtButtonsAndInteraction() const {
        DisableUntaughtButtons();
        Buttons().DisableButton("Interaction");
    }
};

/// Step 1: look around with the touchpad.
class EyeControl : public OrientationStep {
public:
    TutorialStep StateID() const override { return TutorialStep::EyeControl; }

private:
    void OnEnter() override {
        DisableUntaughtButtonsAndInteraction();
        // Hidden as a whole and not just disabled. The general button reset does not bring it
        // back, so OnExit activates it by name.
        Buttons().SetActiveOfButton("Joystick", false);
        // Turns pixels into canvas units, in which the gesture is placed. A screen 1920 wide at a
        // scale factor of 1.5 gives 1280, and the gesture sits at x = 320.
        const float width = Application::ScreenSize().x / Canvas::ScaleFactor();
        Gestures().CreateGesture(GestureManager::GestureType::Swipe, {width * 0.25f, 0, 0});
        TutorialManager::LockMove(true);
        SetHudOverlay("TutorEyeHole", true);
        AddFadeGroup();
        ShowDialog();
    }

    void ShowDialog() { ShowRepeatingMentor(Speaker::First, "tutorial_mentor_look_intro"); }

    void OnExecute() override {
        // Absolute values, so looking left and then right adds up instead of cancelling out. One
        // axis held at 1 needs a little over 0.635 seconds, both together about half of that. The
        // sum is not reset by a pause.
        _tempSumOfMovement += std::abs(AxisValue("Mouse X")) * Time::DeltaTime();
        _tempSumOfMovement += std::abs(AxisValue("Mouse Y")) * Time::DeltaTime();
        if (_tempSumOfMovement > _neededSumOfMovement)
            ChangeStep(TutorialStep::MoveControl);
    }

    void OnExit() override {
        SetHudOverlay("TutorEyeHole", false);
        Gestures().DeleteGesture();
        Buttons().SetToStartingStateAllButtons();
        Buttons().SetActiveOfButton("Joystick", true);
        TutorialManager::LockMove(false);
        // The step can end in the middle of a line, so the fade is set here whatever state the
        // dialog left it in.
        SetFade(1);
    }

    const float _neededSumOfMovement = 0.635f;
    float _tempSumOfMovement = 0;
};

/// Step 2: walk with the stick.
class MoveControl : public OrientationStep {
public:
    TutorialStep StateID() const override { return TutorialStep::MoveControl; }

private:
    void OnEnter() override {
        DisableUntaughtButtonsAndInteraction();
        Buttons().SetActiveOfButton("Joystick", true);
        // OnExit sets the type back to 0, so the two calls belong together.
        if (CustomJoyStick* stick = Stick())
            stick->SetNewType(2);
        // Taken once, after the joystick is active, and used again whenever OnExecute brings the
        // gesture back.
        _gesturePos = StickRestPlace();
        _chestPos = TargetPosition("StartChest");
        SetHudOverlay("TutorMoveHole", true);
        NextFrame([this] {
            AddFadeGroup();
            ShowDialog();
        });
    }

    void ShowDialog() { ShowRepeatingMentor(Speaker::First, "tutorial_mentor_move_intro"); }

    /// Where the knob rests, on the gesture layer.
    Vec3 StickRestPlace() const {
        SceneObject* control = Buttons().GetButtonObj("Joystick");
        if (!control)
            return {};
        // Goes down the first children, two levels at most. A control without children stands for
        // itself.
        SceneObject* knob = control->ChildCount() > 0 ? &control->Child(0) : control;
        if (knob->ChildCount() > 0)
            knob = &knob->Child(0);
        RectTransform* layer = RectTransform::Of(Gestures().Object());
        RectTransform* rest = RectTransform::Of(*knob);
        if (!layer || !rest)
            return {};
        // The knob and the gesture sit in different parents, so the position goes by way of the
        // screen into the layer's own coordinates, which CreateGesture expects.
        return Vec3(layer->ScreenToLocal(rest->ScreenCenter()), 0);
    }

    void OnExecute() override {
        const bool hadGesture = Gestures().IsGestureOnScene();
        const float input = std::abs(AxisValue("Vertical")) + std::abs(AxisValue("Horizontal"));
        // Full forward at 1 passes the limit after just over a second, a half push at 0.5 after
        // just over two. Standing still adds nothing but loses nothing.
        _changeTargetTempTime += input * Time::DeltaTime();
        if (_changeTargetTempTime > _changeTargetTime) {
            ChangeStep(TutorialStep::MoveControlToChest);
            // Leaves at once, or the lines below could create a gesture for a step that is already
            // over.
            return;
        }
        // The hand disappears while the player pushes beyond 0.2 and returns when the stick is let
        // go. The hadGesture test matters because CreateGesture replaces the old one, which would
        // restart its motion on each pass.
        if (input > 0.2f)
            Gestures().DeleteGesture();
        else if (!hadGesture)
            Gestures().CreateGesture(GestureManager::GestureType::Move, _gesturePos);
    }

    void OnExit() override {
        SetHudOverlay("TutorMoveHole", false);
        Gestures().DeleteGesture();
        Buttons().SetToStartingStateAllButtons();
        Targets().DeleteAllTargets();
        if (CustomJoyStick* stick = Stick())
            stick->SetNewType(0);
    }

    const float _changeTargetTime = 1;
    float _changeTargetTempTime = 0;
    Vec3 _gesturePos{0};
    Vec3 _chestPos{0};
};

/// Step 3: walk up to the first chest.
class MoveControlToChest : public OrientationStep {
public:
    TutorialStep StateID() const override { return TutorialStep::MoveControlToChest; }

private:
    void OnEnter() override {
        DisableUntaughtButtonsAndInteraction();
        Buttons().SetActiveOfButton("Joystick", true);
        if (CustomJoyStick* stick = Stick())
            stick->SetNewType(2);
        SceneObject& player = TutorialManager::Player();
        SceneObject& chest = *Targets().GetTargetObj("StartChest");
        _chestPos = chest.Position();
        // Without a parent the marker stays at this fixed place, 2 above the chest, and gets no
        // ground effect.
        Targets().CreateTarget(_chestPos + 2.f * Axis::Up, nullptr);

        TutorialManager::SetTargetFinder(false);
        TutorialManager::SetLookTarget(&chest);
        // A first glance only, which the step's end does not cut short.
        Manager().CallAfter(2, [] {
            TutorialManager::SetLookTarget(nullptr);
            TutorialManager::SetTargetFinder(true);
        });
        ShowGuideLine(player.Position(), _chestPos);
        NextFrame([this] {
            AddFadeGroup();
            ShowDialog();
        });
    }

    void ShowDialog() { ShowRepeatingMentor(Speaker::First, "tutorial_mentor_look_after"); }

    void OnExecute() override {
        // A distance in space, so height counts as well. At 3 across and 1 ahead on level ground
        // it is about 3.16 and the step ends; at 3 and 2 it is about 3.61 and it does not.
        if (Distance(TutorialManager::Player().Position(), _chestPos) < _targetDistance)
            ChangeStep(TutorialStep::OpenContainer);
    }

    void OnExit() override {
        Gestures().DeleteGesture();
        Buttons().SetToStartingStateAllButtons();
        Targets().DeleteAllTargets();
        if (CustomJoyStick* stick = Stick())
            stick->SetNewType(0);
        // Needed when the player arrives before the delayed call from OnEnter has run.
        TutorialManager::SetLookTarget(nullptr);
        TutorialManager::SetTargetFinder(true);
        DestroyGuideLine();
    }

    const float _targetDistance = 3.5f;
    Vec3 _chestPos{0};
};

}  // namespace

// Here the order of the list matches the order of play, but the path itself comes from the
// ChangeStep calls.
void AddOrientationSteps(TutorialSteps& steps) {
    steps.push_back(std::make_unique<EyeControl>());
    steps.push_back(std::make_unique<MoveControl>());
    steps.push_back(std::make_unique<MoveControlToChest>());
}

}  // namespace Core
