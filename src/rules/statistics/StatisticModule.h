#pragma once

#include "base/Signal.h"
#include "core/ModuleBase.h"
#include "rules/statistics/Statistic.h"

namespace ConcreteSharedLogic {

/// Counts what the player has done, by kind of action and key, for quests, offers and random islands to test. It also
/// remembers one text for each kind of temporary fact. Keys are kept as hashes and cannot be read back.
class StatisticModule : public ModuleBase<Statistic> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.StatisticModule";
    using ModuleBase::ModuleBase;

    /// Adds `count`, which may be negative, to a counter.
    void StoreStatitic(ActionType type, std::optional<std::string_view> itemId, int count);
    int GetStatisticCount(ActionType type, std::optional<std::string_view> itemId) const;

    void StoreTempStats(TemporaryStats type, std::optional<std::string_view> information);
    /// Whether `information` is the text last stored for `type`.
    bool GetTempStats(TemporaryStats type, std::optional<std::string_view> information) const;

    void OnStatsChanged(ActionType type, const std::string& id, int counter);

    /// The action, the key and the counter's new value.
    Signal<ActionType, const std::string&, int> onStatsChanged;
};

}  // namespace ConcreteSharedLogic
