#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "shell/Layers.h"
#include "shell/Shell.h"

namespace Core {

/// What the house is made of: its pieces, where they snap, and its furniture, which the walkable graph leaves out.
inline constexpr LayerMask OfTheHouse = MaskOf(Layers::Building, Layers::Anchor, Layers::Furniture);

/// The figures of whoever walks a way, as his character controller has them.
struct WalkerFigures {
    float radius;  ///< metres
    float height;  ///< metres
    float step;    ///< the highest ledge that he steps onto, metres

    static WalkerFigures Of(const CharacterController& body) { return {body.Radius(), body.Height(), body.stepOffset}; }
};

/// The way that `walker` takes from his feet on the house, whose floors, stairs and furniture the walkable graph leaves
/// out, to ground of the graph within his reach: round walls and furniture, through a doorway and down the stairs or
/// off a ledge, as he would walk it. Of the ways out it takes the one that leads nearest to `goal`. Its corners run
/// from `feet` to where he steps off the house; none when there is no way out among the few thousand places nearest
/// him, as from a room walled all round.
std::vector<Vec3> WayOffTheHouse(Vec3 feet, Vec3 goal, const WalkerFigures& walker);

}  // namespace Core
