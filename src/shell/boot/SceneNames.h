#pragma once

#include "engine/scene/Scenes.h"
#include "shell/Shell.h"

namespace Core {

/// The scenes with fixed names. Every other scene is an island.
struct SceneNames {
    static constexpr const char* LoadingScene = "SceneLoader";
    static constexpr const char* WorldMap = "globalMap_1";
    static constexpr const char* UntitledScene = "Untitled";
    static constexpr const char* HomeScene = "HomeLocation";
    static constexpr const char* StartScene = HomeScene;
    static constexpr const char* PrivacyPolicyScene = "PrivacyPolicy";
    /// What the game ends on when it cannot go on.
    static constexpr const char* NoticeScene = "Notice";
    /// For developers, who reach it from the cheat panel: the terrain generator grows its island.
    static constexpr const char* GeneratedIsland = "GeneratedIsland";

    static const std::string& CurrentScene() { return Scenes::ActiveName(); }
};

/// Names that no shipped scene has, but for the last.
struct ScenePathConfig {
    static constexpr const char* TestScene = "TestScene";
    static constexpr const char* WorldMapScene = "WorldMapScene";
    static constexpr const char* SceneLoader = SceneNames::LoadingScene;
};

}  // namespace Core
