/*
 * Links a player's recipe record to the game data by the hash of the product id: the record keeps
 * the number, and the id and the recipe row are looked up afresh on each call.
 */
#include "rules/crafting/CraftState.h"

#include "base/HashHelper.h"
#include "rules/definitions/Definitions.h"

namespace ConcreteSharedLogic {

const std::string& RecipeState::RecipeId() const {
    // Static because a reference to it is returned, which has to outlive the call.
    static const std::string none;
    return RecipeHash == 0 ? none : Definitions::CraftRecipesHashMap().at(RecipeHash);
}

void RecipeState::SetRecipeId(std::string_view id) {
    RecipeHash = id.empty() ? 0 : HashHelper::ComputeHash(id);
}

const CraftRecipe& RecipeState::Recipe() const {
    const std::string& id = RecipeId();
    const auto* recipe = Definitions::Get<CraftRecipe>([&](const CraftRecipe& row) { return row.ProductId == id; });
    if (!recipe)
        throw std::out_of_range("Not found recipe with id:" + id);
    return *recipe;
}

int RecipeState::LvlToOpen() const {
    return Recipe().RequiredLevel;
}

std::shared_ptr<RecipeState> CraftState::GetState(std::string_view recipeId) const {
    // The projection reads RecipeHash through the list's pointers, so no entry may be null.
    const auto found = std::ranges::find(RecipeStates, HashHelper::ComputeHash(recipeId), &RecipeState::RecipeHash);
    return found == RecipeStates.end() ? nullptr : *found;
}

}  // namespace ConcreteSharedLogic
