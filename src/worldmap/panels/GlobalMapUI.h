#pragma once

#include <vector>

#include "engine/ui/Area.h"
#include "shell/Shell.h"

namespace ConcreteSharedLogic {
struct Island;
struct Route;
}  // namespace ConcreteSharedLogic

namespace Core {

class AreaIsland;
class OnIslandButtonUI;
class StartTripUI;

/// The root of the world map's widgets.
class GlobalMapUI : public Component {
public:
    static inline Global<Ref<GlobalMapUI>> Instance;
    /// Raises outside the world map.
    static GlobalMapUI& Get() { return **Instance; }

    /// The layer of the widgets that stick to things on the sea.
    SceneObject& GetOnMapUiTransform() const { return *_onMapUi; }
    /// Makes a widget on that layer, beneath those that are there.
    SceneObject& AddBeneath(const Template<>& widget) const;

    /// For any island but the one that the raft is at.
    void ShowTripPanel(AreaIsland* island, const Route* route, const Island* islandConfig);
    /// Where the fixed panels draw, in pixels: nothing that sticks to the sea goes under them.
    std::vector<Area> FixedPanelAreas() const;
    /// Those, and the trip panel while it is open: what nothing on the sea is drawn under.
    std::vector<Area> CoveringAreas() const;
    /// The part of the screen, in pixels, where the map shows what it is sent to: the widest strip beside the trip
    /// panel while that is open, and otherwise the whole screen.
    Area FreeArea() const;

    Ref<SceneObject> _onMapUi;
    /// The widgets that stay put over the map while it moves.
    std::vector<Ref<SceneObject>> _fixedPanels;
    Ref<StartTripUI> _startTripUi;
    Ref<Button> _backpackButton;
    /// Whose button stands on the sea over the current island.
    Ref<OnIslandButtonUI> _buttonOnIsland;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnDisable() override;
};

/// Names the island that the raft is at, or is heading for.
class DestinationTitleUI : public Component {
public:
    /// `state` is whether a trip runs.
    void ShowDestination(bool state);
    void Localize();

    Ref<Label> _destinationTitle, _destinationName;

private:
    void OnStart() override { StartRoutine(SetUp()); }
    void OnDisable() override;

    Routine SetUp();

    bool _currentState = false;
};

/// The button over the current island. Between trips it takes the player ashore; during a slow one it sells the rest
/// of the way for energy. It sits beside the button's object, which it hides.
class OnIslandButtonUI : public Component {
public:
    /// The energy for the rest of a route: its share of the whole price, and at least 1.
    static int FinishPrice(int64_t secondsLeft, const Route& route);

    void ButtonState(bool state);
    void EnableButton(bool /*ignored*/) { ButtonState(true); }
    void PanelSwitch(bool isEnergyActive);
    void InitButton(AreaIsland& island, const Route* route);
    void OnButtonClick();
    void OnIslandReached(std::string_view islandName);

    Ref<Button> _button;
    Ref<SceneObject> _enterPanel, _energyPanel;
    Ref<Label> _travelEnterText, _textEnergyCounter;

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    static void FinishFast();
    static void GoAshore();

    Ref<SceneObject> _buttonTarget;
    const Route* _targetRoute = nullptr;
    bool _stateButton = true;  ///< whether it is in use
};

}  // namespace Core
