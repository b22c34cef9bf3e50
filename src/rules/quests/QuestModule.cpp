/*
 * Builds quests from the game data, pairs each with a stored record by the hash of its id, and
 * moves it through taken, completed and paid. Once a state is set, the quests are built first and
 * the start counters of taken quests are repaired after. GetActiveQuests takes quests and fixes
 * their start counters, CheckQuestCompleted measures the statistics against those counters, and
 * CollectReward pays. These steps set their flags through SetQuestState, which also pushes the
 * events, so an automatic reward is paid inside the call that completes the quest.
 */
#include "rules/quests/QuestModule.h"

#include <charconv>

#include "base/HashHelper.h"
#include "base/Log.h"
#include "core/Host.h"
#include "rules/GameEvents.h"
#include "rules/building/BuildModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/definitions/UnknownIds.h"
#include "rules/economy/MoneyModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/travel/EnergyModule.h"

namespace ConcreteSharedLogic {

namespace {

// The result is shared and constant, so a holder can go on using a quest after SetQuests has
// cleared the list.
QuestPtr MakeQuest(const QuestConfig& config) {
    auto quest = std::make_shared<Quest>(Quest{.QuestId = config.Id,
                                               .QuestIconName = config.QuestIconName,
                                               .QuestKeyName = config.GetNameKey(),
                                               .QuestDescriptionKey = config.GetDescriptionKey(),
                                               .FromStart = config.FromStart,
                                               .QuestRewardItem = config.QuestRewardItem,
                                               .QuestRewardExp = config.QuestRewardExp,
                                               .QuestRewardMoney = config.QuestRewardMoney,
                                               .AutoReward = config.AutoReward,
                                               .QuestDialogueStart = config.QuestDialogueStart,
                                               .QuestDialogueEnd = config.QuestDialogueEnd});
    for (const auto* row : Definitions::GetAll<QuestConditionsConfig>()) {
        if (row->QuestId != config.Id)
            continue;
        // Tasks are numbered from 0 in the order of their rows, and the saved start counters use
        // these numbers as keys. Swapping two rows in the game data would tie a saved counter to
        // the other task.
        const auto index = static_cast<int>(quest->QuestConditions.size());
        quest->QuestConditions[index] = {ParseEnum<ActionType>(row->ActionType),
                                         row->ActionString,
                                         row->ConditionInfo,
                                         row->ConditionHelpInfo,
                                         row->ItemIds,
                                         row->IconId,
                                         row->Counter};
    }
    for (const auto* row : Definitions::GetAll<QuestRequiresConfig>())
        if (row->QuestId == config.Id)
            quest->Requires.push_back({ParseEnum<ActionType>(row->QuestRequiresType),
                                       ParseEnum<ConfigUtils::CompareType>(row->CompareType), row->Requirement});
    return quest;
}

// The whole text must be one number that fits an int: "12" gives 12, while "12a", " 12" and an
// empty text throw.
int ParseNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end())
        throw std::invalid_argument(Format("\"{0}\" is not a whole number", text));
    return number;
}

}  // namespace

// A record holds only the hash of its quest's id, so the ids of the game data are hashed before
// the two are compared.
void QuestModule::DropUnknownIds(StoredStates& states) {
    if (const QuestContainer* quests = states.Find<QuestModule>())
        PassOverUnknownIds<QuestConfig>(
            quests->AllQuests, "a quest", [](const QuestContainerObj& record) { return record.QuestId; },
            [](const QuestConfig& config) { return HashHelper::ComputeHash(config.Id); });
}

// The order matters: the repair walks the list that SetQuests builds and calls RecordOf, which
// throws for a quest without a record.
void QuestModule::AfterSetState() {
    SetQuests();
    FixNegativeConditionCountersDelta();
}

void QuestModule::SetQuests() {
    _allQuests.clear();
    for (const QuestConfig* config : Definitions::GetAll<QuestConfig>()) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // it must not outlive this turn of the loop.
        const QuestPtr& quest = _allQuests.emplace_back(MakeQuest(*config));
        // An existing record is kept, so a second run on the same state neither loses progress nor
        // adds duplicates.
        if (!FindRecord(quest->QuestId))
            AddQuest(*quest);
    }
}

