#pragma once

#include "shell/Shell.h"

namespace Core {

/// Hosts the routines of progress units.
class AsyncProcessor : public Component {};

/// A process that runs from 0 to 100 per cent over a set time.
class ProgressUnit {
public:
    static constexpr float MIN_PROGRESS = 0;
    static constexpr float MAX_PROGRESS = 100;

    virtual ~ProgressUnit();

    float Progress() const { return _progress; }
    bool IsRunning() const;
    bool IsComplete() const { return Approximately(MAX_PROGRESS, _progress); }

    /// In seconds. Ignored while it runs.
    void SetProcessTime(float newTime);
    void SetProgress(float value);
    void Run();
    void Stop();
    void Reset();

    float EstimatedTime = 0;  ///< seconds left
    Signal<> StartEvent, CompleteEvent, TickEvent, CancelEvent, ResetEvent;

protected:
    virtual void OnRun() {}
    virtual void OnUpdateTick() {}
    virtual void OnStop() {}
    virtual void OnReset() {}

private:
    Routine Advance();

    static inline Global<Ref<AsyncProcessor>> _routineHostCache;

    float _progress = 0;
    float _processTime = 0;
    RoutineId _runRoutine = RoutineId::None;
};

class ProgressMilestone {
public:
    explicit ProgressMilestone(float percent = 0) : _progressPercent(percent) {}

    float ProgressPercent() const { return _progressPercent; }
    void SetPercent(float percent) { _progressPercent = percent; }

    bool DropApplied = false;  ///< reached in this run

private:
    float _progressPercent;
};

using MilestoneReachedEvent = Signal<const ProgressMilestone&>;

/// Reports each milestone once as the progress passes it, and when stopped falls back to the last one passed.
class ProgressUnitMilestoned : public ProgressUnit {
public:
    void AddMilestone(ProgressMilestone milestone);
    void SetProgressToLastCompletedMilestone();

    MilestoneReachedEvent ReachedEvent;
    bool _dropProgressToLastMilestone = true;

private:
    void OnRun() override;
    void OnUpdateTick() override;
    void OnStop() override;
    void OnReset() override;

    std::vector<ProgressMilestone> _milestones;
    size_t _lastMilestone = 0;  ///< the one being watched
};

}  // namespace Core
