#include <gtest/gtest.h>

#include <chrono>

#include "play/driver/Hands.h"
#include "play/driver/PlayDriver.h"

namespace Testing {
namespace {

// Without drawing, the driver plays the home island far faster than the clock on the wall: walking and turning with
// the stick and the pad for a minute of game time, creatures and all.
TEST(Driver, PlaysTheHomeIslandMuchFasterThanRealTime) {
    PlayDriver game;
    game.Start();
    const Vec3 start = PlayerObject().Position();
    const Vec2 stick = game.CenterOf(game.Find("Stick"));
    const Vec2 pad{700, 400};
    constexpr float GameSeconds = 60;

    const auto began = std::chrono::steady_clock::now();
    game.Press(stick, 0);
    game.Press(pad, 1);
    game.Move(stick + Vec2(0, 60), 0);
    for (int frame = 0; frame < static_cast<int>(GameSeconds / PlayDriver::FrameTime); ++frame)
        game.Move(pad + Vec2(static_cast<float>(frame % 40), 0), 1);
    game.Release(0);
    game.Release(1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    const double speed = GameSeconds / seconds;
    RecordProperty("speed", std::to_string(speed));
    std::cout << "The driver ran " << speed << " times faster than real time\n";
    EXPECT_GT(Distance(PlayerObject().Position(), start), 5) << "walked";
#ifndef __SANITIZE_ADDRESS__  // which slows everything down several times
    EXPECT_GT(speed, 30);
#endif
}

}  // namespace
}  // namespace Testing
