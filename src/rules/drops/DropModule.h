#pragma once

#include <unordered_map>

#include "base/DiceTable.h"
#include "core/ModuleBase.h"
#include "rules/definitions/Configs.h"
#include "rules/drops/DropState.h"

namespace ConcreteSharedLogic {

struct DropResultItem {
    std::string ID;
    int Count = 0;
    float DurabilityMult = 1;  ///< an item that wears comes one to an entry, each with its own factor
};

struct DropResult {
    std::vector<DropResultItem> Items;
    int32_t Seed = 0;
    uint64_t Step = 0;  ///< the number of rolls before this one
};

/// A row of the game data as an alternative in a dice table.
template <typename Row>
struct DropUnit {
    float Weight = 0;
    const Row* Definition = nullptr;

    bool operator==(const DropUnit&) const = default;
};

using RootDiceUnit = DropUnit<RootDiceDef>;
using TierDiceUnit = DropUnit<TierDiceDef>;
using BlockDiceUnit = DropUnit<BlockDiceDef>;
using RootDiceTable = AbstractDiceTable<RootDiceUnit>;
using TierDiceTable = AbstractDiceTable<TierDiceUnit>;
using BlockDiceTable = AbstractDiceTable<BlockDiceUnit>;

/// Turns a drop id into items over three levels of dice: the drop chooses its tiers, each tier a block, each block an
/// item. One roll takes a block at most once from the same tier. The stored seed and step are reported with a roll but
/// steer nothing.
class DropModule : public ModuleBase<DropState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.DropModule";

    struct DropObject {
        std::string Id;
        int Count = 0;
    };

    using ModuleBase::ModuleBase;

    DropResult GetDrop(std::string_view dropId);
    DropResult GetDrop(std::string_view dropId, uint64_t step);
    /// Every row of every block that the drop can reach, whatever its weight. An item can occur more than once.
    std::vector<DropObject> GetAllPossibleDrop(std::string_view dropId) const;
    /// The heaviest item of the heaviest block of the tier that is named most often. Raises when there is none.
    std::string GetMostPossibleItemIdInDrop(std::string_view dropId) const;
    void IncreaseStep();

    RootDiceTable& GetRootDiceTable(std::string_view dropId);
    TierDiceTable& GetTierDiceTable(std::string_view tierId);
    BlockDiceTable& GetBlockDiceTable(std::string_view blockId);
    static std::vector<std::string> GetTierIds(const RootDiceDef& root);
    std::vector<TierDiceTable*> GetTierDiceTables(const std::vector<std::string>& tierIds);
    std::vector<BlockDiceTable*> GetBlockDiceTables(const std::vector<TierDiceTable*>& tiers);
    std::vector<DropResultItem> GetItems(const std::vector<BlockDiceTable*>& blocks);
    /// A later draw of the same item replaces the earlier.
    static ItemCountMap GetItemPairs(const std::vector<BlockDiceTable*>& blocks);

protected:
    void MakeDefaultStateProtected() override;
    void AfterSetState() override;

private:
    /// How often the drop names each tier, in the order they are first met.
    ItemCountMap CountTiers(std::string_view dropId) const;

    Rng _random;
    std::unordered_map<std::string, RootDiceTable> _rootCache;
    std::unordered_map<std::string, TierDiceTable> _tierCache;
    std::unordered_map<std::string, BlockDiceTable> _blockCache;
};

}  // namespace ConcreteSharedLogic
