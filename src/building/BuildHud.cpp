/*
 * Runs build mode's part of the HUD and fills the entries and panels of its menus. A click reaches
 * `ShowOrHideBuildUI`, which checks the distance to the site and has `BuildingShower` change
 * `_state` and reset `_time`; `OnUpdate` works out the panel positions from those two fields.
 * Opening calls `Show` before the managers start. Walking away and disabling the shower both close
 * the mode through `HideBuildUI`, so the managers stop along with the panels.
 */
#include "building/BuildHud.h"

#include "building/OlderBuilding.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "player/controls/CustomInput.h"
#include "player/interactions/InteractionDetector.h"
#include "player/movement/CharacterMover.h"
#include "rules/definitions/Definitions.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

namespace {

constexpr float WaySeconds = 5;

void ShowIcon(Image& image, SpritePtr icon) {
    // Read before the move below, which can leave `icon` empty.
    const bool hasIcon = icon != nullptr;
    image.SetSprite(std::move(icon));
    image.SetColor(hasIcon ? Color::White() : Color{1, 1, 1, 0});
}

/// A copy of a cost row, with its item's picture and count.
SceneObject& AddCost(const Template<>& row, SceneObject* parent, const std::string& item, int count) {
    SceneObject& copy = row.Instantiate(parent);
    copy.SetActive(true);
    const auto* definition = Definitions::Get(item);
    if (auto* image = copy.GetInChildren<Image>())
        image->SetSprite(SpriteOf(definition->LoadIcon()));
    if (auto* label = copy.GetInChildren<Label>())
        label->SetText(std::to_string(count));
    return copy;
}

void Place(const BuildingShower::Slide& slide, bool isBuildMode, bool isBuildPanel, float t) {
    if (!slide.panel)
        return;
    // The build panel comes in as the others go.
    const bool goesToShow = isBuildPanel == isBuildMode;
    // Going away swaps the ends, so `t` runs from 0 to 1 both ways: with `showCoords` at x 0 and
    // `hideCoords` at x 200, a leaving panel stands at 50 when `t` is 0.25.
    const Vec2 from = goesToShow ? slide.hideCoords : slide.showCoords;
    const Vec2 to = goesToShow ? slide.showCoords : slide.hideCoords;
    slide.panel->SetAnchoredPosition(Lerp(from, to, t));
    // A panel on its way out takes no more touches: what slides in over its place must get the next tap.
    SceneObject& panel = slide.panel->Object();
    CanvasGroup* gate = panel.Get<CanvasGroup>();
    (gate ? *gate : panel.Add<CanvasGroup>()).admitsTouches = goesToShow;
}

}  // namespace

// Menu entries and panels

void BuildUnitUI::Init(SpritePtr icon, const ItemCountMap& resources) {
    _mainIcon->SetSprite(std::move(icon));
    // Rows are only added here, so an entry is meant to be filled once. `UpgradeUnitUI::Init` runs
    // again and again and therefore keeps its rows to destroy them.
    for (const auto& [item, count] : resources)
        AddCost(_resWindow, _resParent.Get(), item, count);
}

void FurnUnitUI::Init(SpritePtr icon) {
    _mainIcon->SetSprite(std::move(icon));
}

void FurnUnitUI::SetCount(int count) {
    _countText->SetText(count < 2 ? std::string() : std::to_string(count));
}

void FurnUnitUI::SetActive(bool active) {
    if (Object().IsActiveSelf() != active)
        Object().SetActive(active);
}

void UpgradeUnitUI::Init(const BuildItem* upgradeItem) {
    for (const Ref<SceneObject>& row : _resObjects)
        if (row)
            row->Destroy();
    _resObjects.clear();
    // Null means there is no next level. The old cost rows are already gone by now, so the panel
    // is left with the text alone.
    if (!upgradeItem) {
        ShowIcon(*_mainIcon, nullptr);
        _textLabel->SetText(Localize("buildingUI_noUpgradable"));
        return;
    }
    ShowIcon(*_mainIcon, SpriteOf(upgradeItem->LoadIcon()));
    _textLabel->SetText(Localize(upgradeItem->GetNameKey()));
    for (const auto& [item, count] : upgradeItem->Resources)
        _resObjects.emplace_back(&AddCost(_resWindow, _resParent.Get(), item, count));
}

void DeleteUnitUI::Init(SpritePtr icon, std::string_view label) {
    ShowIcon(*_mainIcon, std::move(icon));
    _textLabel->SetText(label);
}

void DeleteUnitUI::OnStart() {
    Init(nullptr, Localize("delete_object_not_selected_key"));
}

// Build mode

