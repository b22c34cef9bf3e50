#pragma once

#include "shell/boot/SceneNames.h"

namespace Content {

/// A scene for developers, in which the terrain generator grows an island that the player lands on.
inline constexpr const char* TerrainScene = Core::SceneNames::GeneratedIsland;

void RegisterTerrainScene();

}  // namespace Content
