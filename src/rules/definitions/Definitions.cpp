/*
 * Turns the exported JSON into rows and answers lookups on them by id, by hash and by type. Each
 * lookup goes through Data(), which on the first use has Load parse the document, build and index
 * the rows collection by collection, and then check the item ids across all of them. The result,
 * or the reason for its failure, stays in the list of loaded documents, and `current` points at
 * the one in use. CalcMaps moves that pointer to another document.
 */
#include "rules/definitions/Definitions.h"

#include <list>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/DamagedFile.h"
#include "base/Global.h"
#include "base/HashHelper.h"
#include "base/Log.h"
#include "core/Host.h"
#include "rules/definitions/DefinitionJson.h"

namespace ConcreteSharedLogic {

namespace {

using Json = nlohmann::ordered_json;

/// One loaded document. Keys that are views point into its rows.
struct GameData {
    // What Load compares to recognise a document; without a value it stands for a missing
    // resource.
    std::optional<std::string> text;
    // Held by pointer, so a row keeps its address while the vector grows and the maps below can
    // point at it.
    std::vector<std::unique_ptr<Definition>> rows;
    tsl::ordered_map<std::type_index, std::vector<const Definition*>> byType;
    tsl::ordered_map<std::string_view, const GameItem*> items;
    std::unordered_map<std::string_view, const IIslandSpawnable*> spawnables;
    std::unordered_map<int32_t, std::string> itemIds;
    std::unordered_map<int32_t, std::string> recipeIds;
    std::string error;  ///< why it is unusable, if it is
};

std::string ExportFile() {
    return fmt::format("{}/Export.json", Definitions::RESOURCES_DEF_PATH);
}

/// Null until the first use in a run of the game.
Toolkit::Global<const GameData*> current;

/// Every document stays, so that no pointer to a row ever dangles and a restart need not parse its own again.
std::list<GameData>& Loaded() {
    // A list never moves its elements, and `current` as well as the maps and row lists handed to
    // callers refer into them.
    static std::list<GameData> loaded;
    return loaded;
}

template <typename Map>
void AddUnique(Map& map, typename Map::key_type key, typename Map::mapped_type value, std::string_view field,
               std::string_view id) {
    if (!map.emplace(key, std::move(value)).second)
        throw std::invalid_argument(fmt::format("field {}: duplicate key \"{}\"", field, id));
}

// Must run after the row is read, since the keys of `items` view its strings; a later change of Id
// would leave them stale.
void Index(GameData& data, const Definition& row) {
    if (const auto* item = row.As<GameItem>()) {
        AddUnique(data.items, item->Id, item, "Id", item->Id);
        // A repeated id has already failed above, so a failure here means that two different ids
        // share a hash.
        AddUnique(data.itemIds, Toolkit::HashHelper::ComputeHash(item->Id), item->Id, "Id", item->Id);
    }
    if (const auto* recipe = row.As<CraftRecipe>()) {
        // Keyed by the product, so a second recipe for the same product is an error.
        const std::string& id = recipe->ProductId;
        AddUnique(data.recipeIds, Toolkit::HashHelper::ComputeHash(id), id, "ProductId", id);
    }
    if (const auto* spawnable = row.As<IIslandSpawnable>())
        AddUnique(data.spawnables, spawnable->GetId(), spawnable, "Id", spawnable->GetId());
}

void ReadCollection(GameData& data, const Json& collection) {
    if (!collection.contains("TypeName") || !collection["TypeName"].is_string())
        throw std::invalid_argument("a collection has no \"TypeName\"");
    const auto typeName = collection["TypeName"].get<std::string>();
    const DefinitionType* type = FindDefinitionType(typeName);
    if (!type)
        throw std::invalid_argument(fmt::format("could not load type \"{}\"", typeName));
    if (!collection.contains("Data") || !collection["Data"].is_array())
        throw std::invalid_argument(fmt::format("{} has no \"Data\"", typeName));

    // Makes the entry even when "Data" is empty, so GetAll then gives an empty list, where a type
    // that no collection names raises. Two collections of one type join in one list.
    std::vector<const Definition*>& ofType = data.byType[type->type];
    int number = 0;
    for (const Json& object : collection["Data"]) {
        ++number;
        Definition& row = *data.rows.emplace_back(type->create());
        try {
            ReadDefinition(row, object);
            Index(data, row);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("{}, row {}, {}", typeName, number, error.what()));
        }
        ofType.push_back(&row);
    }
}

/// Every item that a row names is one that the document defines.
void CheckItemIds(GameData& data) {
    // Rows of one type are counted over the whole document, from 1.
    std::unordered_map<std::type_index, int> numbers;
    for (const std::unique_ptr<Definition>& row : data.rows) {
        const Definition& definition = *row;
        const std::type_index type = typeid(definition);
        const int number = ++numbers[type];
        const auto check = [&](const Field& field, const std::string& id) {
            if (!data.items.contains(id))
                throw std::invalid_argument(fmt::format("{}, row {}, field {}: there is no item \"{}\"",
                                                        DefinitionTypeOf(type).typeName, number, field.name, id));
        };
        for (const Field& field : row->Fields()) {
            if (const auto* counts = std::get_if<ItemCountMap*>(&field.value))
                for (const auto& [id, count] : **counts)
                    check(field, id);
            // A text counts as an item id only when its field says so, and an empty one names
            // nothing. Keys of a count map need no such mark.
            if (const auto* id = std::get_if<std::string*>(&field.value); id && field.namesItem && !(*id)->empty())
                check(field, **id);
        }
    }
}

void Load(std::optional<std::string_view> text) {
    // A text seen before brings back its finished result, a failed one included. Two missing
    // resources compare equal too.
    if (const auto known = std::ranges::find_if(Loaded(), [&](const GameData& data) { return data.text == text; });
        known != Loaded().end()) {
        current = &*known;
        return;
    }
    GameData& data = Loaded().emplace_back();
    try {
        if (!text)
            throw std::invalid_argument("the resource \"Def/Export\" is missing");
        const Json document = ParseStrictJson(*text);
        if (!document.is_array())
            throw std::invalid_argument("not an array of collections");
        for (const Json& collection : document)
            ReadCollection(data, collection);
        // Waits for the last collection, since a row may name an item that is defined further
        // down.
        CheckItemIds(data);
    } catch (const std::exception& error) {
        // Drops the half-built rows together with the maps that point at them.
        data = {};
        data.error = fmt::format("Bad game data in {}: {}", ExportFile(), error.what());
    }
    // Set after the reset above, which would clear it. A failed document becomes current too, so
    // that Data() can report it.
    data.text = text;
    current = &data;
}

const GameData& Data() {
    if (!*current)
        Load(SharedLogic::Host().LoadText(std::string(Definitions::RESOURCES_DEF_PATH) + "/Export"));
    const GameData& data = **current;
    if (!data.error.empty())
        throw Toolkit::DamagedFile(ExportFile(), data.error, true);
    return data;
}

}  // namespace

