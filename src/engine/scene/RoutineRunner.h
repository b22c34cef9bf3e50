#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Component;

/// Runs the started routines of all components, in the order they were started. A routine that is stopped while it
/// runs goes on to its next wait; its frame is freed afterwards.
class RoutineRunner {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;

    void ResumeTimed();
    void ResumeEndOfFrame();
    /// Frees the frames of the routines that have ended.
    void Sweep();

private:
    struct Run {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        Routine::Cursor cursor;
        bool ended = false;
    };

    static void Resume(Run& run);

    std::vector<std::unique_ptr<Run>> _runs;
    uint64_t _lastId = 0;
};

}  // namespace Engine
