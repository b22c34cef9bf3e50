#pragma once

#include "content/islands/IslandLayout.h"

namespace Content {

/// The tutorial's markers, gestures and text bubble, and the choice of the player's spawn point by step.
void RegisterTutorial();

/// The tutorial of the home island: its manager and aids, its named targets among `markers`, and a fence and a spawn
/// point for each step.
void AddTutorial(SceneObject& root, const IslandLayout& layout, SceneObject& markers);

}  // namespace Content
