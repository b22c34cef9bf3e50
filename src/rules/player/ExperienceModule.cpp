/*
 * Keeps the player's points and derives the level from them by a table that `AfterSetState` reads
 * into a map. Both ways of adding points end in `Gain`, which stores the new total, announces it
 * and then has `CheckForNewLevel` compare the derived level with the last one announced. Until the
 * table is read the level is 0 and counts as the highest.
 */
#include "rules/player/ExperienceModule.h"

#include <utility>

#include "base/Text.h"
#include "core/SharedTime.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/player/PlayerStatsModule.h"

namespace ConcreteSharedLogic {

void ExperienceModule::AfterSetState() {
    for (const ExperienceDef* row : Definitions::GetAll<ExperienceDef>())
        if (!_lvlToExpMap.emplace(row->Lvl, row->XpAbs).second)
            throw std::invalid_argument(Format("duplicate key: the level table has level {0} twice", row->Lvl));
    _currentLevel = GetLvl();
    // It hears of a level only once it exists.
    SharedLogic.Get<SkillpointsModule>();
}

float ExperienceModule::GetXP() const {
    return State.XP.Value();
}

int ExperienceModule::GetLvl() const {
    const float points = GetXP();
    int level = 0;
    // Stops at the first level that the table lacks, so a gap ends the climb. With levels 1, 2 and
    // 3 at 0, 100 and 250 points, 120 points give level 2.
    while (_lvlToExpMap.contains(level + 1) && points >= static_cast<float>(XpForLevel(level + 1)))
        ++level;
    return level;
}

bool ExperienceModule::IsMaxLvl() const {
    return !_lvlToExpMap.contains(GetLvl() + 1);
}

int ExperienceModule::XpForLevel(int lvl) const {
    const auto found = _lvlToExpMap.find(lvl);
    if (found == _lvlToExpMap.end())
        throw std::out_of_range("lvl");
    return found->second;
}

int ExperienceModule::ExpToNextLvl() const {
    return IsMaxLvl() ? -1 : XpForLevel(GetLvl() + 1);
}

void ExperienceModule::AddExp(int counter) {
    if (!IsMaxLvl())
        Gain(counter);
}

void ExperienceModule::AddXPByReason(int count) {
    State.LastExpGettingTime = SharedTime::GetTimestamp();
    Gain(count);
}

void ExperienceModule::Gain(int points) {
    State.XP.SetValue(GetXP() + static_cast<float>(points));
    SharedLogic.EventManager.PushEvent(XPUpdateEvent{});
    CheckForNewLevel();
}

void ExperienceModule::CheckForNewLevel() {
    const int level = GetLvl();
    // Remembered at once, so that a subscriber which adds points does not have the same levels announced again.
    const int announced = std::exchange(_currentLevel, level);
    if (level == announced)
        return;
    // One event for each level gained: going from 2 to 4 pushes two. A drop in level pushes none,
    // yet still refills the stats.
    for (int gained = announced; gained < level; ++gained)
        SharedLogic.EventManager.PushEvent(LevelUpEvent{});
    SharedLogic.Get<PlayerStatsModule>().Refill();
}

}  // namespace ConcreteSharedLogic
