/*
 * Opens one SDL window with an OpenGL ES 3.0 context, feeds a runtime with input and frames, and
 * answers questions about the machine. The display is connected first, then the window is created
 * at a size that fits the display, and `Run` loops until the application is quitting. Each turn
 * drains the event queue through `Handle`, which passes keys, fingers and mouse on to `Input`, and
 * then steps the runtime and sleeps until the next frame is due. Positions from SDL count from the
 * top of the window and are turned over here, so `Input` gets pixels from the bottom.
 */
#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

// The message is put together before `SDL_Quit`, as shutting down may change the error text.
// Shutting down here matters because a constructor that throws never gets its destructor run.
[[noreturn]] void Fail(std::string_view what) {
    const std::string message = Format("{0}: {1}", what, SDL_GetError());
    SDL_Quit();
    throw std::runtime_error(message);
}

// Letters, digits, Enter, Escape, Backspace, Tab and Space form one unbroken run of scancodes, so
// subtracting the first gives the key: C is scancode 6 and A is 4, which makes key 2. Keys without
// an entry give nothing and are dropped by `Handle`.
std::optional<Key> KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_SPACE)
        return static_cast<Key>(code - SDL_SCANCODE_A);
    switch (code) {
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    // The back button of a phone acts as Escape.
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    default: return std::nullopt;
    }
}

// Catches a `Key` list whose length up to Space differs from SDL's. It compares only this end of
// the run, so two keys swapped within it would still compile.
static_assert(static_cast<int>(Key::Space) == SDL_SCANCODE_SPACE - SDL_SCANCODE_A);

void HandleFinger(const SDL_TouchFingerEvent& finger) {
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the id fits an `int` and is
    // never negative.
    const int id = static_cast<int>(finger.fingerId & 0x7FFFFFFF);
    // SDL gives fingers as fractions of the window from the top. At y 0.25 on a screen 800 pixels
    // high this yields 0.75 * 800 = 600 from the bottom.
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Application::ScreenSize();
    if (finger.type == SDL_FINGERDOWN)
        Input::PressTouch(id, position);
    else if (finger.type == SDL_FINGERMOTION)
        Input::MoveTouch(id, position);
    else
        Input::ReleaseTouch(id);
}

/// The room that windows have on the first display, where they open.
std::optional<SDL_Rect> UsableRoom() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return std::nullopt;
    return usable;
}

}  // namespace

// For a wanted 1280x720 in a room of 1024x768, `across` is 737280 and `down` is 983040, so the
// width decides and the result is 1024x576. The products are made in 64 bits, and the divisions
// round down, so the result never outgrows the room.
glm::ivec2 FitWindow(glm::ivec2 wanted, glm::ivec2 usable, const WindowFrame& frame) {
    const glm::ivec2 room = usable - glm::ivec2(frame.left + frame.right, frame.top + frame.bottom);
    if (room.x <= 0 || room.y <= 0 || wanted.x <= 0 || wanted.y <= 0)
        return wanted;
    // Whichever side of the room is the tighter one for this shape decides, in whole units that keep the shape.
    const int64_t across = int64_t{room.x} * wanted.y, down = int64_t{room.y} * wanted.x;
    const glm::ivec2 fitted = across <= down ? glm::ivec2(room.x, static_cast<int>(across / wanted.x))
                                             : glm::ivec2(static_cast<int>(down / wanted.y), room.y);
    // A room larger than the wanted size gives a `fitted` above it, and the window must not grow.
    return glm::min(fitted, wanted);
}

std::optional<std::filesystem::path> DataFolderIn(std::string_view name, const char* dataHome, const char* home) {
    // The null test comes first because an unset environment variable arrives as a null pointer,
    // from which no path can be made.
    const auto absolute = [](const char* path) { return path && std::filesystem::path(path).is_absolute(); };
    if (absolute(dataHome))
        return std::filesystem::path(dataHome) / name;
    if (absolute(home))
        return std::filesystem::path(home) / ".local/share" / name;
    return std::nullopt;
}

void Window::ConnectDisplay(const WindowSettings& settings) {
    // Only the first connection reads the settings: a later call, such as the constructor's,
    // changes nothing while video is up.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (settings.offscreen) {
        // The override priority makes this win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without SDL's handlers, an interrupt or termination signal keeps its usual effect
        // instead of becoming an `SDL_QUIT` event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would also report each finger as a mouse, and one touch would reach `Input`
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail("There is no display");
    // With no display SDL falls back on a driver that draws where nobody can see.
    if (!settings.offscreen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
        !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // `SDL_Init` succeeded and left no error to report, so one is set for `Fail` to append. A
        // driver named through the hint or its environment variable is taken as a choice and does
        // not get here.
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY leads to one");
        Fail("There is no display");
    }
}

