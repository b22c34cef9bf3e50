/*
 * Lays out the world map's canvas as nested nodes and wires the widgets into the fields of the
 * map's components. AddMapScreen adds the components first, then hands them to the helpers, whose
 * nodes bind widgets to those fields as they are built. Four rectangles are left empty and go back
 * to the caller. The pins of the islands, the pointer and the event window are templates instead,
 * each with its own component, and are built on a root that is passed in.
 */
#include "content/map/MapScreens.h"

#include <cmath>

#include "content/theme/Theme.h"
#include "worldmap/markers/IslandMarkers.h"
#include "worldmap/markers/MapPointers.h"
#include "worldmap/panels/GlobalMapUI.h"
#include "worldmap/panels/ResourceUIElement.h"
#include "worldmap/panels/StartTripUI.h"
#include "worldmap/regions/EventIslands.h"

namespace Content {
namespace {

// Shared by the skulls of the trip window and the pins of the islands. Raising it calls for a
// further sprite, as the pins load pin_danger_1 to pin_danger_5.
constexpr int Difficulties = 5;

// The gap between the screen's border and the parts along it. TripPanel counts it in too, to clear
// the corner buttons.
constexpr float Edge = 16;
/// The side of the buttons of the raft and the bag, which stand side by side in the lower right corner.
constexpr float CornerButton = 88;

/// A plate with a pin on its left end, in a rectangle that is tall enough for a thumb.
Node NamePlate(Node pin, Node text) {
    // The left padding makes room for the pin: 58 wide and moved out by 16, it reaches 42 units
    // into the plate, 4 short of the text at 46.
    return Row{Plate(text).Padding({46, 5, 14, 5}).Hug(), pin.Size(58).At(Anchor::Left, {-16, 0})}
        .Height(Metrics::Touch)
        .At(Anchor::Center)
        .Touchable();
}

// Shared by both pin templates, so that regular and event islands are labelled alike.
Node IslandName(const Island& island) {
    return Label(island.GetNameKey()).Small().Bold().OneLine().Tint(Palette::Cream);
}

// One button with two captions. Both panels are bound to the component, which can then swap them;
// the one with the energy price starts hidden.
Node ShoreButton(OnIslandButtonUI& ui) {
    Node enter = Row{Icon("anchor", 34), Label(ui._travelEnterText).OneLine()}.Gap(8).Bind(ui._enterPanel);
    Node faster = Row{Label("trip_speed_up_key").OneLine(), Amount("icon_energy", ui._textEnergyCounter).Gap(0)}
                      .Gap(4)
                      .Bind(ui._energyPanel)
                      .Hidden();
    // With its pivot at the bottom, the button stands on the point where it is placed instead of
    // covering it.
    return Button(Row{enter, faster}, ui._button, Tone::Green)
        .At(Anchor::Center)
        .Pivot(Anchor::Bottom)
        .Named("IslandButton");
}

Node RaftMarker() {
    return Stack{}.Named("RaftMarker").Size(40).At(Anchor::Center).Owning<OnPlayerBoatUI>([](OnPlayerBoatUI& ui) {
        ui._buttonOffset = {0, 4.9f, 0};
        ui._timerOffset = {0, -2.3f, 0};
        return std::vector{Icon("marker", 30).At(Anchor::Center), Label(ui._timerText)
                                                                      .Outlined()
                                                                      .OneLine()
                                                                      .Tint(Palette::Cream)
                                                                      .Size(110, 34)
                                                                      .At(Anchor::Center)
                                                                      .Named("TripTime")};
    });
}

// The marker itself is a mere point of size 1. What shows is the plate, which is bound to
// `_content` and starts hidden.
Node CorpseMarker() {
    return Stack{}.Named("CorpseMarker").Size(1).At(Anchor::Center).Owning<DeathIndicator>([](DeathIndicator& ui) {
        ui._deathIcon = ThemeSprite("icon_skull");
        ui._offset = {-84, 20, 0};
        return std::vector{Plate(Amount("icon_skull", Label(ui._timer).Named("CorpseTime")))
                               .At(Anchor::Center)
                               .Bind(ui._content)
                               .Hidden()};
    });
}

Node Destination(DestinationTitleUI& ui) {
    return Panel(Row{Icon("compass", 48).Tint(Palette::Gold),
                     Column{Label(ui._destinationTitle).Small().Left().OneLine().Tint(Palette::Muted),
                            Title(ui._destinationName).TextSize(28).Left().OneLine()}
                         .Gap(0)})
        .Padding({Edge, 10, Metrics::Margin, 8})
        .At(Anchor::TopLeft, Vec2(Edge))
        .Named("Destination");
}

Node Pips(StartTripUI& ui) {
    // One skull node repeated, so each of the five gets a DifficultImage of its own. The component
    // receives the row that holds them.
    const std::vector pips(Difficulties, Icon("icon_skull", 28).Add<DifficultImage>());
    return Plate(
        Row{Label("trip_danger_key").Small().Bold().OneLine(), Row(pips).Gap(0).Bind(ui._difficultContent)}.Gap(8));
}

// `time` and `field` are the component's own references, filled when the node is built, so they
// have to outlive this call. Two such buttons take 444 of the trip window's 504 units, which
// leaves 60 for the gap and the margins.
Node TripButton(Node caption, Ref<Engine::Label>& time, Ref<Engine::Button>& field, Tone tone) {
    Node duration = Row{Icon("clock", 22), Label(time).Small().OneLine()}.Gap(Metrics::SmallGap);
    return Button(Column{std::move(caption), duration}.Gap(0).Align(Anchor::Center), field, tone).Height(88).Width(222);
}

Node TripPanel(StartTripUI& ui) {
    // The callback runs with the cell's own ResourceUIElement, so the icon and the count are bound
    // for each cell separately.
    ui._islandRequirementTemplate = CellTemplate<ResourceUIElement>("Resource", [](ResourceUIElement& cell) {
        return Cell({CellIcon(cell._itemImage), CellCount(cell._counterText)}, Metrics::Touch).Bind(cell._backGround);
    });
    // The title grows and so pushes the cells to the right end. The row of cells is empty here and
    // is bound for the component to fill.
    const auto shelf = [](Node title, Ref<SceneObject>& cells) {
        return Row{title.Small().Left().Tint(Palette::Gold).Grow(), Row{}.Gap(4).Bind(cells)}.Gap(4);
    };

    Node price =
        Row{Label("trip_fast_key").OneLine(), Row{Icon("icon_energy", 28), Label(ui._energyCounter).OneLine()}.Gap(0)}
            .Gap(8);
    // The picture is the one part that grows: it takes the height that the texts, shelves and
    // buttons leave, but no less than 140.
    Column body{
        Picture(ui._islandImage).Holding({Pips(ui).At(Anchor::BottomLeft, {10, 10})}).MinSize(0, 140).Grow(),
        Label(ui._islandDescription).Small(),
        Inset(shelf("trip_found_key", ui._islandResContent))
            .Padding({Metrics::Gap, 0})
            .Height(Metrics::Touch)
            .Bind(ui._islandResPanel),
        Inset(shelf(ui._neededTextKey, ui._islandRequirementsContent))
            .Padding({Metrics::Gap, 6, 6, 6})
            .Height(Metrics::Touch + 12)
            .Bind(ui._islandRequirementsPanel),
        Row{TripButton(Label("trip_sail_key").OneLine(), ui._travelTime, ui._startTripButton, Tone::Green)
                .Named("SailButton"),
            TripButton(price, ui._energyTravelTime, ui._startFastTripButton, Tone::Gold).Named("FastTripButton")},
    };
    // The pressable background comes before the window and so lies under it; the other way round
    // it would catch the presses meant for the window. The window's offset is 16 + 2 * 88 = 192
    // units, plus two gaps and the overhang of the close button.
    return Stack{Stack{}.Fill().Pressable(ui._backgroundCloseTripButton).Named("TripBackground"),
                 // Beside the buttons of the corner, which stay in reach while it is open.
                 Window(ui._islandName, {504, 610}, body.Gap(8), ui._closeTripButton)
                     .At(Anchor::BottomRight, {Edge + 2 * (CornerButton + Metrics::Gap) + Metrics::CloseOverhang, Edge})
                     .Bind(ui._tripWindow)}
        .Named("TripPanel")
        .Bind(ui._startTripPanel)
        .Hidden();
}

/// Side by side, a row's gap apart.
Node CornerButtons(AimOnPlayerUI& aim, GlobalMapUI& ui) {
    // TripPanel's offset is reckoned from the width of this row, so another button here means
    // changing it there.
    return Row{IconButton("raft", aim._button, CornerButton).Named("FindRaftButton"),
               Keyed(IconButton("inventory", ui._backpackButton, CornerButton).Named("BackpackButton"), "Inventory")}
        .At(Anchor::BottomRight, Vec2(Edge));
}

void BuildPointer(SceneObject& root) {
    auto& pointer = root.Add<GlobalMapObjectPointer>();
    // Set before the arrow is built, because the arrow is bound to this component's button.
    pointer._aimOnComponent = root.Add<AimOnGlobalMapUnit>();
    // The tip hangs below the round, so the arrow's farthest corners lie `reach` from its middle however it turns;
    // margins a little wider keep all of it on the screen.
    constexpr float Tip = 34, Drop = 20;
    // With a Touch of 72 the far corner lies 17 across and 36 + 20 + 34 = 90 down, about 91.6 from
    // the middle. Rounded up and with 4 to spare, the margin is 96.
    const float reach = std::hypot(Tip / 2, Metrics::Touch / 2 + Drop + Tip);
    pointer._bottomLineOffset = pointer._topLineOffset = Vec2(std::ceil(reach) + 4);
    Node arrow = Stack{Icon("pointer", Tip).Rotate(180).At(Anchor::Bottom, {0, -Drop}), Image("round").Fill(4),
                       Icon(pointer._targetIcon).Fill(16)};
    // Only the inner arrow is hidden and shown. The component sits on `root`, outside it, and so
    // stays active while the arrow is hidden.
    Stack{arrow.Pressable(pointer._aimOnComponent->_button).Bind(pointer._root).Named("Arrow").Hidden()}
        .Size(Metrics::Touch)
        .At(Anchor::Center)
        .BuildOn(root);
}

void BuildEventWindow(SceneObject& root) {
    auto& ui = root.Add<EventIslandShow>();
    Column body{
        Picture(ui._islandImage).Grow(),
        Title(ui._islandName).OneLine(),
        Label(ui._islandDescription),
        Label("event_island_hint_key").Small().Tint(Palette::Orange),
        Button("event_island_show_key", ui._showIsland, Tone::Green).Named("ShowIslandButton"),
    };
    PopUpScreen(ui, Window("event_island_title_key", {680, 660}, body.Gap(8), ui._closeWindow));
}

}  // namespace

MapPlaces AddMapScreen(SceneObject& root) {
    SceneObject& screen = root.AddChild("MapScreen");
    // The components come before the canvas, since the helpers take references to them and bind
    // widgets straight into their fields.
    auto& ui = screen.Add<GlobalMapUI>();
    ui._startTripUi = screen.Add<StartTripUI>();
    auto& shore = screen.Add<OnIslandButtonUI>();
    ui._buttonOnIsland = shore;
    auto& title = screen.Add<DestinationTitleUI>();
    auto& aim = screen.Add<AimOnPlayerUI>();
    screen.Add<OnMapLayout>();

    // Empty until CanvasScreen has built the nodes that are bound to them, so they may be
    // dereferenced only after that call.
    Ref<SceneObject> energy, coins, offers, windows;
    // Later entries lie over earlier ones, which puts the markers at the bottom and the windows on
    // top. The title, the places for the shop and the corner buttons are bound to `_fixedPanels`;
    // the trip panel and the windows are not.
    CanvasScreen(screen, 0,
                 {
                     Stack{RaftMarker(), CorpseMarker(), ShoreButton(shore)}.Named("OnMap").Bind(ui._onMapUi),
                     Destination(title).Bind(ui._fixedPanels),
                     Row{Stack{}.Named("CoinsPlace").Size(200, Metrics::Touch).Bind(coins).Bind(ui._fixedPanels),
                         Stack{}.Named("EnergyPlace").Size(280, Metrics::Touch).Bind(energy).Bind(ui._fixedPanels)}
                         .At(Anchor::TopRight, Vec2(Edge)),
                     Row{}
                         .Left()
                         .Size(760, 104)
                         .At(Anchor::BottomLeft, Vec2(Edge))
                         .Named("OfferIcons")
                         .Bind(offers)
                         .Bind(ui._fixedPanels),
                     CornerButtons(aim, ui).Bind(ui._fixedPanels),
                     TripPanel(*ui._startTripUi),
                     Stack{}.Named("MapWindows").Bind(windows),
                 });
    // In the order of MapPlaces, not of the layout, where coins come before energy. All four have
    // the same type, so the compiler would not notice a swap.
    return {*energy, *coins, *offers, *windows};
}

// The template keeps a reference to the island and must not outlive it; the name of the pin is
// copied.
Template<> IslandIconTemplate(const Island& island, const std::string& specialPin) {
    return {"Icon_" + island.Id, [&island, specialPin](SceneObject& root) {
                Ref<Engine::Image> pin;
                // BuildOn fills `pin`, so the component can take it over only after this line.
                NamePlate(Icon(pin), IslandName(island)).BuildOn(root);
                if (specialPin.empty()) {
                    auto& icon = root.Add<OnIslandIcon>();
                    icon._icon = pin;
                    // The list counts from 0 and difficulties from 1: pin_danger_1 is at index 0,
                    // pin_danger_5 at index 4.
                    for (int difficulty = 1; difficulty <= Difficulties; ++difficulty)
                        icon._images.push_back(ThemeSprite(Format("pin_danger_{0}", difficulty)));
                } else {
                    auto& icon = root.Add<OnSpecialIslandIcon>();
                    icon._icon = pin;
                    icon._sprite = ThemeSprite(specialPin);
                }
            }};
}

// Holds the island by reference, as IslandIconTemplate does. The other prefix keeps the names of
// the two templates apart for the same island.
Template<> IslandTimerTemplate(const Island& island, const std::string& pin) {
    return {"Timer_" + island.Id, [&island, pin](SceneObject& root) {
                Node time =
                    Label(root.Add<OnIslandTimer>()._text).Small().Bold().OneLine().Tint(Palette::Gold).Height(24);
                NamePlate(Icon(pin), Column{IslandName(island), time}.Gap(0)).BuildOn(root);
            }};
}

void RegisterMapScreens() {
    Templates::Register(GlobalMapObjectPointer::TemplatePath, BuildPointer);
    Templates::Register("UI/EventIslandShow", BuildEventWindow);
}

}  // namespace Content
