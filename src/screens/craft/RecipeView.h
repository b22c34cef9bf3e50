#pragma once

#include "engine/scene/Tween.h"
#include "rules/definitions/GameItem.h"
#include "shell/Shell.h"
#include "shell/feed/NotificationViews.h"

namespace ConcreteSharedLogic {
class CraftModule;
class ExperienceModule;
class PlayerInventoryModule;
class SkillpointsModule;
struct CraftRecipe;
}  // namespace ConcreteSharedLogic

namespace Core {

class HintTouchHandler;

/// One requirement of the shown recipe: what is held against what is needed.
struct RecipeElementModel {
    const GameItem* Item = nullptr;
    int OwnedCount = 0;
    int NeededCount = 0;
};

/// A cell of the recipe panel for one required item. Holding it shows the item's hint.
class RecipeElement : public Component {
public:
    /// None hides the cell's picture and count.
    void SetModel(std::optional<RecipeElementModel> model);
    /// "<color=#{0}>{1}<color=#{2}>/{3}", in the error colour while too few are held.
    static std::string CountText(const RecipeElementModel& model, Color defaultColor, Color errorColor);

    Ref<Image> _itemImage;
    Ref<Label> _countLabel;
    Color _defaultColor, _errorColor;

private:
    std::optional<RecipeElementModel> _model;
    Ref<HintTouchHandler> _hint;
};

/// The right-hand half of the craft screen. It shows one recipe and, by its state, a craft button, an open button
/// priced in skill points, the level it needs, or the progress of the running craft. That progress is a tween which
/// completes the craft at its end time, whether or not the screen is shown.
class RecipeView : public Component {
public:
    /// What the panel shows, tested from the top.
    enum class ViewState : int32_t {
        CraftAvailable = 0,
        NotEnoughResources = 1,
        RecipeClosed = 2,
        RestrictedByLevel = 3,
        CraftLaunched = 4,
    };

    /// Raises without a recipe.
    void SetModel(const CraftRecipe* recipe);
    RectTransform& GetCraftButtonRect() const;
    /// While a craft runs, its recipe, whichever is selected.
    const CraftRecipe* ShownRecipe() const;
    ViewState CurrentState() const;
    bool IsCrafting() const { return _craftDelay.IsActive(); }

    Ref<Label> _titleLabel, _descriptionLabel;
    Ref<Image> _productImage;
    std::vector<Ref<RecipeElement>> _recipeElements;
    Ref<Button> _craftButton;
    SpritePtr _buttonEnabledSprite, _buttonDisabledSprite;
    Ref<SceneObject> _restrictedByLevelPanel;
    Ref<Label> _restrictedLabel;
    Ref<Button> _openButton;
    Ref<Label> _openButtonLabel;
    NotificationViewData _inventoryFullNotifData;
    Ref<NotificationView> _notif;
    Ref<Slider> _craftSlider;

private:
    void OnCreate() override;
    void OnEnable() override;

    void Draw();
    void CraftRequest();
    void OpenRequest();
    void RunProgress();
    void FinishCraft();
    void OnCompleteCraft();
    void Tell(const std::string& key);

    const CraftRecipe* _model = nullptr;
    ConcreteSharedLogic::PlayerInventoryModule* _inventoryModule = nullptr;
    ConcreteSharedLogic::CraftModule* _craftModule = nullptr;
    ConcreteSharedLogic::ExperienceModule* _experienceModule = nullptr;
    ConcreteSharedLogic::SkillpointsModule* _skillpointsModule = nullptr;
    Tween _craftDelay;
    std::string _finishingProduct;  ///< the product of the craft that the tween is completing
};

}  // namespace Core
