#pragma once

#include <unordered_map>

#include "rules/definitions/Configs.h"
#include "rules/definitions/NamedDefinitions.h"

namespace ConcreteSharedLogic {

/// The game data: every item, recipe, drop table and setting, read from the resource "Def/Export" at the first use.
///
/// Rows are shared and read-only, and a pointer to one is good for the life of the process, also after `CalcMaps` has
/// put another document in their place. Data that cannot be loaded raises an error naming the collection, the row and
/// the field, at the first use and at every later one. Main thread only.
class Definitions {
public:
    static constexpr std::string_view RESOURCES_DEF_PATH = "Def";

    /// The item with this id; null when it is of another kind than `T`. An unknown id raises.
    template <typename T = GameItem>
    static const T* Get(std::string_view id) {
        return Item(id).As<T>();
    }

    template <typename T = GameItem>
    static const T* Get(int32_t hash) {
        return Item(hash).As<T>();
    }

    /// The first row of exactly the type `T` that the selector accepts; null when there is none.
    template <typename T, std::predicate<const T&> Selector>
    static const T* Get(Selector selector) {
        if (const auto* rows = FindRows(typeid(T)))
            for (const Definition* row : *rows)
                if (selector(static_cast<const T&>(*row)))
                    return static_cast<const T*>(row);
        return nullptr;
    }

    /// As `Get`, but an unknown id gives null.
    template <typename T = GameItem>
    static const T* TryGet(std::string_view id) {
        const GameItem* item = FindItem(id);
        return item ? item->As<T>() : nullptr;
    }

    template <typename T = GameItem>
    static std::unique_ptr<T> GetClone(std::string_view id) {
        return CloneOf(Get<T>(id));
    }

    template <typename T = GameItem>
    static std::unique_ptr<T> TryGetClone(std::string_view id) {
        return CloneOf(TryGet<T>(id));
    }

    /// The rows of exactly the type `T`, in document order. Raises when no collection names that type.
    template <typename T>
    static std::vector<const T*> GetAll() {
        std::vector<const T*> all;
        for (const Definition* row : Rows(typeid(T)))
            all.push_back(static_cast<const T*>(row));
        return all;
    }

    /// Never null: an unknown id raises.
    static const IIslandSpawnable* GetIIslandSpawnable(std::string_view id);

    static std::vector<std::string> GetAllGameitemsNames();
    static std::vector<std::string> GetAllLocalizeKeys();

    /// Saved states name items and recipes by the hash of their ids; these lead back.
    static const std::unordered_map<int32_t, std::string>& ItemsHashMap();
    static const std::unordered_map<int32_t, std::string>& CraftRecipesHashMap();

    /// Replaces the game data by the given document.
    static void CalcMaps(std::string_view rawData);
    static void UpdateCalcMaps(std::string_view rawString);

private:
    static const GameItem* FindItem(std::string_view id);
    static const GameItem& Item(std::string_view id);
    static const GameItem& Item(int32_t hash);
    static const std::vector<const Definition*>* FindRows(std::type_index type);
    static const std::vector<const Definition*>& Rows(std::type_index type);

    template <typename T>
    static std::unique_ptr<T> CloneOf(const T* row) {
        return std::unique_ptr<T>(row ? static_cast<T*>(row->Clone().release()) : nullptr);
    }
};

}  // namespace ConcreteSharedLogic
