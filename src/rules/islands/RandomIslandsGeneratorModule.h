#pragma once

#include "core/ModuleBase.h"
#include "rules/islands/IslandCondition.h"
#include "rules/islands/RandomIslands.h"

namespace ConcreteSharedLogic {

/// Islands that appear on the world map for a while and then stay away for a while. The map decides when one starts;
/// this module keeps the times, in seconds. Islands go by their ids, and one that was never registered reads as
/// inactive.
class RandomIslandsGeneratorModule : public ModuleBase<RandomIslands> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.RandomIslandsGeneratorModule";
    using ModuleBase::ModuleBase;

    /// Leaves out an island that the game does not have.
    static void DropUnknownIds(StoredStates& states);

    /// Registers the island unless it is known.
    void SetIsland(const std::string& id);
    void SetNewIsland(const std::string& id);

    /// A trader island that was inactive gets a new deal.
    void StartRandomIsland(const std::string& id, int lifetime, int refreshTimer);
    /// The island sinks with all that is on it.
    void DeactivateRandomIsland(const std::string& id);
    /// Ends the islands whose time is up, except the one the raft is at or heading for.
    void CheckAllIslands();
    /// Cuts an active island's time to 0.
    void ForceDeactivateIsland(const std::string& id);
    void DeactivateTraderIslands();

    bool GetIslandActive(std::string_view id) const;
    int GetAcitveIslandCount() const;
    int GetTimeLeft(std::string_view id) const;
    /// 0 for an island that may start.
    int GetTimeToSpawnLeft(std::string_view id) const;
    bool IsSceneRandomIsland(std::string_view sceneName) const;

    bool CheckConditionByType(const Condition& condition);
    bool CheckTemporaryByType(const Condition& condition);

    void Reset() { MakeDefaultStateProtected(); }

protected:
    void AfterSetState() override;

private:
    std::shared_ptr<RandomGenIsland> Find(std::string_view id) const;

    std::vector<std::string> _randomIslands;  ///< scene names
};

}  // namespace ConcreteSharedLogic
