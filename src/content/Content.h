#pragma once

#include "shell/Shell.h"

/// The templates, layouts and scenes of the game, and the wiring between its layers.
namespace Content {

using namespace Core;

/// Registers everything with the running engine, and asks for the first scene.
void StartGame();

}  // namespace Content
