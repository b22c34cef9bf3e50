#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "base/HouseLimits.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// The kinds of building piece. Each name is that of a template under "Builds/" (`PieceTemplate`).
enum class BuildPathBad : uint8_t {
    ColumnWoodNew,
    DoorWoodNew,
    FoundWoodNew,
    HalfWallWoodNew,
    StairWoodNew,
    WallWoodNew,
    WindowWoodNew,
};

constexpr auto EnumNames(BuildPathBad) {
    using enum BuildPathBad;
    return std::to_array<EnumEntry<BuildPathBad>>({{ColumnWoodNew, "ColumnWoodNew"},
                                                   {DoorWoodNew, "DoorWoodNew"},
                                                   {FoundWoodNew, "FoundWoodNew"},
                                                   {HalfWallWoodNew, "HalfWallWoodNew"},
                                                   {StairWoodNew, "StairWoodNew"},
                                                   {WallWoodNew, "WallWoodNew"},
                                                   {WindowWoodNew, "WindowWoodNew"}});
}

/// The resource path of the template of a kind of building piece, named as in `BuildPathBad`.
inline std::string PieceTemplate(std::string_view kind) {
    return "Builds/" + std::string(kind);
}

/// The same piece as a save restores it at a level: built already, and raised only further, it is made without the
/// placement preview and the bodies of the levels below, which it never shows.
inline std::string RestoredPieceTemplate(std::string_view kind, int level) {
    return "Builds/Restored/" + std::string(kind) + "/" + std::to_string(level);
}

/// The stability rule's figures. What rests on the ground gets `GroundStability`; a piece gets its support's stability
/// times its gain, `StabilityGain` for every piece of this game, so that a house of a few storeys stands. A new game's
/// house is stored with the same figures.
constexpr float GroundStability = 100;
constexpr float StabilityGain = 0.999f;

/// One building piece. Its position and its Euler angles, in degrees, are relative to the piece that carries it, or to
/// the building root.
struct BuildContainer {
    float LocalPositionX = 0;
    float LocalPositionY = 0;
    float LocalPositionZ = 0;
    float Stability = 0;
    uint8_t BuildPath = 0;      ///< a BuildPathBad
    int32_t BuildID = 0;        ///< from 1
    int32_t BuildParentID = 0;  ///< 0 on the ground
    float LocalRotationX = 0;
    float LocalRotationY = 0;
    float LocalRotationZ = 0;
    int32_t Level = 0;  ///< a piece at level 0 is not restored

    static auto Members(auto& r) {
        return std::tie(r.LocalPositionX, r.LocalPositionY, r.LocalPositionZ, r.Stability, r.BuildPath, r.BuildID,
                        r.BuildParentID, r.LocalRotationX, r.LocalRotationY, r.LocalRotationZ, r.Level);
    }
};

using BuildContainerList = std::vector<std::shared_ptr<BuildContainer>>;

struct BuildContainers {
    /// Every piece and every piece of furniture cuts the home island's walkable graph, which has room for as many cuts
    /// as the fullest house makes (`Toolkit::HouseLimits`). A house of more could not stand, so a save that holds more
    /// is damaged.
    static constexpr size_t MostPieces = Toolkit::HouseLimits::MostPieces;

    Nilable<BuildContainerList> Containers;

    /// Raises for more than `MostPieces`.
    void OnLoaded() const;

    bool HasPiece(int32_t buildId) const {
        return std::ranges::find(Containers, buildId, &BuildContainer::BuildID) != Containers.end();
    }

    static auto Members(auto& r) { return std::tie(r.Containers); }
};

}  // namespace ConcreteSharedLogic