const IIslandSpawnable* Definitions::GetIIslandSpawnable(std::string_view id) {
    const auto found = Data().spawnables.find(id);
    if (found == Data().spawnables.end())
        throw std::out_of_range(fmt::format("iisalndspawnable not found {}", id));
    return found->second;
}

std::vector<std::string> Definitions::GetAllGameitemsNames() {
    std::vector<std::string> ids;
    for (const auto& [id, item] : Data().items)
        ids.emplace_back(id);
    return ids;
}

// Gives two keys for each row that has them: the id "wood" yields "wood_key" and
// "wood_description".
std::vector<std::string> Definitions::GetAllLocalizeKeys() {
    std::vector<std::string> keys;
    for (const auto& [type, rows] : Data().byType) {
        for (const Definition* row : rows) {
            if (const auto* named = row->As<Localizable>()) {
                keys.push_back(named->GetNameKey());
                keys.push_back(named->GetDescriptionKey());
            }
        }
    }
    return keys;
}

const std::unordered_map<int32_t, std::string>& Definitions::ItemsHashMap() {
    return Data().itemIds;
}

const std::unordered_map<int32_t, std::string>& Definitions::CraftRecipesHashMap() {
    return Data().recipeIds;
}

// When this raises, the failed document stays current and lookups go on raising until another load
// succeeds; the former data does not come back by itself.
void Definitions::CalcMaps(std::string_view rawData) {
    Load(rawData);
    Data();  // raises when the load failed
}

void Definitions::UpdateCalcMaps(std::string_view rawString) {
    Toolkit::Log::Info(rawString);
    CalcMaps(rawString);
}

const GameItem* Definitions::FindItem(std::string_view id) {
    const auto& items = Data().items;
    const auto found = items.find(id);
    return found == items.end() ? nullptr : found->second;
}

const GameItem& Definitions::Item(std::string_view id) {
    if (const GameItem* item = FindItem(id))
        return *item;
    throw std::out_of_range(fmt::format("item not found {}", id));
}

// Goes from the hash to the id and from the id to the item.
const GameItem& Definitions::Item(int32_t hash) {
    const auto found = ItemsHashMap().find(hash);
    if (found == ItemsHashMap().end())
        throw std::out_of_range(fmt::format("item not found {}", hash));
    return Item(found->second);
}

// The key is a row's exact type, so asking for a base finds no rows of the kinds derived from it.
const std::vector<const Definition*>* Definitions::FindRows(std::type_index type) {
    const auto& byType = Data().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? nullptr : &found->second;
}

const std::vector<const Definition*>& Definitions::Rows(std::type_index type) {
    if (const auto* rows = FindRows(type))
        return *rows;
    throw Toolkit::DamagedFile(
        ExportFile(),
        fmt::format("Bad game data in {}: there is no collection {}", ExportFile(), DefinitionTypeOf(type).typeName),
        true);
}

}  // namespace ConcreteSharedLogic
