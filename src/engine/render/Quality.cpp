/*
 * Maps a level index to a fixed row of drawing limits. One shared index, which starts at 2, picks
 * the row. Setting it clamps first, so the table can be indexed without a check of its own.
 */
#include "engine/render/Quality.h"

#include <algorithm>

#include "base/Global.h"

namespace Engine {
namespace {

// clang-format off
constexpr QualityLevel Levels[Quality::LevelCount] = {
    // triangles draws  lod    size    decor       shadows          samples
    {15'000,     60,    0.45f, 0.030f, 14, 0.35f,  0,    36, false, 0},
    {25'000,     80,    0.7f,  0.020f, 20, 0.55f,  0,    48, false, 0},
    {40'000,     100,   1.0f,  0.014f, 27, 0.8f,   1024, 26, false, 0},
    {70'000,     130,   1.4f,  0.010f, 36, 1,      1536, 34, false, 0},
    {120'000,    160,   2.0f,  0.007f, 46, 1,      2048, 42, true,  4},
    {200'000,    200,   3.2f,  0.004f, 62, 1,      3072, 56, true,  4},
};
// clang-format on

Toolkit::Global<int> currentLevel{[] { return 2; }};

}  // namespace

int Quality::Level() {
    return *currentLevel;
}

void Quality::SetLevel(int level) {
    // A request for 9 becomes 5, and one for -3 becomes 0.
    currentLevel = std::clamp(level, 0, LevelCount - 1);
}

const QualityLevel& Quality::Current() {
    return Levels[*currentLevel];
}

}  // namespace Engine
