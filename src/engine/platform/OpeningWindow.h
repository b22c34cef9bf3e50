#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/platform/Window.h"

namespace Engine {

class Runtime;

/// The machine of the program: its window, and the stand-in for it while it opens. Opening the window and its GL
/// driver takes most of a bare start, and nothing can be shown before, so the runtime's first frames (the first
/// scenes, the core's start, the building of a scene) run meanwhile on a thread of their own, without drawing, and a
/// scene that has settled in has its canvases painted once, so that the first drawn frame finds their pictures ready.
/// The window takes the runtime over between two frames, once it is open. The runtime is never stepped by two threads
/// at once.
///
/// Until the window is open, what must know it (the display's size, whether it draws in hardware) waits for it, and
/// what asks something of it (keeping awake, the keyboard, opening a page) is done as it opens. From then on this
/// passes everything on to it. Make it before the runtime, which it must outlive.
class OpeningWindow : public Machine {
public:
    OpeningWindow() : _language(Window::SystemLanguage()) {}
    OpeningWindow(const OpeningWindow&) = delete;
    ~OpeningWindow() override;

    /// What the window's thread may do once the window is open, while the frames go on: it should stop when the
    /// predicate that it is handed turns true, which it does once a scene has settled in and been painted.
    using Meanwhile = std::function<void(const std::function<bool()>& enough)>;

    /// Opens the window on this thread while `runtime` is stepped without drawing on another, calls `meanwhile` here
    /// once the window is open, and answers the window when the frame in progress has ended. `first` runs on the
    /// frames' thread before the first frame: the game's own start, which then need not hold the window up. Frames
    /// meanwhile follow one another at once while a scene changes, and come at the target frame rate otherwise.
    /// Raises what the window, `meanwhile`, `first` or the frames raised.
    Window& Open(const WindowSettings& settings, Runtime& runtime, const Meanwhile& meanwhile = {},
                 const std::function<void()>& first = {});

    int64_t UtcMilliseconds() const override;
    int64_t BootMilliseconds() const override;
    std::string Language() const override;
    glm::ivec2 DisplaySize() const override;
    bool DrawsInHardware() const override;
    void OpenUrl(const std::string& url) override;
    void KeepAwake() override;
    void SetTextInput(bool wanted) override;

private:
    struct Display {
        glm::ivec2 size;
        bool hardware;
    };

    void StepFrames(Runtime& runtime, const std::function<void()>& first);
    const Display& AwaitDisplay() const;
    void StopFrames();

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::thread _frames;
    std::atomic<bool> _settled = false;  ///< a whole frame went by with no scene coming in
    bool _stopping = false;
    std::exception_ptr _failure;
    std::optional<Display> _display;
    /// Taken as this is made, since SDL, which tells it, is not to be asked from the frames' thread while the window
    /// opens with it on this one.
    std::string _language;
    std::unique_ptr<Window> _window;  ///< once open and in charge

    // Asked of the window before it was open.
    bool _keepAwake = false;
    std::optional<bool> _textInput;
    std::vector<std::string> _urls;
};

}  // namespace Engine
