#pragma once

#include "base/Signal.h"
#include "core/ModuleBase.h"
#include "rules/crafting/CraftState.h"
#include "rules/definitions/Configs.h"

namespace ConcreteSharedLogic {

/// Crafting by hand, one craft at a time, and the recipes that skill points open. A recipe's id is its product's.
///
/// Materials stay in the inventory until the craft is completed. The level, the opened flag and the clock are for the
/// craft screen to test.
class CraftModule : public ModuleBase<CraftState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.CraftModule";
    using ModuleBase::ModuleBase;

    /// A craft under way of a recipe that the game does not have ends with nothing made.
    static void DropUnknownIds(StoredStates& states);

    /// Raises when there are too few skill points.
    void OpenRecipe(const std::string& recipeId);
    bool IsRecipeOpened(std::string_view id) const;
    void MarkAsWatched(const std::string& id);

    /// Does nothing while a craft runs, or when materials or room are lacking.
    void Craft(const std::string& recipeId);
    /// Takes the materials and gives the product, mailing what does not fit. When materials have gone missing
    /// meanwhile, the craft just ends.
    void CompleteCraft();
    /// A generous estimate that counts on slots which the materials will free.
    bool CanPlaceInInventory(const CraftRecipe& recipe);
    bool ResourcesAvailable(const CraftRecipe& recipe);

    /// Closes the recipes that were paid for and refunds their points, unless a craft runs.
    void Reset();
    bool CanReset() const { return !State.ActiveProcess; }
    void SpentSkillPointsBack();
    int CalcOpenedRecipiesSkillPoints() const;
    bool HasSpentSkillPoints() const { return CalcOpenedRecipiesSkillPoints() > 0; }

    /// Null when nothing makes that product.
    static const CraftRecipe* GetDefinitionById(std::string_view recipeId);
    const CraftState& GetState() const { return State; }
    CraftState& GetStateUnsafe() { return State; }

    Signal<const std::string&> OnOpenRecipe;
    Signal<const std::string&> OnWatch;
    Signal<> OnCompleteCraft;
    Signal<> OnReset;

protected:
    void MakeDefaultStateProtected() override;
    void AfterSetState() override;

private:
    void RebuildRecipeStates();
    RecipeState& RecordOf(const std::string& recipeId) const;
};

}  // namespace ConcreteSharedLogic
