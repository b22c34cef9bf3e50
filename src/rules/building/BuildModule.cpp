/*
 * Supplies the house that a new game starts with, and checks the building pieces of a save. The
 * house is a constant table in which each piece names its carrier by number;
 * MakeDefaultStateProtected turns the rows into containers in one pass, working out ids and
 * stability as it goes. For a save, OnLoaded limits the number of pieces and DropUnknownIds
 * removes those of a kind the game lacks.
 */
#include "rules/building/BuildModule.h"

#include "base/Log.h"
#include "base/Text.h"
#include "formats/MessagePack.h"

namespace ConcreteSharedLogic {

// A list of exactly MostPieces still loads; one more raises, and nothing is cut off to make the
// list fit.
void BuildContainers::OnLoaded() const {
    if (Containers.size() > MostPieces)
        throw FormatError(Format("{0} building pieces, more than a house can have", Containers.size()));
}

namespace {

using enum BuildPathBad;

// Position and yaw are relative to the carrier, so moving one row moves all that stands on it.
struct StartingPiece {
    int parent;  ///< the number of the piece that carries it, which comes earlier; 0 on the ground
    BuildPathBad kind;
    int level;
    float x, y, z;
    float yaw;
};

// The numbers at the right count from 1 and are what the parent column refers to. They follow from
// the position of the row, so a row put in the middle shifts all later numbers, and the parents
// that name them must be changed too. New rows are simplest at the end.
constexpr StartingPiece StartingHouse[] = {
    {0, FoundWoodNew, 2, 5, 0.25f, 9, 180},    // 1
    {1, WallWoodNew, 3, 1, 0, 0, 90},          // 2
    {2, FoundWoodNew, 2, 0, 2.67f, -1, 90},    // 3
    {3, FoundWoodNew, 2, 2, 0, 0, 90},         // 4
    {1, WindowWoodNew, 3, 0, 0, 1, 0},         // 5
    {0, FoundWoodNew, 2, 7, 0.25f, 9, 180},    // 6
    {0, FoundWoodNew, 2, 7, 0.25f, 11, 180},   // 7
    {0, FoundWoodNew, 2, 5, 0.25f, 11, 270},   // 8
    {8, WallWoodNew, 3, 1, 0, 0, 90},          // 9
    {9, FoundWoodNew, 2, 0, 2.67f, -1, 180},   // 10
    {0, FoundWoodNew, 2, 9, 0.25f, 9, 180},    // 11
    {11, WindowWoodNew, 3, 0, 0, 1, 0},        // 12
    {11, WallWoodNew, 3, -1, 0, 0, 270},       // 13
    {0, FoundWoodNew, 2, 9, 0.25f, 11, 180},   // 14
    {14, WallWoodNew, 3, 0, 0, -1, 180},       // 15
    {0, FoundWoodNew, 2, 11, 0.25f, 11, 180},  // 16
    {16, WindowWoodNew, 3, -1, 0, 0, 270},     // 17
    {16, WallWoodNew, 3, 0, 0, 1, 0},          // 18
    {18, FoundWoodNew, 2, 0, 2.67f, -1, 90},   // 19
    {16, WallWoodNew, 3, 0, 0, -1, 180},       // 20
    {0, FoundWoodNew, 1, 11, 0.25f, 9, 180},   // 21
    {21, HalfWallWoodNew, 3, -1, 0, 0, 90},    // 22
    {22, FoundWoodNew, 2, 0, 1.335f, 1, 0},    // 23
    {0, FoundWoodNew, 1, 11, 0.25f, 7, 0},     // 24
    {24, HalfWallWoodNew, 3, 1, 0, 0, 270},    // 25
    {24, HalfWallWoodNew, 3, 0, 0, -1, 0},     // 26
    {26, FoundWoodNew, 2, 0, 1.335f, 1, 270},  // 27
    {27, StairWoodNew, 2, 1, 0, 0, 270},       // 28
    {0, FoundWoodNew, 1, 9, 0.25f, 7, 0},      // 29
    {29, HalfWallWoodNew, 3, 0, 0, -1, 180},   // 30
    {0, FoundWoodNew, 1, 7, 0.25f, 7, 0},      // 31
    {31, StairWoodNew, 3, 1, 0, 0, 270},       // 32
    {0, FoundWoodNew, 1, 5, 0.25f, 7, 0},      // 33
    {33, HalfWallWoodNew, 1, -1, 0, 0, 90},    // 34
    {0, FoundWoodNew, 1, 5, 0.25f, 5, 0},      // 35
    {35, HalfWallWoodNew, 1, -1, 0, 0, 90},    // 36
    {0, FoundWoodNew, 1, 5, 0.25f, 3, 0},      // 37
    {37, HalfWallWoodNew, 1, -1, 0, 0, 90},    // 38
    {37, HalfWallWoodNew, 1, 0, 0, -1, 0},     // 39
    {0, FoundWoodNew, 1, 7, 0.25f, 3, 0},      // 40
    {0, FoundWoodNew, 1, 7, 0.25f, 5, 180},    // 41
};

}  // namespace

void BuildModule::MakeDefaultStateProtected() {
    BuildContainerList pieces;
    for (const StartingPiece& piece : StartingHouse) {
        // Stability falls by one gain for each piece down to the ground: piece 1 gets 100 * 0.999
        // = 99.9, piece 2 on it 99.8001, piece 3 on that about 99.7003. A parent that came later
        // in the table would make at() throw.
        const float carrier =
            piece.parent == 0 ? GroundStability : pieces.at(static_cast<size_t>(piece.parent - 1))->Stability;
        // The id is taken from the size before the piece is added, so the first piece gets 1 and
        // ids equal the row numbers.
        pieces.push_back(std::make_shared<BuildContainer>(BuildContainer{
            .LocalPositionX = piece.x,
            .LocalPositionY = piece.y,
            .LocalPositionZ = piece.z,
            .Stability = carrier * StabilityGain,
            .BuildPath = static_cast<uint8_t>(piece.kind),
            .BuildID = static_cast<int32_t>(pieces.size()) + 1,
            .BuildParentID = piece.parent,
            .LocalRotationY = piece.yaw,
            .Level = piece.level,
        }));
    }
    SetContainers(std::move(pieces));
}

void BuildModule::DropUnknownIds(StoredStates& states) {
    BuildContainers* building = states.Find<BuildModule>();
    if (!building)
        return;
    // Only the piece itself goes. Those it carried keep its id as their BuildParentID.
    std::erase_if(building->Containers, [](const std::shared_ptr<BuildContainer>& piece) {
        // The stored byte can hold any value, such as 7, while the kinds run from 0 to 6.
        if (IsDefined(static_cast<BuildPathBad>(piece->BuildPath)))
            return false;
        Log::Warning("The save holds building piece {0} of a kind that the game does not have ({1}); it is left out",
                     piece->BuildID, piece->BuildPath);
        return true;
    });
}

}  // namespace ConcreteSharedLogic
