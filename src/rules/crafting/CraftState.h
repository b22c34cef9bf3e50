#pragma once

#include "rules/Rules.h"

namespace ConcreteSharedLogic {

struct CraftRecipe;

/// What the player has done with one hand recipe.
struct RecipeState {
    int32_t RecipeHash = 0;  ///< of the product's id; 0 for none
    bool IsOpened = false;
    bool IsWatched = false;

    const std::string& RecipeId() const;
    void SetRecipeId(std::string_view id);
    const CraftRecipe& Recipe() const;
    int LvlToOpen() const;

    static auto Members(auto& r) { return std::tie(r.RecipeHash, r.IsOpened, r.IsWatched); }
};

/// The one craft that is running.
struct ActiveCraft {
    StoredText ResultId;
    int64_t StartTimestamp = 0;
    int64_t EndTimestamp = 0;

    static auto Members(auto& r) { return std::tie(r.ResultId, r.StartTimestamp, r.EndTimestamp); }
};

struct CraftState {
    RecordList<RecipeState> RecipeStates;  ///< in the order of the game data
    std::optional<ActiveCraft> ActiveProcess;

    /// Null when there is no such recipe.
    std::shared_ptr<RecipeState> GetState(std::string_view recipeId) const;

    static auto Members(auto& r) { return std::tie(r.RecipeStates, r.ActiveProcess); }
};

}  // namespace ConcreteSharedLogic
