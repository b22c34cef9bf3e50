/*
 * Runs the quest log: the list of active quests, the details and buttons of the chosen one, and a
 * second tab for daily rewards. Configure builds the list from the quest module and ends in
 * ChooseQuest, which marks the quest as seen, fills the details and wires the buttons through
 * UpdateButtons. Clicks change the state in the module first, and the buttons are then drawn from
 * it. _questModule is null until the first showing has reached the end of its frame; Configure
 * tolerates that, while the other methods that use it expect it to be set.
 */
#include "screens/quests/QuestManagerUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/definitions/Definitions.h"
#include "rules/quests/QuestModule.h"
#include "rules/rewards/DailyRewardsModule.h"
#include "rules/statistics/StatisticModule.h"
#include "screens/hud/SmallWindows.h"
#include "screens/inventory/HintView.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/feed/QuestRewardItem.h"
#include "shell/localization/GameLocalization.h"
#include "shell/localization/LocalizedLabel.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

namespace {

using Flag = QuestParameterType;

// Subtracts the start counter without testing whether the quest is taken, so it suits quests that
// have one; the log passes those from GetActiveQuests. Item totals of 20 and 15 with a start
// counter of 30 give a progress of 5.
int ProgressOf(const Quest& quest, int index, const QuestConditionObj& condition) {
    const auto& statistics = GetModule<StatisticModule>();
    int64_t sum = 0;
    for (const std::string& id : condition.ItemIds)
        sum += statistics.GetStatisticCount(condition.Type, id);
    return static_cast<int>(sum - GetModule<QuestModule>().GetQuestStartCounters(quest.QuestId, index));
}

}  // namespace

void QuestItem::SetQuest(const std::string& questImageName, const std::string& questName, bool isSeen,
                         std::vector<std::function<void()>> buttonAction) {
    _questImage->SetSprite(SpriteOf(GameItem::LoadIcon(questImageName)));
    _questName->SetText(Localize(questName));
    // Fill also runs on rows that already exist, and without the clearing each refresh would add
    // the same actions once more.
    _questItemButton->OnClick.Clear();
    for (std::function<void()>& action : buttonAction)
        _questItemButton->OnClick.Add(*this, std::move(action));
    _questItemButton->OnClick.Add(*this, PlayClickSound);
    _notificationImage->SetEnabled(isSeen);
}

void QuestItem::HighlighQuest(bool highlightState) {
    _highlightFrame->SetEnabled(highlightState);
}

void QuestItem::SetTrackedHighlight(bool state) {
    _trackedImage->SetEnabled(state);
}

void QuestItem::SetQuestCompleted(bool state) {
    _completeImage->SetEnabled(state);
}

void QuestItem::SetNotificationQuest(bool state) {
    _notificationImage->SetEnabled(state);
}

bool QuestItem::IsChosenQuest() const {
    return _highlightFrame->Object().IsActive() && _highlightFrame->IsEnabled();
}

// The config is copied, because the press comes later and hands the bubble a pointer to this
// member.
void QuestHintTouchHandler::Setup(const QuestConditionObj& config, SceneObject& conditionObject) {
    _questConditionsConfig = config;
    _conditionObj = conditionObject;
}

void QuestHintTouchHandler::OnPointerDown(const PointerEvent&) {
    if (!_conditionObj)
        return;
    QuestHintPanelUI& bubble = SimpleUI::Instance()->GetOrCreate<QuestHintPanelUI>();
    _hintPanel = bubble;
    // Read before anything is shown or hidden, as it decides both steps below. The bubble is
    // shared by the rows, so a press on another row while it is open closes it too.
    const bool shown = bubble.Object().IsActive();
    if (!shown)
        bubble.SetQuestNotification(&_questConditionsConfig, _conditionObj.Get(), {});
    if (shown)
        SimpleUI::Instance()->Hide<QuestHintPanelUI>();
    else
        SimpleUI::Instance()->Show<QuestHintPanelUI>();
    bubble.Object().SetAsLastSibling();
}

