#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Machine.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Runtime;

struct WindowSettings {
    std::string title;
    glm::ivec2 size{1280, 720};  ///< pixels
    bool offscreen = false;      ///< needs no display
};

/// The window with its OpenGL ES 3.0 context, which is current for as long as it lives, and the real machine behind
/// it. One at a time, on the main thread.
class Window : public Machine {
public:
    /// Raises an error fit to show the player when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    /// Connects to the display, which a window then opens on; the window does it if nobody did. The connection may
    /// start helper programs, so a program that starts threads of its own before its window connects first.
    static void ConnectDisplay(const WindowSettings& settings);
    Window(const Window&) = delete;
    ~Window() override;

    /// The player's data folder for the application `name`, made if need be.
    static std::filesystem::path DataFolder(const std::string& name);
    // What the machine answers whether or not a window is open.
    static int64_t UtcNow();
    static int64_t BootNow();
    static std::string SystemLanguage();

    glm::ivec2 PixelSize() const;
    /// `pixels` are RGBA, top row first.
    void SetIcon(glm::ivec2 size, const uint8_t* pixels);
    void Present();

    /// Feeds `runtime` with input and frames, at its target rate, until the player or the game quits.
    void Run(Runtime& runtime);

    int64_t UtcMilliseconds() const override;
    int64_t BootMilliseconds() const override;
    std::string Language() const override;
    glm::ivec2 DisplaySize() const override;
    bool DrawsInHardware() const override;
    void OpenUrl(const std::string& url) override;
    void KeepAwake() override;
    void SetTextInput(bool wanted) override;

private:
    void Handle(const SDL_Event& event, Runtime& runtime);
    void HandleMouse(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event, Runtime& runtime);
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _minimised = false;
};

}  // namespace Engine
