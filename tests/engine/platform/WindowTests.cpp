#include <gtest/gtest.h>

#include "engine/platform/Window.h"

namespace Engine {
namespace {

struct Fit {
    const char* display;
    glm::ivec2 usable;
    WindowFrame frame;
    glm::ivec2 expected;
};

TEST(Window, OpensAtItsSizeOrTheLargestOfItsShapeThatTheDisplayHasRoomFor) {
    const Fit fits[] = {
        {"a large display", {1920, 1040}, {}, {1280, 720}},
        {"exactly the size", {1280, 720}, {}, {1280, 720}},
        {"a small wide one, height bound", {800, 480}, {}, {800, 450}},
        {"the same with a title bar", {800, 480}, {.top = 30, .left = 2, .bottom = 2, .right = 2}, {796, 447}},
        {"a tall one, width bound", {600, 1000}, {}, {600, 337}},
        {"high but narrow for the frame", {1280, 1000}, {.top = 28, .left = 4, .bottom = 4, .right = 4}, {1272, 715}},
        {"a short wide one, height bound", {2560, 400}, {.top = 40}, {640, 360}},
        {"nothing known", {0, 0}, {}, {1280, 720}},
        {"a frame larger than the display", {100, 100}, {.top = 120}, {1280, 720}},
    };
    for (const auto& [display, usable, frame, expected] : fits)
        EXPECT_EQ(FitWindow({1280, 720}, usable, frame), expected) << display;
}

}  // namespace
}  // namespace Engine
