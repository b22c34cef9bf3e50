/*
 * Draws the tracked quest on the HUD and keeps it current. Statistic changes and quest events
 * arrive through the subscriptions made in OnEnable: the former refresh the task rows, the latter
 * open or fold the panel and append dialogue keys to _messageQueue, which OnUpdate turns into one
 * bubble at a time. The refresh paths run CheckIsCompleted, which picks between the task rows and
 * the completed view. The handlers read _questModule, so OnEnable sets it before it subscribes.
 * The Shine helpers animate both a row that has been met and the completed view.
 */
#include "screens/quests/HUDQuestManager.h"

#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/creatures/AnimalInputs.h"
#include "player/creatures/HumanoidInput.h"
#include "player/stats/PlayerStats.h"
#include "rules/GameEvents.h"
#include "rules/quests/QuestModule.h"
#include "rules/statistics/StatisticModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/Dialog.h"
#include "shell/settings/SettingsController.h"

namespace Core {

// The clone keeps this image's slider apart from other images that use the same source material.
// With neither a given material nor one on the image, a new one is made from the Shine shader. The
// slider is zeroed before the copy is attached, so the old position does not flash up.
void Shine::Reset(Image& image, const std::shared_ptr<Material>& material) {
    const std::shared_ptr<Material>& source = material ? material : image.GetMaterial();
    std::shared_ptr<Material> copy = source ? source->Clone() : Material::Create(Shader::Shine);
    copy->SetFloat("_slider", 0);
    image.SetMaterial(std::move(copy));
}

// Writes into the attached material in place, so Reset has to come first or a shared material
// would change. An image without a material is left alone.
void Shine::Set(Image& image, float slider) {
    if (image.GetMaterial())
        image.GetMaterial()->SetFloat("_slider", slider);
}

void QuestConditionHUD::SetCondition(int counterHave, int counterTo, const QuestConditionObj& condition,
                                     bool startEffect) {
    const bool met = counterHave >= counterTo;
    _crossImage->SetEnabled(met);
    _counterText->SetEnabled(!met);
    if (met) {
        _condText->SetColor(_completeColor);
        _dotText->SetColor(_completeColor);
        // A surplus is cut to the target: 7 of 5 is written as 5/5.
        counterHave = counterTo;
    }
    _condText->SetText(Localize(condition.ConditionInfo));
    _counterText->SetText(Format("{0}/{1}", counterHave, counterTo));
    Shine::Reset(*_uiEffectImage, _uiEffectMaterial);
    // Once ShowEffect has run to its end, _alreadyCompleted keeps later updates from playing the
    // shine again. An inactive row starts no routine.
    if (startEffect && !_alreadyCompleted && Object().IsActive())
        StartRoutine(ShowEffect());
}

// Advances the band by the frame time until it passes Length, then makes the row the last of its
// siblings, which agrees with SetQuestCondition putting met tasks at the bottom.
Routine QuestConditionHUD::ShowEffect() {
    float filler = 0;
    while (filler <= Shine::Length) {
        co_await EndOfFrame{};
        filler += Time::DeltaTime();
        Shine::Set(*_uiEffectImage, filler);
    }
    Object().SetAsLastSibling();
    _alreadyCompleted = true;
}

void QuestCompletedUI::ResetEffect() {
    _effectFiller = 0;
    Shine::Reset(*_effectImage);
}

void QuestCompletedUI::ShowEffect() {
    ResetEffect();
    _showEffect = true;
}

// _effectFiller is both the clock and the slider position; the first frame that finds it above
// Length ends the effect. ResetEffect sets it to 0 without touching _showEffect, so a reset in
// mid-run starts the band over.
void QuestCompletedUI::OnUpdate() {
    if (!_showEffect)
        return;
    if (_effectFiller <= Shine::Length) {
        _effectFiller += Time::DeltaTime();
        Shine::Set(*_effectImage, _effectFiller);
        return;
    }
    _showEffect = false;
}

void HUDQuestManager::OnEnable() {
    _questModule = &GetModule<QuestModule>();
    GetModule<StatisticModule>().onStatsChanged.Add(
        *this,
        [this](ActionType type, const std::string& itemId, int count) { UpdateQuestConditions(type, itemId, count); });
    Events().SubscribeTo(this, &HUDQuestManager::TrackedQuestUpdatedHandler);
    SettingsController::onSettingsUpdated->Add(*this, [this] { SetQuestInfo(); });
    // A language picked in the settings is applied before its table is loaded, so the texts are drawn again then.
    GameLocalization::OnLocalizationChanged->Add(*this, [this] { SetQuestInfo(); });
    // Comes last because it draws from _questModule; it also picks up a change of the tracked
    // quest made while the panel was disabled.
    StartCheckTrackedQuest();
}

void HUDQuestManager::OnDisable() {
    SettingsController::onSettingsUpdated->Remove(*this);
    GameLocalization::OnLocalizationChanged->Remove(*this);
    // On a full reload the core goes first.
    if (EngineSharedLogic::HasInstance() && EngineSharedLogic::Instance()->IsInitialized()) {
        GetModule<StatisticModule>().onStatsChanged.Remove(*this);
        if (_questModule)
            Events().UnSubscribeTo(this, &HUDQuestManager::TrackedQuestUpdatedHandler);
    }
    HideDialog();
}

void HUDQuestManager::OnStart() {
    PopUp::OnStart();
    Rewire(&HUDQuestManager::ShowQuest);
    StartCheckTrackedQuest();
}

void HUDQuestManager::OnUpdate() {
    PopUp::OnUpdate();
    ShowNextLine();
    KeepDialogSafe();

    _showEffectTimer += Time::DeltaTime();
    // CheckIsCompleted plays the shine only while _canShowEffect is set, so setting it first lets
    // the band cross a completed quest again about every ten seconds until the reward is taken.
    if (_showEffectTimer > CompletionPeriod) {
        _canShowEffect = true;
        CheckIsCompleted();
        _showEffectTimer = 0;
    }
    // _timer starts at TrackPeriod, so the first frame without a tracked quest already passes it:
    // 2 + 0.02 > 2. After an attempt it counts from 0 again, and it stands still while a quest is
    // tracked.
    if (_questModule && !_questModule->GetTrackedQuest()) {
        _timer += Time::DeltaTime();
        if (_timer > TrackPeriod) {
            TakeNewQuest();
            _timer = 0;
        }
    }
}

// Waits until no Dialog exists at all. A bubble that KeepDialogSafe has merely hidden still holds
// the queue back.
void HUDQuestManager::ShowNextLine() {
    if (_messageQueue.empty() || *Dialog::Instance)
        return;
    // Copied, because the erase below destroys the front element.
    const std::string key = _messageQueue.front();
    _messageQueue.erase(_messageQueue.begin());
    Dialog::Show(Localize("tutorial_mentor_name2"), Localize(key), SpriteOf("Tutorial/amulet"));
}

// The bubble needs a living player and no aggressive creature in either list; empty references are
// skipped. It is only deactivated, so it returns once the danger has passed.
void HUDQuestManager::KeepDialogSafe() const {
    const Ref<Dialog> dialog = *Dialog::Instance;
    if (!dialog)
        return;
    // Decided first and set once: switching the bubble off and on again would unlock and lock the player each frame.
    bool safe = SharedLogicPlayerStats::PlayerStats->Get() && !(*SharedLogicPlayerStats::PlayerStats)->IsDied();
    for (const Ref<HumanoidInput>& enemy : *HumanoidInput::HumanoidEnemyList)
        safe &= !(enemy && enemy->IsAgressive());
    for (const Ref<UnSafetyInput>& animal : *UnSafetyInput::UnSafetyEnemyList)
        safe &= !(animal && animal->IsAgressive());
    if (dialog->Object().IsActiveSelf() != safe)
        dialog->Object().SetActive(safe);
}

void HUDQuestManager::HideDialog() {
    if (const Ref<Dialog> dialog = *Dialog::Instance; dialog && dialog->Object().IsActiveSelf())
        dialog->Object().SetActive(false);
}

// Clearing first leaves a single action on the button. ShowQuest installs HideQuest and HideQuest
// installs ShowQuest, which makes the button a toggle.
void HUDQuestManager::Rewire(void (HUDQuestManager::*action)()) {
    _openCloseButton->OnClick.Clear();
    _openCloseButton->OnClick.Add(*this, [this, action] {
        (this->*action)();
        PlayGUISound();
    });
}

void HUDQuestManager::ShowQuest() {
    SetQuestInfo();
    Rewire(&HUDQuestManager::HideQuest);
    _openCloseImage->SetLocalScale(Vec3(1));
    QuestPanel->SetActive(true);
    ShowWindow();
}

// Folds the window but leaves QuestPanel as it is; callers that have no quest to show switch the
// panel off themselves.
void HUDQuestManager::HideQuest() {
    Rewire(&HUDQuestManager::ShowQuest);
    _openCloseImage->SetLocalScale(Vec3(-1));
    DisableWindow();
}

void HUDQuestManager::StartCheckTrackedQuest() {
    if (_questModule && _questModule->GetTrackedQuest()) {
        ShowQuest();
        return;
    }
    QuestPanel->SetActive(false);
    HideQuest();
}

// Keeps the old texts when no quest is tracked. The rows are rebuilt first, and CheckIsCompleted
// then decides whether they or the completed view is seen.
void HUDQuestManager::SetQuestInfo() {
    const QuestPtr quest = _questModule ? _questModule->GetTrackedQuest() : nullptr;
    if (!quest)
        return;
    _questName->SetText(Localize(quest->QuestKeyName));
    _takeRewardQuestName->SetText(Localize(quest->QuestKeyName));
    SetQuestCondition(*quest);
    CheckIsCompleted();
}

// Statistics run over the whole game, so a taken quest subtracts the count stored at its start.
// With item counts of 7 and 5 and a start counter of 4, progress is 12 - 4 = 8; for a quest not
// taken it is the full 12.
int HUDQuestManager::ProgressOf(const Quest& quest, int index, const QuestConditionObj& condition) const {
    const auto& statistics = GetModule<StatisticModule>();
    int64_t sum = 0;
    for (const std::string& id : condition.ItemIds)
        sum += statistics.GetStatisticCount(condition.Type, id);
    const bool taken = _questModule->GetQuestState(QuestParameterType::IsTaken, quest.QuestId);
    return static_cast<int>(sum - (taken ? _questModule->GetQuestStartCounters(quest.QuestId, index) : 0));
}

void HUDQuestManager::SetQuestCondition(const Quest& quest) {
    _conditionPanel->DestroyChildren();
    _hudConditions.clear();
    std::vector<Ref<QuestConditionHUD>> finished;
    for (const auto& [index, condition] : quest.QuestConditions) {
        QuestConditionHUD& row = _conditionObject.Instantiate(_conditionPanel.Get());
        const int progress = ProgressOf(quest, index, condition);
        row.ConditionId = index;
        // No shine here: a rebuild, such as one after a language change, would otherwise replay it
        // for tasks met long ago.
        row.SetCondition(progress, condition.Counter, condition, false);
        if (progress >= condition.Counter)
            finished.emplace_back(row);
        _hudConditions.emplace_back(row);
    }
    // Done after the loop, since rows created later would end up below the moved ones. If tasks 0
    // and 2 of three are met, the order becomes 1, 0, 2.
    for (const Ref<QuestConditionHUD>& row : finished)
        row->Object().SetAsLastSibling();
}

// Returns true when the tracked quest is completed, and switches the panel between its two views
// on the way. The completed state is read after CheckQuestCompleted, so a change made by that
// check shows at once.
bool HUDQuestManager::CheckIsCompleted() {
    const QuestPtr quest = _questModule ? _questModule->GetTrackedQuest() : nullptr;
    if (!quest)
        return false;
    // Only a taken quest has the start counters that the check reads; the cheat panel may track any.
    if (_questModule->GetQuestState(QuestParameterType::IsTaken, quest->QuestId))
        _questModule->CheckQuestCompleted(*quest);
    if (!_questModule->GetQuestState(QuestParameterType::IsCompleted, quest->QuestId)) {
        _questCompletedUI->Object().SetActive(false);
        _questConditionParent->SetActive(true);
        // Arms the shine, so the first check that finds the quest completed plays it without
        // waiting for the timer.
        _canShowEffect = true;
        return false;
    }
    _questCompletedUI->Object().SetActive(true);
    _questConditionParent->SetActive(false);
    ShowWindow();
    // Statistic changes can bring many calls in a row; dropping the flag and restarting the timer
    // keeps them from restarting the band.
    if (_canShowEffect) {
        _questCompletedUI->ResetEffect();
        _questCompletedUI->ShowEffect();
        _canShowEffect = false;
        _showEffectTimer = 0;
    }
    return true;
}

// Updates the existing rows in place, matched by ConditionId, so their _alreadyCompleted marks
// survive, which a rebuild would lose.
void HUDQuestManager::UpdateQuestConditions() {
    const QuestPtr quest = _questModule ? _questModule->GetTrackedQuest() : nullptr;
    if (!quest || CheckIsCompleted())
        return;
    for (const auto& [index, condition] : quest->QuestConditions) {
        const int progress = ProgressOf(*quest, index, condition);
        for (const Ref<QuestConditionHUD>& row : _hudConditions)
            if (row && row->ConditionId == index)
                row->SetCondition(progress, condition.Counter, condition, progress >= condition.Counter);
    }
}

// The completion check runs for any statistic change, but the rows are redrawn only if some task
// names the item. Type and count are not needed, as ProgressOf reads the totals anew.
void HUDQuestManager::UpdateQuestConditions(ActionType, const std::string& itemId, int) {
    const QuestPtr quest = _questModule ? _questModule->GetTrackedQuest() : nullptr;
    if (!quest || CheckIsCompleted())
        return;
    for (const auto& [index, condition] : quest->QuestConditions)
        if (std::ranges::find(condition.ItemIds, itemId) != condition.ItemIds.end()) {
            // This redraws all rows, so one matching task is enough.
            UpdateQuestConditions();
            return;
        }
}

// Tracks the first active quest that is unseen or completed. One that was seen but is unfinished
// is passed over, so a quest the player stopped tracking in the log is not forced back. Needs
// _questModule, which OnUpdate has tested.
void HUDQuestManager::TakeNewQuest() {
    if (_questModule->GetTrackedQuest() || _questModule->GetActiveQuests().empty())
        return;
    for (const QuestPtr& quest : _questModule->GetActiveQuests())
        if (!_questModule->GetQuestState(QuestParameterType::IsSeen, quest->QuestId) ||
            _questModule->GetQuestState(QuestParameterType::IsCompleted, quest->QuestId)) {
            _questModule->SetQuestState(QuestParameterType::IsTracked, quest->QuestId, true);
            return;
        }
}

void HUDQuestManager::TrackedQuestUpdatedHandler(const ParameterQuestUpdatedEvent& event) {
    UpdateTrackedQuest(event.QuestParameterType, event.QuestID, event.StateValue);
}

void HUDQuestManager::UpdateTrackedQuest(QuestParameterType type, const std::string& questId, bool value) {
    switch (type) {
    case QuestParameterType::IsRewardTaken:
        // The reward of another quest can be taken while this one is on the panel, so the panel
        // closes only for a matching id.
        if (const QuestPtr tracked = _questModule->GetTrackedQuest(); tracked && tracked->QuestId == questId) {
            HideQuest();
            QuestPanel->SetActive(false);
        }
        // Appended behind lines still waiting, so the lines of several quests are told in the
        // order of their events.
        if (const QuestPtr quest = _questModule->GetQuestByID(questId))
            std::ranges::copy(quest->QuestDialogueEnd, std::back_inserter(_messageQueue));
        break;
    case QuestParameterType::IsTracked:
        if (value)
            ShowQuest();
        else
            HideQuest();
        QuestPanel->SetActive(value);
        break;
    case QuestParameterType::IsTaken:
        if (const QuestPtr quest = _questModule->GetQuestByID(questId))
            std::ranges::copy(quest->QuestDialogueStart, std::back_inserter(_messageQueue));
        break;
    default: break;
    }
}

}  // namespace Core
