/*
 * Shows the hand recipes as a grid of toggles and passes the selected one to the recipe panel.
 * CraftView derives a model for each recipe from level, skill points and the recipe's record, and
 * CraftElement draws that model. Module callbacks and events rebuild the models after a change.
 * OnCreate has to fill the recipe cache before OnStart builds the grid from it.
 */
#include "screens/craft/CraftView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"
#include "rules/GameEvents.h"
#include "rules/crafting/CraftModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/economy/MoneyModule.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/player/ExperienceModule.h"
#include "screens/craft/RecipeView.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/YesNoDialog.h"

namespace Core {

namespace {

struct StateLook {
    bool infoMark, lockMark;
    float alpha;
    bool pressable;
};

// CanOpen and CantOpen differ only in the info mark. A locked recipe stays pressable, so it can
// still be selected; Empty falls through to an invisible item that can't be pressed.
StateLook LookOf(CraftElementState state) {
    switch (state) {
    case CraftElementState::Unavailable: return {false, true, 0.5f, true};
    case CraftElementState::Opened: return {false, false, 1, true};
    case CraftElementState::CanOpen: return {true, false, 0.5f, true};
    case CraftElementState::CantOpen: return {false, false, 0.5f, true};
    case CraftElementState::Empty: break;
    }
    return {false, false, 0, false};
}

}  // namespace

void CraftElement::OnCreate() {
    _toggle->OnValueChanged.Add(*this, [this](bool on) { OnToggle(on); });
}

void CraftElement::OnToggle(bool on) {
    // Switching off needs no action, and filler cells carry no item to select.
    if (!on || !_model || !_model->Item || !_model->RootView)
        return;
    _model->RootView->NotifyOnSelect(_model->Item->Id);
    PlayClickSound();
}

void CraftElement::Draw() {
    if (!_model)
        return;
    // An empty cell skips the sprite because its item image gets alpha 0 below.
    if (_model->RecipeState != CraftElementState::Empty && _model->Item)
        _itemImage->SetSprite(SpriteOf(_model->Item->LoadIcon()));
    if (_toggle->Group() != _model->Group.Get())
        _toggle->SetGroup(_model->Group.Get());
    _background->SetSprite(_model->BackgroundSprite);

    const StateLook look = LookOf(_model->RecipeState);
    _infoMark->SetActive(look.infoMark);
    _lockMark->SetActive(look.lockMark);
    _itemImage->SetAlpha(look.alpha);
    _toggle->SetInteractable(look.pressable);
}

void CraftView::OnCreate() {
    _craftModule = &GetModule<CraftModule>();
    _experienceModule = &GetModule<ExperienceModule>();
    _skillpointsModule = &GetModule<SkillpointsModule>();

    // Whether a recipe can be opened depends on the shared skill points, so opening one can change
    // the look of others. Being watched concerns a single cell.
    _craftModule->OnOpenRecipe.Add(*this, [this](const std::string&) { RefreshAll(); });
    _craftModule->OnWatch.Add(*this, [this](const std::string& id) { Refresh(id); });
    _craftModule->OnReset.Add(*this, [this] { RefreshAll(); });
    Events().SubscribeTo<LevelUpEvent>(*this, [this](const LevelUpEvent&) { RefreshAll(); });
    Events().SubscribeTo<SkillPointsUpdateEvent>(*this, [this](const SkillPointsUpdateEvent&) { DrawSkillPoints(); });

    // Product ids key both the cache and the cells, so two recipes for one product could not be
    // told apart.
    for (const CraftRecipe* recipe : Definitions::GetAll<CraftRecipe>())
        if (!_recipeCache.emplace(recipe->ProductId, recipe).second)
            throw std::invalid_argument(Format("Two hand recipes make {0}", recipe->ProductId));

    _closeButton->OnClick.Add(*this, [this] {
        Object().SetActive(false);
        PlayClickSound();
    });
    _resetButton->OnClick.Add(*this, [this] {
        AskForReset();
        PlayClickSound();
    });
}

void CraftView::OnStart() {
    BuildGrid();
    DrawSkillPoints();
}

void CraftView::BuildGrid() {
    // Cells follow the recipe records, not the cache: a recipe without a record gets no cell, and
    // a record without a cached recipe is an error.
    for (const std::shared_ptr<RecipeState>& state : _craftModule->GetState().RecipeStates) {
        const auto cached = _recipeCache.find(state->RecipeId());
        if (cached == _recipeCache.end())
            throw std::out_of_range(Format("Not found key <color=red>{0}</color> in cache!", state->RecipeId()));
        CraftElement& cell = _template.Instantiate(_craftElementContentRoot.Get());
        cell.SetModel(ModelOf(*cached->second));
        cell.Draw();
        _craftElements.emplace(cached->second->ProductId, cell);
    }

    // Fillers never enter _craftElements, so refreshes and look-ups don't see them.
    const int fillers = FillerCount(_togglesGrid->Columns(), static_cast<int>(_craftElements.size()));
    for (int i = 0; i < fillers; ++i) {
        CraftElement& filler = _template.Instantiate(_craftElementContentRoot.Get());
        filler.SetModel({.RecipeState = CraftElementState::Empty,
                         .Group = _toggleGroup,
                         .BackgroundSprite = _inactiveBgSprite,
                         .RootView = *this});
        filler.Draw();
    }

    // Keeps a selection that the group already has. Otherwise the running craft's cell is chosen,
    // or the first entry of _craftElements when nothing runs or the product has no cell.
    if (_toggleGroup->Current() || _craftElements.empty())
        return;
    const std::optional<ActiveCraft>& running = _craftModule->GetState().ActiveProcess;
    const auto chosen = running ? _craftElements.find(running->ResultId) : _craftElements.end();
    const Ref<CraftElement> cell = chosen != _craftElements.end() ? chosen->second : _craftElements.begin()->second;
    cell->_toggle->SetOn(true);
}

// Pads the grid to at least four rows, then to a full last row. With 5 columns, 12 recipes need 20
// - 12 = 8 fillers, 23 need 5 - 3 = 2, and 25 need none, thanks to the outer remainder. Raising
// columns to 1 avoids a division by zero.
int CraftView::FillerCount(int columns, int recipes) {
    columns = std::max(1, columns);
    return 4 * columns >= recipes ? 4 * columns - recipes : (columns - recipes % columns) % columns;
}

CraftElementModel CraftView::ModelOf(const CraftRecipe& recipe) {
    // Level comes first: below it the recipe is Unavailable whatever its record or the points say.
    const bool reached = _experienceModule->GetLvl() >= recipe.RequiredLevel;
    CraftElementState state = CraftElementState::Unavailable;
    if (reached) {
        // A missing record counts as not opened. With a cost of 3, exactly 3 points give CanOpen
        // and 2 give CantOpen.
        const std::shared_ptr<RecipeState> record = _craftModule->GetState().GetState(recipe.ProductId);
        if (record && record->IsOpened)
            state = CraftElementState::Opened;
        // Points are unsigned and a cost is not.
        else if (int64_t{_skillpointsModule->GetPoints()} < int64_t{recipe.OpenCost})
            state = CraftElementState::CantOpen;
        else
            state = CraftElementState::CanOpen;
    }
    return {.Item = Definitions::Get(recipe.ProductId),
            .RecipeState = state,
            .Group = _toggleGroup,
            .BackgroundSprite = reached ? _activeBgSprite : _inactiveBgSprite,
            .RootView = *this};
}

// Before the grid exists this loops over nothing, so early events do no harm. Each cell's key came
// from the cache, so at() finds it.
void CraftView::RefreshAll() {
    for (const auto& [id, cell] : _craftElements) {
        cell->SetModel(ModelOf(*_recipeCache.at(id)));
        cell->Draw();
    }
}

void CraftView::Refresh(const std::string& recipeId) {
    const auto cell = _craftElements.find(recipeId);
    if (cell == _craftElements.end()) {
        // Before the grid is built, there is nothing to redraw.
        if (_craftElements.empty())
            return;
        throw std::out_of_range(Format("The craft screen has no cell for {0}", recipeId));
    }
    cell->second->SetModel(ModelOf(*_recipeCache.at(recipeId)));
    cell->second->Draw();
}

void CraftView::DrawSkillPoints() {
    _skillpointsLabel->SetText(std::to_string(_skillpointsModule->GetPoints()));
}

void CraftView::NotifyOnSelect(const std::string& recipeId) {
    _currentSelected = recipeId;
    _recipeView->SetModel(_recipeCache.at(recipeId));
    const std::shared_ptr<RecipeState> record = _craftModule->GetState().GetState(recipeId);
    // Marks a recipe only on its first selection; later ones skip the module call.
    if (record && !record->IsWatched)
        _craftModule->MarkAsWatched(recipeId);
}

// Throws for an unknown id, and for any id until BuildGrid has run.
RectTransform& CraftView::GetRectOf(const std::string& reciepeId) const {
    const auto cell = _craftElements.find(reciepeId);
    if (cell == _craftElements.end())
        throw std::out_of_range("not found reciepe with id in craft view " + reciepeId);
    return cell->second->Object().Require<RectTransform>();
}

RectTransform& CraftView::GetRectOfCraftButton() const {
    return _recipeView->GetCraftButtonRect();
}

RectTransform& CraftView::GetCloseButtonRect() const {
    return _closeButton->Object().Require<RectTransform>();
}

void CraftView::AskForReset() {
    // The dialog appears only if the module permits a reset and there are spent points to give
    // back.
    if (!_craftModule->CanReset() || !_craftModule->HasSpentSkillPoints())
        return;
    YesNoDialog::Show(
        Localize("reset_craft_title"), Format(Localize("reset_craft_text"), ResetCraftCost), Localize("yes_button_key"),
        [view = Ref<CraftView>(*this)] {
            // The dialog can outlive the screen, so the reference is tested before use.
            if (view)
                view->PaidReset();
        },
        Localize("no_button_key"), [] {});
}

void CraftView::PaidReset() {
    // Payment comes first: if it fails, the recipes stay as they are and no purchase is reported.
    if (!GetModule<MoneyModule>().SpendMoney(ResetCraftCost))
        return;
    _craftModule->Reset();
    AnalManager::InAppPurchase("SkillReset", "SkillReset", 1, static_cast<int>(ResetCraftCost), "Coin");
}

}  // namespace Core
