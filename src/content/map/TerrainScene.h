#pragma once

namespace Content {

/// A scene for developers, in which the terrain generator grows an island. No player can reach it.
inline constexpr const char* TerrainScene = "GeneratedIsland";

void RegisterTerrainScene();

}  // namespace Content
