#include <gtest/gtest.h>

#include <thread>

#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/OpeningWindow.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

namespace Engine {
namespace {

/// Asks the machine for the display in its first frame, which must wait for the window.
struct DisplayProbe : Component {
    void OnUpdate() override {
        if (frames++ == 0) {
            thread = std::this_thread::get_id();
            display = Application::Device().DisplaySize();
        }
    }

    int frames = 0;
    std::thread::id thread;
    glm::ivec2 display{-1};
};

TEST(OpeningWindow, StepsTheFirstFramesWhileTheWindowOpensThenHandsTheRuntimeOver) {
    OpeningWindow machine;
    const Testing::TemporaryFolder data;
    Runtime runtime({&machine, data.Path(), Testing::ProjectFolder() / "resources", {}, 1});

    // The game's own start runs on the frames' thread, before the first frame.
    DisplayProbe* made = nullptr;
    std::thread::id starter;
    bool waited = false;
    Window& window = machine.Open(
        {.size = {160, 90}, .offscreen = true}, runtime,
        [&](const auto& enough) {
            while (!enough())
                std::this_thread::yield();
            waited = true;
        },
        [&] {
            starter = std::this_thread::get_id();
            made = &SceneObject::Create("Probe").Add<DisplayProbe>();
        });
    ASSERT_NE(made, nullptr);
    DisplayProbe& probe = *made;

    EXPECT_TRUE(waited);
    EXPECT_GE(probe.frames, 1);
    EXPECT_NE(probe.thread, std::this_thread::get_id());
    EXPECT_EQ(probe.thread, starter);
    EXPECT_EQ(probe.display, window.DisplaySize());
    // From now on the runtime is this thread's, and the machine is the window.
    const int frames = probe.frames;
    runtime.Step(1.0f / 30);
    EXPECT_EQ(probe.frames, frames + 1);
    EXPECT_EQ(Application::Device().DisplaySize(), window.DisplaySize());
}

}  // namespace
}  // namespace Engine
