/*
 * Shows one recipe with its requirements and lets the player open or craft it. SetModel stores the
 * selection, and Draw derives the whole panel from CurrentState, so the module notices and button
 * handlers only need to call Draw again. A running craft takes the panel over: ShownRecipe then
 * returns its recipe instead of the selection, and RunProgress slides the bar until FinishCraft
 * completes it. The modules fetched in OnCreate must be there before the first drawing.
 */
#include "screens/craft/RecipeView.h"

#include "core/SharedTime.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "rules/crafting/CraftModule.h"
#include "rules/definitions/Definitions.h"
#include "rules/economy/SkillpointsModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/player/ExperienceModule.h"
#include "screens/inventory/HintView.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

// Only the owned number turns to the error colour, and only when it is below the need: 3 of 5
// gives a 3 in the error colour and /5 in the default one. Owning exactly enough keeps the
// default.
std::string RecipeElement::CountText(const RecipeElementModel& model, Color defaultColor, Color errorColor) {
    const Color owned = model.OwnedCount < model.NeededCount ? errorColor : defaultColor;
    return Format("<color=#{0}>{1}<color=#{2}>/{3}", owned.ToHex(), model.OwnedCount, defaultColor.ToHex(),
                  model.NeededCount);
}

void RecipeElement::SetModel(std::optional<RecipeElementModel> model) {
    _model = std::move(model);
    _countLabel->Object().SetActive(_model.has_value());
    _itemImage->Object().SetActive(_model.has_value());
    if (!_model)
        return;
    // The handler is added once and reused, since a cell gets a new model at every redraw.
    if (!_hint)
        _hint = Object().Add<HintTouchHandler>();
    _hint->Setup(_model->Item);
    _itemImage->SetSprite(SpriteOf(_model->Item->LoadIcon()));
    _countLabel->SetText(CountText(*_model, _defaultColor, _errorColor));
}

void RecipeView::OnCreate() {
    _inventoryModule = &GetModule<PlayerInventoryModule>();
    _craftModule = &GetModule<CraftModule>();
    _experienceModule = &GetModule<ExperienceModule>();
    _skillpointsModule = &GetModule<SkillpointsModule>();

    // Notices also arrive while the panel is hidden or has no recipe; Draw returns early in both
    // cases.
    _inventoryModule->OnStorageChange.Add(*this, [this] { Draw(); });
    _craftModule->OnOpenRecipe.Add(*this, [this](const std::string& id) {
        if (_model && _model->ProductId == id)
            Draw();
    });
    _craftModule->OnCompleteCraft.Add(*this, [this] { OnCompleteCraft(); });
    _craftModule->OnReset.Add(*this, [this] { Draw(); });

    _craftButton->OnClick.Add(*this, [this] {
        CraftRequest();
        PlayClickSound();
    });
    _openButton->OnClick.Add(*this, [this] {
        OpenRequest();
        PlayClickSound();
    });
}

// A craft whose end passed while the panel was hidden can be completed by this redraw, through
// RunProgress.
void RecipeView::OnEnable() {
    if (_model)
        Draw();
}

void RecipeView::SetModel(const CraftRecipe* recipe) {
    if (!recipe)
        throw std::invalid_argument("recipe cannot be null");
    _model = recipe;
    Draw();
}

RectTransform& RecipeView::GetCraftButtonRect() const {
    return _craftButton->Object().Require<RectTransform>();
}

// Falls back to the selection when no craft runs or its product has no recipe. It can return null
// only while nothing is selected, so callers that dereference it rely on SetModel having run.
const CraftRecipe* RecipeView::ShownRecipe() const {
    if (const std::optional<ActiveCraft>& running = _craftModule->GetState().ActiveProcess)
        if (const CraftRecipe* recipe = CraftModule::GetDefinitionById(running->ResultId))
            return recipe;
    return _model;
}

// The order of the tests decides: a running craft hides everything else, and a level too low is
// reported before a closed recipe, whose open button therefore never shows below the required
// level.
RecipeView::ViewState RecipeView::CurrentState() const {
    const CraftRecipe& recipe = *ShownRecipe();
    if (_craftModule->GetState().ActiveProcess)
        return ViewState::CraftLaunched;
    if (_experienceModule->GetLvl() < recipe.RequiredLevel)
        return ViewState::RestrictedByLevel;
    if (!_craftModule->IsRecipeOpened(recipe.ProductId))
        return ViewState::RecipeClosed;
    return _craftModule->ResourcesAvailable(recipe) ? ViewState::CraftAvailable : ViewState::NotEnoughResources;
}

