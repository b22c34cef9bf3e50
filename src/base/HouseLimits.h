#pragma once

#include <cstddef>

/// How much the house may hold, and so how many cuts the walkable graph has room for: the rules refuse a save beyond
/// the one and the graph is sized by the other, and both stand on this layer.
namespace Toolkit::HouseLimits {

/// A save may hold at most this many building pieces, and as many pieces of furniture; one that holds more is damaged,
/// and the building side refuses to build or place beyond them.
constexpr size_t MostPieces = 2048;
constexpr size_t MostFurniture = 2048;

/// The cuts that one of each makes in the walkable graph: a door has one each side of its opening.
constexpr size_t CutsOfAPiece = 2;
constexpr size_t CutsOfFurniture = 1;

/// Room beyond the house's: nothing else cuts an island's graph yet, and a cut that is moved gives its room back.
constexpr size_t OtherCuts = 64;

/// The cuts that a graph has room for at once: the fullest house, made only of doors and what carries them, fits.
constexpr size_t MostCuts = MostPieces * CutsOfAPiece + MostFurniture * CutsOfFurniture + OtherCuts;

}  // namespace Toolkit::HouseLimits
