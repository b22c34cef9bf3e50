/*
 * Checks two pure calculations with tables of cases: the size at which a window opens on a given
 * display, and the folder that holds the game's data. Neither needs a real display or environment,
 * since everything they depend on is passed in.
 */
#include <gtest/gtest.h>

#include "engine/platform/Window.h"

namespace Engine {
namespace {

// `usable` is the room on the display, from which the borders in `frame` are taken before the size
// is fitted.
struct Fit {
    const char* display;
    glm::ivec2 usable;
    WindowFrame frame;
    glm::ivec2 expected;
};

TEST(Window, OpensAtItsSizeOrTheLargestOfItsShapeThatTheDisplayHasRoomFor) {
    // The shape is 16:9 and fractions are cut off. With the title bar, 800 - 4 = 796 is left in
    // width, and 796 × 9 / 16 = 447.75 gives 447. When no room is known or the frame leaves none,
    // the wanted size is kept.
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

TEST(Window, TheDataFolderFollowsTheBaseDirectoryRules) {
    // An empty or relative data home counts as not given, and the home folder is used in its
    // place. That must be absolute too, or there is no folder at all.
    const struct {
        const char* what;
        const char* dataHome;
        const char* home;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"the data home given", "/data", "/home/ann", "/data/wrackholt"},
        {"with a slash at its end", "/data/", "/home/ann", "/data/wrackholt"},
        {"none given", nullptr, "/home/ann", "/home/ann/.local/share/wrackholt"},
        {"an empty one", "", "/home/ann", "/home/ann/.local/share/wrackholt"},
        {"a relative one", "data", "/home/ann", "/home/ann/.local/share/wrackholt"},
        {"a relative one starting with a dot", "./data", "/home/ann", "/home/ann/.local/share/wrackholt"},
        {"neither", nullptr, nullptr, std::nullopt},
        {"a relative home alone", "", "ann", std::nullopt},
    };
    for (const auto& [what, dataHome, home, expected] : cases)
        EXPECT_EQ(DataFolderIn("wrackholt", dataHome, home), expected) << what;
}

}  // namespace
}  // namespace Engine
