/*
 * Keeps counters in two levels, by action and then by key hash, and one remembered hash for each
 * temporary fact. Writing creates what is missing and then signals the new value, while reading
 * creates nothing and answers 0 or false.
 */
#include "rules/statistics/StatisticModule.h"

#include "base/HashHelper.h"

namespace ConcreteSharedLogic {

namespace {

int32_t KeyOf(std::optional<std::string_view> text) {
    return text ? HashHelper::ComputeHash(*text) : 0;
}

}  // namespace

void StatisticModule::StoreStatitic(ActionType type, std::optional<std::string_view> itemId, int count) {
    // A new action gets a null pointer from the map. Holding the slot by reference lets the line
    // below fill it in place.
    std::shared_ptr<StatisticElement>& element = State.StatisticDictionary[type];
    if (!element)
        element = std::make_shared<StatisticElement>();
    int32_t& counter = element->StaticticItem[KeyOf(itemId)];
    // Added in 64 bits, as signed 32-bit overflow is undefined. 2147483647 plus 1 is stored as
    // -2147483648.
    counter = static_cast<int32_t>(int64_t{counter} + count);
    OnStatsChanged(type, std::string(itemId.value_or("")), counter);
}

int StatisticModule::GetStatisticCount(ActionType type, std::optional<std::string_view> itemId) const {
    const auto element = State.StatisticDictionary.find(type);
    if (element == State.StatisticDictionary.end())
        return 0;
    const auto& counters = element->second->StaticticItem;
    const auto counter = counters.find(KeyOf(itemId));
    return counter == counters.end() ? 0 : counter->second;
}

void StatisticModule::StoreTempStats(TemporaryStats type, std::optional<std::string_view> information) {
    State.TemporaryStats[type] = KeyOf(information);
}

bool StatisticModule::GetTempStats(TemporaryStats type, std::optional<std::string_view> information) const {
    const auto stored = State.TemporaryStats.find(type);
    // A fact that was never stored matches nothing, not even an absent text.
    return stored != State.TemporaryStats.end() && stored->second == KeyOf(information);
}

void StatisticModule::OnStatsChanged(ActionType type, const std::string& id, int counter) {
    onStatsChanged(type, id, counter);
}

}  // namespace ConcreteSharedLogic