void RecipeView::Draw() {
    if (!IsActiveAndEnabled() || !_model)
        return;
    const CraftRecipe& recipe = *ShownRecipe();
    const GameItem& product = *Definitions::Get(recipe.ProductId);
    _productImage->SetSprite(SpriteOf(product.LoadIcon()));
    _titleLabel->SetText(Localize(product.GetNameKey()));
    _descriptionLabel->SetText(Localize(product.GetDescriptionKey()));

    // Cells beyond the last requirement are emptied, so nothing stays from the recipe drawn
    // before. Requirements beyond the last cell are not shown.
    auto requirement = recipe.Requirements.begin();
    for (const Ref<RecipeElement>& cell : _recipeElements) {
        if (requirement == recipe.Requirements.end()) {
            cell->SetModel(std::nullopt);
            continue;
        }
        const auto& [id, count] = *requirement++;
        cell->SetModel(RecipeElementModel{Definitions::Get(id), _inventoryModule->Count(id), count});
    }

    const ViewState state = CurrentState();
    // The button stays clickable without enough resources, so that CraftRequest can tell the
    // player why nothing is made; only its picture looks disabled.
    const bool crafts = state == ViewState::CraftAvailable || state == ViewState::NotEnoughResources;
    _craftButton->Object().SetActive(crafts || state == ViewState::CraftLaunched);
    _craftButton->SetInteractable(crafts);
    if (crafts && _craftButton->face)
        _craftButton->face->SetSprite(state == ViewState::CraftAvailable ? _buttonEnabledSprite
                                                                         : _buttonDisabledSprite);
    _openButton->Object().SetActive(state == ViewState::RecipeClosed);
    _openButtonLabel->SetText(std::to_string(recipe.OpenCost));
    _restrictedByLevelPanel->SetActive(state == ViewState::RestrictedByLevel);
    _restrictedLabel->SetText(Localize("required_level_key") + std::to_string(recipe.RequiredLevel));
    _craftSlider->Object().SetActive(state == ViewState::CraftLaunched);
    if (state == ViewState::CraftLaunched)
        RunProgress();
}

// Room in the inventory is tested first, so when both are lacking the player hears about the
// inventory.
void RecipeView::CraftRequest() {
    const CraftRecipe& recipe = *ShownRecipe();
    if (!_craftModule->CanPlaceInInventory(recipe))
        return Tell("inventory_is_full");
    if (!_craftModule->ResourcesAvailable(recipe))
        return Tell("not_enough_resources");
    _craftModule->Craft(recipe.ProductId);
    Draw();
}

void RecipeView::OpenRequest() {
    const CraftRecipe& recipe = *ShownRecipe();
    // Points are unsigned and a cost is not.
    if (int64_t{_skillpointsModule->GetPoints()} < int64_t{recipe.OpenCost})
        return Tell("not_enough_points_to_study");
    // No Draw follows here: the panel redraws when the module's OnOpenRecipe notice names the
    // shown product.
    _craftModule->OpenRecipe(recipe.ProductId);
}

void RecipeView::Tell(const std::string& key) {
    _notif->Show(_inventoryFullNotifData, Localize(key), nullptr);
}

// Draw calls this at every redraw during a craft, so a slide already under way is left alone
// instead of being started again.
void RecipeView::RunProgress() {
    if (_craftDelay.IsActive())
        return;
    const std::optional<ActiveCraft>& running = _craftModule->GetState().ActiveProcess;
    if (!running)
        return;
    const int64_t now = SharedTime::GetTimestamp();
    _finishingProduct = running->ResultId;
    // The end has passed already, so the craft is completed without a slide.
    if (running->EndTimestamp - now < 0) {
        FinishCraft();
        return;
    }
    const int64_t length = running->EndTimestamp - running->StartTimestamp;
    // The bar starts at the part already done: with start 1000, end 5000 and now 2000 it is set to
    // 0.25 and slides to 1 in 3 seconds. A length of 0 or less fills it at once.
    _craftSlider->SetValue(length > 0 ? static_cast<float>(now - running->StartTimestamp) / static_cast<float>(length)
                                      : 1.f);
    _craftDelay =
        Tweens::Slide(*_craftSlider, 1, static_cast<float>(running->EndTimestamp - now) / 1000.f).OnComplete([this] {
            FinishCraft();
        });
}

void RecipeView::FinishCraft() {
    // The core may have been replaced meanwhile; the module of the moment completes the craft.
    GetModule<CraftModule>().CompleteCraft();
    // Reset after the completion, because OnCompleteCraft reads _finishingProduct if its notice
    // comes during that call, and before Draw, so that RunProgress can start a slide for a
    // following craft.
    _craftDelay = {};
    _finishingProduct.clear();
    Draw();
}

void RecipeView::OnCompleteCraft() {
    Audio::Play2D("Craft_Stuk_stuk");
    // _finishingProduct is empty when the craft was completed without this panel's slide; the
    // shown recipe then names the product.
    const std::string product = _finishingProduct.empty() && _model ? ShownRecipe()->ProductId : _finishingProduct;
    AnalManager::OnCraft(product, 1, _experienceModule->GetLvl(), SceneNames::CurrentScene());
    Draw();
}

}  // namespace Core
