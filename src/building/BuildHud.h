#pragma once

#include "building/BuildManager.h"
#include "building/Furniture.h"
#include "engine/scene/Listed.h"

namespace Core {

class InteractionDetector;
class MoveStyleManager;
class CustomJoyStick;
}  // namespace Core

namespace Engine {
class MeshRenderer;
}

namespace Core {

enum class BuildingUIState { Show, Hide };
enum class BuildingPanelHeight { Show, Hide };

/// What build mode asks of the screens above it. `content/` connects them.
struct BuildingHooks {
    /// Draws the way from the player to the building site for a while: from, to, seconds.
    Signal<Vec3, Vec3, float> ShowWay;
};

inline Global<BuildingHooks> buildingHooks;

/// One entry of the building menu: the piece's picture and what it costs.
class BuildUnitUI : public Component {
public:
    void Init(SpritePtr icon, const ItemCountMap& resources);
    Toggle& GetToggle() const { return *_toggle; }

    Ref<Image> _mainIcon;
    Template<> _resWindow;  ///< one cost: an image and a label
    Ref<SceneObject> _resParent;
    Ref<Toggle> _toggle;
};

/// One entry of the furniture menu, with how many the player holds.
class FurnUnitUI : public Component {
public:
    void Init(SpritePtr icon);
    /// Blank below 2.
    void SetCount(int count);
    void SetID(std::string id) { _id = std::move(id); }
    const std::string& GetID() const { return _id; }
    void SetActive(bool active);
    Toggle& GetToggle() const { return *_toggle; }

    Ref<Image> _mainIcon;
    Ref<Toggle> _toggle;
    Ref<Label> _countText;
    std::string _id;
};

/// The upgrade panel: the next level of the piece in the crosshair, and what it costs.
class UpgradeUnitUI : public Component {
public:
    void Init(const BuildItem* upgradeItem);

    Ref<Image> _mainIcon;
    Ref<Label> _textLabel;
    Template<> _resWindow;
    Ref<SceneObject> _resParent;
    std::vector<Ref<SceneObject>> _resObjects;

protected:
    void OnStart() override { Init(nullptr); }
};

/// The delete panel: what "Delete" would take away.
class DeleteUnitUI : public Component {
public:
    void Init(SpritePtr icon, std::string_view label);

    Ref<Image> _mainIcon;
    Ref<Label> _textLabel;

protected:
    void OnStart() override;
};

/// Build mode, as a state of the HUD: it slides the HUD's panels away and the build panel in, switches the stick and
/// the crosshair's mode, and tells the category.
class BuildingShower : public Listed<BuildingShower> {
public:
    struct Slide {
        Ref<RectTransform> panel;
        Vec2 showCoords{0};  ///< where it stands in play
        Vec2 hideCoords{0};  ///< where it stands in build mode
    };

    void Show();
    void Hide();
    void SetPreFoundVisible(bool state);
    BuildingUIState GetBuildingUIState() const { return _state; }
    static void PlayGUISound();

    Ref<class ShowHideBuildButton> _closeButton;
    Ref<CustomJoyStick> _joystick;
    Ref<SceneObject> _buildButton;
    float _estimatedTime = 1.5f;  ///< seconds of a slide
    BuildingUIState _state = BuildingUIState::Hide;
    Slide _build;  ///< the build panel: shown at `showCoords` in build mode
    /// What holds the build panel: switched on as build mode opens, and off once the panel has slid away.
    Ref<SceneObject> _buildPanelHolder;
    Slide _buttons;
    Slide _bottomButtons;
    Slide _questPanel;
    Ref<SceneObject> _buildingManagerObj;
    Ref<SceneObject> _upgradingManagerObj;
    Ref<SceneObject> _furnituringManagerObj;
    Ref<SceneObject> _destroyingManagerObj;
    float _time = 0;
    Ref<SceneObject> _player;
    Ref<InteractionDetector> _interactionDetector;
    Ref<MoveStyleManager> _moveStyleManager;
    std::vector<Ref<MeshRenderer>> _preFoundationMeshes;
    Ref<UpgradeUnitUI> UpgradeUI;
    Ref<DeleteUnitUI> DeleteUI;
    Ref<SceneObject> _buildingVfx;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    Routine FindPlayer();
};

/// The HUD's build button, and the build panel's close button: they open build mode near the building site, and
/// close it when the player walks out of reach.
class ShowHideBuildButton : public Component {
public:
    void ShowOrHideBuildUI(bool showWayNotif);
    void HideBuildUI();
    /// Whether the player stands too far from the site; false when either cannot be found.
    bool CheckPosition(bool showNotif);

    Ref<BuildingShower> _buildingShower;
    Ref<BuildManager> _buildManager;
    Ref<FurnManager> _furnManager;
    bool _isOpenHUDButton = true;
    Ref<Button> _buildButton;
    float _showPanelDistance = 25;  ///< metres round the site
    bool _inited = false;
    Ref<SceneObject> playerPos;
    Ref<SceneObject> buildingSitePos;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void SetManagers(bool enabled);
};

/// Folds the build panel down and up.
class BuildingSmaller : public Component {
public:
    /// Degrees that the fold button's glyph, which points right, is turned: down while the panel is up, to fold it,
    /// and up while it is folded.
    static constexpr float ShownGlyphAngle = -90;
    static constexpr float HiddenGlyphAngle = 90;

    void Switch();
    void Show();
    void Hide();

    float _estimatedTime = 1.5f;  ///< seconds of a fold
    BuildingPanelHeight _state = BuildingPanelHeight::Show;
    Ref<SceneObject> _buttonTrans;
    Ref<RectTransform> _panelTrans;
    Vec2 _panelShowCoords{0};
    Vec2 _panelHideCoords{0};
    Ref<Button> _btn;
    float _time = 0;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
};

/// The category tabs of the build panel, which click.
class BuildCategoriesPanel : public Component {
public:
    std::vector<Ref<Toggle>> _toggles;

protected:
    void OnStart() override;
};

/// Shows and hides a panel on each release of "Build".
class PanelHolder : public Component {
public:
    Ref<SceneObject> _panel;

private:
    void OnUpdate() override;
};

}  // namespace Core
