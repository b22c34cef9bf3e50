#pragma once

#include <optional>

#include "shell/Shell.h"

namespace Engine {
class LineRenderer;
class PathSeeker;
}  // namespace Engine

namespace Core {

/// The raft on the world map. It finds and shows a way over the sea, and follows it at the pace that makes it arrive
/// when the trip's time is up. Reaching the end is what closes a trip.
class RaftMover : public Component {
public:
    static inline Global<Ref<RaftMover>> instance;
    /// Raises outside the world map.
    static RaftMover& Get() { return **instance; }

    void SetRaftNearIsland(Vec3 startPos) { Object().SetPosition(startPos); }
    /// Forgets its path and asks for a new one, which is drawn when it arrives.
    void CalculateAndShowRoute(Vec3 positionStart, Vec3 positionEnd);
    void CalcAndShowRoute(const std::vector<Vec3>& path);
    void ClearRoute();
    /// The length of the path.
    float OverralDistance() const;

    /// Sets off once there is a path. With `resume` it first jumps to where `timeLeft` seconds remain.
    void StartMoving(int64_t timeLeft, bool resume);
    bool IsMoving() const { return IsRoutineRunning(_moveRaft); }
    /// Closes the trip and announces the arrival, even when no trip ran.
    void OnPathEnd();
    /// The same, and stops.
    void Arrive();
    /// Catches up with the clock.
    void UpdatePos();

    Ref<LineRenderer> _renderer;
    Ref<PathSeeker> _seeker;

private:
    void OnCreate() override { instance = this; }
    void OnApplicationPause(bool paused) override;

    Routine MoveRaft(int64_t timeLeft, bool resume);
    /// Answers the index of the segment that the raft is then on.
    size_t PlaceOnPath(int64_t timeLeft);
    void StepTowards(Vec3 point);
    void ScrollRoute();

    std::optional<std::vector<Vec3>> _path;  ///< none while a request is pending
    RoutineId _moveRaft = RoutineId::None;
};

}  // namespace Core
