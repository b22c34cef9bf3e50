#pragma once

#include "shell/Shell.h"

namespace Core {

/// The boot scene: the one road into every playable scene. It waits for the core, loads the next scene behind the
/// loading screen, and spawns the player, the raft and the corpse in it.
class SceneLoader : public Component {
public:
    /// Saves, and changes to the scene when this frame is over.
    static void Load(const std::string& sceneName);
    /// Starts over from the save. The scene's objects and all singletons are destroyed inside the call.
    static void FullReload();

    void ProcceedAuthenticationbOnStart(bool /*result*/) { StartRoutine(InitializeSharedLogic()); }

    Ref<Label> _versionText;
    Ref<Label> _titleText;
    Ref<Label> _informationText;
    Ref<Label> _loadingText;
    Ref<Image> _loadingindicator;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine InitializeSharedLogic();
    Routine LoadScseneAsync();
    static void PrepareScreens();
    static void LoadResources(const std::string& next);

    static inline Global<std::string> _sceneToLoad;  ///< empty until the first scene has been chosen

    size_t _infodotNumber = 0;
    float _timer = 0;
};

}  // namespace Core