// Meeting the target exactly already counts as met. 3 of 10 gives a red 3 followed by /10, and 12
// of 10 gives a white 10 followed by /10.
std::string QuestConditionUI::CounterText(int counterHave, int counter) {
    return Format("{0}{1}<color=#E2DBC8>/{2}", counterHave < counter ? "<color=#FF0000>" : "<color=#FFFFFF>",
                  std::min(counterHave, counter), counter);
}

void QuestConditionUI::SetCondition(int counterHave, const QuestConditionObj& condition) {
    if (!_isOnHud)
        _condImage->SetSprite(SpriteOf(GameItem::LoadIcon(condition.IconName)));
    _condText->SetText(Localize(condition.ConditionInfo) + " ");
    _counterText->SetText(CounterText(counterHave, condition.Counter));
    _tipButton->Setup(condition, Object());
}

// Switches the parent panel on first, since DisableInfoPanel turns it off when the log has no
// quests.
void QuestInfoIU::SetQuestInfo(const Quest& quest) {
    _questInfoParentPanel->SetActive(true);
    _questInfoImage->SetSprite(SpriteOf(GameItem::LoadIcon(quest.QuestIconName)));
    _questName->SetText(Localize(quest.QuestKeyName));
    _questDescription->SetText(Localize(quest.QuestDescriptionKey));
    SetQuestCondition(quest);
    SetQuestReward(quest);
}

// Rows are made anew for each quest, so the old ones have to go first or the tasks of two quests
// would mix.
void QuestInfoIU::SetQuestCondition(const Quest& quest) {
    _conditionPanel->DestroyChildren();
    for (const auto& [index, condition] : quest.QuestConditions)
        _conditionObject.Instantiate(_conditionPanel.Get())
            .SetCondition(ProgressOf(quest, index, condition), condition);
}

void QuestInfoIU::SetQuestReward(const Quest& quest) {
    _questRewardPanel->DestroyChildren();
    // Adds one reward cell to the panel and returns it, so the caller can hide it or attach a
    // hint.
    const auto cell = [this](const Picture& icon, int count) -> QuestRewardItem& {
        QuestRewardItem& reward = _questRewardObj.Instantiate(_questRewardPanel.Get());
        reward.SetQuestReward(SpriteOf(icon), count);
        return reward;
    };
    // The experience and coin cells are created even for an amount of 0 and then deactivated, so
    // they must be left out of the count below.
    cell(GameItem::LoadIcon("exp_icon"), quest.QuestRewardExp).Object().SetActive(quest.QuestRewardExp != 0);
    cell(GameItem::LoadIcon("coins_icon"), quest.QuestRewardMoney).Object().SetActive(quest.QuestRewardMoney != 0);
    for (const auto& [id, count] : quest.QuestRewardItem) {
        const GameItem* item = Definitions::Get(id);
        cell(item->LoadIcon(), count).Object().Add<HintTouchHandler>().Setup(item);
    }
    // Each comparison adds 1 for a visible cell: 50 experience, no coins and three items make 1 +
    // 0 + 3 = 4, which stays centred.
    UpdateQuestRewardPanelPivot((quest.QuestRewardExp != 0) + (quest.QuestRewardMoney != 0) +
                                static_cast<int>(quest.QuestRewardItem.size()));
}

// Moves only the horizontal pivot: up to five rewards are centred at 0.5, and from six on the row
// is anchored at its left edge. The vertical pivot is kept.
void QuestInfoIU::UpdateQuestRewardPanelPivot(int rewardsCount) {
    _questRewardPanelRect->SetPivot({rewardsCount <= CentredRewards ? 0.5f : 0, _questRewardPanelRect->Pivot().y});
}

void QuestManagerUI::OnCreate() {
    // The state is still none at this point, so the call gets past the equality test and sets both
    // tabs.
    SetState(QuestDailyState::quest);
    _questToggleButton->OnClick.Clear();
    _questToggleButton->OnClick.Add(*this, [this] { SetState(QuestDailyState::quest); });
    _dailyToggleButton->OnClick.Clear();
    _dailyToggleButton->OnClick.Add(*this, [this] { SetState(QuestDailyState::daily); });
}

void QuestManagerUI::OnEnable() {
    if (_firstShown)
        Configure();
    else
        StartRoutine(FirstShowing());
}

