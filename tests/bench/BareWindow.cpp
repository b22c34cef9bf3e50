// bare_window: opens a window with its OpenGL ES 3 context, shows one frame and says so. The launch benchmark
// compares the game's start with this.

#include <chrono>
#include <iostream>
#include <thread>

#include "engine/platform/Window.h"

int main() {
    Engine::Window window({.title = "bare"});
    window.Present();
    std::cerr << "first frame" << std::endl;
    // Stays until it is killed.
    for (;;)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}
