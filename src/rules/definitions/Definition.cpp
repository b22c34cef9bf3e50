/*
 * Keeps the table of the kinds of row that the game data may hold and finds entries in it by type
 * name or by C++ class. Each entry carries functions that create and copy a row of its kind, so a
 * caller can handle rows through the Definition base alone. Clone works this way: it finds the
 * entry for the row's actual class and calls its copy function. A new kind therefore needs an
 * entry in the table; without one its name is not found and cloning its rows raises.
 */
#include "rules/definitions/Definition.h"

#include <algorithm>
#include <stdexcept>

#include "rules/definitions/Configs.h"
#include "rules/definitions/NamedDefinitions.h"

namespace ConcreteSharedLogic {

namespace {

// Makes the table entry for T. The lambdas capture nothing, which lets them turn into the plain
// function pointers that DefinitionType holds.
template <typename T>
DefinitionType Type(std::string_view typeName, std::string_view page) {
    // The copy function must be given a T: for any other row As<T>() is null, and the result is
    // dereferenced at once. From a class derived from T it would copy just the T part, which is
    // why the entry has to be chosen by the exact class.
    return {typeName, page, typeid(T), []() -> std::unique_ptr<Definition> { return std::make_unique<T>(); },
            [](const Definition& row) -> std::unique_ptr<Definition> { return std::make_unique<T>(*row.As<T>()); }};
}

}  // namespace

std::unique_ptr<Definition> Definition::Clone() const {
    // Definition has virtual functions, so typeid gives the class of the whole object: a
    // CraftRecipe held as a Definition is copied as a CraftRecipe. Raises std::out_of_range when
    // that class is not in the table.
    return DefinitionTypeOf(typeid(*this)).copy(*this);
}

std::span<const DefinitionType> DefinitionTypes() {
    // Built once, on the first call, and kept until the program ends, so spans and pointers into
    // it stay good. Some type names begin with "SharedLogic." and others do not; the search
    // compares whole names, so the prefix counts.
    static const DefinitionType types[] = {
        Type<GameItem>("ConcreteSharedLogic.src.Items.GameItem", ""),
        Type<ResourceGameItem>("SharedLogic.ConcreteSharedLogic.src.Items.ResourceGameItem", "RESOURCES"),
        Type<ToolsGameItem>("ConcreteSharedLogic.src.Items.ToolsGameItem", "TOOLS"),
        Type<ArmorDef>("ConcreteSharedLogic.src.Items.ArmorDef", "ARMOR"),
        Type<BagDef>("SharedLogic.ConcreteSharedLogic.src.Items.BagDef", "Bags"),
        Type<Consumables>("ConcreteSharedLogic.src.Items.Consumables", "CONSUMABLES"),
        Type<CoinsDef>("SharedLogic.ConcreteSharedLogic.src.Items.CoinsDef", "Coins"),
        Type<BlackMarkDef>("SharedLogic.ConcreteSharedLogic.src.Items.BlackMarkDef", "BlackMarks"),
        Type<LootBoxItem>("SharedLogic.ConcreteSharedLogic.src.Items.LootBoxItem", "LOOTBOX"),
        Type<QuestItemDef>("SharedLogic.ConcreteSharedLogic.src.Items.QuestItemDef", "QuestItems"),
        Type<FurnituresItems>("SharedLogic.ConcreteSharedLogic.src.Items.FurnituresItems", "FURNITURES"),
        Type<BuildItem>("ConcreteSharedLogic.src.Items.BuildItem", "BUILDITEMS"),
        Type<Island>("SharedLogic.ConcreteSharedLogic.src.Items.Island", "ISLAND"),
        Type<PreBuilds>("SharedLogic.ConcreteSharedLogic.src.Items.PreBuilds", "PREBUILDS"),
        Type<QuestConfig>("ConcreteSharedLogic.src.Items.QuestConfig", "QUESTS"),
        Type<MobsDef>("SharedLogic.ConcreteSharedLogic.src.Items.MobsDef", "MOBS"),
        Type<IslandChests>("SharedLogic.ConcreteSharedLogic.src.Items.IslandChests", "ISLANDCHESTS"),
        Type<IslandTemplates>("SharedLogic.ConcreteSharedLogic.src.Items.IslandTemplates", "ISLANDTEMPLATES"),
        Type<CraftRecipe>("SharedLogic.ConcreteSharedLogic.src.Items.CraftRecipe", "CRAFT"),
        Type<FabriqueReciepes>("SharedLogic.ConcreteSharedLogic.src.Items.FabriqueReciepes", "RECIPES"),
        Type<RootDiceDef>("SharedLogic.ConcreteSharedLogic.src.Items.RootDiceDef", "BaseContainerDrop"),
        Type<TierDiceDef>("SharedLogic.ConcreteSharedLogic.src.Items.TierDiceDef", "BaseTierDrop"),
        Type<BlockDiceDef>("SharedLogic.ConcreteSharedLogic.src.Items.BlockDiceDef", "BaseResDrop"),
        Type<DailyRewardConfig>("SharedLogic.ConcreteSharedLogic.src.Items.DailyRewardConfig", "DAILYBONUS"),
        Type<ExperienceDef>("SharedLogic.ConcreteSharedLogic.src.Items.ExperienceDef", "XP"),
        Type<RandomIslandConfig>("SharedLogic.ConcreteSharedLogic.src.Items.RandomIslandConfig", "RANDOMISLAND"),
        Type<SpecialOfferConfig>("SharedLogic.ConcreteSharedLogic.src.Items.SpecialOfferConfig", "SPECIALOFFER"),
        Type<SpecialOfferConditionConfig>("SharedLogic.ConcreteSharedLogic.src.Items.SpecialOfferConditionConfig",
                                          "SPECIALOFFERCOND"),
        Type<TradeConfig>("SharedLogic.ConcreteSharedLogic.src.Items.TradeConfig", "TRADER"),
        Type<PushConfig>("SharedLogic.ConcreteSharedLogic.src.Items.PushConfig", "PUSH"),
        Type<AggroMobs>("SharedLogic.ConcreteSharedLogic.src.Items.AggroMobs", "AGGROMOB"),
        Type<ConditionConfig>("ConcreteSharedLogic.src.Items.ConditionConfig", "ISLANDGENERATOR"),
        Type<LootboxConfig>("ConcreteSharedLogic.src.Items.LootboxConfig", "SHOPLOOTBOX"),
        Type<QuestConditionsConfig>("ConcreteSharedLogic.src.Items.QuestConditionsConfig", "QUESTCONDITIONS"),
        Type<QuestRequiresConfig>("ConcreteSharedLogic.src.Items.QuestRequiresConfig", "QUESTREQUIRES"),
        Type<Route>("ConcreteSharedLogic.src.Items.Route", "ROUTES"),
        Type<ShopResource>("ConcreteSharedLogic.src.Items.ShopResource", "SHOPRESOURCES"),
    };
    return types;
}

const DefinitionType* FindDefinitionType(std::string_view typeName) {
    const auto types = DefinitionTypes();
    const auto found = std::ranges::find(types, typeName, &DefinitionType::typeName);
    // The span is local, but the pointer leads into the static table and so outlives it.
    return found == types.end() ? nullptr : &*found;
}

const DefinitionType& DefinitionTypeOf(std::type_index type) {
    const auto types = DefinitionTypes();
    // Matches the exact class; the entry of a base class is not found for a class derived from it.
    const auto found = std::ranges::find(types, type, &DefinitionType::type);
    // A reference cannot stand for "none" as the null of FindDefinitionType does, so a missing
    // class raises.
    if (found == types.end())
        throw std::out_of_range(std::string("not a definition type: ") + type.name());
    return *found;
}

}  // namespace ConcreteSharedLogic
