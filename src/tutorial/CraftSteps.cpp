#include "player/controls/CustomInput.h"
#include "player/interactions/Interactions.h"
#include "rules/tutorial/TutorialModule.h"
#include "tutorial/TutorialSteps.h"

namespace Core {

namespace {

/// Step 9: pick up something lying on the ground.
class ResourceCollection : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::ResourceCollection; }

private:
    void OnEnter() override {
        _startLookDone = false;
        DisableButtons({"Sneak", "Auto", "Inventory", "Craft", "Shop", "Aiming", "Build", "FastSlot", "Quest",
                        "QuestPanel", "Raft"});
        _actionBtn = ButtonOf("Action");
        if (_actionBtn)
            _actionBtn->SetEnabled(false);
        _playerObj = TutorialManager::Player();
        Hook(
            *PickupInteraction::OnTutorPickup,
            [] { Counter().IncreaseTutorialStepCounter(TutorialStep::ResourceCollection); }, true);

        // In the order of the registry, so that the first of equals stays.
        SceneObject* nearest = nullptr;
        float nearestDistance = 0;
        for (const auto& [object, interaction] : AbstractInteraction::Interactions(InteractionType::Default)) {
            if (!interaction || !dynamic_cast<PickupInteraction*>(interaction.Get()))
                continue;
            SceneObject& pickup = interaction->Object();
            const float distance = SqrLength(pickup.Position() - _playerObj->Position());
            if (distance >= 2500)
                continue;
            Targets().CreateTarget(pickup.Position() + 1.5f * Axis::Up, &pickup);
            if (!nearest || distance < nearestDistance) {
                nearest = &pickup;
                nearestDistance = distance;
            }
        }
        TutorialManager::SetTargetFinder(false);
        TutorialManager::SetLookTarget(nearest);
        After(2, [this] {
            TutorialManager::SetLookTarget(nullptr);
            _startLookDone = true;
        });
        NextFrame([this] {
            AddFadeGroup();
            SetFade(0);
            ShowMentor(Speaker::Second, "tutorial_mentor_equip_after", [this] {
                ShowMentor(Speaker::Second, "tutorial_mentor_resground_intro", [this] { ShowHint(); });
            });
        });
    }

    void ShowHint() {
        SetFade(0);
        ShowMentor(Speaker::Second, "tutorial_mentor_resground_hint", [this] {
            SetFade(1);
            RepeatLater([this] { ShowHint(); });
        });
    }

    static TutorialModule& Counter() { return GetModule<TutorialModule>(); }

    void OnExecute() override {
        AbstractInteraction* selected = AbstractInteraction::CurrentSelected->Get();
        if (dynamic_cast<PickupInteraction*>(selected)) {
            TutorialManager::LockMove(true);
            Buttons().ActiveButtonOn("Interaction", 1);
            if (_startLookDone)
                TutorialManager::SetLookTarget(&selected->Object());
        } else {
            TutorialManager::LockMove(false);
            if (_startLookDone)
                TutorialManager::SetLookTarget(nullptr);
            Buttons().ActiveButtonOff();
        }
        if (Counter().GetTutorialStepCounter(TutorialStep::ResourceCollection) > 0)
            ChangeStep(TutorialStep::OpenCraftForAxe);
    }

    void OnExit() override {
        TutorialManager::SetLookTarget(nullptr);
        TutorialManager::SetTargetFinder(true);
        Gestures().DeleteGesture();
        Buttons().SetToStartingStateAllButtons();
        Buttons().ActiveButtonOff();
        if (_actionBtn)
            _actionBtn->SetEnabled(true);
        Targets().DeleteAllTargets();
        PickupInteraction::OnTutorPickup->Clear();
        TutorialManager::LockMove(false);
    }

    Ref<SceneObject> _playerObj;
    bool _startLookDone = false;
    Ref<CustomButton> _actionBtn;
};

}  // namespace

void AddCraftSteps(TutorialSteps& steps) {
    steps.push_back(std::make_unique<ResourceCollection>());
}

}  // namespace Core