void QuestModule::AddQuest(const Quest& quest) {
    State.AllQuests.push_back(
        std::make_shared<QuestContainerObj>(QuestContainerObj{.QuestId = HashHelper::ComputeHash(quest.QuestId)}));
}

// The pointer leads to a record that State owns, and callers change the record through it although
// the method is const. Null means that no record has this hash.
QuestContainerObj* QuestModule::FindRecord(std::string_view questId) const {
    const auto found =
        std::ranges::find(State.AllQuests, HashHelper::ComputeHash(questId), &QuestContainerObj::QuestId);
    return found == State.AllQuests.end() ? nullptr : found->get();
}

QuestContainerObj& QuestModule::RecordOf(std::string_view questId) const {
    if (QuestContainerObj* record = FindRecord(questId))
        return *record;
    throw std::out_of_range(Format("no record of the quest {0}", questId));
}

QuestPtr QuestModule::GetQuestByID(std::string_view questId) const {
    const auto found = std::ranges::find(_allQuests, questId, &Quest::QuestId);
    return found == _allQuests.end() ? nullptr : *found;
}

QuestPtr QuestModule::QuestOf(std::string_view questId) const {
    if (QuestPtr quest = GetQuestByID(questId))
        return quest;
    throw std::out_of_range(Format("the game data has no quest {0}", questId));
}

// The tracked record knows only a hash, so the quest is found by hashing the ids of the list. A
// tracked record whose quest has left the game data gives null too.
QuestPtr QuestModule::GetTrackedQuest() const {
    const auto tracked = std::ranges::find(State.AllQuests, true, &QuestContainerObj::IsTracked);
    if (tracked != State.AllQuests.end())
        for (const QuestPtr& quest : _allQuests)
            if (HashHelper::ComputeHash(quest->QuestId) == (*tracked)->QuestId)
                return quest;
    return nullptr;
}

bool QuestModule::GetQuestState(QuestParameterType type, std::string_view questId) const {
    const QuestContainerObj& record = RecordOf(questId);
    switch (type) {
    case QuestParameterType::IsCompleted: return record.IsCompleted;
    case QuestParameterType::IsRewardTaken: return record.IsRewardTaken;
    case QuestParameterType::IsTracked: return record.IsTracked;
    case QuestParameterType::IsTaken: return record.IsTaken;
    case QuestParameterType::IsSeen: return record.IsSeen;
    default: throw std::out_of_range("type");
    }
}

// The update event at the end is pushed even when the flag already had this value. The reward and
// taken events and the calls to the host depend on the old value and mark only a change from false
// to true.
void QuestModule::SetQuestState(QuestParameterType type, const std::string& questId, bool state) {
    QuestContainerObj& record = RecordOf(questId);
    switch (type) {
    case QuestParameterType::IsCompleted:
        // Only completing needs the quest itself; the flag can be cleared even when the game data
        // no longer has the quest.
        if (state)
            Complete(*QuestOf(questId), record);
        else
            record.IsCompleted = false;
        break;
    case QuestParameterType::IsRewardTaken:
        if (state && !record.IsRewardTaken)
            SharedLogic.EventManager.PushEvent(QuestRewardTakenEvent{QuestOf(questId)});
        record.IsRewardTaken = state;
        // The nested call pushes the tracking update before the update for the reward.
        if (state && record.IsTracked)
            SetQuestState(QuestParameterType::IsTracked, questId, false);
        break;
    case QuestParameterType::IsTracked:
        // The others are untracked whichever way the flag goes, so a call with false leaves no
        // quest tracked.
        UntrackAllBut(record);
        record.IsTracked = state;
        break;
    case QuestParameterType::IsTaken:
        if (state && !record.IsTaken) {
            SharedLogic.EventManager.PushEvent(QuestTakedEvent{QuestOf(questId)});
            Host().OnQuestTaken(questId, SharedLogic.Get<ExperienceModule>().GetLvl(), Host().CurrentScene());
        }
        record.IsTaken = state;
        break;
    case QuestParameterType::IsSeen: record.IsSeen = state; break;
    default: throw std::out_of_range("type");
    }
    OnQuestStateUpdated(type, questId, state);
}

