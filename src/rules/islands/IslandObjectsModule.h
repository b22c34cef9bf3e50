#pragma once

#include "base/Signal.h"
#include "core/ModuleBase.h"
#include "rules/islands/IslandObjectState.h"

namespace ConcreteSharedLogic {

/// Remembers what became of the objects on each island, and the player's last death. Islands go by their scene names.
///
/// An ordinary island is forgotten, and so fresh again, once the raft has left it. Home is never forgotten, a random
/// island only when it sinks, and an island with the player's corpse not before the corpse has had its time.
class IslandObjectsModule : public ModuleBase<IslandObjectState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.IslandObjectsModule";
    static constexpr int64_t IslandResetTime = 600'000;  ///< milliseconds that a corpse lasts
    static constexpr std::string_view HomeScene = "HomeLocation";

    using ModuleBase::ModuleBase;

    /// An object or a body whose storage the save does not hold is left without one (a chest fills anew); a death on
    /// an island that the game does not have is forgotten.
    static void DropUnknownIds(StoredStates& states);

    void EnterIsland(const std::string& islandName);
    void ExitIsland(const std::string& islandName);
    bool IsFirstIslandExitted() const { return State.FirstIslandExited; }

    /// Begins a death on the current island, which one of the two revivals then ends. An older corpse is lost.
    void RegisterDeath(const SharedVector3& coords);
    /// For one black mark the player keeps everything.
    bool RessurectByBlackLabel();
    /// All that the player carried stays behind in a corpse, and the raft is back at home.
    void RessurectForFree();
    /// Whole seconds until the corpse is lost: its own time, or the time left to the random island that it lies on,
    /// whichever is shorter. 0 without a death.
    int GetSecondsForCorpAlive() const;
    /// Null when there is no death to remember.
    std::shared_ptr<PlayerDieInfo> GetDieInfo() const { return State.DieInfo; }
    void SetDieInfoNull() { State.DieInfo = nullptr; }

    /// Null for an island without a record.
    std::shared_ptr<IslandState> GetIslandInfo(const std::string& islandName) const;
    /// Null for an object without a record.
    std::shared_ptr<IslandObject> GetIslandObjectInfo(const std::string& islandName, int id) const;
    void RegisterIslandState(const std::string& islandName, int32_t islandMapHash);
    void RegisterObjectInfo(const std::string& islandName, int objectIndex, std::shared_ptr<IslandObject> islandObject,
                            int32_t islandMapHash);
    /// The island must have a record. For a renewable object the time is noted.
    void UpdateObjectInfo(const std::string& islandName, int objectIndex, std::shared_ptr<IslandObject> islandObject,
                          bool isRenewable);
    /// Whether the island's map now has something else under the number of a recorded object.
    bool HasAnyIslandObjectHashChanged(const std::string& islandName) const;

    /// Forgets the island with its containers and a corpse on it, unless it is one that is kept. `force` keeps only
    /// home.
    void RemoveIslandInfo(const std::string& islandName, bool force);
    /// Forgets the objects of any island, but not a corpse. `force` makes no difference.
    void RemoveIslandObjectsInfo(const std::string& islandName, bool force);

    /// Raised before a new death replaces the old one.
    Signal<> OnDeathRegistration;

protected:
    void AfterSetState() override;
    void BeforeSerialize() override;

private:
    bool IsDeathPending() const;
    bool DiedOn(std::string_view islandName) const;
    int64_t CorpseAge() const;
    void CheckCorp();
    void DropCorpse();
};

}  // namespace ConcreteSharedLogic
