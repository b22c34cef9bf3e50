/*
 * Loads the shipped JSON definitions into the test host and works out what the drops in them can
 * yield. The constructor has to run first, since the static helpers ask Definitions. A drop id
 * leads to root rows, their slots to tiers, and the tiers to blocks of outcomes; the other drop
 * questions build on that walk.
 */
#include "exporter/ShippedData.h"

#include "base/Files.h"
#include "support/TestSupport.h"

namespace Testing {

namespace {

// Hands the rows on, or throws when there are none. Without this a broken link would look like a
// drop of nothing, which CanPay would accept.
template <typename T>
std::vector<const T*> Some(std::vector<const T*> rows, const std::string& id) {
    if (rows.empty())
        throw std::runtime_error(Toolkit::Format("{0} has no row for \"{1}\"", DefinitionTypeOf(typeid(T)).page, id));
    return rows;
}

}  // namespace

ShippedData::ShippedData() {
    const std::filesystem::path resources = ProjectFolder() / "resources";
    // Keys are paths below resources without the extension: resources/Def/Export.json is stored as
    // "Def/Export", the key that CalcMaps is given below.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "Def"))
        if (entry.path().extension() == ".json")
            _host.resources[entry.path().lexically_relative(resources).replace_extension()] =
                *Toolkit::Files::ReadText(entry.path());
    Definitions::CalcMaps(_host.resources.at("Def/Export"));
}

std::vector<const BlockDiceDef*> ShippedData::Outcomes(const std::string& dropId) {
    // A set, so a block that several tiers lead to gives its outcomes once.
    Ids blocks;
    for (const auto* root : Some(Where<RootDiceDef>(&RootDiceDef::DropId, dropId), dropId))
        for (const std::string& slot : root->Slots)
            for (const auto* tier : Some(Where<TierDiceDef>(&TierDiceDef::TierId, slot), slot))
                blocks.insert(tier->BlockId);

    std::vector<const BlockDiceDef*> outcomes;
    for (const std::string& block : blocks)
        std::ranges::copy(Some(Where<BlockDiceDef>(&BlockDiceDef::BlockId, block), block), back_inserter(outcomes));
    return outcomes;
}

Ids ShippedData::PossibleItems(const std::string& dropId) {
    Ids items;
    for (const BlockDiceDef* outcome : Outcomes(dropId))
        items.insert(outcome->Id);
    return items;
}

int ShippedData::MostStacks(const std::string& dropId) {
    int stacksInASlot = 0;
    // Rounds up to whole stacks: 25 items in stacks of 10 take 1 + 24 / 10 = 3 slots, and 10 items
    // take 1.
    for (const BlockDiceDef* outcome : Outcomes(dropId))
        stacksInASlot = std::max(stacksInASlot, 1 + (outcome->Count - 1) / Definitions::Get(outcome->Id)->StackSize);
    int slots = 0;
    for (const auto* root : Where<RootDiceDef>(&RootDiceDef::DropId, dropId))
        slots = std::max(slots, static_cast<int>(root->Slots.size()));
    // An upper bound, as if every slot rolled the bulkiest outcome.
    return slots * stacksInASlot;
}

std::vector<const Island*> ShippedData::Scenes() {
    std::vector<const Island*> islands = All<Island>();
    std::erase_if(islands, [](const Island* island) { return island->SceneName == "UnderConstr"; });
    return islands;
}

// Chests and harvestables carry their drop in the definition; for the rest, such as mobs, the
// placed object names it.
std::string ShippedData::DropOf(const IslandObjectConfig& object) {
    const IIslandSpawnable* definition = Definitions::GetIIslandSpawnable(object.ConfigID);
    if (const auto* chest = definition->AsKind<IslandChests>())
        return chest->DropTableID;
    if (const auto* harvestable = definition->AsKind<IslandTemplates>())
        return harvestable->DropId;
    return object.DropID;
}

}  // namespace Testing