// The flag is set before the reward, because CollectReward refuses a quest that is not completed.
// With an automatic reward, the updates from the payment are pushed before the one for
// IsCompleted.
void QuestModule::Complete(const Quest& quest, QuestContainerObj& record) {
    if (!record.IsCompleted)
        Host().OnQuestDone(quest.QuestId, SharedLogic.Get<ExperienceModule>().GetLvl(), Host().CurrentScene());
    record.IsCompleted = true;
    if (quest.AutoReward)
        CollectReward(quest.QuestId);
    else
        UntrackAllBut(record);
}

// Records are told apart by address. The kept record's flag stays as it is, and no event is pushed
// for the others.
void QuestModule::UntrackAllBut(const QuestContainerObj& kept) {
    for (const auto& record : State.AllQuests)
        if (record.get() != &kept)
            record->IsTracked = false;
}

void QuestModule::OnQuestStateUpdated(QuestParameterType type, const std::string& questId, bool value) {
    SharedLogic.EventManager.PushEvent(ParameterQuestUpdatedEvent{type, questId, value});
}

std::vector<QuestPtr> QuestModule::GetActiveQuests() {
    std::vector<QuestPtr> active;
    // The loop walks a copy, because TakeQuest pushes events and calls the host; if either led to
    // SetQuests, the original list would be cleared in mid-loop.
    for (const QuestPtr& quest : std::vector(_allQuests)) {
        const QuestContainerObj& record = RecordOf(quest->QuestId);
        if (record.IsRewardTaken)
            continue;
        bool isOffered = true;
        // There is no early exit, so a malformed number throws even after another requirement has
        // failed. A quest without requirements is offered at once.
        for (const RequireCond& requirement : quest->Requires)
            isOffered &= CheckRequiresByType(requirement.RequiresType, requirement.CompareType, requirement.Reqirement);
        // A taken quest stays active until its reward is taken, even if its requirements no longer
        // hold.
        if (isOffered || record.IsTaken) {
            active.push_back(quest);
            TakeQuest(*quest);
        }
    }
    return active;
}

bool QuestModule::CheckRequiresByType(ActionType conditionType, ConfigUtils::CompareType compareType,
                                      const std::string& counter) {
    switch (conditionType) {
    case ActionType::PlayerEnergy:
        return ConfigUtils::CompareByType(compareType, SharedLogic.Get<EnergyModule>().RefreshEnergy(),
                                          ParseNumber(counter));
    // The requirement is the number of a piece, and the comparison type plays no part.
    case ActionType::Buildings: return SharedLogic.Get<BuildModule>().State.HasPiece(ParseNumber(counter));
    case ActionType::PlayerLevel:
        return ConfigUtils::CompareByType(compareType, SharedLogic.Get<ExperienceModule>().GetLvl(),
                                          ParseNumber(counter));
    case ActionType::OpenRegion:
    case ActionType::SessionCount: return false;
    // The other quest must have been paid, not just completed. An id without a record fails the
    // requirement instead of throwing.
    case ActionType::QuestComplete: {
        const QuestContainerObj* record = FindRecord(counter);
        return record && record->IsRewardTaken;
    }
    default: throw std::invalid_argument("Condition Type is not valid!");
    }
}

// The early return keeps repeated calls of GetActiveQuests from restarting progress. Old counters
// must be cleared, because CheckCondition leaves an existing one alone.
void QuestModule::TakeQuest(const Quest& quest) {
    if (RecordOf(quest.QuestId).IsTaken)
        return;
    // The counters come first, so that a subscriber of the events can already ask how far the quest is.
    RecordOf(quest.QuestId).StartCounters.clear();
    for (const auto& condition : quest.QuestConditions)
        CheckCondition(quest, condition);
    SetQuestState(QuestParameterType::IsTaken, quest.QuestId, true);
}

// With a start counter of 12 and a Counter of 5, a statistic of 16 gives progress 4 and fails,
// while 17 gives 5 and passes. A quest without tasks passes at once. A failed test does not clear
// a completed flag set earlier.
bool QuestModule::CheckQuestCompleted(const Quest& quest) {
    for (const auto& [index, condition] : quest.QuestConditions) {
        const int64_t progress =
            int64_t{ComputeQuestStatisticConditionCounter(condition)} - GetQuestStartCounters(quest.QuestId, index);
        if (progress < condition.Counter)
            return false;
    }
    SetQuestState(QuestParameterType::IsCompleted, quest.QuestId, true);
    return true;
}

