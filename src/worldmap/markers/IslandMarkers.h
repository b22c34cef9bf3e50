#pragma once

#include <vector>

#include "engine/ui/Area.h"
#include "shell/Shell.h"

namespace Core {

class AreaIsland;

/// Canvas units between a panel and what stands beside it on the sea.
inline constexpr float PanelGap = 6;

/// Where the map's camera shows a point of the world, in pixels.
Vec2 MapToScreen(Vec3 point);
/// Puts a widget over a point of the world. It stays there: where that spot is taken, `OnMapLayout` hides it.
void PlaceOver(SceneObject& widget, Vec3 point);

/// The pixels that a widget and what it holds draw on.
Area DrawnArea(const SceneObject& widget);
/// How far `area` must move to lie at least `gap` clear of every panel: the least way out, away from the screen edges
/// that each panel leans on, so that what sticks to the sea slides along a panel's inner edge instead of under it.
/// Zero when it is clear, or when no such way clears them all.
Vec2 WayClearOf(const Area& area, const std::vector<Area>& panels, Vec2 screen, float gap);
/// Moves a widget that stands on the map out from under its fixed panels.
void KeepClearOfPanels(SceneObject& widget);

/// Which of the widgets on the sea may be drawn. `wanted` holds where each stands, the most important first: one is
/// drawn only where it lies wholly on a screen of `screen`, clear of every area of `covers` and of every one drawn
/// before it. One that stands nowhere is not drawn.
std::vector<bool> WhichAreShown(const std::vector<Area>& wanted, const std::vector<Area>& covers, Vec2 screen);

/// Once every widget on the sea has taken its place in a frame, hides those that stand off the screen, under a panel
/// or on a more important one: the button ashore, then the raft's marker, the corpse's, the islands' names and
/// countdowns, the edge arrows, which also give way while what they point at is on the screen, and last anything else.
/// A hidden widget takes no touches, and is shown again as soon as its place comes clear.
class OnMapLayout : public Component {
public:
    /// Whether the layout lets it be seen now.
    static bool IsShown(const SceneObject& widget);

private:
    // After the widgets, which place themselves late in each frame.
    int Order() const override { return 100; }
    void OnLateUpdate() override;
};

/// The widget that stands for an island.
class IIslandIcon {
public:
    /// `difficult` counts from 1; `image` may be none.
    virtual void SetIslandIcon(SceneObject& target, int difficult, bool enableTimer, AreaIsland* currentIsland,
                               Vec3 addedOffset, SpritePtr image) = 0;

protected:
    ~IIslandIcon() = default;
};

/// A button that sticks to an island. A tap brings the camera there and, where a trip is possible, offers it.
class IslandMarker : public Component {
public:
    void OnButtonClick();
    /// What it stands over.
    const Ref<SceneObject>& Target() const { return _buttonTarget; }

    Vec3 _offset;  ///< from the target, in the world

protected:
    explicit IslandMarker(Vec3 offset) : _offset(offset) {}

    void Follow(SceneObject& target, AreaIsland* island, Vec3 addedOffset);

    Ref<Button> _button;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<SceneObject> _buttonTarget;
    Ref<AreaIsland> _currentIsland;
};

/// Shows how dangerous an island is.
class OnIslandIcon : public IslandMarker, public IIslandIcon {
public:
    OnIslandIcon() : IslandMarker({0, -10, 0}) {}

    /// Raises for a difficulty that has no picture.
    void SetIslandIcon(SceneObject& target, int difficult, bool enableTimer, AreaIsland* currentIsland,
                       Vec3 addedOffset, SpritePtr image) override;

    Ref<Image> _icon;
    std::vector<SpritePtr> _images;  ///< one for each difficulty
};

/// Shows a picture of its own, as for home and the lighthouse.
class OnSpecialIslandIcon : public IslandMarker, public IIslandIcon {
public:
    OnSpecialIslandIcon() : IslandMarker({0, -10, 0}) {}

    void SetIslandIcon(SceneObject& target, int difficult, bool enableTimer, AreaIsland* currentIsland,
                       Vec3 addedOffset, SpritePtr image) override;

    Ref<Image> _icon;
    SpritePtr _sprite;
};

/// The countdown of an event island.
class OnIslandTimer : public IslandMarker {
public:
    OnIslandTimer() : IslandMarker({0, 10, 0}) {}

    /// Answers the label, which the caller writes.
    Label& Initialize(SceneObject& target, AreaIsland& island, Vec3 addedOffsetPos);

    Ref<Label> _text;
};

/// The marker over the raft, with the time left of its trip.
class OnPlayerBoatUI : public Component {
public:
    Ref<Label> _timerText;
    Vec3 _buttonOffset{0, 5, 0};
    Vec3 _timerOffset{0, 3, 0};

private:
    void OnLateUpdate() override;
};

/// A button that brings the camera back to the raft.
class AimOnPlayerUI : public Component {
public:
    Ref<Button> _button;

private:
    void OnStart() override;
};

}  // namespace Core
