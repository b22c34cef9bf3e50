#pragma once

#include "engine/scene/SceneObject.h"

/// The layers of the game's objects, and the masks that its queries use.
namespace Core::Layers {

enum : int {
    Default,  ///< landmarks and anything else that is merely solid
    Ground,
    Player,
    Creature,  ///< living or dead
    Harvest,   ///< what is worked with a tool
    Pickup,
    Container,  ///< chests, the trader
    Corpse,     ///< the player's
    Building,
    Furniture,
    Anchor,  ///< where a building piece snaps
    FurnAnchor,
    BigFurnAnchor,
    Border,  ///< invisible walls, which stop only the player's feet
    HiddenFromFoam = 16,
};

/// What the player's body passes through.
inline constexpr Engine::LayerMask PassedByThePlayer =
    Engine::MaskOf(Pickup, Corpse, Anchor, FurnAnchor, BigFurnAnchor);
/// What blocks a view or a shot.
inline constexpr Engine::LayerMask Obstacles = Engine::MaskOf(Default, Ground, Harvest, Container, Building, Furniture);
/// What the crosshair can rest on.
inline constexpr Engine::LayerMask Aimable = Obstacles | Engine::MaskOf(Creature, Pickup, Corpse);

}  // namespace Core::Layers
