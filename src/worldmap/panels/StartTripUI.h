#pragma once

#include "rules/definitions/Configs.h"
#include "rules/definitions/NamedDefinitions.h"
#include "shell/Shell.h"

namespace Core {

class AreaIsland;
class ResourceUIElement;

/// The trip panel: what an island holds and asks for, how long the way takes, and the buttons that start a normal and
/// a fast trip. It sits beside the panel's object, which it hides.
class StartTripUI : public Component {
public:
    enum class TravelCases { CanTravel, NotEnoughResources, NotEnoughTime, NotEnoughEnergy, IslandInactive };
    using IslandType = ConcreteSharedLogic::IslandType;

    /// Does nothing while a trip runs.
    void ShowStartTripPanel(AreaIsland& island, const Route& route, const Island& islandConfig);
    /// The first thing that stands in the way.
    static TravelCases CanTravel(const Route& route, const Island& islandConfig, bool isFastTravel);
    static void PlayGUISound() { PlayClickSound(); }

    Ref<SceneObject> _startTripPanel;
    Ref<SceneObject> _tripWindow;  ///< the panel less the clear sheet around it, which closes it when touched
    Ref<Button> _closeTripButton, _backgroundCloseTripButton, _startTripButton, _startFastTripButton;
    Ref<Label> _travelTime, _energyTravelTime, _energyCounter, _islandName, _islandDescription, _neededTextKey;
    Ref<Image> _islandImage;
    Ref<SceneObject> _islandResPanel, _islandResContent;  ///< the panel is hidden for an island that gives nothing
    Ref<SceneObject> _difficultContent;                   ///< each child is a `DifficultImage`
    Ref<SceneObject> _islandRequirementsPanel, _islandRequirementsContent;
    Template<ResourceUIElement> _islandRequirementTemplate;

private:
    void OnStart() override;

    void InitializeResourceIcons();
    void InitializeRequirements();
    void AddRequirement(const GameItem& item, int held, int needed);
    void InitializeDifficult();
    void SetButtonText();
    void SetButtonsListeners();
    void SetImageNameAndDescription();
    void StartTrip(bool fast);
    void Close();

    Ref<AreaIsland> _currentIsland;
    Route _currentRoute;
    Island _currentIslandConfig;
};

}  // namespace Core
