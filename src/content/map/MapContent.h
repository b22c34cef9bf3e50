#pragma once

#include "content/Content.h"

namespace Content {

/// The empty rectangles that the world map's layout keeps for the shop.
struct MapPlaces {
    SceneObject& energy;   ///< upper right, 280 x 72
    SceneObject& coins;    ///< beside it, 200 x 72
    SceneObject& offers;   ///< a row along the lower edge, 104 high, that fills from the left
    SceneObject& windows;  ///< the whole screen, over the rest of the map's widgets
};

/// Raised while the world map is being built, before any of its components has been created.
inline Global<Signal<const MapPlaces&>> onMapBuilt;

/// The world map with its screens, the minimap's viewer and the terrain generator's scene.
void RegisterMap();

}  // namespace Content
