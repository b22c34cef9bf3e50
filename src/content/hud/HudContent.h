#pragma once

#include "content/Content.h"

namespace Content {

/// The places that the HUD's layout keeps for screens written elsewhere.
struct HudPlaces {
    SceneObject& buildingPanel;  ///< the whole screen, switched off until build mode opens
    SceneObject& questPanel;     ///< upper left, under the health and level, 360 x 250
};

/// Raised while the HUD is being built, before any of its components has been created.
inline Global<Signal<const HudPlaces&>> onHudBuilt;

/// The HUD with its widgets, the small windows that it opens, and the guide line.
void RegisterHud();

}  // namespace Content
