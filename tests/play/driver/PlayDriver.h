#pragma once

#include <functional>
#include <memory>

#include "base/BuildSettings.h"
#include "shell/boot/EngineSharedLogic.h"
#include "support/SteppedMachine.h"
#include "support/TestSupport.h"

namespace Engine {
class Runtime;
}

namespace Testing {

using namespace Core;

struct PlaySettings {
    bool consented = true;     ///< the agreement was accepted in an earlier run
    bool tutorialDone = true;  ///< the new game starts with the tutorial behind it, but with nothing that it gives
    std::string language = "en";
    glm::ivec2 screen{1280, 720};
    glm::ivec2 context{2560, 1440};  ///< pixels drawn offscreen: large enough for any screen that a test asks for
    uint64_t seed = 1;
    BuildSettings build = BuildSettings::Configured();
    std::filesystem::path resources;  ///< what the game comes with; none for the project's own
};

/// Runs the real game in this process, on a temporary data folder, a stepped clock and a seed, and plays it by touches
/// that go through the real hit test. What cannot be done raises an error that says why.
class PlayDriver {
public:
    static constexpr float FrameTime = 1.0f / 30;

    /// Nothing runs until `Launch` or `Start`, so a test can first lay files into the data folder.
    explicit PlayDriver(PlaySettings settings = {});
    ~PlayDriver();

    // Starting and stopping

    /// Starts the program without running a frame. The rules can be set up now, through `GetModule`.
    void Launch();
    /// Launches, if need be, and plays on to the first island or the map, and through the fade.
    void Start();
    void Quit();
    /// Quits, lets the clock run on, and starts again.
    void Restart(double secondsAway = 0);
    void SetPaused(bool paused);
    void Resize(glm::ivec2 screen);
    /// Puts the raft at a scene's island and goes ashore, or opens the map, without the trip.
    void GoTo(const std::string& scene);

    // The consent screen, where the agreement was not accepted before

    /// Ticks the agreement's box and presses the button that accepts it.
    void Agree();
    /// Launches, if need be, and agrees as a new player does, pressing the button first without the box. Raises when
    /// that alone lets the player on.
    void AcceptTheTerms();

    // Time

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Answers whether it came true within the time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// Raises when it does not come true within the time.
    void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 10);
    /// Until the scene is active and its fade is over.
    void AwaitScene(const std::string& scene);
    /// Has the call look at the game after every frame from now on, such as for what must hold throughout.
    void AfterEachFrame(std::function<void()> look) { _afterEachFrame = std::move(look); }
    /// Moves the wall clock and runs no frame.
    void SkipTime(double seconds) { _machine.Advance(seconds); }

    // Finding widgets

    /// The active object of that name.
    static SceneObject& Find(std::string_view name);
    /// A label that is shown with this text, or with the text of this key; the frontmost of several.
    static SceneObject* FindText(std::string_view keyOrText);
    static Vec2 CenterOf(SceneObject& widget);
    /// Whether a touch on its middle would strike it or the control that it belongs to. A middle off the screen cannot
    /// be touched.
    static bool CanTouch(SceneObject& widget);
    static bool IsOnScreen(Vec2 position);

    // Touching. Positions are pixels; each call runs the frames that the game needs to see it.

    void Press(Vec2 position, int finger = 0);
    void Press(SceneObject& widget, int finger = 0) { Press(CenterOf(widget), finger); }
    void Move(Vec2 position, int finger = 0);
    void Release(int finger = 0);
    void Tap(Vec2 position, int finger = 0);
    void Tap(SceneObject& widget, int finger = 0) { Tap(CenterOf(widget), finger); }
    void TapText(std::string_view keyOrText);
    void Hold(SceneObject& widget, float seconds, int finger = 0);
    void Drag(Vec2 from, Vec2 to, int frames = 8, int finger = 0);
    void Drag(SceneObject& from, SceneObject& to) { Drag(CenterOf(from), CenterOf(to)); }

    // Looking

    /// Runs one frame, drawn offscreen, and writes it as a PNG file.
    void Screenshot(const std::filesystem::path& file);
    /// Runs one frame and draws it offscreen, so that the renderer's statistics can be read.
    void DrawFrame();

    SteppedMachine& Machine() { return _machine; }
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

private:
    void RunFrame(const std::function<void()>& afterDrawing);

    PlaySettings _settings;
    SteppedMachine _machine;
    TemporaryFolder _dataFolder;
    std::unique_ptr<Runtime> _runtime;
    uint64_t _launches = 0;
    std::function<void()> _afterEachFrame;
};

}  // namespace Testing
