#pragma once

#include <set>

#include "core/ModuleBase.h"
#include "rules/quests/Quest.h"
#include "rules/quests/QuestContainer.h"

namespace ConcreteSharedLogic {

/// Offers quests, follows them and pays them. Only flags and start counters are stored: progress is the statistics now
/// less what they were when the quest was taken. At most one quest is tracked.
class QuestModule : public ModuleBase<QuestContainer> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.QuestModule";

    using Quest = ConcreteSharedLogic::Quest;
    using QuestConditionObj = ConcreteSharedLogic::QuestConditionObj;
    using QuestParameterType = ConcreteSharedLogic::QuestParameterType;
    using RequireCond = ConcreteSharedLogic::RequireCond;

    using ModuleBase::ModuleBase;

    /// Warns of each quest that the game does not have. Its record stays, for the game data may bring the quest back.
    static void DropUnknownIds(StoredStates& states);

    /// Builds the quests from the game data and gives each new one a blank record.
    void SetQuests();
    void AddQuest(const Quest& quest);
    const std::vector<QuestPtr>& GetAllQuests() const { return _allQuests; }
    /// Null for an unknown id.
    QuestPtr GetQuestByID(std::string_view questId) const;
    /// Null when none is tracked.
    QuestPtr GetTrackedQuest() const;

    bool GetQuestState(QuestParameterType type, std::string_view questId) const;
    /// Completing a quest pays an automatic reward, or else untracks the other quests. Taking a reward untracks its
    /// quest.
    void SetQuestState(QuestParameterType type, const std::string& questId, bool state);
    void OnQuestStateUpdated(QuestParameterType type, const std::string& questId, bool value);

    /// The quests under way. Asking takes every quest whose requirements are met.
    std::vector<QuestPtr> GetActiveQuests();
    bool CheckRequiresByType(ActionType conditionType, ConfigUtils::CompareType compareType,
                             const std::string& counter);
    void TakeQuest(const Quest& quest);
    /// Tests a taken quest, and marks it completed when every task is done.
    bool CheckQuestCompleted(const Quest& quest);
    /// Pays a completed quest, once. Items that do not fit are mailed.
    void CollectReward(const std::string& questQuestId);

    int ComputeQuestStatisticConditionCounter(const QuestConditionObj& condition);
    /// Raises for a quest that was never taken.
    int GetQuestStartCounters(std::string_view questId, int conditionId) const;
    /// Adds a counter; one that exists raises.
    void SetQuestStartCounters(std::string_view questId, int conditionId, int counter);
    /// Replaces a counter that exists.
    void ModifyQuestStartCounters(std::string_view questId, int conditionId, int counter);
    /// Gives the task its start counter if it has none.
    void CheckCondition(const Quest& quest, const std::pair<const int, QuestConditionObj>& cond);
    /// Makes sure that every task of a taken quest has a start counter and that no progress is negative.
    void FixNegativeConditionCountersDelta();

protected:
    void AfterSetState() override;

private:
    QuestContainerObj* FindRecord(std::string_view questId) const;
    QuestContainerObj& RecordOf(std::string_view questId) const;
    QuestPtr QuestOf(std::string_view questId) const;
    void Complete(const Quest& quest, QuestContainerObj& record);
    void Pay(const Quest& quest);
    void UntrackAllBut(const QuestContainerObj& kept);

    std::vector<QuestPtr> _allQuests;
    std::set<std::string> _beingPaid;
};

}  // namespace ConcreteSharedLogic