void BuildingShower::OnEnable() {
    Listed::OnEnable();
    if (_build.panel)
        _build.panel->Object().SetActive(true);
    _preFoundationMeshes.clear();
    // The search takes in inactive markers because `SetPreFoundVisible` switches them off: a
    // second enable would otherwise miss them. The list is cleared first so that they are not
    // listed twice.
    for (SceneObject* place : SceneObject::FindAllWithTag("AnchorFound"))
        if (auto* marker = place->GetInChildren<MeshRenderer>(Search::IncludeInactive))
            _preFoundationMeshes.emplace_back(marker);
    _buildingVfx = SceneObject::FindWithTag("BuildingVfx");
    SetPreFoundVisible(false);
    StartRoutine(FindPlayer());
}

void BuildingShower::OnDisable() {
    Listed::OnDisable();
    // Closing through the button, not just through `Hide`, also gives the managers their
    // `RemoveAll` and disables them.
    if (_closeButton)
        _closeButton->HideBuildUI();
}

Routine BuildingShower::FindPlayer() {
    // A finished clock puts the panels straight at their ends for the current state, with no slide
    // as the HUD appears.
    _time = _estimatedTime;
    // The player may appear later than the HUD, so the tag is looked up once a frame until it is
    // found.
    while (!_player) {
        _player = SceneObject::FindWithTag("Player");
        if (_player) {
            _interactionDetector = _player->GetInChildren<InteractionDetector>();
            _moveStyleManager = _player->GetInChildren<MoveStyleManager>();
        }
        co_await NextFrame{};
    }
    // Decided once per enable, after the player has turned up.
    if (_buildButton)
        _buildButton->SetActive(SceneObject::FindFirst<Building>() != nullptr);
}

void BuildingShower::Show() {
    if (_buildPanelHolder)
        _buildPanelHolder->SetActive(true);
    // Positions follow from `_time` and `_state` alone, so a switch in mid-slide starts from the
    // far end again.
    _time = 0;
    _state = BuildingUIState::Show;
    SetPreFoundVisible(true);
    if (_joystick)
        _joystick->SetNewType(1);
    if (_moveStyleManager)
        _moveStyleManager->SetMoveStyle(MoveStyle::Walk);
    AnalManager::OnBuildShow(true, PlayerLevel(), SceneNames::CurrentScene());
}

void BuildingShower::Hide() {
    _time = 0;
    _state = BuildingUIState::Hide;
    SetPreFoundVisible(false);
    if (_joystick)
        _joystick->SetNewType(0);
    if (_moveStyleManager)
        _moveStyleManager->SetStyleToRun();
    AnalManager::OnBuildShow(false, PlayerLevel(), SceneNames::CurrentScene());
}

// Only the building effect follows `state`; the markers are switched off for either value.
void BuildingShower::SetPreFoundVisible(bool state) {
    for (const Ref<MeshRenderer>& marker : _preFoundationMeshes)
        if (marker)
            marker->Object().SetActive(false);
    if (_buildingVfx)
        _buildingVfx->SetActive(state);
}

void BuildingShower::PlayGUISound() {
    Audio::Play2D("GUI (1)");
}

void BuildingShower::OnUpdate() {
    if (_time <= _estimatedTime)
        _time += Time::DeltaTime();
    // The clock stops just past `_estimatedTime`, and the clamp keeps the panels exactly at their
    // ends. With 1.5 seconds, a `_time` of 0.75 gives 0.5. Panels are placed even at rest, so a
    // position set elsewhere is overwritten.
    const float t = Clamp01(_time / _estimatedTime);
    const bool isBuildMode = _state == BuildingUIState::Show;
    Place(_buttons, isBuildMode, false, t);
    Place(_questPanel, isBuildMode, false, t);
    Place(_build, isBuildMode, true, t);
    Place(_bottomButtons, isBuildMode, false, t);
    // `Hide` leaves the holder on, as the panel would otherwise vanish before it had slid out.
    if (!isBuildMode && t >= 1 && _buildPanelHolder && _buildPanelHolder->IsActiveSelf())
        _buildPanelHolder->SetActive(false);

    // Empty until `FindPlayer` succeeds; the slides above do not depend on it.
    if (!_interactionDetector)
        return;
    if (!isBuildMode) {
        _interactionDetector->SetInteractionType(InteractionType::Default);
        return;
    }
    const std::pair<const Ref<SceneObject>*, InteractionType> categories[] = {
        {&_buildingManagerObj, InteractionType::Default},
        {&_upgradingManagerObj, InteractionType::Upgrade},
        {&_furnituringManagerObj, InteractionType::Default},
        {&_destroyingManagerObj, InteractionType::Destroy},
    };
    // The first active category in this order decides. With none active, the detector keeps the
    // type it had.
    for (const auto& [category, type] : categories) {
        if (*category && (*category)->IsActive()) {
            _interactionDetector->SetInteractionType(type);
            return;
        }
    }
}

// The build button

void ShowHideBuildButton::OnStart() {
    _buildButton = Object().Get<Button>();
    if (_buildButton) {
        // Two toggling handlers on one button would open and close the mode in a single click, so
        // earlier ones are dropped.
        _buildButton->OnClick.Clear();
        _buildButton->OnClick.Add(*this, [this] { ShowOrHideBuildUI(true); });
    }
    _inited = true;
}

