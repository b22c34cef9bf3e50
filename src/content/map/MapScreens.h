#pragma once

#include "content/map/MapContent.h"
#include "shell/Shell.h"

namespace ConcreteSharedLogic {
struct Island;
}

namespace Content {

/// Builds the world map's canvas under `root`.
MapPlaces AddMapScreen(SceneObject& root);

/// The pin and the name under a regular island.
Template<> IslandIconTemplate(const Island& island, const std::string& specialPin = {});
/// The same with a countdown, for an event island.
Template<> IslandTimerTemplate(const Island& island, const std::string& pin);

void RegisterMapScreens();

}  // namespace Content
