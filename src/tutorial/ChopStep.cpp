/*
 * Leads the player to a tree and waits until one is felled. OnEnter marks the trees in reach,
 * points the view at the nearest and hooks the chop event. OnExecute shows the interaction button
 * while a tree is selected and moves on to the next step once the hook has counted a fall. The
 * delayed callback and OnExecute share a flag, so that the opening look is not cut short.
 */
#include "player/controls/CustomInput.h"
#include "player/interactions/ChopInteraction.h"
#include "tutorial/TutorialSteps.h"

namespace Core {

namespace {

/// Step 13: fell a tree with the new axe.
class ChopStep : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::Chop; }

private:
    void OnEnter() override {
        DisableUntaughtButtons();
        _actionBtn = ButtonOf("Action");
        if (_actionBtn)
            _actionBtn->SetEnabled(false);
        _playerObj = TutorialManager::Player();
        Hook(*ChopInteraction::OnTutorChop, [this] { ++_chopCount; });

        // In the order of the registry, so that the first of equals stays.
        _interArray.clear();
        ChopInteraction* nearest = nullptr;
        float nearestDistance = 0;
        for (const auto& [object, interaction] : AbstractInteraction::Interactions(InteractionType::Default)) {
            // The registry holds other interactions of this type as well, and the cast keeps only
            // the trees.
            auto* chop = dynamic_cast<ChopInteraction*>(interaction.Get());
            if (!chop)
                continue;
            _interArray.emplace_back(*chop);
            const float distance = Distance(chop->Object().Position(), _playerObj->Position());
            // Trees beyond this distance get no marker and cannot become the nearest.
            if (distance > 50)
                continue;
            Targets().CreateTarget(chop->Object().Position() + 5.f * Axis::Up, &chop->Object());
            // The strict comparison keeps the earlier of two equals: of trees at 12, 8 and 8, the
            // second is chosen.
            if (!nearest || distance < nearestDistance) {
                nearest = chop;
                nearestDistance = distance;
            }
        }
        TutorialManager::SetTargetFinder(false);
        // With no tree in range there is neither a guide line nor a look target, but the step
        // still runs.
        if (nearest) {
            ShowGuideLine(_playerObj->Position(), nearest->Object().Position());
            TutorialManager::SetLookTarget(&nearest->Object());
        }
        // Until the delay is over OnExecute leaves the look target alone, so the view can rest on
        // the nearest tree.
        _startLookDone = false;
        After(2, [this] {
            TutorialManager::SetLookTarget(nullptr);
            _startLookDone = true;
        });
        NextFrame([this] {
            SetFade(0);
            ShowMentor(Speaker::Second, "tutorial_mentor_craftinstrument_after", [this] { ShowDialog(); });
        });
    }

    // Schedules itself again after each answer. The text is chosen anew on each call, so repeats
    // change to the hint once the player has reached a tree.
    void ShowDialog() {
        SetFade(0);
        ShowMentor(Speaker::Second,
                   _isNear ? "tutorial_mentor_useinstrument_hint" : "tutorial_mentor_useinstrument_intro", [this] {
                       SetFade(1);
                       RepeatLater([this] { ShowDialog(); });
                   });
    }

    void OnExecute() override {
        Buttons().SetActiveOfButton("Joystick", true);
        // Null both when nothing is selected and when the selected thing is not a tree.
        auto* tree = dynamic_cast<ChopInteraction*>(AbstractInteraction::CurrentSelected->Get());
        if (tree) {
            // The exchange returns the old value, so the hint is shown at once on the first
            // approach only; later approaches find the flag already set.
            if (!std::exchange(_isNear, true))
                ShowDialog();
            if (_startLookDone)
                TutorialManager::SetLookTarget(tree->LookAtTarget.Get());
            Buttons().ActiveButtonOn("Interaction", 1);
        } else {
            if (_startLookDone)
                TutorialManager::SetLookTarget(nullptr);
            Buttons().ActiveButtonOff();
        }
        // One fall is enough, and it is noticed at the update after the event.
        if (_chopCount > 0)
            ChangeStep(TutorialStep::War);
    }

    void OnExit() override {
        UndoUsualSetUp();
        Manager().GetTutMessageManager().Hide();
        if (_actionBtn)
            _actionBtn->SetEnabled(true);
        Buttons().SetActiveOfButton("Joystick", true);
        // The handler raises a member of this step, so it must not stay hooked after the step.
        Unhook(*ChopInteraction::OnTutorChop);
    }

    int _chopCount = 0;  ///< not saved: after a restart one more tree has to fall
    std::vector<Ref<ChopInteraction>> _interArray;
    Ref<SceneObject> _playerObj;
    bool _startLookDone = false;
    Ref<CustomButton> _actionBtn;
    // Set when a tree is first selected and not cleared afterwards, even when the player walks
    // away.
    bool _isNear = false;
};

}  // namespace

void AddChopStep(TutorialSteps& steps) {
    steps.push_back(std::make_unique<ChopStep>());
}

}  // namespace Core
