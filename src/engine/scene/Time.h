#pragma once

#include <cstdint>

/// The frame loop's time, in seconds. Dates are `Application`'s.
namespace Engine::Time {

/// A stall counts as no more than this.
inline constexpr float LongestFrame = 1.0f / 3;

/// Of this frame, times the scale.
float DeltaTime();
float UnscaledDeltaTime();
/// Summed frame times since the start.
double Now();
double UnscaledNow();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// For the frame loop.
void BeginFrame(float seconds);

}  // namespace Engine::Time
