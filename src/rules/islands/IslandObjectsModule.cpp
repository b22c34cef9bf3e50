/*
 * Keeps the record of each visited island's objects and of the player's latest death. A death goes
 * through two steps: `RegisterDeath` leaves it pending, then a black mark cancels it or the free
 * revival moves all carried stacks into a corpse storage. Records own the storages they name, so
 * whatever drops a record must unregister its storages first. Old records and corpses are cleared
 * on loading, on saving and on entering an island.
 */
#include "rules/islands/IslandObjectsModule.h"

#include "base/Log.h"
#include "core/SharedTime.h"
#include "rules/definitions/Definitions.h"
#include "rules/definitions/IslandMap.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/EquipmentModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/items/StoragesModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/travel/RaftTravelModule.h"

namespace ConcreteSharedLogic {

namespace {

constexpr int CorpseCapacity = 50;

}  // namespace

void IslandObjectsModule::DropUnknownIds(StoredStates& states) {
    IslandObjectState* islands = states.Find<IslandObjectsModule>();
    if (!islands)
        return;
    StoragesModuleState& storages = states.Get<StoragesModule>();
    for (const auto& [island, state] : islands->Info) {
        if (!state)
            continue;
        for (const auto& [id, object] : state->Objects)
            if (object->InventoryId >= StoragesModule::FirstContainerId &&
                !StoragesModule::Contains(storages, object->InventoryId)) {
                Log::Warning("Object {0} on {1} names storage {2}, which the save does not hold", id, island,
                             object->InventoryId);
                states.NamesWhatTheSaveLacks<IslandObjectsModule, StoragesModule>(
                    Format("storage {0}", object->InventoryId),
                    [id = object->InventoryId](const auto& saved) { return !StoragesModule::Contains(saved, id); });
                // 0 lies below `FirstContainerId`, so the object counts as having no storage and
                // later clean-up passes it by.
                object->InventoryId = 0;
            }
    }

    if (!islands->DieInfo)
        return;
    const PlayerDieInfo& death = *islands->DieInfo;
    if (!Definitions::Get<Island>([&](const Island& row) { return row.SceneName == death.IslandName; })) {
        // A pending death has not yet moved the belongings into a body, so the player keeps them.
        Log::Warning("The player died on {0}, which the game does not have; the death is forgotten", death.IslandName);
        // Nothing else would name this storage once the death is forgotten, so it goes too.
        if (StoragesModule::Contains(storages, death.InventoryId))
            storages.Storages.erase(death.InventoryId);
        // `death` refers into the record released here, so this has to come after its last use.
        islands->DieInfo = nullptr;
    } else if (!death.NotFinished && !StoragesModule::Contains(storages, death.InventoryId)) {
        Log::Warning("The body names storage {0}, which the save does not hold; it is left out", death.InventoryId);
        states.NamesWhatTheSaveLacks<IslandObjectsModule, StoragesModule>(
            Format("storage {0}", death.InventoryId),
            [id = death.InventoryId](const auto& saved) { return !StoragesModule::Contains(saved, id); });
        islands->DieInfo = nullptr;
    }
}

void IslandObjectsModule::AfterSetState() {
    // A loaded game starts on no island. This also keeps `CheckCorp` below from sparing a corpse
    // because the player was last on its island.
    State.CurrentIsland.reset();
    // A game that was closed over the death pop-up has made its choice.
    RessurectForFree();
    // Comes after the revival, which gives a pending death a storage of its own or removes the
    // record; until then its `InventoryId` is 0.
    CheckCorp();
}

void IslandObjectsModule::BeforeSerialize() {
    const std::string raftScene = SharedLogic.Get<RaftTravelModule>().CurrentSceneName();
    CheckCorp();
    // Names are gathered first because `RemoveIslandInfo` writes to the map that this loop walks.
    // Without force it still spares the home scene, random islands and an island with a recent
    // corpse.
    std::vector<std::string> others;
    for (const auto& [name, island] : State.Info)
        if (name != raftScene)
            others.push_back(name);
    for (const std::string& name : others)
        RemoveIslandInfo(name, false);
}

void IslandObjectsModule::EnterIsland(const std::string& islandName) {
    // An island the raft is not at starts afresh, within the exceptions that `RemoveIslandInfo`
    // makes.
    if (SharedLogic.Get<RaftTravelModule>().CurrentSceneName() != islandName)
        RemoveIslandInfo(islandName, false);
    if (HasAnyIslandObjectHashChanged(islandName)) {
        Log::Info("RemoveIslandObjectsInfo {0}", islandName);
        // Called directly, so the exceptions of `RemoveIslandInfo` do not apply: after a changed
        // placement even the home scene loses its object records. The corpse is left alone.
        RemoveIslandObjectsInfo(islandName, false);
    }
    State.CurrentIsland = islandName;
    SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::Travel, islandName, 1);
}

void IslandObjectsModule::ExitIsland(const std::string& islandName) {
    State.FirstIslandExited = true;
    State.TimeStamps[islandName] = SharedTime::GetTimestamp();
    State.CurrentIsland.reset();
}

