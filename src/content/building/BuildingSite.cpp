/*
 * Lays out the ground that foundations and ground furniture stand on. AddBuildingSite poses the
 * site from a marker, then gives it a ground collider, anchors for each cell and the grid's lines,
 * all worked out from the same cell range in the site's own frame. The pose is set first, because
 * the grid's points are converted out of that frame as they are made. RegisterBuilding only
 * registers templates and hooks build mode onto the HUD.
 */
#include "building/OlderBuilding.h"
#include "building/Savers.h"
#include "content/building/BuildingContent.h"
#include "content/building/Looks.h"
#include "content/hud/HudContent.h"
#include "engine/render/LineRenderer.h"
#include "shell/Layers.h"

namespace Content {

namespace {

/// The cells of the site, in its own frame: the ground is level over all of them.
constexpr int FirstCell = -5;
// Both ends are included and the loops step by 2, so the centres run -5, -3 and so on to 15: 11
// columns, and 10 rows from -3. The ends must stay odd to keep the centres at odd coordinates.
constexpr int LastCell = 15;
constexpr int FirstRow = -3;
constexpr int LastRow = 15;
constexpr Color GridColor = Color::Hex(0xFFF3C4, 0.55f);

Vec3 CellCentre(int x, int z) {
    return {static_cast<float>(x), 0, static_cast<float>(z)};
}

void AddGroundPlaces(SceneObject& site) {
    SceneObject& places = site.AddChild("Places");
    for (int x = FirstCell; x <= LastCell; x += 2) {
        for (int z = FirstRow; z <= LastRow; z += 2) {
            SceneObject& place = places.AddChild("AnchorFound", CellCentre(x, z));
            place.SetTag("AnchorFound");
            place.SetLayer(Layers::Anchor);
            place.Add<BoxCollider>(Vec3(1.9f, 0.1f, 1.9f), Vec3(0, 0.05f, 0));
            // Shares the cell with the foundation's place but lies on another layer, so a ray
            // masked for one does not strike the other.
            AddFurnitureAnchor(places, FurnAnchorType::CampfireAnchor, Layers::FurnAnchor, CellCentre(x, z));
            // Gardens take the corners, where four cells meet.
            if (x < LastCell && z < LastRow)
                AddFurnitureAnchor(places, FurnAnchorType::GardenAnchor, Layers::BigFurnAnchor,
                                   CellCentre(x + 1, z + 1));
        }
    }
}

/// The grid drawn on the ground while build mode is open.
void AddGridLines(SceneObject& site) {
    SceneObject& grid = site.AddChild("BuildingVfx");
    grid.SetTag("BuildingVfx");
    const float lift = 0.04f;
    const auto line = [&](Vec3 from, Vec3 to) {
        auto& ribbon = grid.AddChild("Line").Add<LineRenderer>();
        ribbon.points = {site.TransformPoint(from + Vec3(0, lift, 0)), site.TransformPoint(to + Vec3(0, lift, 0))};
        ribbon.width = 0.06f;
        ribbon.OwnMaterial()->SetColor("_Color", GridColor);
    };
    // Lines follow the cells' borders, one metre outside the outermost centres: x runs from -6 to
    // 16 in 12 lines. These are whole numbers, so the float steps below reach the last border
    // exactly.
    const auto left = static_cast<float>(FirstCell - 1);
    const auto right = static_cast<float>(LastCell + 1);
    const auto front = static_cast<float>(FirstRow - 1);
    const auto back = static_cast<float>(LastRow + 1);
    for (float x = left; x <= right; x += CellSize)
        line({x, 0, front}, {x, 0, back});
    for (float z = front; z <= back; z += CellSize)
        line({left, 0, z}, {right, 0, z});
}

}  // namespace

void AddBuildingSite(SceneObject& root, SceneObject& markers) {
    const SceneObject& mark = *Ref(markers.FindChild("BuildSaver"));
    SceneObject& site = root.AddChild("BuildSaver");
    site.SetPose(mark.Position(), mark.Rotation());
    site.SetLayer(Layers::Building);

    // The ground itself carries the foundations: a slab flush with it under the whole site.
    const float width = static_cast<float>(LastCell - FirstCell + 2);
    const float depth = static_cast<float>(LastRow - FirstRow + 2);
    // In x the middle is (-5 + 15) / 2 = 5 and the width 22, so the slab spans -6 to 16, as the
    // lines do. Centred 0.1 down and 0.2 thick, its top is at 0.
    const Vec3 middle{static_cast<float>(FirstCell + LastCell) / 2, -0.1f, static_cast<float>(FirstRow + LastRow) / 2};
    site.Add<BoxCollider>(Vec3(width, 0.2f, depth), middle);
    site.Add<FoundationStability>();
    site.Add<Building>();
    AddGroundPlaces(site);
    AddGridLines(site);
    site.Add<BuildSaver>();

    Ref(markers.FindChild("BuildingSite"))->SetTag("BuildingSite");
    root.AddChild("Furniture").Add<FurnSaver>();
}

void RegisterBuilding() {
    RegisterPieces();
    RegisterFurniture();
    onHudBuilt->Add([](const HudPlaces& places) { AddBuildMode(places.buildingPanel); });
}

}  // namespace Content
