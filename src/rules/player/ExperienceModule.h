#pragma once

#include <map>

#include "core/ModuleBase.h"
#include "rules/player/PlayerStates.h"

namespace ConcreteSharedLogic {

/// The player's experience points. The level is never stored: it follows from the points and the level table. A change
/// of level refills the player's stats.
class ExperienceModule : public ModuleBase<Experience> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.ExperienceModule";
    using ModuleBase::ModuleBase;

    float GetXP() const;
    /// When `AddXPByReason` last added points.
    int64_t GetLastTimestamp() const { return State.LastExpGettingTime; }
    int GetLvl() const;
    bool IsMaxLvl() const;
    /// The total at which a level is reached. Raises for one that the table lacks.
    int XpForLevel(int lvl) const;
    /// The total, not the remainder, at which the next level is reached; -1 at the highest.
    int ExpToNextLvl() const;

    /// For rewards and purchases. Does nothing at the highest level.
    void AddExp(int counter);
    /// For kills and harvests. Adds at every level.
    void AddXPByReason(int count);
    void CheckForNewLevel();

protected:
    void AfterSetState() override;

private:
    void Gain(int points);

    int _currentLevel = 0;  ///< the last one announced
    std::map<int, int> _lvlToExpMap;
};

}  // namespace ConcreteSharedLogic
