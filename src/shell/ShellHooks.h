#pragma once

#include "rules/tutorial/TutorialState.h"
#include "shell/Shell.h"

namespace SharedLogic {
class SharedLogicCore;
}

namespace ConcreteSharedLogic {
struct GameItem;
}

namespace Core {

/// What the shell asks of the layers above it. `content/` connects them.
struct ShellHooks {
    /// At every pass through the boot scene, once the core can be used.
    Signal<> CoreReady;
    /// A loaded scene has become active; nothing has been spawned in it yet.
    Signal<> SceneActivated;
    /// Lets the tutorial raise its borders and put another spawn point in place of the tagged one.
    Signal<TutorialStep, Ref<SceneObject>&> ChooseSpawnPoint;
    /// The player and the raft stand on an island.
    Signal<> IslandSpawned;
    /// The corpse, and the storage that it holds.
    Signal<SceneObject&, int> SetupCorpse;
    Signal<bool> LockMove;

    /// The item, the screen position and the backdrop's alpha.
    Signal<const GameItem&, Vec3, float> ShowHint;
    Signal<> HideHint;
    /// The device's save, the server's, and whether the player is signing in.
    Signal<SharedLogicCore&, SharedLogicCore&, bool> ShowSaveDifference;
};

inline Global<ShellHooks> shellHooks;

}  // namespace Core
