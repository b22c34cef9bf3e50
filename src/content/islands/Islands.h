#pragma once

#include "content/islands/IslandLayout.h"

namespace Content {

/// One scene for each layout under "Islands/", and the templates of what their maps and the boot scene place in them.
void RegisterIslands();
void RegisterIslandObjects();
void RegisterIslandRaft();

/// An invisible wall along a loop that stops the player and nothing else, as a new child of `parent`.
SceneObject& AddFence(SceneObject& parent, std::string name, const Loop& loop);

}  // namespace Content
