#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace Engine {

/// Keys by their place on the keyboard, so that WASD lies alike in every layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space,
    Delete, Home, End, Left, Right, Up, Down, LeftShift, LeftControl,
    RightMouse,
    Count
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the mouse with its left button held. In pixels from the lower left corner.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< since the last frame
    TouchPhase phase = TouchPhase::Began;
};

/// This frame's input. A press and its release are never in one frame, however quick they were.
namespace Input {

inline constexpr int MouseTouchId = -1;

/// In the order they began.
const std::vector<Touch>& Touches();
int TouchCount();
/// While off, a finger that lands beside another is ignored until it lifts.
void SetMultiTouch(bool enabled);
bool IsMultiTouch();

bool GetKey(Key key);
bool GetKeyDown(Key key);
bool GetKeyUp(Key key);
/// The key went down or, being held, repeated.
bool GetKeyTyped(Key key);
/// A key or a touch is held.
bool AnyHeld();
const std::string& TypedText();

/// While a text is being edited, keys serve that alone: the movement axes rest, and so should every key binding.
void SetTyping(bool typing);
bool IsTyping();

Vec2 MousePosition();
/// Notches this frame; positive is away from the player.
float Wheel();

/// "Horizontal" and "Vertical" (WASD and the arrows), "Mouse X" and "Mouse Y" (a tenth of the pixels moved while the
/// right button is held) and "Mouse ScrollWheel" (a tenth of the notches). Any other axis is 0.
float GetAxis(std::string_view name);

// What the window, or a test, reports. It is seen from the next frame on.
void PressTouch(int id, Vec2 position);
void MoveTouch(int id, Vec2 position);
void ReleaseTouch(int id);
void PressKey(Key key);
void ReleaseKey(Key key);
void Type(std::string_view text);
void MoveMouse(Vec2 position, Vec2 travel);
void TurnWheel(float notches);
void ReleaseAll();

/// For the frame loop.
void BeginFrame();

}  // namespace Input

}  // namespace Engine
