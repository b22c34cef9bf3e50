/*
 * Teaches looting and the inventory in seven tutorial steps. Two of them open a container, two
 * empty it through a shared base class, and three open the inventory, equip items and close it.
 * Each step polls the state of the screen in OnExecute and changes to the next step when its goal
 * is met. Where the player closes the screen too early or walks off, the step goes back to the one
 * that can restore the situation. OnExit gives back the movement lock or the buttons that the step
 * has taken.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "player/creatures/Mobs.h"
#include "player/interactions/AbstractInteraction.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "screens/inventory/InventoryView.h"
#include "shell/screens/SimpleUI.h"
#include "tutorial/TutorialSteps.h"

namespace Core {

namespace {

constexpr std::string_view InventoryScreen = InventoryView::TypeName;

/// Step 4: open the first chest.
class OpenContainer : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::OpenContainer; }

private:
    void OnEnter() override {
        _playerObj = TutorialManager::Player();
        DisableUntaughtButtons();
        TutorialManager::LockMove(true);
        // Put off by a frame, so the dialog is not opened while the step is still being entered.
        NextFrame([this] {
            AddFadeGroup();
            ShowDialog();
        });
    }

    void ShowDialog() { ShowRepeatingMentor(Speaker::First, "tutorial_mentor_chest_intro"); }

    void OnExecute() override {
        const float distance = Distance(_playerObj->Position(), TargetPosition("StartChest"));
        // The button follows the current selection, so it disappears as soon as nothing can be
        // interacted with.
        if (*AbstractInteraction::CurrentSelected)
            Buttons().ActiveButtonOn("Interaction", 0.67f);
        else
            Buttons().ActiveButtonOff();
        // The distance is tested first: a player more than 4 away is sent back to the walking step
        // even if the inventory is open.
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
        DisableUntaughtButtons();
        // Only needed when the fight's body is missing; an existing one is kept. It must come
        // before the lookup below, whose result is dereferenced.
        if (!Targets().GetTargetObj(PirateTarget))
            SpawnBody();
        _mobObj = Targets().GetTargetObj(PirateTarget);
        _anim = _mobObj->GetInChildren<Animator>(Search::IncludeInactive);
        TutorialManager::SetTargetFinder(false);
        // The head is the better thing to look at, but a body without an animator is looked at as
        // a whole.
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
        // The target may still be listed although its object is gone. Its entry is then pointed at
        // the new body, so that the name is not listed twice.
        if (TargetManager::TargetUnit* unit = Targets().GetTargetUnit(PirateTarget))
            unit->_targetObj = body;
        else
            Targets().AddUnit(std::string(PirateTarget), body);
    }

    void ShowDialog() { ShowRepeatingMentor(Speaker::Second, "tutorial_mentor_looting_intro"); }

    void OnExecute() override {
        // A selection alone could be some other object, so the player must also be within 3 of the
        // body.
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

/// The inventory screen, when it is open.
InventoryView* OpenInventory() {
    // GetOrCreate makes the screen if there is none, so its existence says nothing; only an active
    // object counts as open.
    InventoryView& view = SimpleUI::Instance()->GetOrCreate<InventoryView>();
    return view.Object().IsActive() ? &view : nullptr;
}

/// Steps 5 and 16: take everything out of the opened container.
class TakeEverythingStep : public TutorialStepBase {
protected:
    // `next` follows once the container is empty, and `back` when the screen is closed before
    // that.
    TakeEverythingStep(TutorialStep next, TutorialStep back) : _next(next), _back(back) {}

    void OnEnter() override { TutorialManager::LockMove(true); }

    void OnExecute() override {
        InventoryView* view = OpenInventory();
        // Checked before anything uses the view, which is null while the screen is closed.
        if (!view) {
            ChangeStep(_back);
            return;
        }
        ShowHole(view->GetTakeAllBtnRect());
        // The test is on the storage and not on the button, so taking the items one by one
        // completes the step too.
        if (GetModule<StoragesModule>().IsEmpty(view->GetOtherInventoryIndex()))
            ChangeStep(_next);
    }

    void OnExit() override {
        // Closes the screen after success; on the way back it is closed already.
        SimpleUI::Instance()->GetOrCreate<InventoryView>().Object().SetActive(false);
        Buttons().ActiveButtonOff();
        TutorialManager::LockMove(false);
    }

private:
    const TutorialStep _next;
    const TutorialStep _back;
};

class GetItemsFromContainerStep : public TakeEverythingStep {
public:
    GetItemsFromContainerStep() : TakeEverythingStep(TutorialStep::OpenInvetory, TutorialStep::OpenContainer) {}
    TutorialStep StateID() const override { return TutorialStep::GetItemsFromContainer; }
};

class GetItemsFromPirateStep : public TakeEverythingStep {
public:
    GetItemsFromPirateStep() : TakeEverythingStep(TutorialStep::Build, TutorialStep::OpenPirateContainer) {}
    TutorialStep StateID() const override { return TutorialStep::GetPirateLoot; }

private:
    void OnExit() override {
        // The base closes the screen first, so the container's body is not removed while its
        // contents are still on show.
        TakeEverythingStep::OnExit();
        // The looted body goes.
        if (SceneObject* body = Targets().GetTargetObj(PirateTarget))
            body->Destroy();
    }
};

/// Step 6: open the inventory on the doll.
class OpenInventoryStep : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::OpenInvetory; }

private:
    void OnEnter() override {
        DisableUntaughtButtons({"Inventory"});
        Buttons().SetActiveOfButton("Joystick", false);
        Buttons().DisableButton("Touchpad");
        // Inventory is the one button the player should press here, so movement and camera
        // controls are taken away around it.
        Buttons().ActiveButtonOn("Inventory", 1);
        TutorialManager::LockMove(true);
        NextFrame([this] {
            AddFadeGroup();
            ShowDialog();
        });
    }

    void ShowDialog() { ShowRepeatingMentor(Speaker::Second, "tutorial_mentor_inventory_intro"); }

    void OnExecute() override {
        const InventoryView* view = OpenInventory();
        // An inventory opened in another context, such as a container, neither completes the step
        // nor brings the button back; the step waits until the doll is shown or the screen is
        // closed.
        if (view && view->CurrentContext == InventoryViewContext::PlayerDoll)
            ChangeStep(TutorialStep::ItemsEquiping);
        else if (!view)
            Buttons().ActiveButtonOn("Inventory", 1);  // the HUD may still be settling
    }

    void OnExit() override {
        Buttons().SetActiveOfButton("Joystick", true);
        Buttons().SetToStartingStateAllButtons();
        TutorialManager::LockMove(false);
    }
};

/// Step 7: use the amulet, then put the machete in the weapon slot.
class ItemsEquipingStep : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::ItemsEquiping; }

private:
    static constexpr float ReplayAfter = 5;  ///< seconds without a touch or a key

    void OnEnter() override {
        // The step opens the doll itself, so it does not depend on how the screen was left.
        SimpleUI::Instance()->GetOrCreate<InventoryView>().ShowWtihPlayerDoll();
        TutorialManager::LockMove(true);
    }

    void OnExecute() override {
        InventoryView* view = OpenInventory();
        // Closing the screen returns to the previous step, which teaches opening it again.
        if (!view) {
            ChangeStep(TutorialStep::OpenInvetory);
            return;
        }
        // The amulet's absence from the pockets is taken as its use. The flag makes this happen
        // once, so the animation and the message are not started again at each update.
        if (!_amuletGetted && GetModule<PlayerInventoryModule>().Count(Amulet) == 0) {
            Buttons().ActiveButtonOff();
            _amuletGetted = true;
            view->PlayEquipingAnim();
            ShowMentorWithoutAnswer(Speaker::Second, "tutorial_mentor_equip_intro");
        }
        // Two touches are taught in turn: first the amulet's own cell, then, once it is selected,
        // the use button. If the cell is not found, no hole is shown in this frame.
        if (!_amuletGetted) {
            RectTransform* place =
                view->IsSelectedItemByName(Amulet) ? &view->GetUseBtnRect() : view->GetRectTransformByName(Amulet);
            if (place)
                ShowHole(*place);
            return;
        }
        // An empty slot may come as a null stack or as an empty one, so both are tested.
        if (const StackPtr weapon = GetModule<EquipmentModule>().GetEquip(EquipType::weapon);
            weapon && !weapon->IsEmpty())
            ChangeStep(TutorialStep::CloseInventory);
        // A touch or key stops the animation and restarts the wait, so it does not disturb a
        // player who is already dragging an item.
        if (Input::TouchCount() > 0 || IsAnyKeyHeld()) {
            view->StopPlayingEquipingAnim();
            IdleTime = 0;
        } else if ((IdleTime += Time::DeltaTime()) >= ReplayAfter) {
            view->PlayEquipingAnim();
            IdleTime = 0;
        }
    }

    static bool IsAnyKeyHeld() {
        // Key::Count serves as the end of the range and is not itself asked for.
        for (int key = 0; key < static_cast<int>(Key::Count); ++key)
            if (Input::GetKey(static_cast<Key>(key)))
                return true;
        return false;
    }

    void OnExit() override {
        // The step object is used again on a later entry, so the wait must start from zero;
        // _amuletGetted is kept on purpose of not asking for the amulet twice.
        IdleTime = 0;
        TutorialManager::LockMove(false);
    }

    static constexpr std::string_view Amulet = "amulet";
    bool _amuletGetted = false;  ///< once for the manager's life
    float IdleTime = 0;
};

/// Step 8: close the inventory.
class CloseInventoryStep : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::CloseInventory; }

private:
    void OnEnter() override { TutorialManager::LockMove(true); }

    void OnExecute() override {
        // If the screen is already closed on entry, the step passes at its first update.
        if (InventoryView* view = OpenInventory())
            ShowHole(view->GetCloseBtnRect());
        else
            ChangeStep(TutorialStep::ResourceCollection);
    }

    void OnExit() override {
        Buttons().SetToStartingStateAllButtons();
        Buttons().ActiveButtonOff();
        TutorialManager::LockMove(false);
    }
};

}  // namespace

void AddContainerSteps(TutorialSteps& steps) {
    // The order here is not the order of play: each step names its successor itself through
    // ChangeStep.
    steps.push_back(std::make_unique<OpenContainer>());
    steps.push_back(std::make_unique<OpenPirateContainer>());
    steps.push_back(std::make_unique<GetItemsFromContainerStep>());
    steps.push_back(std::make_unique<OpenInventoryStep>());
    steps.push_back(std::make_unique<ItemsEquipingStep>());
    steps.push_back(std::make_unique<CloseInventoryStep>());
    steps.push_back(std::make_unique<GetItemsFromPirateStep>());
}

}  // namespace Core
