/*
 * Keeps one record for each island that comes and goes on the world map, and ends its visit when
 * the time is up. Starting an island stamps the clock, and the time left and the wait before the
 * next visit are worked out from that stamp on demand, so nothing counts down. An island whose
 * time has run out therefore stays active until CheckAllIslands is called and passes it to
 * DeactivateRandomIsland, which also clears what other modules hold about it. The two condition
 * checks at the end change no record here; they compare figures from other modules with a
 * configured condition.
 */
#include "rules/islands/RandomIslandsGeneratorModule.h"

#include <limits>

#include "base/Log.h"
#include "core/SharedTime.h"
#include "rules/GameEvents.h"
#include "rules/building/BuildModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/travel/RaftTravelModule.h"

namespace ConcreteSharedLogic {

namespace {

// Null when no row has this id, which the callers rely on to recognise an unknown island.
const Island* FindIsland(std::string_view id) {
    return Definitions::Get<Island>([&](const Island& row) { return row.Id == id; });
}

bool IsTrader(std::string_view id) {
    const Island* island = FindIsland(id);
    return island && island->IslandType == IslandType::TraderIsland;
}

// The end of the visit in milliseconds: a start at 10'000 with a lifetime of 60 gives 70'000. The
// lifetime is widened before it is multiplied, because 3'000'000 seconds would already overflow 32
// bits as milliseconds.
int64_t EndOf(const RandomGenIsland& island) {
    return island.StartTime + int64_t{island.LifeTime} * 1000;
}

// Rounds down, so 1999 ms is 1 and 999 ms is 0: an island counts as over during its last part of a
// second. A time in the past becomes 0, and the upper bound keeps the cast from overflowing.
int WholeSecondsLeft(int64_t ms) {
    return static_cast<int>(std::clamp<int64_t>(ms / 1000, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void RandomIslandsGeneratorModule::DropUnknownIds(StoredStates& states) {
    RandomIslands* islands = states.Find<RandomIslandsGeneratorModule>();
    if (!islands)
        return;
    // The remaining records keep their numbers, so gaps can appear; SetNewIsland allows for them.
    EraseIf(islands->AllRandomIslands, [](const auto& entry) {
        const bool known = FindIsland(entry.second->Name);
        if (!known)
            Log::Warning("The save holds random island {0}, which the game does not have; it is left out",
                         entry.second->Name);
        return !known;
    });
}

// The scene names come from the configuration and not from the saved records, so
// IsSceneRandomIsland also answers true for an island that is inactive or was not registered yet.
void RandomIslandsGeneratorModule::AfterSetState() {
    for (const RandomIslandConfig* config : Definitions::GetAll<RandomIslandConfig>()) {
        const Island* island = FindIsland(config->IslandName);
        if (!island)
            throw std::out_of_range("no Island row for the random island " + config->IslandName);
        _randomIslands.push_back(island->SceneName);
    }
}

// The records are keyed by number, so a name takes a scan. The pointer is shared with the state:
// what a caller changes through it is changed in the state.
std::shared_ptr<RandomGenIsland> RandomIslandsGeneratorModule::Find(std::string_view id) const {
    for (const auto& [key, island] : State.AllRandomIslands)
        if (island->Name == id)
            return island;
    return nullptr;
}

void RandomIslandsGeneratorModule::SetIsland(const std::string& id) {
    if (!Find(id))
        SetNewIsland(id);
}

// Does not look for an existing record of the same name; SetIsland does that first. Find would
// return just the first of two.
void RandomIslandsGeneratorModule::SetNewIsland(const std::string& id) {
    auto key = static_cast<int32_t>(State.AllRandomIslands.size());
    // The size is the next number as long as there are no gaps. If 0 was dropped from 0, 1 and 2,
    // the size is 2, which is taken, and the new island gets 3.
    while (State.AllRandomIslands.contains(key))
        ++key;
    State.AllRandomIslands.emplace(key, std::make_shared<RandomGenIsland>(RandomGenIsland{.Name = id}));
}

void RandomIslandsGeneratorModule::StartRandomIsland(const std::string& id, int lifetime, int refreshTimer) {
    const std::shared_ptr<RandomGenIsland> island = Find(id);
    if (!island)
        return;
    island->LifeTime = lifetime;
    island->StartTime = SharedTime::GetTimestamp();
    // Has to be asked before IsActive is set below. Starting a trader that is still active renews
    // its time but keeps its deal.
    if (!island->IsActive && IsTrader(id))
        SharedLogic.Get<TradeIslandModule>().CreateNew();
    island->IsActive = true;
    island->RefreshTimer = refreshTimer;
    SharedLogic.EventManager.PushEvent(IslandShowEvent{id});
}

// Does not ask whether the time is up; that is for the caller to decide. StartTime, LifeTime and
// RefreshTimer stay in the record because GetTimeToSpawnLeft still needs them.
void RandomIslandsGeneratorModule::DeactivateRandomIsland(const std::string& id) {
    const std::shared_ptr<RandomGenIsland> island = Find(id);
    if (!island)
        return;
    island->IsActive = false;
    island->ForceDeactivate = false;
    SharedLogic.EventManager.PushEvent(IslandDeactivateEvent{id});
    // Object records go by scene name and not by id, hence the lookup. With force set, even an
    // island with a corpse on it is forgotten.
    if (const Island* definition = FindIsland(island->Name))
        SharedLogic.Get<IslandObjectsModule>().RemoveIslandInfo(definition->SceneName, true);
    if (IsTrader(island->Name))
        SharedLogic.Get<TradeIslandModule>().ForceDisable();
}

void RandomIslandsGeneratorModule::CheckAllIslands() {
    // Over a copy: a subscriber may register an island.
    for (const auto& [key, island] : std::vector(State.AllRandomIslands.values_container()))
        if (island->IsActive && GetTimeLeft(island->Name) <= 0 &&
            island->Name != SharedLogic.Get<RaftTravelModule>().GetToTravel())
            DeactivateRandomIsland(island->Name);
}

// Marks the island only. It stays active until CheckAllIslands finds it with no time left, so the
// raft's own island is spared here as well.
void RandomIslandsGeneratorModule::ForceDeactivateIsland(const std::string& id) {
    // An inactive island would keep the flag and start its next visit with no time left.
    if (GetIslandActive(id))
        Find(id)->ForceDeactivate = true;
}

void RandomIslandsGeneratorModule::DeactivateTraderIslands() {
    for (const Island* island : Definitions::GetAll<Island>())
        if (island->IslandType == IslandType::TraderIsland)
            ForceDeactivateIsland(island->Id);
}

bool RandomIslandsGeneratorModule::GetIslandActive(std::string_view id) const {
    const std::shared_ptr<RandomGenIsland> island = Find(id);
    return island && island->IsActive;
}

// Goes by the flag, so an island whose time is up still counts until it is deactivated.
int RandomIslandsGeneratorModule::GetAcitveIslandCount() const {
    const auto& islands = State.AllRandomIslands;
    return static_cast<int>(
        std::count_if(islands.begin(), islands.end(), [](const auto& entry) { return entry.second->IsActive; }));
}

int RandomIslandsGeneratorModule::GetTimeLeft(std::string_view id) const {
    const std::shared_ptr<RandomGenIsland> island = Find(id);
    // 0 stands for an unknown, an inactive and a cut-short island alike; use GetIslandActive to
    // tell them apart.
    if (!island || !island->IsActive || island->ForceDeactivate)
        return 0;
    return WholeSecondsLeft(EndOf(*island) - SharedTime::GetTimestamp());
}

int RandomIslandsGeneratorModule::GetTimeToSpawnLeft(std::string_view id) const {
    const std::shared_ptr<RandomGenIsland> island = Find(id);
    if (!island)
        return 0;
    // Counts from the planned end, not from the moment of deactivation. With a lifetime of 600 and
    // a refresh of 300, the island may return 900 seconds after its start, even if it was cut
    // short after 100. One that never started has zeros throughout, so its wait is long past.
    const int64_t wait = EndOf(*island) + island->RefreshTimer * 1000 - SharedTime::GetTimestamp();
    // Logged on every call, also when the island may start; the second value tells which of the
    // two it is.
    Log::Info(" cannot spawn island {0} {1} and timer is {2}", id, wait > 0, wait / 1000);
    return WholeSecondsLeft(wait);
}

bool RandomIslandsGeneratorModule::IsSceneRandomIsland(std::string_view sceneName) const {
    return std::ranges::find(_randomIslands, sceneName) != _randomIslands.end();
}

// A condition without a comparison never holds, whatever its type.
bool RandomIslandsGeneratorModule::CheckConditionByType(const Condition& condition) {
    if (condition.CompareType == ConfigUtils::CompareType::None)
        return false;
    const auto holdsFor = [&](int value) {
        return ConfigUtils::CompareByType(condition.CompareType, value, condition.Counter);
    };

    switch (condition.ConditionType) {
    // These types are accepted in a condition but never hold.
    case ActionType::None:
    case ActionType::Equip:
    case ActionType::OfferShow:
    case ActionType::OpenRegion:
    case ActionType::SessionCount:
    case ActionType::QuestComplete:
    case ActionType::ItemBought: return false;
    case ActionType::Interact:
    case ActionType::Use:
    case ActionType::Harvest:
    case ActionType::Get:
    case ActionType::Build:
    case ActionType::Travel:
    case ActionType::Kill:
    case ActionType::Craft:
    case ActionType::SpendEnergy:
    case ActionType::Smelt:
        return holdsFor(
            SharedLogic.Get<StatisticModule>().GetStatisticCount(condition.ConditionType, condition.CompareId));
    case ActionType::PlayerEnergy: return holdsFor(SharedLogic.Get<EnergyModule>().RefreshEnergy());
    // Here Counter names the piece to look for and is no amount, so the kind of comparison makes
    // no difference.
    case ActionType::Buildings: return SharedLogic.Get<BuildModule>().State.HasPiece(condition.Counter);
    case ActionType::PlayerLevel: return holdsFor(SharedLogic.Get<ExperienceModule>().GetLvl());
    case ActionType::EventIslandCounter: return holdsFor(GetAcitveIslandCount());
    // A type that is not listed above is an error in the configuration and is not taken for false.
    default: throw std::invalid_argument(Format("Condition Type {0} is not valid!", NameOf(condition.ConditionType)));
    }
}

// LastIsland is the one type supported; None never holds, and any other throws.
bool RandomIslandsGeneratorModule::CheckTemporaryByType(const Condition& condition) {
    if (condition.TemporaryTypes == TemporaryStats::None)
        return false;
    if (condition.TemporaryTypes != TemporaryStats::LastIsland)
        throw std::invalid_argument(
            Format("TemporaryTypes Condition Type {0} is not valid!", NameOf(condition.TemporaryTypes)));
    return SharedLogic.Get<StatisticModule>().GetTempStats(TemporaryStats::LastIsland, condition.CompareId);
}

}  // namespace ConcreteSharedLogic
