#pragma once

#include <map>

#include "rules/definitions/Definition.h"
#include "rules/statistics/ActionType.h"
#include "rules/statistics/ConfigUtils.h"

namespace ConcreteSharedLogic {

/// The flags of a quest. `StartCounter` is not one, and the flag operations refuse it.
enum class QuestParameterType { IsCompleted, IsRewardTaken, IsTracked, IsTaken, IsSeen, StartCounter };

/// One task: the statistic `Type`, summed over `ItemIds`, must grow by `Counter`.
struct QuestConditionObj {
    ActionType Type = ActionType::None;
    std::string ActionString;
    std::string ConditionInfo;
    std::string ConditionHelpInfo;
    std::vector<std::string> ItemIds;
    std::string IconName;
    int Counter = 0;
};

/// One thing that must hold before the quest is offered.
struct RequireCond {
    ActionType RequiresType = ActionType::None;
    ConfigUtils::CompareType CompareType = ConfigUtils::CompareType::None;
    std::string Reqirement;  ///< a number, or a quest id
};

/// A quest, put together from its rows in the game data. It never changes; its flags are in `QuestModule`.
struct Quest {
    std::string QuestId;
    std::string QuestIconName;
    std::string QuestKeyName;
    std::string QuestDescriptionKey;
    bool FromStart = false;  ///< only what happens after the quest was taken counts
    ItemCountMap QuestRewardItem;
    int QuestRewardExp = 0;
    int QuestRewardMoney = 0;
    std::vector<RequireCond> Requires;
    std::map<int, QuestConditionObj> QuestConditions;
    bool AutoReward = false;
    std::vector<std::string> QuestDialogueStart;
    std::vector<std::string> QuestDialogueEnd;
};

using QuestPtr = std::shared_ptr<const Quest>;

}  // namespace ConcreteSharedLogic