void IslandObjectsModule::RegisterDeath(const SharedVector3& coords) {
    if (!State.CurrentIsland)
        throw std::logic_error("the player is on no island");
    // A copy, so that the name outlasts any change to `State.CurrentIsland` during the calls
    // below.
    const std::string island = *State.CurrentIsland;
    OnDeathRegistration();
    // There is one death record, so an earlier corpse goes with its storage before the new death
    // overwrites the only mention of it.
    DropCorpse();

    const int64_t now = SharedTime::GetTimestamp();
    State.TimeStamps[island] = now;
    State.DieInfo = std::make_shared<PlayerDieInfo>(
        PlayerDieInfo{.IslandName = island, .DieCoords = coords, .TimeStamp = now, .NotFinished = true});
}

bool IslandObjectsModule::RessurectByBlackLabel() {
    Log::Info("Res by black mark {0}", State.DieInfo ? State.DieInfo->IslandName.c_str() : "");
    // The pending check stands first so that no mark is spent when there is nothing to revive
    // from.
    if (!IsDeathPending() || !SharedLogic.Get<BlackMarkModule>().SpendMarks(1))
        return false;
    // A pending death has no corpse storage yet, so clearing the record is enough; the belongings
    // never left the player.
    SetDieInfoNull();
    return true;
}

void IslandObjectsModule::RessurectForFree() {
    if (!IsDeathPending())
        return;
    const std::shared_ptr<PlayerDieInfo> death = State.DieInfo;
    State.CurrentIsland.reset();

    auto& storages = SharedLogic.Get<StoragesModule>();
    auto& inventory = SharedLogic.Get<PlayerInventoryModule>();
    auto& equipment = SharedLogic.Get<EquipmentModule>();
    // Room for every stack that could be carried: capacities of 20 and 10 give 50 slots, 45 and 10
    // give 55.
    const int corpse =
        storages.RegisterStorage(std::max(CorpseCapacity, inventory.GetMaxCapacity() + equipment.GetMaxCapacity()));
    // Next free corpse slot, and in the end the number of stacks moved. Stacks in inventory slots
    // 0 and 3 and equipment slot 1 land in corpse slots 0, 1 and 2, and the corpse is cut to 3
    // slots. Each swap is with an empty slot, so it leaves the carried slot empty.
    int filled = 0;
    for (const int carried : {PlayerInventoryModule::PlayerInventoryId, EquipmentModule::EquipModuleStorageIndex})
        for (int slot = 0; slot < std::ssize(storages.GetAllElements(carried)); ++slot)
            if (!storages.GetAt(carried, slot)->IsEmpty())
                storages.Swap(carried, corpse, slot, filled++);

    storages.Resize(corpse, filled);
    // Must precede `DropCorpse` below, which finds the storage to unregister through this id;
    // otherwise the new storage would stay behind without an owner.
    death->InventoryId = corpse;
    death->NotFinished = false;
    if (filled == 0)
        DropCorpse();

    // The stacks were moved by storage id through `StoragesModule`, so inventory and equipment are
    // brought up to date here.
    inventory.OnBugChange();
    equipment.RecalcStats();
    SharedLogic.Get<RaftTravelModule>().Reset();
}

int IslandObjectsModule::GetSecondsForCorpAlive() const {
    if (!State.DieInfo)
        return 0;
    // Milliseconds to whole seconds, rounded down: 1500 ms left gives 1. A corpse past its time
    // gives 0, not a negative number.
    const int own = static_cast<int>(std::max<int64_t>(0, IslandResetTime - CorpseAge()) / 1000);
    // A random island that sinks takes the corpse down with it.
    const std::string& scene = State.DieInfo->IslandName;
    const auto& randomIslands = SharedLogic.Get<RandomIslandsGeneratorModule>();
    if (!randomIslands.IsSceneRandomIsland(scene))
        return own;
    // The generator asks for the island's id, while the death record holds its scene name. With no
    // matching row the corpse's own time stands.
    const Island* island = Definitions::Get<Island>([&](const Island& row) { return row.SceneName == scene; });
    return island ? std::min(own, randomIslands.GetTimeLeft(island->Id)) : own;
}

bool IslandObjectsModule::IsDeathPending() const {
    return State.DieInfo && State.DieInfo->NotFinished;
}

bool IslandObjectsModule::DiedOn(std::string_view islandName) const {
    return State.DieInfo && State.DieInfo->IslandName == islandName;
}

// Needs a death record; callers check `State.DieInfo` or `DiedOn` first.
int64_t IslandObjectsModule::CorpseAge() const {
    return SharedTime::GetTimestamp() - State.DieInfo->TimeStamp;
}

// Age does not remove a corpse in the home scene, nor one on the island where the player is now.
void IslandObjectsModule::CheckCorp() {
    if (!State.DieInfo || DiedOn(HomeScene) || (State.CurrentIsland && DiedOn(*State.CurrentIsland)))
        return;
    if (!SharedLogic.Get<StoragesModule>().IsEmpty(State.DieInfo->InventoryId) && CorpseAge() > IslandResetTime)
        DropCorpse();
}

