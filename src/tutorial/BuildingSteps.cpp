/*
 * Teaches building in two tutorial steps, one for floors and one for a box. Each step hooks a
 * build event in OnEnter and counts the pieces in the tutorial module. OnExecute then works out
 * afresh, from the counter and the state of the build menu, which control to highlight, so the
 * player may leave and reopen the menu at any point. A step ends only when enough is built and
 * build mode is closed again. OnExit removes the hook and undoes the set-up.
 */
#include "building/BuildHud.h"
#include "building/BuildUnit.h"
#include "building/Furniture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/screens/ModalBlockerUI.h"
#include "shell/screens/SimpleUI.h"
#include "tutorial/TutorialSteps.h"

namespace Core {

namespace {

void Highlight(const Ref<RectTransform>& rect) {
    // An unset rectangle is skipped, so callers can pass manager fields without a check.
    if (rect)
        SimpleUI::Instance()->GetOrCreate<ModalBlockerUI>().ActivateHole(*rect, 1);
}

void ShowBlocker() {
    SimpleUI::Instance()->Show<ModalBlockerUI>();
}

/// The first entry of a build-mode menu, once the menu has been filled.
template <typename Entry>
Entry* FirstEntry(const Ref<RectTransform>& list) {
    // Only direct children are searched. A null result means that the list is unset or still
    // empty, and the callers simply try again at the next update.
    if (!list)
        return nullptr;
    for (SceneObject* child : list->Object().Children())
        if (auto* entry = child->Get<Entry>())
            return entry;
    return nullptr;
}

/// The building steps count through the build system's hooks into the saved counters.
class CountingStep : public TutorialStepBase {
protected:
    // The counter is keyed by StateID, so both steps share this code and still count apart.
    int Count() const { return GetModule<TutorialModule>().GetTutorialStepCounter(StateID()); }
    void AddCount() const { GetModule<TutorialModule>().IncreaseTutorialStepCounter(StateID()); }
    bool IsBuildModeShown() const {
        const BuildingShower* shower = Manager().GetBuildingShower();
        // Without a building shower, build mode counts as closed.
        return shower && shower->GetBuildingUIState() == BuildingUIState::Show;
    }
};

/// Step 17: lay four floors on the building place.
class BuildStep : public CountingStep {
public:
    TutorialStep StateID() const override { return TutorialStep::Build; }

private:
    void OnEnter() override {
        DisableUntaughtButtons();
        // The handler holds this step, so OnExit must remove it; otherwise later floors would
        // still raise the counter.
        Hook(*BuildUnit::OnTutorBuild, [this] { AddCount(); });
        _playerObj = TutorialManager::Player();
        _buildingPlaceObj = Targets().GetTargetObj("BuildingPlace_0");
        ShowGuideLine(_playerObj->Position(), _buildingPlaceObj->Position());
        TutorialManager::SetTargetFinder(false);
        Targets().CreateTarget(_buildingPlaceObj->Position() + 4.f * Axis::Up, _buildingPlaceObj.Get());
        TutorialManager::SetLookTarget(_buildingPlaceObj.Get());
        After(2, [] { TutorialManager::SetLookTarget(nullptr); });
        // The index is the number of floors already laid, so this order must match the order in
        // which the player is led.
        _places = {Targets().GetTargetObj("BuildingPlace_1"), Targets().GetTargetObj("BuildingPlace_4"),
                   Targets().GetTargetObj("BuildingPlace_3"), Targets().GetTargetObj("BuildingPlace_2")};
        _playerInvenoryModule = &GetModule<PlayerInventoryModule>();
        // Forgotten on each entry, so that the menu is searched again and no toggle from an
        // earlier visit is used.
        _foundToggle = nullptr;
        // With four floors already in the saved counter the step ends as soon as build mode is
        // closed, so the introduction is left out.
        if (Count() <= 3)
            NextFrame([this] { ShowMentor(Speaker::Second, "tutorial_mentor_building_intro", [] {}); });
    }

    void OnExecute() override {
        const bool shown = IsBuildModeShown();
        // Both conditions are needed: with the fourth floor laid but the menu open, the code below
        // still has to lead the player to the close button.
        if (!shown && Count() > 3) {
            _playerObj->SetPosition(_buildingPlaceObj->Position());
            ChangeStep(TutorialStep::OpenCraftForBox);
            return;
        }
        // Farther away than this the player may walk but gets no button; closer, he is locked and
        // put exactly on the place, so the distance is 0 from then on.
        if (Distance(_playerObj->Position(), _buildingPlaceObj->Position()) >= 1.5f) {
            TutorialManager::LockMove(false);
            Buttons().ActiveButtonOff();
            return;
        }
        TutorialManager::LockMove(true);
        _playerObj->SetPosition(_buildingPlaceObj->Position());
        // Topped up at any update that finds none, so that running out of wood cannot block the
        // step.
        if (_playerInvenoryModule->Count("res_wood") == 0)
            _playerInvenoryModule->Add("res_wood", 1, 0, 1);
        Buttons().EnableButton("Build");
        Targets().DeleteAllTargets();
        // The chain follows the player's progress: open build mode, find the first entry, select
        // it, then confirm the floor.
        if (!shown) {
            Highlight(Manager().BuildButtonRect);
        } else if (!_foundToggle) {
            // The menu fills itself in the frames after build mode opens.
            if (auto* entry = FirstEntry<BuildUnitUI>(Manager().BuildingScrollViewRect)) {
                _foundToggle = entry->GetToggle();
                // The piece's picture, which takes the touch, and not the costs beneath it, which do not.
                _foundRectTrans = RectTransform::Of(_foundToggle ? _foundToggle->Object() : entry->Object());
            }
            // The search frame ends here, without the blocker, as there is no rectangle to point
            // at until the next update.
            return;
        } else if (_foundToggle->IsOn()) {
            // The order of the places is 1, 4, 3, 2: each floor joins the one before.
            const int count = Count();
            // After one floor, index 1 gives BuildingPlace_4. A count of 4 or more has no place
            // left, and the check keeps the index inside the list.
            if (count < static_cast<int>(_places.size()))
                TutorialManager::SetLookTarget(_places[static_cast<size_t>(count)].Get());
            Highlight(Manager().AccessBuildButtonRect);
            // Four floors are enough; build mode must then be left, whatever more is built.
            if (count >= 4)
                Highlight(Manager().CloseBuildButtonRect);
        } else {
            Highlight(_foundRectTrans);
        }
        ShowBlocker();
    }

