/*
 * Runs the game one frame at a time and plays it with simulated touches. Stepping, waiting and
 * drawing all go through RunFrame, which moves the stepped clock, steps the runtime and then calls
 * the hook set by AfterEachFrame. Touch calls change the input state and then run frames, so the
 * game reacts before they return. A runtime must exist before a frame can run, so Launch or Start
 * comes first. The clock, the settings and the data folder belong to the driver and outlive Quit,
 * which lets Restart go on from the same saved state.
 */
#include "play/driver/PlayDriver.h"

#include <cstdlib>

#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Display.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "rules/definitions/Definitions.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/boot/PrivacyPolicy.h"
#include "shell/boot/SceneLoader.h"
#include "shell/boot/SceneNames.h"
#include "shell/feed/NotificationsManager.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/FadeView.h"
#include "shell/screens/SimpleUI.h"

namespace Testing {

namespace {

/// With WRACKHOLT_DRIVER_WINDOW set, the game plays in a real window on the display and shows every frame.
bool InWindow() {
    // Read once per process: setting the variable after the first call changes nothing, and an
    // empty value also counts as set.
    static const bool inWindow = std::getenv("WRACKHOLT_DRIVER_WINDOW") != nullptr;
    return inWindow;
}

/// One context serves the whole process, of the size that the first driver to draw asks for.
Window& RequireContext(glm::ivec2 size) {
    static Window window({.size = size, .offscreen = !InWindow()});
    return window;
}

bool IsPlayable() {
    if (NotificationsManager::IsOnIntermediateScene())
        return false;
    const Ref<FadeView> fade = SimpleUI::Instance()->Get<FadeView>();
    return !fade || !fade->Object().IsActive();
}

}  // namespace

PlayDriver::PlayDriver(PlaySettings settings) : _settings(std::move(settings)) {
    _machine.language = _settings.language;
}

// Defined here because the header only forward-declares Runtime, and unique_ptr needs the full
// type to delete it.
PlayDriver::~PlayDriver() = default;

void PlayDriver::Launch() {
    const std::filesystem::path resources =
        _settings.resources.empty() ? ProjectFolder() / "resources" : _settings.resources;
    // Each launch gets its own seed: with a seed of 1, the first launch runs on 1 and the first
    // restart on 2.
    _runtime = std::make_unique<Runtime>(
        RunSettings{&_machine, DataFolder(), resources, _settings.build, _settings.seed + _launches, _settings.screen});
    Content::StartGame();
    // Consent and tutorial progress are set on the first launch only; a restart keeps whatever the
    // earlier run left.
    if (_launches++ > 0)
        return;
    if (_settings.consented)
        PrivacyPolicyDirector::_verify.SetVersion(
            AgreementConfig::FromJson(Resources::LoadText("Configs/PrivacyPolicy")).Version);
    if (_settings.tutorialDone)
        GetModule<TutorialModule>().SetStep(TutorialStep::Completed);
}

void PlayDriver::Start() {
    if (!_runtime)
        Launch();
    Await("the first scene", IsPlayable);
}

void PlayDriver::Quit() {
    _runtime.reset();
}

void PlayDriver::Restart(double secondsAway) {
    Quit();
    // The clock jumps while no runtime exists, so the game meets the whole absence at its next
    // launch rather than as frames.
    SkipTime(secondsAway);
    Start();
}

void PlayDriver::SetPaused(bool paused) {
    _runtime->SetPaused(paused);
}

void PlayDriver::Resize(glm::ivec2 screen) {
    // The size is also kept in the settings, so a later launch starts with it.
    Application::SetScreenSize(_settings.screen = screen);
}

void PlayDriver::GoTo(const std::string& scene) {
    auto& islands = GetModule<IslandObjectsModule>();
    if (const std::string here = SceneNames::CurrentScene(); here != SceneNames::WorldMap && here != scene)
        islands.ExitIsland(here);
    // Both ends of the trip are set to the island, so the raft is there and not under way. A scene
    // that no island row names leaves the trip untouched.
    if (const auto* island = Definitions::Get<Island>([&](const Island& row) { return row.SceneName == scene; })) {
        auto& trip = GetModule<RaftTravelModule>().State;
        trip.From = trip.To = island->Id;
    }
    SceneLoader::Load(scene);
    // The wait tests its condition before running a frame, so without this step a reload of the
    // current scene could pass at once.
    Step();
    AwaitScene(scene);
}

void PlayDriver::Agree() {
    Tap(Find("AgreeToggle"));
    Tap(Find("AcceptButton"));
}

void PlayDriver::AcceptTheTerms() {
    if (!_runtime)
        Launch();
    Wait(1);
    Tap(Find("AcceptButton"));
    // Gives a wrongly accepted press a second to change the scene before the check.
    Wait(1);
    if (SceneNames::CurrentScene() != SceneNames::PrivacyPolicyScene)
        throw std::runtime_error("The consent screen let the player on without the agreement's box ticked");
    Agree();
}

void PlayDriver::RunFrame(const std::function<void()>& afterDrawing) {
    _machine.Advance(FrameTime);
    // A caller's own callback takes the place of presenting, so a screenshot frame is not
    // presented to the window.
    if (!afterDrawing && InWindow()) {
        Window& window = RequireContext(_settings.context);
        _runtime->Step(FrameTime, [&] { window.Present(); });
    } else {
        _runtime->Step(FrameTime, afterDrawing);
    }
    if (_afterEachFrame)
        _afterEachFrame();
}

void PlayDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        RunFrame({});
}

