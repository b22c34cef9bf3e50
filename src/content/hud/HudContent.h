#pragma once

#include "content/Content.h"

namespace Content {

/// The places that the HUD's layout keeps for screens written elsewhere.
struct HudPlaces {
    SceneObject& buildingPanel;  ///< the whole screen, switched off until build mode opens
    SceneObject& questPanel;     ///< upper left, under the health and level, 360 x 250
    /// An empty row named "Build" in the row of buttons along the lower edge, for the button that opens build mode.
    SceneObject& buildButton;
};

/// Raised while the HUD is being built, before any of its components has been created.
inline Global<Signal<const HudPlaces&>> onHudBuilt;

/// The HUD with its widgets, the small windows that it opens, and the guide line. The player's and the raft's calls
/// reach them from here.
void RegisterHud();

/// The daily-rewards calendar on `root`, which it fills; also registered as "Panels/DailyRewardsView".
void BuildDailyRewards(SceneObject& root);

}  // namespace Content
