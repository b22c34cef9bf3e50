#pragma once

#include "content/islands/IslandLayout.h"

namespace Content {

/// The building pieces under "Builds/", the furniture under "Furnitures/" and the older path's previews.
void RegisterBuilding();

/// The home island's building site, at the layout's markers: the saver with its ground support and anchors, the
/// furniture's saver, the site's mark and the effect shown in build mode.
void AddBuildingSite(SceneObject& root, SceneObject& markers);

/// Fills `panel`, a full-screen object of the HUD that is off outside build mode, with build mode: the category tabs
/// and their menus, the upgrade and delete panels, the fold and close buttons and the "Build", "Delete" and "Rotate"
/// buttons.
/// The button that opens it goes to the place that the HUD's bottom row keeps for it.
void AddBuildMode(SceneObject& panel);

/// The site's grid, for those who place pieces by hand: cells of 2 m with their centres at odd coordinates.
inline constexpr float CellSize = 2;
inline constexpr float WallHeight = 2.67f;
inline constexpr float HalfWallHeight = 1.335f;
inline constexpr float FloorHeight = 0.25f;  ///< of a foundation's top above the ground

}  // namespace Content