// Runs for the first showing only and puts the setup off to the end of the frame; later showings
// go straight to Configure. The exit handler is added here because OnEnable would add another at
// each showing.
Routine QuestManagerUI::FirstShowing() {
    co_await EndOfFrame{};
    _questModule = &GetModule<QuestModule>();
    _exitButton->OnClick.Add(*this, [this] {
        Object().SetActive(false);
        PlayGUISound();
    });
    _firstShown = true;
    Configure();
}

void QuestManagerUI::OnUpdate() {
    _dailyRewardNotifObject->SetActive(GetModule<DailyRewardsModule>().TimeToNextReward() == 0);
}

void QuestManagerUI::SetState(QuestDailyState newState) {
    // Tested before the validity check, so repeating the current state returns quietly whatever it
    // is.
    if (newState == _questDailyState)
        return;
    // The message is the word none or the number of the value, so a cast 7 raises with "7".
    if (newState != QuestDailyState::quest && newState != QuestDailyState::daily)
        throw std::logic_error(newState == QuestDailyState::none ? "none" : std::to_string(static_cast<int>(newState)));
    const bool quests = newState == QuestDailyState::quest;
    // The inactive marks are the reverse of the containers: each is shown while its own tab is
    // closed.
    _questToggleInActive->SetActive(!quests);
    _questContainer->SetActive(quests);
    _dailyToggleInActive->SetActive(quests);
    _dailyContainer->SetActive(!quests);
    _questDailyState = newState;
}

// Draws a row from the module's state. The handlers capture the quest pointer by value, as they
// run long after this call. CheckQuestCompleted can change the quest's state, so callers should
// read that state again afterwards.
void QuestManagerUI::Fill(QuestItem& entry, const QuestPtr& quest) {
    const bool seen = _questModule->GetQuestState(Flag::IsSeen, quest->QuestId);
    entry.SetQuest(quest->QuestIconName, quest->QuestKeyName, !seen,
                   {[this, quest] { _questInfo->SetQuestInfo(*quest); }, [this, quest] { ChooseQuest(quest); }});
    entry.SetTrackedHighlight(_questModule->GetQuestState(Flag::IsTracked, quest->QuestId));
    entry.SetQuestCompleted(_questModule->CheckQuestCompleted(*quest));
}

// Rebuilds the list from nothing, then chooses the tracked quest or else the first one. A quest
// that appears twice among the active ones gets a single row.
void QuestManagerUI::Configure() {
    if (!_questModule)
        return;
    _allQuestsList = {};
    _questListPanel->DestroyChildren();
    for (const QuestPtr& quest : _questModule->GetActiveQuests()) {
        if (_allQuestsList.contains(quest))
            continue;
        QuestItem& entry = _questListObject.Instantiate(_questListPanel.Get());
        Fill(entry, quest);
        // The check may have paid an automatic reward, and a paid quest is over.
        if (_questModule->GetQuestState(Flag::IsRewardTaken, quest->QuestId)) {
            entry.Object().Destroy();
            continue;
        }
        _allQuestsList.emplace(quest, entry);
    }
    // Tested after the loop, because quests paid during it are not listed and can leave the list
    // empty even when there were active ones.
    _noQuestPanel->SetActive(_allQuestsList.empty());
    if (_allQuestsList.empty()) {
        _questInfo->DisableInfoPanel();
        _trackButton->Object().SetActive(false);
        _collectRewardButton->Object().SetActive(false);
        return;
    }
    _initialized = true;
    const QuestPtr tracked = _questModule->GetTrackedQuest();
    // Matches by pointer or by id, so a different object for the same quest is still found. When
    // nothing matches, begin() is the topmost row, since the ordered map keeps insertion order.
    const auto chosen =
        tracked ? std::ranges::find_if(_allQuestsList,
                                       [&](const auto& entry) {
                                           return entry.first == tracked || entry.first->QuestId == tracked->QuestId;
                                       })
                : _allQuestsList.end();
    ChooseQuest(chosen != _allQuestsList.end() ? chosen->first : _allQuestsList.begin()->first);
}

