/*
 * Teaches picking things up and crafting, as a chain of step objects. OnEnter narrows the controls
 * and starts the mentor's lines, OnExecute looks at the game state and calls ChangeStep when the
 * task is done, and OnExit takes back what the step put in place. Both crafting lessons run
 * through the same two base classes, which small subclasses feed with the following step, the
 * movement lock and, for crafting, the product. Progress is read from the pickup counter, the
 * craft screen and the inventory rather than from the dialogs, so a player who is quicker than the
 * mentor is not held back.
 */
#include "player/controls/CustomInput.h"
#include "player/interactions/Interactions.h"
#include "rules/crafting/CraftModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "screens/craft/CraftView.h"
#include "shell/screens/SimpleUI.h"
#include "tutorial/TutorialSteps.h"

namespace Core {

namespace {

/// Step 9: pick up something lying on the ground.
class ResourceCollection : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::ResourceCollection; }

private:
    void OnEnter() override {
        // Reset on entry too, so the opening glance works even if the same object is entered
        // again.
        _startLookDone = false;
        DisableUntaughtButtons();
        _actionBtn = ButtonOf("Action");
        if (_actionBtn)
            _actionBtn->SetEnabled(false);
        _playerObj = TutorialManager::Player();
        // The handler only counts. OnExecute reads the counter and changes the step, so that never
        // happens inside the pickup event.
        Hook(
            *PickupInteraction::OnTutorPickup,
            [] { Counter().IncreaseTutorialStepCounter(TutorialStep::ResourceCollection); }, true);

        // In the order of the registry, so that the first of equals stays.
        SceneObject* nearest = nullptr;
        // Means nothing until nearest is set: the !nearest test lets the first candidate in at
        // whatever distance.
        float nearestDistance = 0;
        for (const auto& [object, interaction] : AbstractInteraction::Interactions(InteractionType::Default)) {
            if (!interaction || !dynamic_cast<PickupInteraction*>(interaction.Get()))
                continue;
            SceneObject& pickup = interaction->Object();
            // Squared, to spare the root, so the limit of 2500 stands for 50 units. A pickup 30
            // across and 40 ahead gives 900 + 1600 = 2500 and is left out; 30 and 39 give 2421 and
            // get a marker.
            const float distance = SqrLength(pickup.Position() - _playerObj->Position());
            if (distance >= 2500)
                continue;
            // Naming the pickup as parent hangs the marker on it and also brings the ground effect
            // of TargetManager::CreateTarget.
            Targets().CreateTarget(pickup.Position() + 1.5f * Axis::Up, &pickup);
            if (!nearest || distance < nearestDistance) {
                nearest = &pickup;
                nearestDistance = distance;
            }
        }
        TutorialManager::SetTargetFinder(false);
        // Null when no pickup is in range, which is the same call that ends the glance below.
        TutorialManager::SetLookTarget(nearest);
        // Until this delay is over, OnExecute leaves the look target alone. Without the flag its
        // else branch would drop the glance on the first pass.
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

    // Calls itself again through RepeatLater, with the fade at 0 for the line and back at 1 in
    // between. The two lines before it in OnEnter are said once.
    void ShowHint() {
        SetFade(0);
        ShowMentor(Speaker::Second, "tutorial_mentor_resground_hint", [this] {
            SetFade(1);
            RepeatLater([this] { ShowHint(); });
        });
    }

    static TutorialModule& Counter() { return GetModule<TutorialModule>(); }

    void OnExecute() override {
        // Null when nothing is selected. A dynamic_cast of null gives null, so that case takes the
        // else branch as well.
        AbstractInteraction* selected = AbstractInteraction::CurrentSelected->Get();
        if (dynamic_cast<PickupInteraction*>(selected)) {
            // With a pickup selected, the player is held in place and the interaction button
            // highlighted. Losing the selection undoes both, so the two branches must stay mirror
            // images.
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
        // One pickup is enough, and several between two passes make no difference.
        if (Counter().GetTutorialStepCounter(TutorialStep::ResourceCollection) > 0)
            ChangeStep(TutorialStep::OpenCraftForAxe);
    }

    void OnExit() override {
        UndoUsualSetUp();
        if (_actionBtn)
            _actionBtn->SetEnabled(true);
        // Empties the whole event, not just this step's handler. AutoHarvStep hooks it anew when
        // it starts.
        PickupInteraction::OnTutorPickup->Clear();
    }

    Ref<SceneObject> _playerObj;
    bool _startLookDone = false;
    Ref<CustomButton> _actionBtn;
};

/// The craft screen, when it is open.
CraftView* OpenCraftView() {
    // A screen that does not exist and one that is closed both come back as null, so callers need
    // a single test. They use the pointer at once and do not store it.
    const Ref<CraftView> view = SimpleUI::Instance()->Get<CraftView>();
    return view && view->Object().IsActive() ? view.Get() : nullptr;
}

/// Steps 10 and 18: open the craft screen.
class OpenCraftForAxe : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::OpenCraftForAxe; }

private:
    void OnEnter() override {
        DisableUntaughtButtons({"Inventory", "Craft"});
        Buttons().ActiveButtonOn("Craft", 1);
        NextFrame([this] {
            AddFadeGroup();
            SetFade(0);
            ShowMentor(Speaker::Second, "tutorial_mentor_resground_after", [this] { ShowDialog(); });
        });
    }

