#include "engine/animation/Animator.h"
#include "player/creatures/Mobs.h"
#include "player/interactions/AbstractInteraction.h"
#include "tutorial/TutorialSteps.h"

namespace Core {

namespace {

constexpr std::string_view InventoryScreen = "InventoryView";

/// Step 4: open the first chest.
class OpenContainer : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::OpenContainer; }

private:
    void OnEnter() override {
        _playerObj = TutorialManager::Player();
        DisableButtons({"Sneak", "Auto", "Inventory", "Craft", "Shop", "Aiming", "Build", "FastSlot", "Quest",
                        "QuestPanel", "Raft"});
        TutorialManager::LockMove(true);
        NextFrame([this] {
            AddFadeGroup();
            ShowDialog();
        });
    }

    void ShowDialog() {
        SetFade(0);
        ShowMentor(Speaker::First, "tutorial_mentor_chest_intro", [this] {
            SetFade(1);
            RepeatLater([this] { ShowDialog(); });
        });
    }

    void OnExecute() override {
        const float distance = Distance(_playerObj->Position(), TargetPosition("StartChest"));
        if (*AbstractInteraction::CurrentSelected)
            Buttons().ActiveButtonOn("Interaction", 0.67f);
        else
            Buttons().ActiveButtonOff();
        if (distance > _targetDistance)
            ChangeStep(TutorialStep::MoveControlToChest);
        else if (IsScreenOpen(InventoryScreen))
            ChangeStep(TutorialStep::GetItemsFromContainer);
    }

    void OnExit() override {
        Buttons().ActiveButtonOff();
        Buttons().SetToStartingStateAllButtons();
        TutorialManager::LockMove(false);
    }

    const float _targetDistance = 4;
    Ref<SceneObject> _playerObj;
};

/// Step 15: open the beaten pirate's body.
class OpenPirateContainer : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::OpenPirateContainer; }

private:
    void OnEnter() override {
        _playerObj = TutorialManager::Player();
        DisableButtons({"Sneak", "Auto", "Inventory", "Craft", "Shop", "Aiming", "Build", "FastSlot", "Quest",
                        "QuestPanel", "Raft"});
        if (!Targets().GetTargetObj(PirateTarget))
            SpawnBody();
        _mobObj = Targets().GetTargetObj(PirateTarget);
        _anim = _mobObj->GetInChildren<Animator>(Search::IncludeInactive);
        TutorialManager::SetTargetFinder(false);
        TutorialManager::SetLookTarget(_anim ? _anim->GetBoneTransform(Bone::Head) : _mobObj.Get());
        NextFrame([this] {
            AddFadeGroup();
            ShowDialog();
        });
    }

    /// A fresh scene has no pirate: his body is made again, without experience for the player.
    void SpawnBody() const {
        SceneObject& body =
            Templates::Load("Mobs/Pirate_Tutor").Instantiate(TargetPosition("EnemySpawnPlace"), NoRotation);
        body.Require<TutorIslandMob>().ForceSetDeadWithoutXP();
        if (TargetManager::TargetUnit* unit = Targets().GetTargetUnit(PirateTarget))
            unit->_targetObj = body;
        else
            Targets().AddUnit(std::string(PirateTarget), body);
    }

    void ShowDialog() {
        SetFade(0);
        ShowMentor(Speaker::Second, "tutorial_mentor_looting_intro", [this] {
            SetFade(1);
            RepeatLater([this] { ShowDialog(); });
        });
    }

    void OnExecute() override {
        if (*AbstractInteraction::CurrentSelected &&
            Distance(_playerObj->Position(), _mobObj->Position()) < _targetDistance)
            Buttons().ActiveButtonOn("Interaction", 0.67f);
        else
            Buttons().ActiveButtonOff();
        if (IsScreenOpen(InventoryScreen))
            ChangeStep(TutorialStep::GetPirateLoot);
    }

    void OnExit() override {
        TutorialManager::SetLookTarget(nullptr);
        TutorialManager::SetTargetFinder(true);
        Buttons().ActiveButtonOff();
        Buttons().SetToStartingStateAllButtons();
    }

    const float _targetDistance = 3;
    Ref<Animator> _anim;
    Ref<SceneObject> _playerObj;
    Ref<SceneObject> _mobObj;
};

}  // namespace

void AddContainerSteps(TutorialSteps& steps) {
    steps.push_back(std::make_unique<OpenContainer>());
    steps.push_back(std::make_unique<OpenPirateContainer>());
}

}  // namespace Core
