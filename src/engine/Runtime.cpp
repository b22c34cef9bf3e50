/*
 * Builds the world, runs it frame by frame and takes it down. A step has a fixed order: input,
 * starts and updates, tweens and timed routines, paths and animation, late updates, sound,
 * drawing, then end-of-frame routines and destruction. Each phase works on what the earlier ones
 * left behind, so late updates see animators that have already advanced.
 */
#include "engine/Runtime.h"

#include <malloc.h>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/OverlayBatch.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"

namespace Engine {

Runtime::Runtime(RunSettings settings) : _world(std::make_unique<World>()) {
    GlobalBase::ResetAll();
    Application::Begin(std::move(settings));
    Preferences::Load(Application::DataFolder().empty() ? std::filesystem::path()
                                                        : Application::DataFolder() / "preferences.json");
}

Runtime::~Runtime() {
    Application::Quit();
    _world->NotifyQuit();
    // Components are destroyed while the globals still stand, and before the save, which thus
    // includes any preference they set on their way out.
    _world.reset();
    Preferences::Save();
    GlobalBase::ResetAll();
}

void Runtime::Step(float seconds, const std::function<void()>& afterDrawing) {
    Time::BeginFrame(seconds);
    DebugDraw::Clear();
    Guarded(typeid(Runtime), RaiseDamagedReportedLater);

    // Input and finished requests.
    Input::BeginFrame();
    PointerRouter::Update();

    // The game's own logic.
    _world->RunStarts();
    _world->RunUpdates();
    Tweens::Update();
    _world->Routines().ResumeTimed();

    // Paths and animation.
    Navigation::Step(Time::DeltaTime());
    Animator::UpdateAll();

    // Again, so that what the updates and animation events created has started before its first
    // late update.
    _world->RunStarts();
    _world->RunLateUpdates();

    // Sound and picture.
    const Camera* camera = Camera::Main();
    // Sound gets the raw step, whereas navigation above gets the delta that Time reports.
    Audio::Update(seconds, camera ? &camera->Object() : nullptr);
    if (afterDrawing) {
        OverlayBatch overlay;
        Guarded(typeid(Canvas), [&] { Canvas::DrawAll(overlay); });
        Display::Draw(overlay);
        afterDrawing();
        Scenes::ReportDrawn();
    }

    // Destruction comes after these routines, so that what they doom still goes in this frame.
    _world->Routines().ResumeEndOfFrame();
    _world->DestroyDoomed();
    // A copy, to compare with the name after EndFrame, which may switch scenes.
    const std::string scene = Scenes::ActiveName();
    Scenes::EndFrame();
    if (Scenes::ActiveName() != scene) {
        // The last scene's models and memory go back before the new one settles in.
        Model::ForgetUnused();
        malloc_trim(0);
    }
    Preferences::EndFrame();
}

void Runtime::Paint() {
    // The pictures that the canvases show are decoded side by side first, rather than one by one as they are drawn.
    for (const Canvas* canvas : Canvas::Sorted())
        Image::DecodeAhead(canvas->Object());
    OverlayBatch overlay;
    Guarded(typeid(Canvas), [&] { Canvas::DrawAll(overlay); });
}

void Runtime::SetPaused(bool paused) {
    // The exchange yields the old value: a repeated call with the same one notifies nobody and
    // saves nothing.
    if (std::exchange(_paused, paused) == paused)
        return;
    if (paused)
        Input::ReleaseAll();
    Audio::SetPaused(paused);
    _world->NotifyPause(paused);
    Preferences::Save();
}

}  // namespace Engine