bool ShowHideBuildButton::CheckPosition(bool showNotif) {
    if (!playerPos)
        playerPos = SceneObject::FindWithTag("Player");
    if (!buildingSitePos)
        buildingSitePos = SceneObject::FindWithTag("BuildingSite");
    // With nothing to measure, the player counts as near: the mode can open, and `OnUpdate` does
    // not close it.
    if (!playerPos || !buildingSitePos)
        return false;
    const bool isFar = Distance(playerPos->Position(), buildingSitePos->Position()) > _showPanelDistance;
    // Only a caller that asks for it gets the way and the message; `OnUpdate` checks every frame
    // in build mode and passes false.
    if (isFar && showNotif) {
        buildingHooks->ShowWay(playerPos->Position(), buildingSitePos->Position(), WaySeconds);
        Notifications::Add(NotifSettings(Localize("goto_buildingSite"), nullptr, NotifType::Big));
    }
    return isFar;
}

void ShowHideBuildButton::SetManagers(bool enabled) {
    if (_buildManager)
        _buildManager->SetEnabled(enabled);
    if (_furnManager)
        _furnManager->SetEnabled(enabled);
}

void ShowHideBuildButton::ShowOrHideBuildUI(bool showWayNotif) {
    switch (_buildingShower->GetBuildingUIState()) {
    case BuildingUIState::Hide:
        // Too far away, the state stays `Hide` and the managers are not touched.
        if (CheckPosition(showWayNotif))
            return;
        _buildingShower->Show();
        if (_buildManager)
            _buildManager->SetStartBuild();
        if (_furnManager)
            _furnManager->SetStartBuild();
        // The managers are enabled after `SetStartBuild`, and in `HideBuildUI` disabled after
        // `RemoveAll`.
        SetManagers(true);
        break;
    case BuildingUIState::Show: HideBuildUI(); break;
    default: throw std::out_of_range("state");
    }
}

void ShowHideBuildButton::HideBuildUI() {
    // The HUD may be going away with the whole scene.
    if (_buildingShower)
        _buildingShower->Hide();
    if (_buildManager)
        _buildManager->RemoveAll();
    if (_furnManager)
        _furnManager->RemoveAll();
    SetManagers(false);
}

void ShowHideBuildButton::OnUpdate() {
    // Only the HUD's opening button waits for `OnStart`; the other one checks the distance right
    // away.
    if (!_inited && _isOpenHUDButton)
        return;
    // The state is `Show` here, so the call can only close the mode, and its argument plays no
    // part.
    if (_buildingShower && _buildingShower->GetBuildingUIState() == BuildingUIState::Show && CheckPosition(false))
        ShowOrHideBuildUI(true);
}

// Small parts

void BuildingSmaller::OnStart() {
    // `OnUpdate` stops only when the clock is past the end, so a start exactly at the end gives it
    // one step. That step puts the panel where `_state` says, without a slide.
    _time = _estimatedTime;
    if (_btn)
        _btn->OnClick.Add(*this, [] { Audio::Play2D("GUI (1)"); });
}

void BuildingSmaller::Switch() {
    if (_state == BuildingPanelHeight::Hide)
        Show();
    else
        Hide();
}

void BuildingSmaller::Show() {
    _time = 0;
    _state = BuildingPanelHeight::Show;
    if (_buttonTrans)
        _buttonTrans->SetLocalEulerAngles({0, 0, ShownGlyphAngle});
}

void BuildingSmaller::Hide() {
    _time = 0;
    _state = BuildingPanelHeight::Hide;
    if (_buttonTrans)
        _buttonTrans->SetLocalEulerAngles({0, 0, HiddenGlyphAngle});
}

void BuildingSmaller::OnUpdate() {
    if (_time > _estimatedTime || !_panelTrans)
        return;
    _time += Time::DeltaTime();
    // The last step usually overshoots: 1.49 + 0.02 seconds out of 1.5 is clamped to 1, so the
    // panel lands exactly on its end.
    const float t = Clamp01(_time / _estimatedTime);
    const bool isShown = _state == BuildingPanelHeight::Show;
    _panelTrans->SetAnchoredPosition(isShown ? Lerp(_panelHideCoords, _panelShowCoords, t)
                                             : Lerp(_panelShowCoords, _panelHideCoords, t));
}

void BuildCategoriesPanel::OnStart() {
    // The new value is ignored, so a tab clicks when it goes off as well as on.
    for (const Ref<Toggle>& toggle : _toggles)
        toggle->OnValueChanged.Add(*this, [](bool) { Audio::Play2D("GUI (1)"); });
}

void PanelHolder::OnUpdate() {
    // The panel's own flag is the only state, so the toggle stays right when something else shows
    // or hides the panel.
    if (_panel && CustomButton::Named("Build").GetButtonUp())
        _panel->SetActive(!_panel->IsActiveSelf());
}

}  // namespace Core
