/*
 * Advances a stepped machine and the engine's runtime together, in equal frames of a thirtieth of
 * a second.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "support/SteppedMachine.h"
#include "support/TestSupport.h"

namespace Testing {

/// A running engine with an empty scene and the shipped resources.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 30;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            machine.Advance(FrameTime);
            runtime.Step(FrameTime);
        }
    }

    // Rounded to whole frames: half a second is 15 steps.
    void Wait(float seconds) { Step(Engine::RoundToInt(seconds / FrameTime)); }

    SteppedMachine machine;
    TemporaryFolder dataFolder;
    // Declared last because it takes the machine's address and the folder's path.
    Engine::Runtime runtime{{&machine, dataFolder.Path(), ProjectFolder() / "resources", {}, 1}};
};

}  // namespace Testing
