#pragma once

#include <functional>

#include "engine/scene/Routine.h"

namespace Engine {

/// Runs `job` on a thread of the lowest priority, and looks once a frame whether it has finished. An exception of the
/// job is raised in the routine that waits. A routine that is stopped early waits for the thread there and then, so
/// the job may write to the locals of the routine that awaits this one; it must touch nothing of the scene.
Routine RunOnWorker(std::function<void()> job);

}  // namespace Engine
