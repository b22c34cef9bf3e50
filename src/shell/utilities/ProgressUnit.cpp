/*
 * Moves a progress value from 0 to 100 with a routine on a shared host component, raising events
 * and calling hooks for subclasses on the way. `Run` starts `Advance`, which steps once a frame;
 * `Stop` ends it early and `Reset` also returns to 0. The milestoned kind works through the hooks
 * alone.
 */
#include "shell/utilities/ProgressUnit.h"

#include <algorithm>

namespace Core {

ProgressUnit::~ProgressUnit() {
    // The routine resumes on this object, so it must not be left running after it.
    if (IsRunning())
        (*_routineHostCache)->StopRoutine(_runRoutine);
}

bool ProgressUnit::IsRunning() const {
    return *_routineHostCache && (*_routineHostCache)->IsRoutineRunning(_runRoutine);
}

void ProgressUnit::SetProcessTime(float newTime) {
    if (!IsRunning())
        _processTime = newTime;
}

void ProgressUnit::SetProgress(float value) {
    _progress = std::clamp(value, MIN_PROGRESS, MAX_PROGRESS);
    // At 25 per cent of 8 seconds, 8 - 25 * 8 / 100 leaves 6.
    EstimatedTime = _processTime - _progress * _processTime / MAX_PROGRESS;
}

void ProgressUnit::Run() {
    if (IsRunning())
        return;
    // Progress is not set back here, so a stopped unit goes on from where it was left.
    OnRun();
    if (!*_routineHostCache)
        _routineHostCache = SceneObject::FindFirst<AsyncProcessor>();
    if (!*_routineHostCache)
        _routineHostCache = SceneObject::Create("+ProgressProcessor+(created from code)").Add<AsyncProcessor>();
    _runRoutine = (*_routineHostCache)->StartRoutine(Advance());
    StartEvent();
}

Routine ProgressUnit::Advance() {
    do {
        co_await NextFrame{};
        // With 4 seconds and a frame of 0.1, this adds 100 / 4 * 0.1 = 2.5. Without a positive
        // time the first step completes.
        SetProgress(_processTime > 0 ? _progress + MAX_PROGRESS / _processTime * Time::DeltaTime() : MAX_PROGRESS);
        OnUpdateTick();
        TickEvent();
    } while (_progress < MAX_PROGRESS);
    // Cleared before the event, so that a handler can call `Run` again.
    _runRoutine = RoutineId::None;
    CompleteEvent();
}

void ProgressUnit::Stop() {
    if (!IsRunning())
        return;
    (*_routineHostCache)->StopRoutine(std::exchange(_runRoutine, RoutineId::None));
    OnStop();
    CancelEvent();
}

void ProgressUnit::Reset() {
    // Comes first because `OnStop` may move the progress to a milestone.
    Stop();
    SetProgress(MIN_PROGRESS);
    OnReset();
    ResetEvent();
}

void ProgressUnitMilestoned::AddMilestone(ProgressMilestone milestone) {
    if (IsRunning())
        Log::Error("Can't add milestone while running");
    else
        _milestones.push_back(milestone);
}

void ProgressUnitMilestoned::SetProgressToLastCompletedMilestone() {
    // Reached milestones lie at the front of the sorted list: with 20, 50 and 80 and a progress of
    // 60, the first unreached is 80 and the result 50.
    const auto unreached = std::ranges::find(_milestones, false, &ProgressMilestone::DropApplied);
    SetProgress(unreached == _milestones.begin() ? MIN_PROGRESS : unreached[-1].ProgressPercent());
}

void ProgressUnitMilestoned::OnRun() {
    if (_milestones.empty())
        Log::Error("Can't launch with empty milestones");
    std::ranges::stable_sort(_milestones, {}, &ProgressMilestone::ProgressPercent);
}

void ProgressUnitMilestoned::OnUpdateTick() {
    // A loop, since one long frame can pass several milestones.
    while (_lastMilestone < _milestones.size() && Progress() >= _milestones[_lastMilestone].ProgressPercent()) {
        ProgressMilestone& milestone = _milestones[_lastMilestone++];
        milestone.DropApplied = true;
        ReachedEvent(milestone);
    }
}

void ProgressUnitMilestoned::OnStop() {
    if (_dropProgressToLastMilestone)
        SetProgressToLastCompletedMilestone();
}

void ProgressUnitMilestoned::OnReset() {
    _lastMilestone = 0;
    for (ProgressMilestone& milestone : _milestones)
        milestone.DropApplied = false;
}

}  // namespace Core