    void OnExit() override {
        UndoUsualSetUp();
        Unhook(*BuildUnit::OnTutorBuild);
    }

    Ref<SceneObject> _playerObj;
    Ref<SceneObject> _buildingPlaceObj;
    std::vector<Ref<SceneObject>> _places;  ///< in the order of building
    Ref<RectTransform> _foundRectTrans;
    Ref<Toggle> _foundToggle;
    PlayerInventoryModule* _playerInvenoryModule = nullptr;
};

/// Step 21: place the box on the new floor.
class BuildChestStep : public CountingStep {
public:
    TutorialStep StateID() const override { return TutorialStep::BuildChest; }

private:
    void OnEnter() override {
        DisableUntaughtButtons({"Build"});
        _playerObj = TutorialManager::Player();
        _buildingPlaceObj = Targets().GetTargetObj("BuildingPlace_Chest");
        TutorialManager::SetTargetFinder(false);
        // Only until the box stands: one that was placed before a restart is not given again.
        auto& pockets = GetModule<PlayerInventoryModule>();
        // The second check matters when the step is entered again with the box unplaced: a box
        // still in the pockets is not doubled.
        if (Count() == 0 && pockets.Count(Box) == 0)
            pockets.Add(Box, 1, 0, 1);
        Hook(*FurnUnit::OnTutorBuild, [this] { AddCount(); });
        TutorialManager::LockMove(true);
        // Cleared so that the box entry and the category toggle are looked up again in the current
        // menu.
        _boxToggle = nullptr;
        NextFrame([this] {
            AddFadeGroup();
            ShowDialog();
        });
    }

    void ShowDialog() { ShowRepeatingMentor(Speaker::Second, "tutorial_mentor_craftchest_hint"); }

    void OnExecute() override {
        const bool shown = IsBuildModeShown();
        // A box placed in an earlier session counts as well, so after a restart the step can pass
        // at its first update.
        if (!shown && Count() > 0) {
            ChangeStep(TutorialStep::AutoHarvest);
            return;
        }
        if (!shown) {
            Highlight(Manager().BuildButtonRect);
        } else {
            // The requests below run from the general to the particular: category, box, confirm
            // button, close button. The last one whose condition holds is made last, so their
            // order matters.
            Highlight(Manager().FurnRect);
            if (!_boxToggle) {
                if (auto* entry = FirstEntry<FurnUnitUI>(Manager().FurnScrollViewRect)) {
                    _boxRectTrans = RectTransform::Of(entry->Object());
                    _boxToggle = entry->GetToggle();
                    // Inactive objects are searched too, because the toggle may be hidden at this
                    // moment.
                    _furnCategoryToggle =
                        Manager().FurnRect ? Manager().FurnRect->Object().GetInChildren<Toggle>(Search::IncludeInactive)
                                           : nullptr;
                }
                // Nothing more happens in the frame of the search; if no entry was found, the next
                // update looks again.
                return;
            }
            // If no category toggle was found, the category is taken as open, so that the player
            // is still led to the box.
            if (!_furnCategoryToggle || _furnCategoryToggle->IsOn()) {
                Highlight(_boxRectTrans);
                if (_boxToggle->IsOn()) {
                    Highlight(Manager().AccessBuildButtonRect);
                    TutorialManager::SetLookTarget(_buildingPlaceObj.Get());
                }
            }
            // Once the box stands, only closing build mode is left, and that is what the check at
            // the top waits for.
            if (Count() > 0)
                Highlight(Manager().CloseBuildButtonRect);
        }
        ShowBlocker();
    }

    void OnExit() override {
        UndoUsualSetUp();
        Manager().GetTutMessageManager().Hide();
        // Pairs with the hook in OnEnter, whose handler holds this step.
        Unhook(*FurnUnit::OnTutorBuild);
        Manager().GetBorderManager().DisableAllBorders();
    }

    static constexpr std::string_view Box = "furniture_box_wood";
    Ref<SceneObject> _playerObj;
    Ref<SceneObject> _buildingPlaceObj;
    Ref<RectTransform> _boxRectTrans;
    Ref<Toggle> _boxToggle;
    Ref<Toggle> _furnCategoryToggle;
};

}  // namespace

void AddBuildingSteps(TutorialSteps& steps) {
    // The list takes ownership of the steps, and each names itself through its StateID.
    steps.push_back(std::make_unique<BuildStep>());
    steps.push_back(std::make_unique<BuildChestStep>());
}

}  // namespace Core
