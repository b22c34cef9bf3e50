/*
 * Keeps one frame clock that `BeginFrame` advances and the other functions read, so the times stay
 * the same throughout a frame.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "base/Global.h"

namespace Engine::Time {

namespace {

struct State {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double now = 0, unscaledNow = 0;
    int64_t frame = 0;
    int targetRate = 60;
};

Toolkit::Global<State> state;

}  // namespace

float DeltaTime() {
    return state->delta;
}
float UnscaledDeltaTime() {
    return state->unscaledDelta;
}
double Now() {
    return state->now;
}
double UnscaledNow() {
    return state->unscaledNow;
}
int64_t FrameCount() {
    return state->frame;
}
float Scale() {
    return state->scale;
}
void SetScale(float scale) {
    // Felt from the next `BeginFrame`, as this frame's delta is already worked out.
    state->scale = scale;
}
int TargetFrameRate() {
    return state->targetRate;
}
void SetTargetFrameRate(int rate) {
    state->targetRate = rate;
}

void BeginFrame(float seconds) {
    ++state->frame;
    // At a scale of 0.5, a stall of 2 s adds 1/3 s to `unscaledNow` and 1/6 s to `now`.
    state->unscaledDelta = std::min(seconds, LongestFrame);
    state->delta = state->unscaledDelta * state->scale;
    state->unscaledNow += state->unscaledDelta;
    state->now += state->delta;
}

}  // namespace Engine::Time
