/*
 * Runs the player's crafting: which recipes are open, and the one craft that may be in progress.
 * Craft only checks and notes the start and end times; CompleteCraft takes the ingredients and
 * hands the product to the mail. The recipe records are rebuilt from the definitions whenever a
 * state is made or set, so the other methods can count on one record for each defined recipe.
 * Skill points pay for opening recipes and come back on Reset.
 */
#include "rules/crafting/CraftModule.h"

#include "base/Log.h"
#include "core/SharedTime.h"
#include "rules/definitions/Definitions.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/statistics/StatisticModule.h"

namespace ConcreteSharedLogic {

void CraftModule::MakeDefaultStateProtected() {
    // Has to come before the rebuild, which keeps records it finds; otherwise opened recipes would
    // stay open.
    State = {};
    RebuildRecipeStates();
}

void CraftModule::DropUnknownIds(StoredStates& states) {
    CraftState* craft = states.Find<CraftModule>();
    if (!craft || !craft->ActiveProcess || GetDefinitionById(craft->ActiveProcess->ResultId))
        return;
    Log::Warning("The save crafts {0}, which the game does not have; the craft ends", craft->ActiveProcess->ResultId);
    craft->ActiveProcess.reset();
}

void CraftModule::AfterSetState() {
    RebuildRecipeStates();
}

// Goes by the definitions, not the old list: a known recipe keeps its record, a new one starts as
// its definition says, and a record whose recipe is gone drops out. The result has the order of
// the definitions.
void CraftModule::RebuildRecipeStates() {
    std::vector<std::shared_ptr<RecipeState>> records;
    for (const CraftRecipe* recipe : Definitions::GetAll<CraftRecipe>()) {
        std::shared_ptr<RecipeState> record = State.GetState(recipe->ProductId);
        if (!record) {
            record = std::make_shared<RecipeState>();
            record->SetRecipeId(recipe->ProductId);
            record->IsOpened = recipe->IsOpened;
        }
        records.push_back(std::move(record));
    }
    State.RecipeStates = std::move(records);
}

// The reference leads to the record held by the state, so changes through it are kept. It must not
// be used after a rebuild, which may drop the record.
RecipeState& CraftModule::RecordOf(const std::string& recipeId) const {
    const std::shared_ptr<RecipeState> record = State.GetState(recipeId);
    if (!record)
        throw std::out_of_range("Not found recipe with id:" + recipeId);
    return *record;
}

const CraftRecipe* CraftModule::GetDefinitionById(std::string_view recipeId) {
    return Definitions::Get<CraftRecipe>([&](const CraftRecipe& row) { return row.ProductId == recipeId; });
}

void CraftModule::OpenRecipe(const std::string& recipeId) {
    RecipeState& record = RecordOf(recipeId);
    if (record.IsOpened)
        return;
    auto& points = SharedLogic.Get<SkillpointsModule>();
    // A negative cost counts as 0, which also keeps the cast from turning it into a huge number.
    const auto cost = static_cast<uint32_t>(std::max(0, record.Recipe().OpenCost));
    if (points.GetPoints() < cost)
        throw std::logic_error("Not enough points");
    record.IsOpened = true;
    points.Consume(cost);
    OnOpenRecipe(recipeId);
}

// An unknown id gives false here, where RecordOf would throw.
bool CraftModule::IsRecipeOpened(std::string_view id) const {
    const std::shared_ptr<RecipeState> record = State.GetState(id);
    return record && record->IsOpened;
}

void CraftModule::MarkAsWatched(const std::string& id) {
    RecipeState& record = RecordOf(id);
    // Too low a level leaves the recipe unwatched without an error.
    if (SharedLogic.Get<ExperienceModule>().GetLvl() < record.LvlToOpen())
        return;
    record.IsWatched = true;
    OnWatch(id);
}

void CraftModule::Craft(const std::string& recipeId) {
    if (State.ActiveProcess)
        return;
    const CraftRecipe& recipe = RecordOf(recipeId).Recipe();
    // The ingredients stay in the inventory during the craft, so they can be spent elsewhere
    // before it ends.
    if (!CanPlaceInInventory(recipe) || !ResourcesAvailable(recipe))
        return;
    const int64_t now = SharedTime::GetTimestamp();
    // Times are in milliseconds: a craft of 30 seconds ends at now + 30000. The product is
    // computed in 64 bits, as 30 days would already exceed 32.
    State.ActiveProcess = ActiveCraft{recipe.ProductId, now, now + int64_t{recipe.CraftTimeInSeconds} * 1000};
}

void CraftModule::CompleteCraft() {
    if (!State.ActiveProcess)
        return;
    // Copied, because the reset on the next step destroys the original.
    const std::string recipeId = State.ActiveProcess->ResultId;
    State.ActiveProcess.reset();
    const CraftRecipe& recipe = RecordOf(recipeId).Recipe();
    // Checked again, since the inventory may have changed since Craft. The process is already
    // cleared, so a craft that lacks ingredients ends with nothing taken and nothing made.
    if (!ResourcesAvailable(recipe))
        return;

    for (const auto& [id, count] : recipe.Requirements)
        SharedLogic.Get<PlayerInventoryModule>().Remove(id, count);
    SharedLogic.Get<MailStorageModule>().Give(recipe.ProductId, recipe.Count, "Craft");
    OnCompleteCraft();
    SharedLogic.Get<StatisticModule>().StoreStatitic(ActionType::Craft, recipe.ProductId, recipe.Count);
}

// Counts the room that the ingredients will leave as well as what is free now. With two
// unstackable ingredients, a product that stacks to 20 and no free room, 2 * 20 + 0 = 40 units
// fit.
bool CraftModule::CanPlaceInInventory(const CraftRecipe& recipe) {
    auto& inventory = SharedLogic.Get<PlayerInventoryModule>();
    int64_t freed = 0;
    for (const auto& [id, count] : recipe.Requirements)
        if (Definitions::Get<GameItem>(id)->StackSize == 1 || inventory.AnyStackLessOrEqual(id, count))
            freed += count;
    const int stackSize = Definitions::Get<GameItem>(recipe.ProductId)->StackSize;
    return freed * stackSize + inventory.FreeCountFor(recipe.ProductId) >= recipe.Count;
}

// A recipe without requirements passes.
bool CraftModule::ResourcesAvailable(const CraftRecipe& recipe) {
    for (const auto& [id, count] : recipe.Requirements)
        if (SharedLogic.Get<PlayerInventoryModule>().Count(id) < count)
            return false;
    return true;
}

void CraftModule::Reset() {
    if (!CanReset())
        return;
    // Must precede the new default state, which forgets what was opened.
    SpentSkillPointsBack();
    MakeDefaultStateProtected();
    OnReset();
}

void CraftModule::SpentSkillPointsBack() {
    SharedLogic.Get<SkillpointsModule>().AddPoints(static_cast<uint32_t>(CalcOpenedRecipiesSkillPoints()));
}

// Recipes open by definition were not paid for and are skipped. Costs are clamped as in
// OpenRecipe, so opened recipes of cost 3 and 5 give back 8.
int CraftModule::CalcOpenedRecipiesSkillPoints() const {
    int points = 0;
    for (const CraftRecipe* recipe : Definitions::GetAll<CraftRecipe>())
        if (!recipe->IsOpened && IsRecipeOpened(recipe->ProductId))
            points += std::max(0, recipe->OpenCost);
    return points;
}

}  // namespace ConcreteSharedLogic
