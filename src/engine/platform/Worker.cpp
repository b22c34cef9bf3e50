/*
 * Polls a low-priority thread once a frame, so that a long job does not hold up the frames.
 */
#include "engine/platform/Worker.h"

#include <SDL_thread.h>

#include <future>

namespace Engine {

Routine RunOnWorker(std::function<void()> job) {
    // Capturing `job` by reference works because the future's destructor waits for the thread
    // before the parameter goes.
    std::future<void> result = std::async(std::launch::async, [&job] {
        SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
        job();
    });
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        co_await NextFrame{};
    result.get();
}

}  // namespace Engine
