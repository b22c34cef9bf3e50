#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Template.h"

namespace Engine {

/// A scene on its way in. Its objects are built, inactive, at the end of the frame that asked for it.
struct SceneLoad {
    static constexpr float Built = 0.9f;

    float progress = 0;
    bool allowActivation = true;  ///< while false, `progress` holds at `Built`
    bool isDone = false;
};

/// One scene is active at a time. Changing it, between two frames, destroys every object that is not kept across
/// scenes, creates and enables the new ones, and raises `ActiveSceneChanged`; their `OnStart` comes in the next frame.
namespace Scenes {

/// The children that `build` gives its argument become the scene's roots.
void Register(std::string name, Builder build);
bool Has(std::string_view name);
/// In the order they were registered.
std::vector<std::string> Names();

/// Takes effect when the frame has ended; of several requests the last one holds. Raises for an unknown name.
void Load(std::string_view name);
void Load(int index);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
/// As `Load`, for the scene that the run ends on: every later request of the run, to load or to unload, is refused
/// and logged, and the load that it answers never ends.
void LoadLast(std::string_view name);
/// Destroys, inside the call, every object that is not kept across scenes.
void Unload();

/// Empty before the first scene. Already the new name while its objects are created.
const std::string& ActiveName();
/// With the names of the previous scene and the next.
Signal<const std::string&, const std::string&>& ActiveSceneChanged();

// For the frame loop.
void EndFrame();
void ReportDrawn();
/// From the request of a scene until its first frame has been drawn; the frame loop does not wait meanwhile.
bool IsChanging();
/// From the request of a scene until it is the active one.
bool IsLoading();

}  // namespace Scenes

}  // namespace Engine
