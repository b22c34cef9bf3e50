/*
 * Runs one tutorial step as a fight. Entering spawns a mob with its input switched off, closing
 * the dialog switches that input on, and OnExecute moves to the next step once the mob is gone or
 * has no health left. The field _lookTime links the dialog to OnExecute, as it decides whether the
 * view is held on the mob. Closing the dialog also schedules it again.
 */
#include "engine/animation/Animator.h"
#include "player/controls/CustomInput.h"
#include "player/creatures/HumanoidInput.h"
#include "player/creatures/Mobs.h"
#include "tutorial/TutorialSteps.h"

namespace Core {

namespace {

/// Step 14: beat the pirate who comes out of the grove.
class WarStep : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::War; }

private:
    void OnEnter() override {
        DisableUntaughtButtons();
        _playerObj = TutorialManager::Player();
        TutorialManager::SetTargetFinder(false);

        SceneObject& pirate = Templates::Load("Mobs/Pirate_Tutor").Instantiate(nullptr, [&](SceneObject& root) {
            root.SetPose(TargetPosition("EnemySpawnPlace"), root.Rotation() * AngleAxis(180, Axis::Up));
        });
        _mobInput = pirate.Require<HumanoidTutorInput>();
        // The pirate's input stays off until the dialog callback turns it on, so the fight waits
        // for the explanation.
        _mobInput->IsActive = false;
        Targets().AddUnit(std::string(PirateTarget), pirate);
        _tutorIslandMob = pirate.Require<TutorIslandMob>();
        _anim = pirate.GetInChildren<Animator>(Search::IncludeInactive);
        // The largest float keeps the timed look in OnExecute off until ShowDialog sets the timer
        // to zero.
        _lookTime = std::numeric_limits<float>::max();
        NextFrame([this] {
            SetFade(0);
            ShowMentor(Speaker::Second, "tutorial_mentor_useinstrument_after", [this] { ShowDialog(); });
        });
    }

    void ShowDialog() {
        // Zero restarts the timed look: with frames of 0.1 s the view is held for about five
        // frames, until the sum reaches 0.5.
        _lookTime = 0;
        SetFade(0);
        ShowMentor(Speaker::Second, "tutorial_mentor_fighting_intro", [this] {
            if (_mobInput)
                _mobInput->IsActive = true;
            SetFade(1);
            RepeatLater([this] { ShowDialog(); });
        });
    }

    // Falls back to the pirate's own object when there is no animator or no head bone. It
    // dereferences _tutorIslandMob, so call it only after the check at the top of OnExecute.
    SceneObject* Head() const {
        SceneObject* head = _anim ? _anim->GetBoneTransform(Bone::Head) : nullptr;
        return head ? head : &_tutorIslandMob->Object();
    }

    void OnExecute() override {
        // Comes first because everything below reads the mob.
        if (!_tutorIslandMob || _tutorIslandMob->Health <= 0) {
            ChangeStep(TutorialStep::OpenPirateContainer);
            return;
        }
        if (_lookTime < _firstLookTimer) {
            TutorialManager::SetLookTarget(Head());
            _lookTime += Time::DeltaTime();
        } else {
            TutorialManager::SetLookTarget(nullptr);
        }
        // Stands after the timer branch so that, within 3 units, it overrides the null look target
        // set there.
        if (Distance(_playerObj->Position(), _tutorIslandMob->Object().Position()) < 3) {
            TutorialManager::SetLookTarget(Head());
            if (Manager().AttackButtonRect)
                ShowHole(*Manager().AttackButtonRect);
            TutorialManager::LockMove(true);
        }
    }

    void OnExit() override {
        UndoUsualSetUp();
        Buttons().SetActiveOfButton("Joystick", true);
        // The map may lack this button or hold an empty entry, so both are tested before a press
        // is released.
        if (const auto attack = CustomButton::AllButtons1->find("Attack");
            attack != CustomButton::AllButtons1->end() && attack->second)
            attack->second->Release();
    }

    Ref<SceneObject> _playerObj;
    Ref<HumanoidTutorInput> _mobInput;
    Ref<TutorIslandMob> _tutorIslandMob;
    Ref<Animator> _anim;
    const float _firstLookTimer = 0.5f;  ///< seconds that the view is held on the pirate once the fight is explained
    float _lookTime = std::numeric_limits<float>::max();
};

}  // namespace

void AddWarStep(TutorialSteps& steps) {
    steps.push_back(std::make_unique<WarStep>());
}

}  // namespace Core