Window::Window(const WindowSettings& settings) {
    ConnectDisplay(settings);
    // Closing the window is the player's asking, which the game may answer with a question; only the system's
    // signals end it at once.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // A window drawn offscreen has no display to fit.
    _wanted = settings.size;
    if (const std::optional<SDL_Rect> usable = settings.offscreen ? std::nullopt : UsableRoom()) {
        _room = glm::ivec2(usable->w, usable->h);
        _roomCorner = {usable->x, usable->y};
    }
    // `_room` stays empty offscreen or when the display does not tell its bounds; the window then
    // opens as wanted and `Run` never calls `FitFrame`. The frame is not known yet, so this first
    // fit leaves it out.
    const glm::ivec2 size = _room ? FitWindow(_wanted, *_room) : _wanted;
    _window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window leaves the context null too, so the one check below covers both failures.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        Fail("OpenGL ES 3.0 is needed, but this machine does not offer it");
    // The minimum never exceeds the opening size: 1280x720 gets 480x270, while a window opened at
    // 400x200 keeps 400x200.
    SDL_SetWindowMinimumSize(_window, std::min(size.x, 480), std::min(size.y, 270));
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; it stays off until `SetTextInput` asks for it.
    SDL_StopTextInput();
}

// The context goes before the window it draws into, and SDL itself last. Quitting also ends the
// connection, so another window would connect anew.
Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

std::filesystem::path Window::DataFolder(const std::string& name) {
    std::optional<std::filesystem::path> folder = DataFolderIn(name, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    // Without a home in the environment, the one that the system keeps for the user.
    if (const passwd* user = folder ? nullptr : getpwuid(getuid()))
        folder = DataFolderIn(name, nullptr, user->pw_dir);
    if (!folder)
        throw std::runtime_error("There is no folder to save in: neither XDG_DATA_HOME nor HOME is an absolute path");
    Toolkit::Files::MakeFolder(*folder);
    return *folder;
}

// Differs from the window's size in screen units on a high-density display, which is why
// `ToPixels` converts between the two.
glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void Window::SetIcon(glm::ivec2 size, const uint8_t* pixels) {
    // The surface borrows `pixels` without writing to them, which makes the cast harmless, and
    // expects rows of four bytes a pixel without padding. SDL keeps its own copy as the icon, so
    // the surface can be freed at once.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), size.x, size.y, 32, size.x * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::Run(Runtime& runtime) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto due = last;
    // Time enough for a desktop to frame the window; one that has not by then does not tell.
    constexpr std::chrono::seconds FramingTime{1};
    std::optional<Clock::time_point> framingUntil;
    if (_room)
        framingUntil = last + FramingTime;
    while (true) {
        // While minimised, the wait for an event holds the loop here, so no frames are stepped or
        // drawn. The flag is read anew after each event, and a restored window goes back to
        // polling at once.
        for (SDL_Event event;
             !Application::IsQuitting() && (_minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event));)
            Handle(event, runtime);
        if (Application::IsQuitting())
            return;

        // Tried once a frame until the desktop tells the frame or the second is over; after that
        // the player's own resizing is left alone.
        if (framingUntil && (FitFrame() || Clock::now() >= *framingUntil))
            framingUntil.reset();
        const auto now = Clock::now();
        // Set after the events and before the step, so a resize already counts in the coming
        // frame.
        Application::SetScreenSize(PixelSize());
        // `exchange` stores this turn's time and hands back the last one, so the step covers the
        // whole span between, including time spent minimised. Presenting goes in as a callback for
        // the runtime to call.
        runtime.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count(), [&] { Present(); });

        // A new scene is shown as soon as it is ready; only then does the frame rate hold the loop back.
        due = Scenes::IsChanging()
                  ? Clock::now()
                  : std::max(due + std::chrono::microseconds(1'000'000 / Time::TargetFrameRate()), Clock::now());
        // At a target of 60 the period is 16666 microseconds. Adding it to the previous `due`
        // keeps the pace even, while the maximum with the present time drops any delay instead of
        // catching up in a burst.
        std::this_thread::sleep_until(due);
    }
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event, runtime); break;
    case SDL_APP_WILLENTERBACKGROUND: runtime.SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: runtime.SetPaused(false); break;
    case SDL_TEXTINPUT: Input::Type(event.text.text); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key pass only while typing, where holding Backspace should go on
        // deleting; in play a held key counts as one press.
        if (const auto key = KeyOf(event.key.keysym.scancode); key && (!event.key.repeat || Input::IsTyping()))
            (event.type == SDL_KEYDOWN ? Input::PressKey : Input::ReleaseKey)(*key);
        break;
    default: HandleMouse(event);
    }
}

