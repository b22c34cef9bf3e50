#pragma once

#include "shell/Shell.h"

/// The templates, layouts and scenes of the game, and the wiring between its layers.
namespace Content {

using namespace Core;

/// Starts decoding the pictures that the first scenes show, so that this overlaps the opening of the window.
void DecodeFirstPictures();

/// Registers everything with the running engine, and asks for the first scene. A damaged file of the game's own
/// ends the game on a notice that names it.
void StartGame();

/// Tells the player that another copy of the game holds the data folder, and quits when they have read it.
void TellAlreadyRunning();

}  // namespace Content
