/*
 * Runs the runtime's first frames on a second thread while the calling thread opens the window,
 * then joins that thread and hands the window over. The mutex guards the display's facts, which go
 * to the frames, and the stop flag, which ends them. Requests to the window are stored without a
 * lock, because Open reads them only after the join.
 */
#include "engine/platform/OpeningWindow.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace Engine {

OpeningWindow::~OpeningWindow() {
    StopFrames();
}

Window& OpeningWindow::Open(const WindowSettings& settings, Runtime& runtime, const Meanwhile& meanwhile,
                            const std::function<void()>& first) {
    // The display's connection may fork a helper of the desktop's, which must not happen while another thread holds
    // a lock that the child then needs, as the allocator's.
    Window::ConnectDisplay(settings);
    _frames = std::thread([this, &runtime, &first] { StepFrames(runtime, first); });
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(settings);
        {
            const std::lock_guard lock(_mutex);
            _display = Display{window->DisplaySize(), window->DrawsInHardware()};
        }
        _changed.notify_all();
        if (meanwhile)
            meanwhile([this] { return _settled.load(); });
    } catch (...) {
        // The frames' thread refers to the caller's runtime and `first`, so it must have ended
        // before the exception leaves. The window's error then takes precedence over one from the
        // frames.
        StopFrames();
        throw;
    }
    StopFrames();
    // Set only after the join, so no frame sees the machine change under it.
    _window = std::move(window);
    if (_keepAwake)
        _window->KeepAwake();
    if (_textInput)
        _window->SetTextInput(*_textInput);
    for (const std::string& url : std::exchange(_urls, {}))
        _window->OpenUrl(url);
    if (_failure)
        std::rethrow_exception(_failure);
    return *_window;
}

void OpeningWindow::StepFrames(Runtime& runtime, const std::function<void()>& first) {
    using Clock = std::chrono::steady_clock;
    try {
        if (first)
            first();
    } catch (...) {
        const std::lock_guard lock(_mutex);
        _failure = std::current_exception();
        return;
    }
    auto last = Clock::now();
    auto due = last;
    std::unique_lock lock(_mutex);
    while (!_stopping && !Application::IsQuitting()) {
        // A frame may wait in AwaitDisplay, which needs this mutex, as does Open to publish the
        // display.
        lock.unlock();
        try {
            const auto now = Clock::now();
            const std::string scene = Scenes::ActiveName();
            runtime.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
            // A scene that has settled in is painted once, which the first drawn frame then need not do.
            const bool settled = Scenes::ActiveName() == scene && !Scenes::IsLoading();
            // Painted only on the change to settled, and `_settled` is stored afterwards, so
            // `meanwhile` is not told to stop before the painting is done.
            if (settled && !_settled)
                runtime.Paint();
            _settled = settled;
        } catch (...) {
            lock.lock();
            _failure = std::current_exception();
            return;
        }
        // Counting from the last due time keeps the pace even, and the lower bound of now drops
        // lost time. At 50 frames a second, a frame due at 100 ms that ends at 130 ms makes the
        // next due at 130, not 120.
        due = Scenes::IsChanging()
                  ? Clock::now()
                  : std::max(due + std::chrono::microseconds(1'000'000 / Time::TargetFrameRate()), Clock::now());
        lock.lock();
        _changed.wait_until(lock, due, [this] { return _stopping; });
    }
}

void OpeningWindow::StopFrames() {
    {
        const std::lock_guard lock(_mutex);
        // Set under the mutex, so that a waiting thread cannot miss it between its check and its
        // sleep. Calling this again is harmless, since a joined thread is no longer joinable.
        _stopping = true;
    }
    _changed.notify_all();
    if (_frames.joinable())
        _frames.join();
}

const OpeningWindow::Display& OpeningWindow::AwaitDisplay() const {
    std::unique_lock lock(_mutex);
    // Stopping ends the wait too, or a window that failed to open would leave the join waiting
    // forever. The reference stays good after the unlock because `_display` is set just once.
    _changed.wait(lock, [this] { return _display || _stopping; });
    if (!_display)
        throw std::runtime_error("The window did not open");
    return *_display;
}

int64_t OpeningWindow::UtcMilliseconds() const {
    return Window::UtcNow();
}

int64_t OpeningWindow::BootMilliseconds() const {
    return Window::BootNow();
}

std::string OpeningWindow::Language() const {
    return _window ? _window->Language() : _language;
}

glm::ivec2 OpeningWindow::DisplaySize() const {
    return _window ? _window->DisplaySize() : AwaitDisplay().size;
}

bool OpeningWindow::DrawsInHardware() const {
    return _window ? _window->DrawsInHardware() : AwaitDisplay().hardware;
}

void OpeningWindow::OpenUrl(const std::string& url) {
    if (_window)
        _window->OpenUrl(url);
    else
        _urls.push_back(url);
}

void OpeningWindow::KeepAwake() {
    if (_window)
        _window->KeepAwake();
    else
        _keepAwake = true;
}

void OpeningWindow::SetTextInput(bool wanted) {
    if (_window)
        _window->SetTextInput(wanted);
    else
        _textInput = wanted;
}

}  // namespace Engine