void PlayDriver::Wait(float seconds) {
    // Rounds to whole frames of 1/30 s: 0.2 s runs 6 frames, and 0.01 s runs none.
    Step(RoundToInt(seconds / FrameTime));
}

bool PlayDriver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: 10 s allows 300
    // frames and 301 tests, and 0 s tests once.
    for (int frames = RoundToInt(seconds / FrameTime); !condition(); Step())
        if (frames-- == 0)
            return false;
    return true;
}

void PlayDriver::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
    if (!WaitUntil(condition, seconds))
        throw std::runtime_error(Format("Waited {0} s in \"{1}\" for {2}", seconds, SceneNames::CurrentScene(), what));
}

void PlayDriver::AwaitScene(const std::string& scene) {
    Await(
        scene, [&] { return SceneNames::CurrentScene() == scene && IsPlayable(); }, 20);
}

SceneObject& PlayDriver::Find(std::string_view name) {
    SceneObject* found = SceneObject::FindByName(name);
    if (!found)
        throw std::runtime_error(Format("No active object is named \"{0}\"", name));
    return *found;
}

SceneObject* PlayDriver::FindText(std::string_view keyOrText) {
    const std::string text = Localize(keyOrText);
    SceneObject* found = nullptr;
    // The first match is kept unless a later one can be touched, so a covered label is returned
    // only when no later match is touchable.
    for (Label* label : SceneObject::FindAll<Label>())
        if (label->IsEnabled() && label->Text() == text && (!found || CanTouch(label->Object())))
            found = &label->Object();
    return found;
}

Vec2 PlayDriver::CenterOf(SceneObject& widget) {
    return widget.Require<RectTransform>().ScreenCenter();
}

bool PlayDriver::IsOnScreen(Vec2 position) {
    const Vec2 screen = Application::ScreenSize();
    // The far edges are excluded: on a screen 1280 wide, x = 1279.5 is inside and 1280 is not.
    return position.x >= 0 && position.y >= 0 && position.x < screen.x && position.y < screen.y;
}

bool PlayDriver::CanTouch(SceneObject& widget) {
    if (!widget.IsActive() || !IsOnScreen(CenterOf(widget)))
        return false;
    const SceneObject* front = PointerRouter::Hit(CenterOf(widget));
    // A label inside a button counts as touchable when the hit lands on any part of that button,
    // such as an icon beside the text.
    const Control* control = widget.GetInParents<Control>();
    return front && front->IsWithin(control ? control->Object() : widget);
}

void PlayDriver::Press(Vec2 position, int finger) {
    if (!IsOnScreen(position))
        throw std::runtime_error(Format("No finger can press ({0}, {1}), off the screen", position.x, position.y));
    Input::PressTouch(finger, position);
    Step();
}

void PlayDriver::Move(Vec2 position, int finger) {
    // Unlike Press, this does not check the position, so a drag may leave the screen.
    Input::MoveTouch(finger, position);
    Step();
}

void PlayDriver::Release(int finger) {
    Input::ReleaseTouch(finger);
    // The on-screen buttons report a frame late.
    Step(2);
}

void PlayDriver::Tap(Vec2 position, int finger) {
    Press(position, finger);
    // The finger stays down for two frames, and with the two after release a tap takes four.
    Step();
    Release(finger);
}

void PlayDriver::TapText(std::string_view keyOrText) {
    SceneObject* label = FindText(keyOrText);
    if (!label)
        throw std::runtime_error(Format("No label shows \"{0}\"", keyOrText));
    Tap(*label);
}

void PlayDriver::Hold(SceneObject& widget, float seconds, int finger) {
    Press(widget, finger);
    Wait(seconds);
    Release(finger);
}

void PlayDriver::Drag(Vec2 from, Vec2 to, int frames, int finger) {
    Press(from, finger);
    // Counting from 1 skips the pressed point and ends on the target: from x = 100 to 500 in 8
    // frames, the moves go to 150, 200 and on to 500.
    for (int i = 1; i <= frames; ++i)
        Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), finger);
    Release(finger);
}

void PlayDriver::Screenshot(const std::filesystem::path& file) {
    RequireContext(_settings.context);
    RunFrame([&] { Display::SaveScreenshot(file); });
}

void PlayDriver::DrawFrame() {
    RequireContext(_settings.context);
    // An empty lambda still makes a non-empty function, unlike the {} that Step passes, and so
    // asks for a drawn frame.
    RunFrame([] {});
}

}  // namespace Testing
