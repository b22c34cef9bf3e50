/*
 * Places the widgets that stand on the world map and decides which of them may be seen. Each
 * marker moves itself in its late update to where the camera shows its target, and `OnMapLayout`,
 * ordered after them, measures what they draw. It ranks them by importance and gives room
 * greedily, hiding the losers through their `CanvasGroup`. The area functions work in pixels, so
 * canvas units are multiplied by the canvas scale first. Taps on markers go to the camera and,
 * where a trip is possible, to the travel manager.
 */
#include "worldmap/markers/IslandMarkers.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/travel/RaftTravelModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "worldmap/markers/MapPointers.h"
#include "worldmap/panels/GlobalMapUI.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/travel/CameraMover.h"
#include "worldmap/travel/RaftMover.h"
#include "worldmap/travel/TravelManager.h"

namespace Core {

Vec2 MapToScreen(Vec3 point) {
    return Vec2(Ref(Camera::First())->WorldToScreenPoint(point));
}

void PlaceOver(SceneObject& widget, Vec3 point) {
    widget.SetPosition(Vec3(MapToScreen(point), 0));
}

// Joins the areas of the graphics that can be seen. Disabled or transparent graphics and labels
// without text are passed over, so an emptied countdown takes up no room. With nothing left the
// result is an empty area, which the callers treat as standing nowhere.
Area DrawnArea(const SceneObject& widget) {
    std::optional<Area> drawn;
    for (Graphic* graphic : widget.GetAllInChildren<Graphic>()) {
        const auto* label = dynamic_cast<const Label*>(graphic);
        if (!graphic->IsActiveAndEnabled() || graphic->Alpha() <= 0 || (label && label->Text().empty()))
            continue;
        const Area area = graphic->Rectangle().ScreenArea();
        drawn = drawn ? Area{glm::min(drawn->min, area.min), glm::max(drawn->max, area.max)} : area;
    }
    return drawn.value_or(Area{});
}

// Tries each pairing of the collected x and y moves and keeps the shortest that clears every
// panel. For a panel from (0, 0) to (100, 50) on an 800 by 600 screen, a gap of 6 and an area from
// (90, 20) to (120, 40), the moves are 16 along x or 36 along y, and (16, 0) wins.
Vec2 WayClearOf(const Area& area, const std::vector<Area>& panels, Vec2 screen, float gap) {
    const auto overlaps = [gap](const Area& a, const Area& panel) {
        return !a.Intersection(Area{panel.min - gap, panel.max + gap}).IsEmpty();
    };
    const auto isClear = [&](Vec2 way) {
        const Area moved{area.min + way, area.max + way};
        return std::ranges::none_of(panels, [&](const Area& panel) { return overlaps(moved, panel); });
    };
    if (area.IsEmpty() || isClear({}))
        return {};

    // Along each axis, the ways past the inner edge of each panel that the area overlaps, and the way of staying.
    std::vector<float> alongX{0}, alongY{0};
    for (const Area& panel : panels) {
        if (!overlaps(area, panel))
            continue;
        // Points from the panel's centre to the screen's centre, one sign for each axis. A panel
        // centred on an axis gives 0, which takes the branch towards larger coordinates.
        const Vec2 inwards = glm::sign(screen / 2.0f - panel.Center());
        alongX.push_back(inwards.x < 0 ? panel.min.x - gap - area.max.x : panel.max.x + gap - area.min.x);
        alongY.push_back(inwards.y < 0 ? panel.min.y - gap - area.max.y : panel.max.y + gap - area.min.y);
    }
    std::optional<Vec2> best;
    // The pairs matter where two panels meet in a corner and no move along one axis clears both.
    // Each way is tested against all panels, since a move away from one can end under another.
    for (const float x : alongX)
        for (const float y : alongY)
            if (const Vec2 way(x, y); isClear(way) && (!best || glm::length(way) < glm::length(*best)))
                best = way;
    return best.value_or(Vec2(0));
}

// Must run after the widget has been placed and turned for the frame, because it measures the area
// as drawn now. Without a map UI the widget stays where it is.
void KeepClearOfPanels(SceneObject& widget) {
    if (!*GlobalMapUI::Instance)
        return;
    const Vec2 way = WayClearOf(DrawnArea(widget), GlobalMapUI::Get().FixedPanelAreas(), Application::ScreenSize(),
                                PanelGap * Canvas::ScaleFactor());
    if (way != Vec2(0))
        widget.SetPosition(widget.Position() + Vec3(way, 0));
}

// Goes through the widgets once, and only those accepted block later ones. If three in a row span
// 0 to 10, 5 to 15 and 12 to 20 along x, the second is hidden by the first, and the third is shown
// because the second takes no room. The answer has one entry for each wanted area, in the same
// order, so that the caller can match them by index.
std::vector<bool> WhichAreShown(const std::vector<Area>& wanted, const std::vector<Area>& covers, Vec2 screen) {
    const Area whole{{0, 0}, screen};
    const auto overlaps = [](const Area& area) {
        return [&area](const Area& other) { return !area.Intersection(other).IsEmpty(); };
    };
    std::vector<bool> shown;
    std::vector<Area> drawn;
    for (const Area& area : wanted) {
        const bool clear = !area.IsEmpty() && area.Intersection(whole) == area &&
                           std::ranges::none_of(covers, overlaps(area)) && std::ranges::none_of(drawn, overlaps(area));
        shown.push_back(clear);
        if (clear)
            drawn.push_back(area);
    }
    return shown;
}

namespace {

/// What stands on the sea, the most important first.
enum class Importance { ShoreButton, RaftMarker, CorpseMarker, IslandName, EdgeArrow, Other };

// The first match decides for a widget that carries several of these components. The shore button
// is known by its object instead, as the component that runs it holds it by reference.
Importance ImportanceOf(const SceneObject& widget) {
    const Ref<OnIslandButtonUI>& shore = GlobalMapUI::Get()._buttonOnIsland;
    if (shore && &shore->_button->Object() == &widget)
        return Importance::ShoreButton;
    if (widget.Get<OnPlayerBoatUI>())
        return Importance::RaftMarker;
    if (widget.Get<DeathIndicator>())
        return Importance::CorpseMarker;
    if (widget.Get<IslandMarker>())
        return Importance::IslandName;
    if (widget.Get<GlobalMapObjectPointer>())
        return Importance::EdgeArrow;
    return Importance::Other;
}

}  // namespace

bool OnMapLayout::IsShown(const SceneObject& widget) {
    const auto* group = widget.Get<CanvasGroup>();
    // A widget without a group has not been through the layout yet and counts as shown.
    return !group || group->Alpha() > 0;
}

void OnMapLayout::OnLateUpdate() {
    if (!*GlobalMapUI::Instance)
        return;
    const Area screen{{0, 0}, Application::ScreenSize()};
    std::vector<std::pair<SceneObject*, Area>> widgets;
    for (SceneObject* widget : GlobalMapUI::Get().GetOnMapUiTransform().Children()) {
        const Area drawn = widget->IsActive() ? DrawnArea(*widget) : Area{};
        if (drawn.IsEmpty())
            continue;
        // An arrow stands for what is out of view. Near the edge, where its margin already holds it, what it points at
        // may still be on the screen, and then the arrow would only cover it.
        const auto* arrow = widget->Get<GlobalMapObjectPointer>();
        const bool pointless = arrow && arrow->GetTarget() && screen.Contains(MapToScreen(arrow->TargetPoint()));
        // The empty area makes `WhichAreShown` refuse the arrow without letting it block others,
        // yet the arrow stays in the list so that its group is still set to hidden.
        widgets.emplace_back(widget, pointless ? Area{} : drawn);
    }
    // The sort is stable, so among equals such as two island names the earlier child wins in every
    // frame and they do not take turns.
    std::ranges::stable_sort(widgets, {}, [](const auto& widget) { return ImportanceOf(*widget.first); });

    std::vector<Area> wanted;
    for (const auto& [widget, area] : widgets)
        wanted.push_back(area);
    const std::vector<bool> shown = WhichAreShown(wanted, GlobalMapUI::Get().CoveringAreas(), screen.max);
    for (size_t i = 0; i < widgets.size(); ++i) {
        // Hiding goes through the group because an inactive widget is skipped above and would not
        // be shown again from here.
        auto& group = widgets[i].first->GetOrAdd<CanvasGroup>();
        group.SetAlpha(shown[i] ? 1.0f : 0.0f);
        group.admitsTouches = shown[i];
    }
}

void IslandMarker::OnCreate() {
    _button = Object().GetOrAdd<Button>();
    _button->OnClick.Add(*this, [this] { OnButtonClick(); });
}

// The offset is added to the one given by the constructor, so a second call shifts the marker
// further. Without an island a tap only moves the camera to the target.
void IslandMarker::Follow(SceneObject& target, AreaIsland* island, Vec3 addedOffset) {
    _buttonTarget = target;
    _currentIsland = island;
    _offset += addedOffset;
}

void IslandMarker::OnLateUpdate() {
    if (_buttonTarget)
        PlaceOver(Object(), _buttonTarget->Position() + _offset);
}

void IslandMarker::OnButtonClick() {
    PlayClickSound();
    // The trip is offered only where travel is possible, but the camera moves in either case.
    if (_currentIsland && _currentIsland->CanTravel())
        TravelManager::Get().ShowStartTripInformationCanvas(_currentIsland->nameKey);
    if (_currentIsland)
        GlobalMap::CameraMover::Get().ShowIsland(*_currentIsland);
    else
        GlobalMap::CameraMover::Get().SetPositionToMove(_buttonTarget->Position());
}

void OnIslandIcon::SetIslandIcon(SceneObject& target, int difficult, bool, AreaIsland* currentIsland, Vec3 addedOffset,
                                 SpritePtr) {
    // Difficulty 1 takes picture 0. A difficulty of 0 wraps to a huge index, so `at` raises for it
    // just as for one that is too high.
    _icon->SetSprite(_images.at(static_cast<size_t>(difficult - 1)));
    Follow(target, currentIsland, addedOffset);
}

void OnSpecialIslandIcon::SetIslandIcon(SceneObject& target, int, bool, AreaIsland* currentIsland, Vec3 addedOffset,
                                        SpritePtr image) {
    // Without an image the sprite already set on the component is used.
    if (image)
        _sprite = std::move(image);
    _icon->SetSprite(_sprite);
    _button->OnClick.Add(*this, PlayClickSound);
    Follow(target, currentIsland, addedOffset);
}

Label& OnIslandTimer::Initialize(SceneObject& target, AreaIsland& island, Vec3 addedOffsetPos) {
    Follow(target, &island, addedOffsetPos);
    return *_text;
}

void OnPlayerBoatUI::OnLateUpdate() {
    const Vec3 raft = RaftMover::Get().Object().Position();
    PlaceOver(Object(), raft + _buttonOffset);

    const auto& travel = GetModule<RaftTravelModule>();
    if (!travel.GetIsTravel()) {
        _timerText->SetText("");
        return;
    }
    const int64_t left = travel.GetTimeLeft();
    // Minutes are not carried into hours: 125 seconds give "02:05" and 3700 give "61:40".
    _timerText->SetText(Format("{0:00}:{1:00}", left / 60, left % 60));
    PlaceOver(_timerText->Object(), raft + _timerOffset);
}

void AimOnPlayerUI::OnStart() {
    _button->OnClick.Clear();
    _button->OnClick.Add(*this, [] {
        PlayClickSound();
        // The raft's position is read at the tap, so the camera goes to where the raft is by then.
        GlobalMap::CameraMover::Get().SetPositionToMove(RaftMover::Get().Object().Position());
    });
}

}  // namespace Core