// Also accepts a quest that has no row: its details and buttons are shown, and just the highlight
// is skipped.
void QuestManagerUI::ChooseQuest(const QuestPtr& quest) {
    for (const auto& [_, entry] : _allQuestsList)
        entry->HighlighQuest(false);
    if (!_questModule->GetQuestState(Flag::IsSeen, quest->QuestId))
        _questModule->SetQuestState(Flag::IsSeen, quest->QuestId, true);
    _currentQuest = quest;
    _questInfo->SetQuestInfo(*quest);
    if (const auto entry = _allQuestsList.find(quest); entry != _allQuestsList.end()) {
        entry->second->HighlighQuest(true);
        // Read after the seen flag was set above, so the new-quest badge goes out as soon as the
        // quest is opened.
        entry->second->SetNotificationQuest(!_questModule->GetQuestState(Flag::IsSeen, quest->QuestId));
    }
    UpdateButtons(*quest);
}

void QuestManagerUI::UpdateButtons(const Quest& quest) {
    const bool completed = _questModule->GetQuestState(Flag::IsCompleted, quest.QuestId);
    if (completed) {
        _collectRewardButton->OnClick.Clear();
        // Captures the id and looks the quest up at the click, so no reference to the argument
        // outlives this call. If the quest is gone, only the sound plays.
        _collectRewardButton->OnClick.Add(*this, [this, id = quest.QuestId] {
            if (const QuestPtr chosen = _questModule->GetQuestByID(id))
                CollectReward(*chosen);
            PlayGUISound();
        });
    }
    const bool tracked = _questModule->GetQuestState(Flag::IsTracked, quest.QuestId);
    _trackButtonText->SetText(tracked ? "stop_track_quest" : "track_quest");
    // The label holds a localization key at this moment, so the component has to cache it before
    // it localizes the text.
    if (auto* localized = _trackButtonText->Object().Get<LocalizedLabel>()) {
        localized->CacheKey();
        localized->Localize();
    }
    _trackButton->OnClick.Clear();
    // The click applies the opposite of the state captured here. SetChosenQuestTracked ends in
    // UpdateButtons, which wires the button again, so the next click reverses it.
    _trackButton->OnClick.Add(*this, [this, tracked] {
        SetChosenQuestTracked(!tracked);
        PlayGUISound();
    });
    SetButtonsState(completed);
}

// Exactly one of the two buttons is active: a completed quest can be collected but no longer
// tracked or untracked here.
void QuestManagerUI::SetButtonsState(bool isCompleted) {
    _collectRewardButton->Object().SetActive(isCompleted);
    _trackButton->Object().SetActive(!isCompleted);
}

void QuestManagerUI::SetChosenQuestTracked(bool state) {
    // Both tests are needed, because Configure leaves _currentQuest set when it finds nothing to
    // list.
    if (_allQuestsList.empty() || !_currentQuest)
        return;
    // All marks are cleared first, so at most the chosen row is lit afterwards, and none when
    // tracking stops.
    for (const auto& [_, entry] : _allQuestsList)
        entry->SetTrackedHighlight(false);
    _questModule->SetQuestState(Flag::IsTracked, _currentQuest->QuestId, state);
    if (const auto entry = _allQuestsList.find(_currentQuest); entry != _allQuestsList.end())
        entry->second->SetTrackedHighlight(state);
    UpdateButtons(*_currentQuest);
}

// The order matters: after the payment Configure rebuilds the list and chooses another quest, and
// the last call then tracks that new choice. With an empty list the last call does nothing.
void QuestManagerUI::CollectReward(const Quest& quest) {
    _questModule->CollectReward(quest.QuestId);
    Configure();
    SetChosenQuestTracked(true);
}

// A changed number of active quests forces a rebuild. Otherwise the rows are refilled in place and
// the choice returns to the first one.
void QuestManagerUI::UpdateQuestStates() {
    if (_questModule->GetActiveQuests().size() != _allQuestsList.size()) {
        Configure();
        return;
    }
    for (const auto& [quest, entry] : _allQuestsList)
        Fill(*entry, quest);
    if (!_allQuestsList.empty())
        ChooseQuest(_allQuestsList.begin()->first);
}

}  // namespace Core
