#pragma once

#include <tsl/ordered_map.h>

#include "engine/ui/PointerEvents.h"
#include "rules/quests/Quest.h"
#include "shell/Shell.h"
#include "shell/screens/ScreenNames.h"

namespace ConcreteSharedLogic {
class QuestModule;
}

namespace Core {

class LocalizedLabel;
class QuestHintPanelUI;
class QuestRewardItem;

/// One quest in the log's list, with marks for the chosen, the tracked, the completed and the new one.
class QuestItem : public Component {
public:
    /// `isSeen` is the state of the new-quest badge: true for a quest that was never opened.
    void SetQuest(const std::string& questImageName, const std::string& questName, bool isSeen,
                  std::vector<std::function<void()>> buttonAction);
    void HighlighQuest(bool highlightState);
    void SetTrackedHighlight(bool state);
    void SetQuestCompleted(bool state);
    void SetNotificationQuest(bool state);
    bool IsChosenQuest() const;

    Ref<Image> _questImage;
    Ref<Label> _questName;
    Ref<Button> _questItemButton;
    Ref<Image> _highlightFrame, _trackedImage, _completeImage, _notificationImage;
};

/// Opens the bubble that explains a task over the task's row when pressed, and closes it when pressed again.
class QuestHintTouchHandler : public Component, public IPointerDownHandler {
public:
    void Setup(const QuestConditionObj& config, SceneObject& conditionObject);
    void OnPointerDown(const PointerEvent& event) override;

private:
    QuestConditionObj _questConditionsConfig;
    Ref<SceneObject> _conditionObj;
    Ref<QuestHintPanelUI> _hintPanel;
};

/// One task in the quest's details: its text and the progress, red until it is met.
class QuestConditionUI : public Component {
public:
    void SetCondition(int counterHave, const QuestConditionObj& condition);
    /// "{0}{1}<color=#E2DBC8>/{2}", red while the task is not met; the progress never shows above its target.
    static std::string CounterText(int counterHave, int counter);

    Ref<Label> _condText, _counterText;
    Ref<QuestHintTouchHandler> _tipButton;
    Ref<Image> _condImage;
    bool _isOnHud = false;  ///< leaves the icon as the template has it
};

/// The details of the chosen quest: its picture, name, story, tasks and rewards.
class QuestInfoIU : public Component {
public:
    static constexpr int CentredRewards = 5;  ///< more start at the left edge

    void SetQuestInfo(const Quest& quest);
    void SetQuestCondition(const Quest& quest);
    void SetQuestReward(const Quest& quest);
    void UpdateQuestRewardPanelPivot(int rewardsCount);
    void DisableInfoPanel() { _questInfoParentPanel->SetActive(false); }

    Ref<Image> _questInfoImage;
    Ref<Label> _questName, _questDescription;
    Template<QuestConditionUI> _conditionObject;
    Ref<SceneObject> _conditionPanel;
    Template<QuestRewardItem> _questRewardObj;
    Ref<SceneObject> _questRewardPanel;
    Ref<SceneObject> _questInfoParentPanel;
    Ref<RectTransform> _questRewardPanelRect;
};

/// The quest log, with the daily rewards on a second tab. It lists the quests under way, shows one in detail, tracks
/// or untracks it, and takes the reward of a completed one. The list is built anew at every showing.
class QuestManagerUI : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.QuestManagerUI;

    enum class QuestDailyState { none = 0, quest = 1, daily = 2 };

    /// Raises for `none`.
    void SetState(QuestDailyState newState);
    void Configure();
    void ChooseQuest(const QuestPtr& quest);
    void UpdateButtons(const Quest& quest);
    void SetButtonsState(bool isCompleted);
    void SetChosenQuestTracked(bool state);
    void CollectReward(const Quest& quest);
    void UpdateQuestStates();
    static void PlayGUISound() { PlayClickSound(); }

    QuestDailyState State() const { return _questDailyState; }
    const QuestPtr& CurrentQuest() const { return _currentQuest; }
    const tsl::ordered_map<QuestPtr, Ref<QuestItem>>& Entries() const { return _allQuestsList; }

    Ref<SceneObject> _questListPanel;
    Template<QuestItem> _questListObject;
    Ref<SceneObject> _noQuestPanel;
    Ref<QuestInfoIU> _questInfo;
    Ref<Button> _trackButton;
    Ref<Label> _trackButtonText;
    Ref<Button> _collectRewardButton, _exitButton;
    Ref<Button> _questToggleButton;
    Ref<SceneObject> _questToggleInActive, _questContainer;
    Ref<Button> _dailyToggleButton;
    Ref<SceneObject> _dailyToggleInActive, _dailyContainer;
    Ref<SceneObject> _dailyRewardNotifObject;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    Routine FirstShowing();
    void Fill(QuestItem& entry, const QuestPtr& quest);

    tsl::ordered_map<QuestPtr, Ref<QuestItem>> _allQuestsList;
    ConcreteSharedLogic::QuestModule* _questModule = nullptr;
    QuestPtr _currentQuest;
    bool _initialized = false;
    bool _firstShown = false;
    QuestDailyState _questDailyState = QuestDailyState::none;
};

}  // namespace Core
