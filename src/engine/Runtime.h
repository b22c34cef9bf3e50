#pragma once

#include <functional>
#include <memory>

#include "engine/platform/Application.h"

namespace Engine {

class World;

/// One run of the engine, from start to quit, and the order of its frames (docs/engine.md). One at a time. It begins
/// and ends by resetting every `Global`, so register templates and scenes after making it.
class Runtime {
public:
    explicit Runtime(RunSettings settings);
    Runtime(const Runtime&) = delete;
    /// Tells the components that the game quits, then destroys them.
    ~Runtime();

    /// One frame of `seconds`. With `afterDrawing` it is drawn into the current GL context, and that is then called;
    /// without, nothing touches GL.
    void Step(float seconds, const std::function<void()>& afterDrawing = {});

    /// Lays out and paints every canvas as a drawn frame would, but draws nothing: the pictures and characters that
    /// the next drawn frame shows are then decoded and in the atlas. Touches no GL.
    void Paint();

    void SetPaused(bool paused);

private:
    std::unique_ptr<World> _world;
    bool _paused = false;
};

}  // namespace Engine