void QuestModule::CollectReward(const std::string& questQuestId) {
    const QuestPtr quest = QuestOf(questQuestId);
    const QuestContainerObj& record = RecordOf(questQuestId);
    if (!record.IsCompleted) {
        Log::Warning("Try to get reawt from not completed quest");
        return;
    }
    // A reward's items are counted as they arrive, and whoever watches the statistics then finds the quest complete
    // again.
    if (record.IsRewardTaken || !_beingPaid.insert(questQuestId).second)
        return;
    try {
        Pay(*quest);
    } catch (...) {
        // The mark must go on failure too, or each later attempt to collect would return early.
        _beingPaid.erase(quest->QuestId);
        throw;
    }
    _beingPaid.erase(quest->QuestId);
}

void QuestModule::Pay(const Quest& quest) {
    for (const auto& [id, count] : quest.QuestRewardItem)
        SharedLogic.Get<MailStorageModule>().Give(id, count, quest.QuestId);
    SharedLogic.Get<ExperienceModule>().AddExp(quest.QuestRewardExp);
    SharedLogic.Get<MoneyModule>().AddMoney(static_cast<uint32_t>(quest.QuestRewardMoney));
    // The flag is set only after everything is handed over; until then the entry in _beingPaid is
    // what stops a second payment.
    SetQuestState(QuestParameterType::IsRewardTaken, quest.QuestId, true);
    SetQuestState(QuestParameterType::IsTracked, quest.QuestId, false);
}

// Items add up: counts of 3 and 4 for two ids give 7. An empty ItemIds gives 0.
int QuestModule::ComputeQuestStatisticConditionCounter(const QuestConditionObj& condition) {
    int64_t sum = 0;
    for (const std::string& key : condition.ItemIds)
        sum += SharedLogic.Get<StatisticModule>().GetStatisticCount(condition.Type, key);
    return static_cast<int>(sum);
}

int QuestModule::GetQuestStartCounters(std::string_view questId, int conditionId) const {
    return RecordOf(questId).StartCounters.at(conditionId);
}

void QuestModule::SetQuestStartCounters(std::string_view questId, int conditionId, int counter) {
    if (!RecordOf(questId).StartCounters.emplace(conditionId, counter).second)
        throw std::invalid_argument(
            Format("duplicate key: task {0} of {1} has its start counter", conditionId, questId));
}

void QuestModule::ModifyQuestStartCounters(std::string_view questId, int conditionId, int counter) {
    auto& counters = RecordOf(questId).StartCounters;
    if (counters.contains(conditionId))
        counters[conditionId] = counter;
}

// A start of 0 lets everything the player did before taking the quest count; FromStart begins at
// the present statistic instead. An existing counter is kept, so the call can be repeated.
void QuestModule::CheckCondition(const Quest& quest, const std::pair<const int, QuestConditionObj>& cond) {
    const auto& [index, condition] = cond;
    if (!RecordOf(quest.QuestId).StartCounters.contains(index))
        SetQuestStartCounters(quest.QuestId, index,
                              quest.FromStart ? ComputeQuestStatisticConditionCounter(condition) : 0);
}

// A statistic can stand below the stored start, say 25 against 40, which would make progress -15.
// The start is then lowered to 25 and progress is 0. Quests not taken are passed over, as
// TakeQuest will set their counters.
void QuestModule::FixNegativeConditionCountersDelta() {
    for (const QuestPtr& quest : _allQuests) {
        if (!RecordOf(quest->QuestId).IsTaken)
            continue;
        for (const auto& condition : quest->QuestConditions) {
            // This must come first, since GetQuestStartCounters throws for a task without a
            // counter.
            CheckCondition(*quest, condition);
            const int current = ComputeQuestStatisticConditionCounter(condition.second);
            if (current < GetQuestStartCounters(quest->QuestId, condition.first))
                ModifyQuestStartCounters(quest->QuestId, condition.first, current);
        }
    }
}

}  // namespace ConcreteSharedLogic
