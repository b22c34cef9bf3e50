#pragma once

#include "engine/ui/Area.h"
#include "play/driver/PlayDriver.h"
#include "rules/tutorial/TutorialState.h"

namespace Core {
class ChopInteraction;
}

namespace Testing {

/// Plays the tutorial as a newcomer would: through the stick, the look pad, the buttons and the mentor's dialogs,
/// only where the blocker lets a touch through. What cannot be done raises an error that says why.
class TutorialPlayer {
public:
    /// Called with a name at each step's first dialog and once the dialogs are answered, for the tours.
    using Shot = std::function<void(const std::string& name)>;

    explicit TutorialPlayer(PlayDriver& game, Shot look = {}) : _game(game), _look(std::move(look)) {}

    /// Starts a game saved in the middle of the tutorial, with what the steps before would have given.
    static void ResumeAt(PlayDriver& game, TutorialStep step);
    static TutorialStep Step();
    void AwaitStep(TutorialStep step, float seconds = 10);

    /// Answers every dialog that the mentor shows within the time, with its Next button.
    void AnswerMentor(float seconds = 1);
    /// Drags the look pad by this many pixels.
    void LookBy(Vec2 pixels);
    /// Turns the view to a point by the look pad, or until the crosshair rests on something.
    void TurnTo(Vec3 point, bool untilSelected = false);
    /// Holds the stick over towards a point until the player stands within the distance, the step is over, or `stop`
    /// says so.
    void WalkTo(Vec3 point, float within, const std::function<bool()>& stop = {});
    /// Walks as `WalkTo` does, but along the island's paths, round what stands in the way.
    void WalkAlongTo(Vec3 point, float within, const std::function<bool()>& stop = {});
    /// Walks up to something until the crosshair rests on it, looking at a point of it, or on what `takes` accepts.
    void Approach(SceneObject& target, Vec3 lookAt, const std::function<bool(SceneObject&)>& takes = {});
    /// Walks up to a tree or a stone and holds "Interact" until it is used up, or until `interrupted` says so.
    void Fell(ChopInteraction& harvest, const std::function<bool()>& interrupted = {});
    /// Taps a control that the blocker must let through.
    void TapThrough(std::string_view control);
    void TapThrough(RectTransform& rect);
    void HoldThrough(std::string_view control, float seconds);

    /// Taps where the blocker's light falls, if it is shown, once it has come to rest: each time on another of the
    /// control's touch points, and raises if the tap does not go through.
    bool TapTheLight();
    /// The middle of a control and a point just inside each of its edges, in pixels.
    static std::vector<Vec2> TouchPoints(const Area& control);
    /// Taps wherever the blocker's light falls, and answers the mentor, until the step is over.
    void FollowTheLight(float seconds);
    /// Plays from the step that is current to the end of `last`.
    void PlayThrough(TutorialStep last);

    static SceneObject& Player();
    static Vec3 TargetPosition(std::string_view name);

private:
    void PlayStep(TutorialStep step);
    /// The active widget of that name, where a touch on its middle would reach it.
    SceneObject& Reachable(std::string_view name) const;
    SceneObject& Reachable(SceneObject& widget) const;
    Vec2 StickCenter() const;

    PlayDriver& _game;
    Shot _look;
    size_t _taps = 0;
};

}  // namespace Testing
