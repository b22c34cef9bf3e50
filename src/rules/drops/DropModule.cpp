/*
 * Turns a drop id into a list of items through three sets of weighted tables, which
 * `AfterSetState` builds from the game data by grouping rows under their id. `GetDrop` goes from
 * root to tiers to blocks to items, and the steps pass on pointers into the caches, so these must
 * not be rebuilt while a roll is under way. The const queries read the same caches without
 * drawing. They look ids up through `RowsIn`, which takes an unknown id as having no rows, whereas
 * the rolling path throws.
 */
#include "rules/drops/DropModule.h"

#include <limits>
#include <map>
#include <set>

#include "base/Text.h"
#include "core/Host.h"
#include "rules/definitions/Definitions.h"

namespace ConcreteSharedLogic {

namespace {

template <typename Row>
using DiceCache = std::unordered_map<std::string, AbstractDiceTable<DropUnit<Row>>>;

// Rows that share an id end up in one table: `try_emplace` makes it for the first and finds it
// again for the rest, so three rows under one id give one table of three units.
template <typename Row>
DiceCache<Row> BuildCache(std::string Row::*key, Rng& random) {
    DiceCache<Row> cache;
    for (const Row* row : Definitions::GetAll<Row>())
        cache.try_emplace(row->*key, random).first->second.AddUnit({row->Weight, row});
    return cache;
}

// The rolling path goes through here, so an id that the game data names but does not define raises
// instead of quietly yielding nothing. `missing` is the start of the message.
template <typename Row>
AbstractDiceTable<DropUnit<Row>>& TableIn(DiceCache<Row>& cache, std::string_view id, std::string_view missing) {
    const auto found = cache.find(std::string(id));
    if (found == cache.end())
        throw std::out_of_range(Format("{0}{1} not found in cache", missing, id));
    return found->second;
}

/// The rows of one table in the order of the game data; none for an unknown id.
template <typename Row>
std::vector<const Row*> RowsIn(const DiceCache<Row>& cache, std::string_view id) {
    std::vector<const Row*> rows;
    if (const auto found = cache.find(std::string(id)); found != cache.end())
        for (const DropUnit<Row>& unit : found->second.Units())
            rows.push_back(unit.Definition);
    return rows;
}

/// The first of the heaviest; null when none has a positive weight.
template <typename Row>
const Row* Heaviest(const std::vector<const Row*>& rows) {
    const auto heaviest = std::ranges::max_element(rows, {}, &Row::Weight);
    return heaviest != rows.end() && (*heaviest)->Weight > 0 ? *heaviest : nullptr;
}

}  // namespace

void DropModule::MakeDefaultStateProtected() {
    State = {.Seed = Rng(Host().NextSeed()).Range(0, std::numeric_limits<int>::max())};
}

void DropModule::AfterSetState() {
    // The generator has to be seeded before the caches are built, because their tables are
    // constructed with it.
    _random = Rng(Host().NextSeed());
    _rootCache = BuildCache(&RootDiceDef::DropId, _random);
    _tierCache = BuildCache(&TierDiceDef::TierId, _random);
    _blockCache = BuildCache(&BlockDiceDef::BlockId, _random);
}

// The result takes the step before it is raised: with 7 stored it reports 7 and leaves 8. A draw
// that finds no root gives no items but still counts as a roll; an unknown id throws before the
// count.
DropResult DropModule::GetDrop(std::string_view dropId) {
    DropResult result{{}, State.Seed, State.Step};
    if (const RootDiceUnit* root = GetRootDiceTable(dropId).Dice())
        result.Items = GetItems(GetBlockDiceTables(GetTierDiceTables(GetTierIds(*root->Definition))));
    IncreaseStep();
    return result;
}

DropResult DropModule::GetDrop(std::string_view dropId, uint64_t step) {
    State.Step = step;
    return GetDrop(dropId);
}

void DropModule::IncreaseStep() {
    ++State.Step;
}

RootDiceTable& DropModule::GetRootDiceTable(std::string_view dropId) {
    return TableIn(_rootCache, dropId, "Root table with id:");
}

TierDiceTable& DropModule::GetTierDiceTable(std::string_view tierId) {
    return TableIn(_tierCache, tierId, "Tier table with id: ");
}

BlockDiceTable& DropModule::GetBlockDiceTable(std::string_view blockId) {
    return TableIn(_blockCache, blockId, "Block with id: ");
}

// Unused slots are empty strings and would raise as unknown tiers later. A tier named in two slots
// stays in the list twice and is drawn from twice.
std::vector<std::string> DropModule::GetTierIds(const RootDiceDef& root) {
    std::vector<std::string> tierIds = root.Slots;
    std::erase(tierIds, "");
    return tierIds;
}

std::vector<TierDiceTable*> DropModule::GetTierDiceTables(const std::vector<std::string>& tierIds) {
    std::vector<TierDiceTable*> tiers;
    for (const std::string& id : tierIds)
        tiers.push_back(&GetTierDiceTable(id));
    return tiers;
}

std::vector<BlockDiceTable*> DropModule::GetBlockDiceTables(const std::vector<TierDiceTable*>& tiers) {
    // Keyed by table, so that slots naming the same tier share one set. If tier A holds blocks x
    // and y and is named three times, the second draw leaves out the first one's block and the
    // third finds nothing and adds no block. Different tiers can still pick the same block.
    std::map<TierDiceTable*, std::set<std::string_view>> takenByTier;
    std::vector<BlockDiceTable*> blocks;
    for (TierDiceTable* tier : tiers) {
        std::set<std::string_view>& taken = takenByTier[tier];
        const auto isLeft = [&](const TierDiceUnit& unit) { return !taken.contains(unit.Definition->BlockId); };
        if (const TierDiceUnit* unit = tier->DiceAmong(isLeft)) {
            taken.insert(unit->Definition->BlockId);
            blocks.push_back(&GetBlockDiceTable(unit->Definition->BlockId));
        }
    }
    return blocks;
}

std::vector<DropResultItem> DropModule::GetItems(const std::vector<BlockDiceTable*>& blocks) {
    std::vector<DropResultItem> items;
    for (BlockDiceTable* block : blocks) {
        const BlockDiceUnit* unit = block->Dice();
        if (!unit)
            continue;
        const BlockDiceDef& row = *unit->Definition;
        if (!Definitions::Get<IDurabityble>(row.Id)) {
            items.push_back({row.Id, row.Count});
            continue;
        }
        // The factor lies as far between the two bounds as the draw says: with 0.5 and 0.9, a draw
        // of 0.25 gives 0.6. Each copy draws its own, so a row with a count of 3 adds three
        // entries.
        const double spread = double{row.DurabilityMaxMult} - row.DurabilityMinMult;
        for (int i = 0; i < row.Count; ++i)
            items.push_back({row.Id, 1, static_cast<float>(row.DurabilityMinMult + spread * _random.Double())});
    }
    return items;
}

// Counts are replaced, not summed: 3 and then 5 of the same item leave 5. Items that wear are not
// split up here.
ItemCountMap DropModule::GetItemPairs(const std::vector<BlockDiceTable*>& blocks) {
    ItemCountMap pairs;
    for (BlockDiceTable* block : blocks)
        if (const BlockDiceUnit* unit = block->Dice())
            pairs[unit->Definition->Id] = unit->Definition->Count;
    return pairs;
}

ItemCountMap DropModule::CountTiers(std::string_view dropId) const {
    ItemCountMap counts;
    for (const RootDiceDef* root : RowsIn(_rootCache, dropId))
        for (const std::string& tierId : GetTierIds(*root))
            ++counts[tierId];
    return counts;
}

std::vector<DropModule::DropObject> DropModule::GetAllPossibleDrop(std::string_view dropId) const {
    std::vector<DropObject> possible;
    // A block that several tiers lead to is listed once. Repeats of an item come from separate
    // rows.
    std::set<std::string_view> listedBlocks;
    for (const auto& [tierId, count] : CountTiers(dropId))
        for (const TierDiceDef* tier : RowsIn(_tierCache, tierId))
            if (listedBlocks.insert(tier->BlockId).second)
                for (const BlockDiceDef* row : RowsIn(_blockCache, tier->BlockId))
                    possible.push_back({row->Id, row->Count});
    return possible;
}

std::string DropModule::GetMostPossibleItemIdInDrop(std::string_view dropId) const {
    const ItemCountMap tiers = CountTiers(dropId);
    // On a tie `max_element` keeps the first, so the tier met first wins. The weights of the root
    // rows play no part in this count.
    const auto commonest =
        std::max_element(tiers.begin(), tiers.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const TierDiceDef* tier = commonest == tiers.end() ? nullptr : Heaviest(RowsIn(_tierCache, commonest->first));
    const BlockDiceDef* row = tier ? Heaviest(RowsIn(_blockCache, tier->BlockId)) : nullptr;
    if (!row || row->Id.empty())
        throw std::out_of_range("itemId");
    return row->Id;
}

}  // namespace ConcreteSharedLogic
