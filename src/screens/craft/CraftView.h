#pragma once

#include <tsl/ordered_map.h>

#include "rules/definitions/GameItem.h"
#include "shell/Shell.h"
#include "shell/screens/ScreenNames.h"

namespace ConcreteSharedLogic {
class CraftModule;
class ExperienceModule;
class SkillpointsModule;
struct CraftRecipe;
}  // namespace ConcreteSharedLogic

namespace Engine {
class GridLayout;
class ToggleGroup;
}  // namespace Engine

namespace Core {

class CraftView;
class RecipeView;

/// What a cell of the craft screen says about its recipe.
enum class CraftElementState : uint8_t {
    Unavailable,  ///< the player's level is too low
    Opened,
    CanOpen,   ///< closed, and the skill points suffice
    CantOpen,  ///< closed, and they do not
    Empty,     ///< a filler that stands for no recipe
};

/// Built afresh for every redraw of a cell.
struct CraftElementModel {
    const GameItem* Item = nullptr;  ///< the product; none for a filler
    CraftElementState RecipeState = CraftElementState::Empty;
    Ref<ToggleGroup> Group;
    SpritePtr BackgroundSprite;
    Ref<CraftView> RootView;
};

/// One cell of the craft grid: a toggle with the product's picture, a lock and a mark that the recipe can be opened.
class CraftElement : public Component {
public:
    void SetModel(CraftElementModel model) { _model = std::move(model); }
    /// Does nothing without a model.
    void Draw();
    const std::optional<CraftElementModel>& Model() const { return _model; }

    Ref<Image> _background, _itemImage;
    Ref<Toggle> _toggle;
    Ref<SceneObject> _infoMark, _lockMark;

private:
    void OnCreate() override;
    void OnToggle(bool on);

    std::optional<CraftElementModel> _model;
};

/// The craft screen: every hand recipe as a cell of a grid, the skill points, and the recipe panel, which opens and
/// crafts the selected one. A paid reset gives back the points spent on recipes. The grid is built at the first showing
/// and from then on follows the craft module's notices; closing only hides the screen.
class CraftView : public Component {
public:
    static constexpr std::string_view TypeName = ScreenNames.CraftView;
    static constexpr uint32_t ResetCraftCost = 5;  ///< coins

    /// From a cell whose toggle went on.
    void NotifyOnSelect(const std::string& recipeId);
    /// The product id of the last selected recipe.
    const std::optional<std::string>& CurrentSelected() const { return _currentSelected; }
    /// Raises for an id that has no cell.
    RectTransform& GetRectOf(const std::string& reciepeId) const;
    RectTransform& GetRectOfCraftButton() const;
    RectTransform& GetCloseButtonRect() const;
    /// Empty cells after `recipes` in a grid of `columns`: at least four full rows, and never a ragged last one.
    static int FillerCount(int columns, int recipes);
    /// The cells that stand for recipes, in the order of the game data.
    const tsl::ordered_map<std::string, Ref<CraftElement>>& Elements() const { return _craftElements; }

    Ref<GridLayout> _togglesGrid;  ///< its column count is fixed
    Ref<ToggleGroup> _toggleGroup;
    Template<CraftElement> _template;
    Ref<SceneObject> _craftElementContentRoot;
    SpritePtr _activeBgSprite, _inactiveBgSprite;
    Ref<RecipeView> _recipeView;
    Ref<Button> _resetButton, _closeButton;
    Ref<Label> _skillpointsLabel;

private:
    void OnCreate() override;
    void OnStart() override;

    void BuildGrid();
    CraftElementModel ModelOf(const CraftRecipe& recipe);
    void RefreshAll();
    void Refresh(const std::string& recipeId);
    void DrawSkillPoints();
    void AskForReset();
    void PaidReset();

    ConcreteSharedLogic::CraftModule* _craftModule = nullptr;
    ConcreteSharedLogic::ExperienceModule* _experienceModule = nullptr;
    ConcreteSharedLogic::SkillpointsModule* _skillpointsModule = nullptr;
    std::unordered_map<std::string, const CraftRecipe*> _recipeCache;
    tsl::ordered_map<std::string, Ref<CraftElement>> _craftElements;
    std::optional<std::string> _currentSelected;
};

}  // namespace Core
