#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Machine.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Runtime;

/// What the desktop draws around a window, in screen units.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowSettings {
    std::string title;
    glm::ivec2 size{1280, 720};  ///< at most, in screen units; smaller where the display has no room for it
    bool offscreen = false;      ///< needs no display
};

/// The size that a window of the shape of `wanted` opens at: `wanted`, or the largest size of that shape that fits into
/// `usable` less the window's frame, whichever is smaller. A room that is unknown or empty leaves it as wanted.
glm::ivec2 FitWindow(glm::ivec2 wanted, glm::ivec2 usable, const WindowFrame& frame = {});

/// The data folder of the program `name` by the base-directory rules: in `dataHome` where that is an absolute path,
/// else in ".local/share" in `home`; none where neither is an absolute path. An empty or relative `dataHome` is one
/// that the rules ignore.
std::optional<std::filesystem::path> DataFolderIn(std::string_view name, const char* dataHome, const char* home);

/// The window with its OpenGL ES 3.0 context, which is current for as long as it lives, and the real machine behind
/// it. One at a time, on the main thread.
class Window : public Machine {
public:
    /// Raises an error fit to show the player when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    /// Connects to the display, which a window then opens on; the window does it if nobody did. The connection may
    /// fork the program to start a helper of the desktop's, so a program that starts threads of its own connects
    /// before the first of them.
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
    /// Shrinks the window to fit the display in its frame, and answers whether the desktop has told that frame, which
    /// it may do only once the window has been shown.
    bool FitFrame();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _minimised = false;
    glm::ivec2 _wanted{0};
    std::optional<glm::ivec2> _room;  ///< on the display, where there is one
    glm::ivec2 _roomCorner{0};        ///< its upper left corner
};

}  // namespace Engine