    void ShowDialog() { ShowRepeatingMentor(Speaker::Second, "tutorial_mentor_craftinstrument_intro"); }

    // Looks at the screen and not at the button press, so opening it by another route counts too.
    void OnExecute() override {
        if (OpenCraftView())
            ChangeStep(TutorialStep::CraftAxe);
        else
            Buttons().ActiveButtonOn("Craft", 1);  // the HUD may still be settling
    }

    void OnExit() override {
        Gestures().DeleteGesture();
        Buttons().SetToStartingStateAllButtons();
        Buttons().ActiveButtonOff();
    }
};

/// Steps 11 and 19: craft the product, with whatever its recipe lacks given.
class CraftProductStep : public TutorialStepBase {
protected:
    // With locks set, OnEnter stops the player and OnExit releases them. Both test the same flag,
    // so a change to one needs the other.
    CraftProductStep(std::string_view product, TutorialStep next, bool locks)
        : _product(product), _next(next), _locks(locks) {}

private:
    void OnEnter() override {
        _playerInventory = &GetModule<PlayerInventoryModule>();
        if (_locks)
            TutorialManager::LockMove(true);
        const auto recipes = Definitions::GetAll<CraftRecipe>();
        const auto recipe = std::ranges::find(recipes, _product, &CraftRecipe::ProductId);
        // Without a recipe the product could not be crafted and the step could not end, so bad
        // game data stops it here by name.
        if (recipe == recipes.end())
            throw std::runtime_error(Format("The game data has no recipe of {0}", _product));
        _recipe = *recipe;
        // Tops up only the shortfall: with 5 needed and 3 held it adds 2; with 7 held the
        // difference is -2 and nothing is added. It runs before the screen is shown, so the
        // materials are there when it opens.
        for (const auto& [id, count] : _recipe->Requirements)
            if (const int missing = count - _playerInventory->Count(id); missing > 0)
                _playerInventory->Add(id, missing, 0, 1);
        SimpleUI::Instance()->Show<CraftView>();
    }

    // Moves the hole along with the player: first onto the product's entry, then onto the craft
    // button once that product is selected. With the screen closed and no craft running, the hole
    // is left as it was.
    void OnExecute() override {
        // A running craft leaves nothing to press: its button is dulled, and the screen is closed in the next step.
        if (GetModule<CraftModule>().GetState().ActiveProcess)
            ShowNoHole();
        else if (CraftView* view = OpenCraftView())
            ShowHole(view->CurrentSelected() == _product ? view->GetRectOfCraftButton() : view->GetRectOf(_product));
        // Asks for possession, not for a finished craft, so a player who already carries the
        // product leaves on the first pass. It stands outside the branches above and so also works
        // with the screen closed.
        if (_playerInventory->Count(_product) > 0)
            ChangeStep(_next);
    }

    void OnExit() override {
        Buttons().ActiveButtonOff();
        if (_locks)
            TutorialManager::LockMove(false);
    }

