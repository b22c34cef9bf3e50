/*
 * Asks the navigation for a path, draws it and walks the raft along it in a routine. The path
 * comes back through a callback, so a move may start first and wait for it. The end of the path,
 * or a clock that has run out, leads to `Arrive`, which ends the trip and clears the line. A new
 * request empties the path that a running move reads and so ends that move early, so the move must
 * be over before another route is asked for.
 */
#include "worldmap/travel/RaftMover.h"

#include "engine/navigation/Navigation.h"
#include "engine/render/LineRenderer.h"
#include "rules/travel/RaftTravelModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "worldmap/travel/TravelManager.h"

namespace Core {

void RaftMover::CalculateAndShowRoute(Vec3 positionStart, Vec3 positionEnd) {
    _path.reset();
    _seeker->StartPath(Navigation::Nearest(positionStart), Navigation::Nearest(positionEnd),
                       [self = Ref(this)](const std::vector<Vec3>& path) { self->CalcAndShowRoute(path); });
}

void RaftMover::CalcAndShowRoute(const std::vector<Vec3>& path) {
    _path = path;
    _renderer->points = path;
    // Lifts the drawn copy alone; the raft follows `_path`, which keeps its height.
    for (Vec3& point : _renderer->points)
        point += Axis::Up;
}

void RaftMover::ClearRoute() {
    _renderer->points.clear();
}

float RaftMover::OverralDistance() const {
    float length = 0;
    for (size_t i = 1; _path && i < _path->size(); ++i)
        length += Distance((*_path)[i - 1], (*_path)[i]);
    return length;
}

void RaftMover::StartMoving(int64_t timeLeft, bool resume) {
    StopRoutine(_moveRaft);
    _moveRaft = StartRoutine(MoveRaft(timeLeft, resume));
}

void RaftMover::OnPathEnd() {
    GetModule<RaftTravelModule>().EndTravel();
    ClearRoute();
}

void RaftMover::Arrive() {
    StopAllRoutines();
    OnPathEnd();
}

void RaftMover::UpdatePos() {
    const int64_t timeLeft = GetModule<RaftTravelModule>().GetTimeLeft();
    Log::Info("########### TRAVEL TIME LEFT {0}", timeLeft);
    if (timeLeft < 1)
        Arrive();
    else
        StartMoving(timeLeft, true);
}

void RaftMover::OnApplicationPause(bool paused) {
    if (!paused && *TravelManager::instance)
        CallAfter(0.2f, [this] { UpdatePos(); });
}

Routine RaftMover::MoveRaft(int64_t timeLeft, bool resume) {
    while (!_path || _path->empty())
        co_await NextFrame{};

    size_t segment = resume ? PlaceOnPath(timeLeft) : 0;
    while (_path && segment + 1 < _path->size()) {
        const Vec3 next = (*_path)[segment + 1];
        if (Distance(Object().Position(), next) <= 0.01f) {
            ++segment;
            continue;
        }
        StepTowards(next);
        ScrollRoute();
        co_await EndOfFrame{};
    }
    Arrive();
}

size_t RaftMover::PlaceOnPath(int64_t timeLeft) {
    const std::vector<Vec3>& path = *_path;
    const auto total = static_cast<float>(GetModule<RaftTravelModule>().GetTotalTime());
    // The share of time gone is the share of the path covered. With 100 seconds in total, 25 left
    // and a path of 40, that is 30, so two segments of 20 put the raft 10 into the second. Without
    // a total it goes to the end.
    float covered = OverralDistance() * (total > 0 ? Clamp01((total - static_cast<float>(timeLeft)) / total) : 1);

    size_t segment = 0;
    for (; segment + 1 < path.size() && Distance(path[segment], path[segment + 1]) < covered; ++segment)
        covered -= Distance(path[segment], path[segment + 1]);

    Object().SetPosition(path[segment]);
    if (segment + 1 < path.size()) {
        // The turn comes first, since the next line moves along `Forward`.
        Object().LookAt(path[segment + 1]);
        Object().SetPosition(path[segment] + Object().Forward() * covered);
    }
    return segment;
}

void RaftMover::StepTowards(Vec3 point) {
    SceneObject& raft = Object();
    raft.SetRotation(Lerp(raft.Rotation(), LookRotation(point - raft.Position()), Time::DeltaTime() * 10));
    // Asked anew in every frame, since a trip can be made fast on the way.
    const int total = GetModule<RaftTravelModule>().GetTotalTime();
    // One speed for the whole path: 40 units in 100 seconds make 0.4 a second. A total of zero
    // makes the step infinite, so the next point is reached in one frame.
    const float step = total > 0 ? Time::DeltaTime() * OverralDistance() / static_cast<float>(total) : Infinity;
    raft.SetPosition(MoveTowards(raft.Position(), point, step));
}

void RaftMover::ScrollRoute() {
    const MaterialPtr material = _renderer->SharedMaterial();
    const Vec2 offset = material->MainTextureOffset() - Vec2(0.0005f, 0);
    // Starts over after about 2000 frames, which keeps the offset above -1.
    material->SetMainTextureOffset(offset.x <= -1 ? Vec2(0) : offset);
}

}  // namespace Core
