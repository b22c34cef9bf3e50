/*
 * Ends the tutorial with a trial of automatic gathering and the return to normal play. The first
 * step counts chops and pickups through event hooks; on the third, or when the player breaks off
 * the harvesting, it switches the harvester off and the mentor's closing line leads to completion.
 * The second step does its work on entry: it gives back the controls, clears the tutorial's aids
 * and takes the first quest.
 */
#include "engine/ui/Toggle.h"
#include "player/controls/CustomInput.h"
#include "player/interactions/ChopInteraction.h"
#include "player/interactions/Interactions.h"
#include "player/movement/PlayerAutoHarvester.h"
#include "rules/quests/QuestModule.h"
#include "rules/rewards/ProVersionModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/boot/Constants.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/ScreenNames.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "tutorial/TutorialSteps.h"

namespace Core {

namespace {

/// Step 22: let the player gather by itself for a while.
class AutoHarvStep : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::AutoHarvest; }

private:
    void OnEnter() override {
        // Inactive objects are searched too, so a harvester that is still switched off is found.
        // If there is none, IsAutoPlaying answers false.
        _playerHarvester = TutorialManager::Player().GetInChildren<PlayerAutoHarvester>(Search::IncludeInactive);
        // One handler serves both events, so two chops and one pickup make three.
        const auto count = [] { GetModule<TutorialModule>().IncreaseTutorialStepCounter(TutorialStep::AutoHarvest); };
        Hook(*ChopInteraction::OnTutorChop, count, true);
        Hook(*PickupInteraction::OnTutorPickup, count, true);
        NextFrame([this] {
            AddFadeGroup();
            ShowMentor(Speaker::Second, "tutorial_mentor_craftchest_after", [this] { ShowDialog(); });
        });
    }

    void ShowDialog() {
        SetFade(0);
        ShowMentor(Speaker::Second, "tutorial_mentor_autoplay_intro", [this] {
            SetFade(1);
            RepeatLater([this] { ShowDialog(); });
            _isDialogShowed = true;
        });
    }

    // The repeat is stopped first, or the intro could return over the closing line. The step
    // changes only in the callback, so OnExecute goes on running until then.
    void ShowLastDialog() {
        StopRepeat();
        SetAutoPlay(false);
        ShowMentor(Speaker::Second, "tutorial_mentor_autoplay_after", [this] {
            SetFade(1);
            ChangeStep(TutorialStep::Completed);
        });
    }

    bool IsAutoPlaying() const { return _playerHarvester && _playerHarvester->IsEnabled(); }

    void SetAutoPlay(bool enabled) const {
        if (_playerHarvester)
            _playerHarvester->SetEnabled(enabled);
    }

    // Looks in CustomButton's own map, under another name than the "AutoBody" control that
    // OnExecute highlights. A missing or empty entry counts as not released.
    static bool IsAutoButtonReleased() {
        const auto button = CustomButton::AllButtons1->find("AutoHarvest");
        return button != CustomButton::AllButtons1->end() && button->second && button->second->GetButtonUp();
    }

    void OnExecute() override {
        if (GetModule<TutorialModule>().GetTutorialStepCounter(TutorialStep::AutoHarvest) < 3) {
            if (!IsAutoPlaying()) {
                Buttons().ActiveButtonOn("AutoBody", 1);
                return;
            }
            Buttons().ActiveButtonOff();
            // Either axis beyond 0.1 counts as the player taking over: 0.05 sideways lets the
            // harvesting go on, 0.2 ends it.
            if (IsAutoButtonReleased() || std::abs(AxisValue("Horizontal")) > 0.1f ||
                std::abs(AxisValue("Vertical")) > 0.1f)
                ShowLastDialog();
        } else if (!_isDeactivated && _isDialogShowed) {
            // Set before the closing line starts, so that later passes do not start it again while
            // it waits for its callback.
            _isDeactivated = true;
            SetAutoPlay(false);
            ShowLastDialog();
        }
    }

    void OnExit() override {
        Buttons().ActiveButtonOff();
        Manager().GetTutMessageManager().Hide();
        ChopInteraction::OnTutorChop->Clear();
        PickupInteraction::OnTutorPickup->Clear();
    }

    Ref<PlayerAutoHarvester> _playerHarvester;
    // Set when the intro has been through once. Reaching the count earlier does not end the step
    // until then, so the closing line does not cut into the intro.
    bool _isDialogShowed = false;
    bool _isDeactivated = false;
};

constexpr std::string_view FirstQuest = "home_island_start_quest";

/// The tutorial is behind the player: every control comes back and the first quest is taken.
class CompletedStep : public TutorialStepBase {
public:
    TutorialStep StateID() const override { return TutorialStep::Completed; }

private:
    void OnEnter() override {
        Buttons().SetToStartingStateAllButtons();
        Buttons().EnableButton("Quest");
        Gestures().DeleteGesture();
        Targets().DeleteAllTargets();
        Manager().GetTutMessageManager().Hide();
        TutorialManager::LockMove(false);
        // From here on the method uses only modules and screens, not the manager or its aids.
        // Anything that needs them belongs above this line.
        Manager().DestroyThis();

        // The gift is asked for only in the pro version, since the && stops before it otherwise.
        if (Constants::IsProVersion() && GetModule<ProVersionModule>().GetStartGift())
            YesNoDialog::Show(Localize("start_gift_title"), Localize("start_gift_description"), Localize("ok_key"));
        // Tells the shop's first toggle that it is on. A shop or toggle that is not there is
        // passed over.
        if (SceneObject* shop = SimpleUI::Instance()->Find(ScreenNames.ShopManagerUI))
            if (auto* firstTab = shop->GetInChildren<Toggle>(Search::IncludeInactive))
                firstTab->OnValueChanged(true);
        auto& quests = GetModule<QuestModule>();
        const QuestPtr quest = quests.GetQuestByID(FirstQuest);
        if (!quest)
            throw std::runtime_error(Format("The game data has no quest {0}", FirstQuest));
        // Reached only when the quest exists. The throw above comes after the controls are
        // restored, so they are back even with faulty quest data.
        quests.TakeQuest(*quest);
    }
};

}  // namespace

void AddAutoHarvestStep(TutorialSteps& steps) {
    steps.push_back(std::make_unique<AutoHarvStep>());
}

void AddCompletedStep(TutorialSteps& steps) {
    steps.push_back(std::make_unique<CompletedStep>());
}

}  // namespace Core
