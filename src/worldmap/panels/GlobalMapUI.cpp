/*
 * Connects the world map's panels to the state of the raft's trip. A trip chosen through the
 * travel manager opens the start panel, and the areas of the open panels tell the layout and the
 * camera side what is covered. Travel events set the title and the button at the current island.
 * That button is refreshed late in each frame and has two uses: on a slow trip it sells the rest
 * of the way for energy, and with no trip under way it leads ashore.
 */
#include "worldmap/panels/GlobalMapUI.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "rules/GameEvents.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneLoader.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/FadeView.h"
#include "shell/screens/SimpleUI.h"
#include "worldmap/MapHooks.h"
#include "worldmap/markers/IslandMarkers.h"
#include "worldmap/panels/StartTripUI.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/travel/TravelManager.h"

namespace Core {
namespace {

constexpr std::string_view Lighthouse = "region1_lighthouse";

RaftTravelModule& Travel() {
    return GetModule<RaftTravelModule>();
}

// A trip already made fast does not count, so its rest cannot be paid for again.
bool IsSlowTrip() {
    return Travel().GetIsTravel() && !Travel().GetIsFastTravel();
}

// The share of the route still ahead, as seconds left over its distance, times the energy for the
// whole. With 90 left of 120 and 10 energy that is 7.5. The casts come before the division to keep
// the fraction.
float ExactPrice(int64_t secondsLeft, const Route& route) {
    return static_cast<float>(secondsLeft) / static_cast<float>(route.Distance) *
           static_cast<float>(route.EnergyNeeded);
}

}  // namespace

SceneObject& GlobalMapUI::AddBeneath(const Template<>& widget) const {
    SceneObject& added = widget.Instantiate(_onMapUi.Get());
    // As first sibling it also comes first among widgets of equal importance, since `OnMapLayout`
    // sorts the children stably.
    added.SetAsFirstSibling();
    return added;
}

void GlobalMapUI::ShowTripPanel(AreaIsland* island, const Route* route, const Island* islandConfig) {
    // The island that the raft set out from is turned away first, so it needs no route. For any
    // other island a missing route or configuration raises.
    if (Ref(island)->nameKey == Travel().GetFromTravel())
        return;
    if (!route || !islandConfig)
        throw std::runtime_error(
            Format("There is no route from {0} to {1}", Travel().GetFromTravel(), island->nameKey));
    _startTripUi->ShowStartTripPanel(*island, *route, *islandConfig);
}

std::vector<Area> GlobalMapUI::FixedPanelAreas() const {
    std::vector<Area> areas;
    for (const Ref<SceneObject>& panel : _fixedPanels)
        if (const Area area = DrawnArea(*panel); panel->IsActive() && !area.IsEmpty())
            areas.push_back(area);
    return areas;
}

// The trip window is added only here. Arrows therefore slide along the fixed panels, which
// `KeepClearOfPanels` reads, but are hidden under the trip window.
std::vector<Area> GlobalMapUI::CoveringAreas() const {
    std::vector<Area> areas = FixedPanelAreas();
    if (_startTripUi->_startTripPanel->IsActive())
        areas.push_back(DrawnArea(*_startTripUi->_tripWindow));
    return areas;
}

// The largest full strip beside the trip window, or the whole screen when the window is closed or
// draws nothing. On a 1000 by 600 screen with a window from (600, 0) to (1000, 600) and a gap of
// 6, the left strip of 594 by 600 wins.
Area GlobalMapUI::FreeArea() const {
    const Area screen{{0, 0}, Application::ScreenSize()};
    if (!_startTripUi->_startTripPanel->IsActive())
        return screen;
    const Area panel = DrawnArea(*_startTripUi->_tripWindow);
    if (panel.IsEmpty())
        return screen;
    const float gap = PanelGap * Canvas::ScaleFactor();
    const Area strips[] = {
        {screen.min, {panel.min.x - gap, screen.max.y}},
        {{panel.max.x + gap, screen.min.y}, screen.max},
        {screen.min, {screen.max.x, panel.min.y - gap}},
        {{screen.min.x, panel.max.y + gap}, screen.max},
    };
    return *std::ranges::max_element(strips, {}, [](const Area& strip) {
        // A window at the screen's edge leaves a strip of negative size, which is raised to 0 so
        // that it counts as no room.
        const Vec2 size = glm::max(strip.Size(), 0.0f);
        return size.x * size.y;
    });
}

void GlobalMapUI::OnStart() {
    TravelManager::Get().onTripCanStart.Add(*this, std::bind_front(&GlobalMapUI::ShowTripPanel, this));
    _backpackButton->OnClick.Add(*this, [] { mapHooks->ShowPlayerDoll(); });
}

void GlobalMapUI::OnDisable() {
    // The manager may be gone before this panel when the scene closes, so its instance is checked
    // first.
    if (const Ref<TravelManager> travel = *TravelManager::instance)
        travel->onTripCanStart.Remove(*this);
}

Routine DestinationTitleUI::SetUp() {
    co_await EndOfFrame{};
    GameLocalization::OnLocalizationChanged->Add(*this, [this] { Localize(); });
    Events().SubscribeTo<RaftTravelStateChangedEvent>(*this,
                                                      [this](const auto& event) { ShowDestination(event.IsTravel); });
    // The event tells only of later changes, so the state at the start is shown by hand.
    ShowDestination(Travel().GetIsTravel());
}

void DestinationTitleUI::OnDisable() {
    GameLocalization::OnLocalizationChanged->Remove(*this);
    Events().UnSubscribeTo<RaftTravelStateChangedEvent>(*this);
}

void DestinationTitleUI::ShowDestination(bool state) {
    _currentState = state;
    Localize();
}

void DestinationTitleUI::Localize() {
    // The island is asked for anew each time, so a change of language or of trip state also brings
    // the name up to date. `Core::` is needed because the method of the same name hides the
    // function.
    _destinationName->SetText(Core::Localize(TravelManager::Get().GetCurrentIsland()->nameKey + "_key"));
    _destinationTitle->SetText(Core::Localize(_currentState ? "destination_title_key" : "current_island_title_key"));
}

int OnIslandButtonUI::FinishPrice(int64_t secondsLeft, const Route& route) {
    // An exact price of 0.2 rounds to 0 and is raised to 1, so finishing early is not free even in
    // the last seconds.
    return std::max(1, RoundToInt(ExactPrice(secondsLeft, route)));
}

void OnIslandButtonUI::ButtonState(bool state) {
    _stateButton = state;
    _button->Object().SetActive(state);
}

void OnIslandButtonUI::PanelSwitch(bool isEnergyActive) {
    _energyPanel->SetActive(isEnergyActive);
    _enterPanel->SetActive(!isEnergyActive);
}

void OnIslandButtonUI::InitButton(AreaIsland& island, const Route* route) {
    _buttonTarget = island.Object();
    _targetRoute = route;
}

// On a fast trip neither branch applies, and a tap only plays the sound.
void OnIslandButtonUI::OnButtonClick() {
    if (IsSlowTrip())
        FinishFast();
    else if (!Travel().GetIsTravel())
        GoAshore();
}

void OnIslandButtonUI::OnIslandReached(std::string_view islandName) {
    ButtonState(islandName != Lighthouse);
}

void OnIslandButtonUI::OnStart() {
    _button->OnClick.Clear();
    _button->OnClick.Add(*this, [this] { OnButtonClick(); });
    _button->OnClick.Add(*this, PlayClickSound);
    Events().SubscribeTo<IslandReachedEvent>(*this, [this](const auto& event) { OnIslandReached(event.IslandName); });
    // Any change of trip state switches the button on, and the next late update decides whether it
    // may stay and which panel it shows.
    Events().SubscribeTo<RaftTravelStateChangedEvent>(*this, [this](const auto&) { ButtonState(true); });
}

void OnIslandButtonUI::OnDisable() {
    Events().UnSubscribeTo<IslandReachedEvent>(*this);
    Events().UnSubscribeTo<RaftTravelStateChangedEvent>(*this);
}

void OnIslandButtonUI::OnLateUpdate() {
    // Once switched off, the button is not brought back by this update. It takes another call to
    // `ButtonState`, such as the one on a change of trip state.
    if (!_stateButton)
        return;
    const Ref<AreaIsland> island = TravelManager::Get().GetCurrentIsland();
    _buttonTarget = island->Object();
    PlaceOver(_button->Object(), _buttonTarget->Position() + island->_onIslandIconOffset);

    const bool slow = IsSlowTrip();
    PanelSwitch(slow);
    if (slow) {
        _textEnergyCounter->SetText(Format("{0}", FinishPrice(Travel().GetTimeLeft(), *Travel().TravelRoute())));
    } else {
        // The clock can run out a moment before the raft arrives, and the lighthouse must not be entered then either.
        ButtonState(!Travel().GetIsTravel() && island->nameKey != Lighthouse);
        _travelEnterText->SetText(Localize("enter"));
    }
}

void OnIslandButtonUI::FinishFast() {
    const Route& route = *Travel().TravelRoute();
    // The time is read once, so the logged, reported and charged prices come from the same second
    // even if the clock moves on.
    const int64_t left = Travel().GetTimeLeft();
    Log::Info("The rest of the trip costs {0} energy", ExactPrice(left, route));
    const int price = FinishPrice(left, route);
    const int energy = GetModule<EnergyModule>().GetCurrentEnergy();
    // Energy equal to the price is enough. With less, the recovery screen opens and the trip goes
    // on as it was.
    if (energy < price) {
        mapHooks->ShowEnergyRecovery();
        return;
    }
    AnalManager::OnFastTravel(route.From, route.To, price, energy);
    Travel().SetFastTravel(price);
}

void OnIslandButtonUI::GoAshore() {
    auto& statistics = GetModule<StatisticModule>();
    statistics.StoreStatitic(ActionType::Travel, Travel().GetToTravel(), 1);
    statistics.StoreTempStats(TemporaryStats::IsDeadLastTime, "0");
    // The scene's name is taken at the tap and kept in the callback, so a later change in the
    // travel module does not alter where the player lands.
    const auto land = [scene = Travel().CurrentSceneName()] { SceneLoader::Load(scene); };
    SimpleUI::Instance()->GetOrCreate<FadeView>().Show(2, land, FadeView::FadeType::FadeIn);
}

}  // namespace Core