// Holding the right button turns on relative mode, in which the pointer stands still and only
// movement counts. The left button acts as a touch with an id of its own, so the game can treat
// mouse and finger alike.
void Window::HandleMouse(const SDL_Event& event) {
    const bool looking = SDL_GetRelativeMouseMode() == SDL_TRUE;
    if (event.type == SDL_MOUSEWHEEL) {
        Input::TurnWheel(event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION) {
        const Vec2 position = looking ? Input::MousePosition() : ToPixels(event.motion.x, event.motion.y);
        const bool held = (event.motion.state & SDL_BUTTON_RMASK) != 0;
        // The movement is passed on only while the right button is held, with y negated because
        // SDL counts it downwards.
        Input::MoveMouse(position, held ? Vec2(event.motion.xrel, -event.motion.yrel) : Vec2(0));
        if (event.motion.state & SDL_BUTTON_LMASK)
            Input::MoveTouch(Input::MouseTouchId, position);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (event.button.button == SDL_BUTTON_RIGHT) {
            SDL_SetRelativeMouseMode(down ? SDL_TRUE : SDL_FALSE);
            (down ? Input::PressKey : Input::ReleaseKey)(Key::RightMouse);
        } else if (event.button.button == SDL_BUTTON_LEFT && !down) {
            // A release passes even while looking, so a touch begun before the right button went
            // down still ends. A new press is ignored in that state.
            Input::ReleaseTouch(Input::MouseTouchId);
        } else if (event.button.button == SDL_BUTTON_LEFT && !looking) {
            Input::PressTouch(Input::MouseTouchId, ToPixels(event.button.x, event.button.y));
        }
    }
}

void Window::HandleWindow(const SDL_Event& event, Runtime& runtime) {
    switch (event.window.event) {
    // Falls through because a minimised window must also free the pointer and pause.
    case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; [[fallthrough]];
    case SDL_WINDOWEVENT_FOCUS_LOST:
        SDL_SetRelativeMouseMode(SDL_FALSE);
        runtime.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _minimised = false;
        runtime.SetPaused(false);
        break;
    case SDL_WINDOWEVENT_CLOSE: Application::AskToClose(); break;
    default: break;
    }
}

// Needs `_room` to be set, which `Run` ensures by calling it only then.
bool Window::FitFrame() {
    WindowFrame frame;
    // A frame of zeros counts as not told yet, so the caller tries again on the next frame.
    if (SDL_GetWindowBordersSize(_window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        frame.top + frame.left + frame.bottom + frame.right == 0)
        return false;
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // Only ever shrinks: a window already within the fitted size on both sides keeps its size and
    // place.
    if (const glm::ivec2 framed = FitWindow(_wanted, *_room, frame); glm::any(glm::lessThan(framed, size))) {
        SDL_SetWindowSize(_window, framed.x, framed.y);
        // The position is that of the content, inside the frame. In a room of 1920x1040 at the
        // origin with a title bar of 40, a wanted 1920x1080 becomes 1777x1000 and its corner lands
        // at 71, 40.
        const glm::ivec2 corner =
            _roomCorner + glm::ivec2(frame.left, frame.top) +
            (*_room - glm::ivec2(frame.left + frame.right, frame.top + frame.bottom) - framed) / 2;
        SDL_SetWindowPosition(_window, corner.x, corner.y);
    }
    return true;
}

Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // In a window of 800x600 units with 1600x1200 pixels, the point 100, 0 at the top becomes 100,
    // 599 and then 200, 1198. The lowest row, 599, becomes 0.
    return Vec2(x, size.y - 1 - y) * Vec2(PixelSize()) / Vec2(size);
}

// Follows the system's clock, so it can jump when that is set; `BootNow` suits measuring spans.
int64_t Window::UtcNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// This clock also counts the time that the machine sleeps. 5 seconds and 250'000'000 nanoseconds
// give 5250.
int64_t Window::BootNow() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

std::string Window::SystemLanguage() {
    // SDL returns the whole list as one allocation, most preferred first, ended by an entry with a
    // null language. One `SDL_free` releases it, and an empty list falls to "en".
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "en";
}

int64_t Window::UtcMilliseconds() const {
    return UtcNow();
}

int64_t Window::BootMilliseconds() const {
    return BootNow();
}

std::string Window::Language() const {
    return SystemLanguage();
}

glm::ivec2 Window::DisplaySize() const {
    SDL_DisplayMode mode{};
    // An unknown display gives a negative index, which becomes the first display; if the query
    // fails, the size stays 0 by 0.
    SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(_window), 0), &mode);
    return {mode.w, mode.h};
}

bool Window::DrawsInHardware() const {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are the names of Mesa's software renderers; any other renderer counts as hardware.
    return renderer.find("llvmpipe") == renderer.npos && renderer.find("softpipe") == renderer.npos;
}

void Window::OpenUrl(const std::string& url) {
    // Failure is only logged; the caller does not learn of it.
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("{0} could not be opened: {1}", url, SDL_GetError());
}

void Window::KeepAwake() {
    SDL_DisableScreenSaver();
}

void Window::SetTextInput(bool wanted) {
    (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace Engine
