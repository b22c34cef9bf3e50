/*
 * Collects what the window reports and turns it into one consistent picture of input per frame.
 * Presses, moves and releases wait in a queue, while text, mouse travel and wheel turns add up in
 * sums. BeginFrame clears what lasted one frame, takes the sums over and applies queued events
 * until one of them has to wait. The queries then read the resulting state, so BeginFrame has to
 * run before a frame's game code does.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "base/Global.h"
#include "engine/platform/Application.h"

namespace Engine::Input {

namespace {

struct Event {
    enum Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, AllUp } kind;
    int id = 0;  ///< of the touch or the key
    Vec2 position;
};

/// What adds up between two frames.
struct Sums {
    std::string text;
    Vec2 look;
    float wheel = 0;
};

using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

// `coming` gathers while a frame runs and `frame` is what the queries read. `held` lasts until a
// release, while `pressed`, `released` and `typed` are cleared by each BeginFrame.
struct State {
    std::deque<Event> queue;
    Sums coming, frame;
    std::vector<Touch> touches;
    Keys held, pressed, released, typed;
    Vec2 mouse;
    bool multiTouch = true;
    bool typing = false;
};

Global<State> state;

/// Each of these answers false when the event has to wait for the next frame.
bool ApplyTouch(const Event& event) {
    const auto touch = std::ranges::find(state->touches, event.id, &Touch::id);
    // A move or release of an unlisted touch is dropped as done, so that it does not block the
    // queue. The later events of a finger that was ignored while multi-touch was off end here as
    // well.
    if (touch == state->touches.end()) {
        if (event.kind == Event::TouchDown && (state->multiTouch || state->touches.empty()))
            state->touches.push_back({event.id, event.position, {}, TouchPhase::Began});
        return true;
    }
    // A new touch stays Began for its whole frame, so its move or lift waits. An ended one is
    // still listed, so a new press with the same id waits until BeginFrame has removed it.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)
        return false;
    if (event.kind == Event::TouchUp) {
        // The last movement gets a frame of its own, so that a drop lands where the finger lifted.
        if (touch->phase == TouchPhase::Moved)
            return false;
        touch->phase = TouchPhase::Ended;
    } else if (event.position != touch->position) {
        // Moves within a frame add up: from x 10 to 13 and then to 18 gives a delta of 8 and the
        // position 18.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

bool ApplyKey(const Event& event) {
    const auto key = static_cast<size_t>(event.id);
    if (state->typed[key] || state->released[key])
        return false;
    const bool down = event.kind == Event::KeyDown;
    state->typed[key] = down;
    // Both edges compare with the old `held`, so that is updated last. A repeat of a held key sets
    // `typed` but not `pressed`.
    state->pressed[key] = down && !state->held[key];
    state->released[key] = !down && state->held[key];
    state->held[key] = down;
    return true;
}

bool ApplyAllUp() {
    // A press of this very frame must be seen before everything is let go.
    if (state->pressed.any() || std::ranges::count(state->touches, TouchPhase::Began, &Touch::phase) > 0)
        return false;
    // Merged rather than assigned, to keep the releases that earlier events of this frame have
    // set.
    state->released |= std::exchange(state->held, {});
    for (Touch& touch : state->touches)
        touch.phase = TouchPhase::Ended;
    return true;
}

bool Apply(const Event& event) {
    if (event.kind == Event::AllUp)
        return ApplyAllUp();
    return event.kind == Event::KeyDown || event.kind == Event::KeyUp ? ApplyKey(event) : ApplyTouch(event);
}

float KeyAxis(Key less, Key alsoLess, Key more, Key alsoMore) {
    if (state->typing)
        return 0;
    // Opposite keys cancel out, and two keys for the same direction count once: D with Right gives
    // 1, D with Left gives 0.
    return (GetKey(more) || GetKey(alsoMore) ? 1.0f : 0.0f) - (GetKey(less) || GetKey(alsoLess) ? 1.0f : 0.0f);
}

}  // namespace

const std::vector<Touch>& Touches() {
    return state->touches;
}
int TouchCount() {
    return static_cast<int>(state->touches.size());
}
void SetMultiTouch(bool enabled) {
    state->multiTouch = enabled;
}
bool IsMultiTouch() {
    return state->multiTouch;
}
bool GetKey(Key key) {
    return state->held[static_cast<size_t>(key)];
}
bool GetKeyDown(Key key) {
    return state->pressed[static_cast<size_t>(key)];
}
bool GetKeyUp(Key key) {
    return state->released[static_cast<size_t>(key)];
}
bool GetKeyTyped(Key key) {
    return state->typed[static_cast<size_t>(key)];
}

bool AnyHeld() {
    return state->held.any() ||
           std::ranges::any_of(state->touches, [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
}

const std::string& TypedText() {
    return state->frame.text;
}

void SetTyping(bool typing) {
    // The device is asked only when the state really changes.
    if (std::exchange(state->typing, typing) != typing)
        Application::Device().SetTextInput(typing);
}

bool IsTyping() {
    return state->typing;
}
Vec2 MousePosition() {
    return state->mouse;
}
float Wheel() {
    return state->frame.wheel;
}

float GetAxis(std::string_view name) {
    if (name == "Horizontal")
        return KeyAxis(Key::A, Key::Left, Key::D, Key::Right);
    if (name == "Vertical")
        return KeyAxis(Key::S, Key::Down, Key::W, Key::Up);
    if (name == "Mouse X" || name == "Mouse Y")
        return GetKey(Key::RightMouse) ? state->frame.look[name == "Mouse X" ? 0 : 1] / 10 : 0;
    return name == "Mouse ScrollWheel" ? Wheel() / 10 : 0;
}

void PressTouch(int id, Vec2 position) {
    state->queue.push_back({Event::TouchDown, id, position});
}
void MoveTouch(int id, Vec2 position) {
    state->queue.push_back({Event::TouchMove, id, position});
}
void ReleaseTouch(int id) {
    state->queue.push_back({Event::TouchUp, id, {}});
}
void PressKey(Key key) {
    state->queue.push_back({Event::KeyDown, static_cast<int>(key), {}});
}
void ReleaseKey(Key key) {
    state->queue.push_back({Event::KeyUp, static_cast<int>(key), {}});
}
void Type(std::string_view text) {
    state->coming.text += text;
}

void MoveMouse(Vec2 position, Vec2 travel) {
    state->mouse = position;
    state->coming.look += travel;
}

void TurnWheel(float notches) {
    state->coming.wheel += notches;
}
// Queued like any other event, so it also releases the presses reported just before it.
void ReleaseAll() {
    state->queue.push_back({Event::AllUp, 0, {}});
}

void BeginFrame() {
    // Ended touches must go before the loop below, which would turn them Stationary and so keep
    // them listed.
    std::erase_if(state->touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state->touches)
        touch = {touch.id, touch.position, {}, TouchPhase::Stationary};
    state->pressed = state->released = state->typed = {};
    state->frame = std::exchange(state->coming, {});
    // An event that has to wait stays at the front and holds back all behind it, which keeps their
    // order. A press and release of a key queued together thus show as pressed in this frame and
    // released in the next.
    while (!state->queue.empty() && Apply(state->queue.front()))
        state->queue.pop_front();
}

}  // namespace Engine::Input