    // A copy, because the constructor is handed only a view.
    const std::string _product;
    const TutorialStep _next;
    const bool _locks;
    // Null until OnEnter has run. OnExecute uses it without a test, so OnEnter must come first.
    PlayerInventoryModule* _playerInventory = nullptr;
    const CraftRecipe* _recipe = nullptr;
};

class CraftAxeStep : public CraftProductStep {
public:
    CraftAxeStep() : CraftProductStep("tool_axe_stone", TutorialStep::CloseCraftAfterAxe, false) {}
    TutorialStep StateID() const override { return TutorialStep::CraftAxe; }
};

// Holds the player still, as do the steps before and after it.
class CraftBox : public CraftProductStep {
public:
    CraftBox() : CraftProductStep("furniture_box_wood", TutorialStep::CloseCraftAfterBox, true) {}
    TutorialStep StateID() const override { return TutorialStep::CraftBox; }
};

/// Steps 12 and 20: close the craft screen.
class CloseCraftStep : public TutorialStepBase {
protected:
    CloseCraftStep(TutorialStep next, bool locks) : _next(next), _locks(locks) {}

private:
    void OnEnter() override {
        Buttons().DisableButton("Raft");
        // If the screen was closed while the craft ran, this brings it back, so there is a close
        // button to press.
        SimpleUI::Instance()->Show<CraftView>();
        if (_locks)
            TutorialManager::LockMove(true);
        // Makes the first pass at once, so the hole moves to the close button without waiting for
        // the next one.
        OnExecute();
    }

    void OnExecute() override {
        if (CraftView* view = OpenCraftView())
            ShowHole(view->GetCloseButtonRect());
        else
            ChangeStep(_next);
    }

    void OnExit() override {
        Buttons().ActiveButtonOff();
        if (_locks)
            TutorialManager::LockMove(false);
    }

    const TutorialStep _next;
    const bool _locks;
};

class CloseCraftAfterAxe : public CloseCraftStep {
public:
    CloseCraftAfterAxe() : CloseCraftStep(TutorialStep::Chop, false) {}
    TutorialStep StateID() const override { return TutorialStep::CloseCraftAfterAxe; }
};

class CloseCraftAfterBox : public CloseCraftStep {
public:
    CloseCraftAfterBox() : CloseCraftStep(TutorialStep::BuildChest, true) {}
    TutorialStep StateID() const override { return TutorialStep::CloseCraftAfterBox; }
};

/// Step 18: open the craft screen again, on the building place.
class OpenCraftForBox : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::OpenCraftForBox; }

private:
    void OnEnter() override {
        // Moved first, then locked. The craft and close steps of the box lock movement too, which
        // keeps the player at this spot until BuildChest.
        TutorialManager::Player().SetPosition(TargetPosition("BuildingPlace_0"));
        DisableUntaughtButtons({"Inventory", "Craft"});
        TutorialManager::LockMove(true);
        NextFrame([this] { ShowDialog(); });
    }

    void ShowDialog() {
        ShowMentor(Speaker::Second, "tutorial_mentor_craftchest_intro",
                   [this] { RepeatLater([this] { ShowDialog(); }); });
    }

    void OnExecute() override {
        Buttons().ActiveButtonOn("Craft", 1);
        if (const CraftView* view = OpenCraftView(); view && view->Object().IsActiveSelf())
            ChangeStep(TutorialStep::CraftBox);
    }

    void OnExit() override {
        Gestures().DeleteGesture();
        Buttons().SetToStartingStateAllButtons();
        Buttons().ActiveButtonOff();
        TutorialManager::LockMove(false);
    }
};

}  // namespace

// The list owns the steps, but its order is not the path of play. Each step names its successor:
// CloseCraftAfterAxe leads to Chop, not to OpenCraftForBox, which follows it here.
void AddCraftSteps(TutorialSteps& steps) {
    steps.push_back(std::make_unique<ResourceCollection>());
    steps.push_back(std::make_unique<OpenCraftForAxe>());
    steps.push_back(std::make_unique<CraftAxeStep>());
    steps.push_back(std::make_unique<CloseCraftAfterAxe>());
    steps.push_back(std::make_unique<OpenCraftForBox>());
    steps.push_back(std::make_unique<CraftBox>());
    steps.push_back(std::make_unique<CloseCraftAfterBox>());
}

}  // namespace Core
