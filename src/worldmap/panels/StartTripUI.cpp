/*
 * Fills the trip panel for a chosen island and route, and turns its two start buttons into trips.
 * Showing the panel stores the choice first, because the filling steps and the later clicks read
 * it from there. A click checks the choice afresh, since the inventory, the energy and an event
 * island's remaining time can change while the panel is open. It then either reports the first
 * obstacle or hands the trip to TravelManager and hides the panel.
 */
#include "worldmap/panels/StartTripUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/definitions/Definitions.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/trade/TradeIslandModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/localization/GameLocalization.h"
#include "shell/minimap/MiniMap.h"
#include "shell/screens/YesNoDialog.h"
#include "worldmap/MapHooks.h"
#include "worldmap/panels/ResourceUIElement.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/travel/TravelManager.h"

namespace Core {
namespace {

// Minutes are not split into hours: 3725 seconds give 62 minutes and 5 seconds.
std::string Duration(int seconds) {
    return Format("{0}{1} {2}{3}", seconds / 60, Localize("minute"), seconds % 60, Localize("second"));
}

void Refuse(std::string_view reasonKey, YesNoDialog::Action then = {}) {
    YesNoDialog::Show(Localize("cant_travel"), Localize(reasonKey), Localize("ok"), std::move(then));
}

}  // namespace

void StartTripUI::OnStart() {
    for (const Ref<Button>& button : {_closeTripButton, _backgroundCloseTripButton}) {
        // Clearing first leaves one listener on each button, so a click closes the panel once.
        button->OnClick.Clear();
        button->OnClick.Add(*this, [this] { Close(); });
    }
    _startTripPanel->SetActive(false);
}

void StartTripUI::Close() {
    PlayGUISound();
    _startTripPanel->SetActive(false);
    // StartTrip hides the panel by itself instead of calling Close, so that the route of the trip
    // it has just started is not cleared.
    TravelManager::Get().ClearRoute();
}

void StartTripUI::ShowStartTripPanel(AreaIsland& island, const Route& route, const Island& islandConfig) {
    if (GetModule<RaftTravelModule>().GetIsTravel())
        return;
    // The route and the island's configuration are copied, so a click long after this call does
    // not depend on the caller's objects.
    _currentIsland = island;
    _currentRoute = route;
    _currentIslandConfig = islandConfig;
    _startTripPanel->SetActive(true);
    InitializeResourceIcons();
    InitializeRequirements();
    InitializeDifficult();
    SetButtonText();
    SetButtonsListeners();
    SetImageNameAndDescription();
}

void StartTripUI::InitializeResourceIcons() {
    _islandResContent->DestroyChildren();
    // Sprites are looked up by the resource's name without its spaces, so "Palm Leaf" would be
    // asked for as "PalmLeaf".
    for (const std::string& name : _currentIslandConfig.Resources)
        _islandRequirementTemplate.Instantiate(_islandResContent.Get())
            .Init(MiniMapReceiver::GetMiniMapSprite(Replace(name, " ", "")), nullptr);
    _islandResPanel->SetActive(!_currentIslandConfig.Resources.empty());
}

void StartTripUI::InitializeRequirements() {
    _islandRequirementsContent->DestroyChildren();
    // A trader's panel is shown even if there is no trade to list. For other islands it appears
    // only once a requirement with a count other than 0 has been added.
    bool shown = _currentIslandConfig.IslandType == IslandType::TraderIsland;
    if (shown) {
        // For a trader the first number is what the trade records as added, not what the inventory
        // holds.
        if (const auto trade = GetModule<TradeIslandModule>().GetInfo())
            for (const auto& [hash, line] : *trade)
                AddRequirement(*Definitions::Get(hash), line->Added, line->Needed);
    } else {
        for (const auto& [id, count] : _currentIslandConfig.Requirements) {
            if (count != 0) {
                AddRequirement(*Definitions::Get(id), GetModule<PlayerInventoryModule>().Count(id), count);
                shown = true;
            }
        }
    }
    _islandRequirementsPanel->SetActive(shown);
}

void StartTripUI::AddRequirement(const GameItem& item, int held, int needed) {
    ResourceUIElement& cell = _islandRequirementTemplate.Instantiate(_islandRequirementsContent.Get());
    // Only the held number changes colour: 3 of 5 gives a red 3, 5 of 5 a white 5, and the "/5"
    // keeps its own tint in both cases.
    const char* color = held < needed ? "<color=#FF0000>" : "<color=#FFFFFF>";
    cell.Init(SpriteOf(item.LoadIcon()), Format("{0}{1}<color=#E2DBC8>/{2}", color, held, needed), nullptr);
    mapHooks->AddItemHint(cell.Object(), item);
}

void StartTripUI::InitializeDifficult() {
    // Pips count from 0, so a difficulty of 2 lights pips 0 and 1. A difficulty above the number
    // of children lights them all.
    for (int pip = 0; pip < _difficultContent->ChildCount(); ++pip)
        _difficultContent->Child(pip).Require<DifficultImage>().Init(pip < _currentIslandConfig.Difficult);
}

void StartTripUI::SetButtonText() {
    // The route's distance is read as seconds: 90 shows as 1 minute and 30 seconds. The fast time
    // is the same distance divided by the multiplier.
    _travelTime->SetText(Duration(_currentRoute.Distance));
    _energyTravelTime->SetText(Duration(_currentRoute.Distance / RaftTravelModule::FAST_TRAVEL_MULTIPLIER));
    _energyCounter->SetText(Format("{0}", _currentRoute.EnergyNeeded));
}

void StartTripUI::SetButtonsListeners() {
    for (const bool fast : {false, true}) {
        Signal<>& click = (fast ? _startFastTripButton : _startTripButton)->OnClick;
        // This runs at each showing of the panel. Without the clearing, listeners would pile up
        // and one click would call StartTrip several times.
        click.Clear();
        click.Add(*this, [this, fast] { StartTrip(fast); });
        click.Add(*this, PlayGUISound);
    }
}

void StartTripUI::SetImageNameAndDescription() {
    const Island& island = _currentIslandConfig;
    _islandName->SetText(Localize(island.GetNameKey()));
    _neededTextKey->SetText(
        Localize(island.IslandType == IslandType::TraderIsland ? "trader_needed_key" : "needed_key"));
    _islandDescription->SetText(Localize(island.GetDescriptionKey()));
    _islandImage->SetSprite(SpriteOf(island.LoadIslandSprite()));
}

// The order decides which obstacle is reported. Energy comes last, so the player is offered more
// of it only when nothing else blocks the trip.
StartTripUI::TravelCases StartTripUI::CanTravel(const Route& route, const Island& islandConfig, bool isFastTravel) {
    for (const auto& [id, count] : islandConfig.Requirements)
        if (GetModule<PlayerInventoryModule>().Count(id) < count)
            return TravelCases::NotEnoughResources;

    if (TravelManager::Get().GetIslandByName(islandConfig.Id).IsRandomIsland) {
        const auto& islands = GetModule<RandomIslandsGeneratorModule>();
        if (!islands.GetIslandActive(islandConfig.Id))
            return TravelCases::IslandInactive;
        // A normal trip must fit into the island's remaining time: with 200 seconds left a
        // distance of 300 is refused, while one of exactly 200 passes. A fast trip skips this
        // test.
        if (!isFastTravel && islands.GetTimeLeft(islandConfig.Id) < route.Distance)
            return TravelCases::NotEnoughTime;
    }

    if (isFastTravel && GetModule<EnergyModule>().GetCurrentEnergy() < route.EnergyNeeded)
        return TravelCases::NotEnoughEnergy;
    return TravelCases::CanTravel;
}

void StartTripUI::StartTrip(bool fast) {
    switch (CanTravel(_currentRoute, _currentIslandConfig, fast)) {
    case TravelCases::CanTravel: break;
    case TravelCases::NotEnoughResources: return Refuse("not_enough_resources");
    case TravelCases::NotEnoughTime: return Refuse("not_enough_time");
    case TravelCases::NotEnoughEnergy: return mapHooks->ShowEnergyRecovery();
    case TravelCases::IslandInactive:
        // The action runs from the dialog, by which time the panel may be gone, so it holds a Ref
        // and tests it before closing.
        return Refuse("island_inactive", [panel = Ref(this), fast] {
            if (fast && panel)
                panel->Close();
        });
    }

    TravelManager& travel = TravelManager::Get();
    // Offered again, so that the raft follows a fresh path.
    travel.ShowStartTripInformationCanvas(_currentIsland->nameKey);
    // A normal trip is started with an energy price of 0.
    travel.StartNewTrip(_currentIsland->nameKey, fast, fast ? _currentRoute.EnergyNeeded : 0);
    _startTripPanel->SetActive(false);
}

}  // namespace Core
