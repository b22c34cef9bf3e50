#pragma once

#include "shell/Shell.h"

/// The templates, layouts and scenes of the game, and the wiring between its layers.
namespace Content {

using namespace Core;

/// Starts decoding the pictures that the first scenes show, so that this overlaps the opening of the window.
void DecodeFirstPictures();

/// Registers everything with the running engine, and asks for the first scene.
void StartGame();

}  // namespace Content