// The storage goes first, since clearing the record loses its id. May be called with no death
// recorded.
void IslandObjectsModule::DropCorpse() {
    if (State.DieInfo)
        SharedLogic.Get<StoragesModule>().UnRegisterStorage(State.DieInfo->InventoryId);
    SetDieInfoNull();
}

// Null both for an island never recorded and for one whose record was dropped but whose key
// remains.
std::shared_ptr<IslandState> IslandObjectsModule::GetIslandInfo(const std::string& islandName) const {
    const auto found = State.Info.find(islandName);
    return found == State.Info.end() ? nullptr : found->second;
}

std::shared_ptr<IslandObject> IslandObjectsModule::GetIslandObjectInfo(const std::string& islandName, int id) const {
    const std::shared_ptr<IslandState> island = GetIslandInfo(islandName);
    return island && island->Objects.contains(id) ? island->Objects.at(id) : nullptr;
}

// An existing record keeps its old hash, which is what lets `HasAnyIslandObjectHashChanged` notice
// a newer map.
void IslandObjectsModule::RegisterIslandState(const std::string& islandName, int32_t islandMapHash) {
    if (!GetIslandInfo(islandName))
        State.Info[islandName] = IslandState::CreateByHash(islandMapHash);
}

void IslandObjectsModule::RegisterObjectInfo(const std::string& islandName, int objectIndex,
                                             std::shared_ptr<IslandObject> islandObject, int32_t islandMapHash) {
    // Makes sure there is a record, without which `UpdateObjectInfo` raises.
    RegisterIslandState(islandName, islandMapHash);
    UpdateObjectInfo(islandName, objectIndex, std::move(islandObject), false);
}

void IslandObjectsModule::UpdateObjectInfo(const std::string& islandName, int objectIndex,
                                           std::shared_ptr<IslandObject> islandObject, bool isRenewable) {
    const std::shared_ptr<IslandState> island = GetIslandInfo(islandName);
    if (!island)
        throw std::out_of_range("no record of the island " + islandName);
    // A null object is refused because the loops over `Objects` use each entry unchecked.
    if (!islandObject) {
        Log::Error("Trying update null objec {0} {1}", islandName, objectIndex);
        return;
    }
    island->Objects[objectIndex] = std::move(islandObject);
    if (isRenewable)
        island->RenewableObjectsTimestamps[objectIndex] = SharedTime::GetTimestamp();
}

bool IslandObjectsModule::HasAnyIslandObjectHashChanged(const std::string& islandName) const {
    const std::shared_ptr<IslandState> island = GetIslandInfo(islandName);
    if (!island)
        return false;
    const IslandMap& map = InslandsMapping::GetMap(islandName);
    if (map.Hash == island->Hash)
        return false;

    Log::Info("old {0} hash {1} new hash {2}", islandName, island->Hash, map.Hash);
    // The map differs, but that alone drops nothing: only a recorded object whose own placement
    // changed counts. If a map merely gains or loses objects, the answer is false and the records
    // stay.
    for (const auto& [index, object] : island->Objects) {
        const auto placed = map.Objects.find(object->Id);
        if (placed != map.Objects.end() && placed->second.ComputeHash() != object->Hash) {
            Log::Info("for obj {0} old hash {1} new hash {2}", object->Id, object->Hash, placed->second.ComputeHash());
            return true;
        }
    }
    return false;
}

// `force` overrides the exceptions for random islands and recent corpses, but not the one for the
// home scene.
void IslandObjectsModule::RemoveIslandInfo(const std::string& islandName, bool force) {
    if (islandName == HomeScene)
        return;
    if (!force && SharedLogic.Get<RandomIslandsGeneratorModule>().IsSceneRandomIsland(islandName))
        return;
    if (!force && DiedOn(islandName) && CorpseAge() < IslandResetTime)
        return;

    Log::Info("Removing island info {0}", islandName);
    RemoveIslandObjectsInfo(islandName, force);
    // Reached by force or once the corpse is at least `IslandResetTime` old; it then goes along
    // with its island.
    if (DiedOn(islandName))
        DropCorpse();
    State.Info[islandName] = nullptr;
}

void IslandObjectsModule::RemoveIslandObjectsInfo(const std::string& islandName, bool /*force*/) {
    const std::shared_ptr<IslandState> island = GetIslandInfo(islandName);
    if (!island)
        return;
    // Unregisters the storages while the record still names them. The bound skips objects without
    // one, such as those from `CreateById`, which start at -1.
    for (const auto& [index, object] : island->Objects)
        if (object->InventoryId >= StoragesModule::FirstContainerId)
            SharedLogic.Get<StoragesModule>().UnRegisterStorage(object->InventoryId);
    // The times of renewable objects are part of this record and are forgotten with it.
    State.Info[islandName] = nullptr;
}

}  // namespace ConcreteSharedLogic
