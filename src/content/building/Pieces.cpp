/*
 * Describes the building pieces as data and builds their templates from it. Functions such as
 * Floor and Stair return a PieceKind with boxes, anchors, support rays and placement rules, and
 * BuildPiece turns one into an object through AddBodies, AddColliders and AddAnchors, which all
 * fill the same BuildUnit. Pieces fit together by tag: a rule names the anchor tag that it looks
 * for, and other pieces or the site offer anchors with that tag. A change to an anchor's position
 * or yaw therefore shifts whatever is placed on it.
 */
#include "building/BuildInteractions.h"
#include "building/BuildUnit.h"
#include "content/building/BuildingContent.h"
#include "content/building/Looks.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/ModelInstance.h"
#include "shell/Layers.h"

namespace Content {

namespace {

using ConcreteSharedLogic::BuildPathBad;
using ConcreteSharedLogic::BuildType;
using Rule = PreBuildingUnit::BuildParameters;

/// A solid or volume box, as size and centre.
struct Box {
    Vec3 size;
    Vec3 center;
};

/// An anchor of the placement rules: a tagged box on the piece.
struct AnchorPlace {
    const char* tag;
    Vec3 position;
    float yaw;
    Box box;  ///< in the anchor's own axes
};

/// Where a support ray starts, turned so that its forward points out.
struct SupportPlace {
    Vec3 position;
    float yaw;
};

// The fields are filled by designated initializers, which must follow the order of declaration, so
// moving a field here means moving it in the functions below too. Lists left out stay empty, as
// the column's anchors do.
struct PieceKind {
    BuildPathBad path;
    BuildType type;
    const char* model;  ///< "Models/Builds/<model>_<level>"
    std::vector<Box> solids;
    std::vector<Box> cuts;
    Box volume;
    float volumePitch = 0;  ///< a stair's lies along its slope
    std::vector<AnchorPlace> anchors;
    std::vector<SupportPlace> supports;
    std::vector<Vec3> supportDirections;
    std::vector<Rule> rules;
    int deltaRot = 90;
    bool carriesFurniture = false;
    bool isSolidByMesh = false;  ///< a stair is walked on along its steps
};

constexpr int TopLevel = 3;
constexpr float Thickness = 0.2f;
constexpr float Edge = CellSize / 2;
constexpr float Reach = 12;  ///< of the view ray, metres

const Vec3 Down{0, -1, 0};
const Vec3 Out{0, 0, 1};

// The checked layers leave out Ground and Anchor, so neither the soil under a piece nor the anchor
// it snaps to is among what the check looks for.
Rule MakeRule(const char* tag, Vec3 offset, Vec3 turn = {}) {
    Rule rule;
    rule._anchorTag = tag;
    rule._checkLayers =
        MaskOf(Layers::Default, Layers::Building, Layers::Furniture, Layers::Harvest, Layers::Container);
    rule._offsetPos = offset;
    rule._offsetRot = turn;
    return rule;
}

/// The four edges of a floor, which walls and stairs stand on and neighbouring floors join.
std::vector<AnchorPlace> FloorEdges() {
    // In the anchor's axes +z points out of the floor, so the strip reaches 0.9 inwards from the
    // edge. For the edge at x = 1, turned by 90, it covers x from 0.1 to 1 and z from -0.8 to 0.8.
    const Box strip{{1.6f, 0.1f, 0.9f}, {0, 0.05f, -0.45f}};
    return {{"AnchorWall", {Edge, 0, 0}, 90, strip},
            {"AnchorWall", {-Edge, 0, 0}, 270, strip},
            {"AnchorWall", {0, 0, Edge}, 0, strip},
            {"AnchorWall", {0, 0, -Edge}, 180, strip}};
}

// The origin is at the middle of the top face, so the body lies from -0.25 to 0 and the rule for
// "AnchorFound" raises it by FloorHeight to rest on the ground. The rule for "AnchorWall" steps
// one Edge outwards: from the edge at x = 1 that gives x = 2, the centre of the neighbouring cell.
// On top of a wall, the floor is moved by one Edge so that its border, not its middle, meets the
// wall.
PieceKind Floor() {
    // Rays start 0.15 inside the border and at half the thickness, so the ones pointing out leave
    // through the side towards a neighbour's body.
    const float inward = Edge - 0.15f;
    return {.path = BuildPathBad::FoundWoodNew,
            .type = BuildType::Found,
            .model = "Found",
            .solids = {{{CellSize, FloorHeight, CellSize}, {0, -FloorHeight / 2, 0}}},
            .cuts = {{{CellSize, 0.6f, CellSize}, {0, 0, 0}}},
            .volume = {{CellSize, FloorHeight, CellSize}, {0, -FloorHeight / 2, 0}},
            .anchors = FloorEdges(),
            .supports = {{{0, -0.125f, 0}, 0},
                         {{inward, -0.125f, 0}, 90},
                         {{-inward, -0.125f, 0}, 270},
                         {{0, -0.125f, inward}, 0},
                         {{0, -0.125f, -inward}, 180}},
            .supportDirections = {Down, Out},
            .rules = {MakeRule("AnchorFound", {0, FloorHeight, 0}), MakeRule("AnchorWall", {0, 0, Edge}),
                      MakeRule("AnchorCeil", {0, 0, -Edge})},
            .deltaRot = 90,
            .carriesFurniture = true};
}

/// A wall's kind: its solid parts and what it is called.
PieceKind AnyWall(BuildPathBad path, BuildType type, const char* model, float height, std::vector<Box> solids,
                  std::vector<Box> cuts) {
    // The origin is at the middle of the wall's foot. Empty `solids` or `cuts` mean one box over
    // the whole wall, the cut being 0.3 thick against the wall's 0.2. The volume stays whole even
    // with an opening, so a window or door needs as much free space as a plain wall.
    const Box whole{{CellSize, height, Thickness}, {0, height / 2, 0}};
    return {.path = path,
            .type = type,
            .model = model,
            .solids = solids.empty() ? std::vector{whole} : std::move(solids),
            .cuts = cuts.empty() ? std::vector{Box{{CellSize, height, 0.3f}, {0, height / 2, 0}}} : std::move(cuts),
            .volume = whole,
            // Tall enough to catch a view aimed at the top of the wall.
            .anchors = {{"AnchorCeil", {0, height, 0}, 0, {{1.8f, 0.8f, 0.5f}, {0, -0.2f, 0}}}},
            .supports = {{{0, 0.1f, 0.05f}, 0}, {{0, 0.1f, -0.05f}, 0}},
            .supportDirections = {Down},
            .rules = {MakeRule("AnchorWall", {0, 0, 0})},
            .deltaRot = 180};
}

PieceKind Wall() {
    return AnyWall(BuildPathBad::WallWoodNew, BuildType::Wall, "Wall", WallHeight, {}, {});
}

PieceKind HalfWall() {
    return AnyWall(BuildPathBad::HalfWallWoodNew, BuildType::HalfWall, "HalfWall", HalfWallHeight, {}, {});
}

PieceKind Window() {
    // Open for x within 0.45, from 1.1 to 2 high.
    const float side = Edge - 0.45f;
    // Each side part is 0.55 wide and centred at 0.725, so it spans 0.45 to 1. The part above is
    // 0.67 high and centred at 2.335, from 2 to 2.67. With no cuts given, the whole width is
    // closed to navigation, opening included.
    return AnyWall(BuildPathBad::WindowWoodNew, BuildType::Window, "Window", WallHeight,
                   {{{side, WallHeight, Thickness}, {-(Edge - side / 2), WallHeight / 2, 0}},
                    {{side, WallHeight, Thickness}, {Edge - side / 2, WallHeight / 2, 0}},
                    {{0.9f, 1.1f, Thickness}, {0, 0.55f, 0}},
                    {{0.9f, WallHeight - 2, Thickness}, {0, (WallHeight + 2) / 2, 0}}},
                   {});
}

PieceKind Door() {
    // Open for x within 0.6, up to 2.2.
    const float side = Edge - 0.6f;
    // With a side of 0.4 the centre is at -0.8, so the part spans -1 to -0.6 and meets the
    // lintel's end.
    const Box left{{side, WallHeight, Thickness}, {-(Edge - side / 2), WallHeight / 2, 0}};
    const Box right{{side, WallHeight, Thickness}, {Edge - side / 2, WallHeight / 2, 0}};
    // Only the two sides are cut out of the navigation, which leaves the 1.2 wide doorway
    // passable. An empty list here would fall back to a cut across the whole wall.
    return AnyWall(BuildPathBad::DoorWoodNew, BuildType::Door, "Door", WallHeight,
                   {left, right, {{1.2f, WallHeight - 2.2f, Thickness}, {0, (WallHeight + 2.2f) / 2, 0}}},
                   {{{side, WallHeight, 0.3f}, left.center}, {{side, WallHeight, 0.3f}, right.center}});
}

// Stands in the middle of a floor's edge, as a wall does, but offers no anchors, so no piece can
// be placed on top of it by its tags.
PieceKind Column() {
    const Box post{{0.3f, WallHeight, 0.3f}, {0, WallHeight / 2, 0}};
    return {.path = BuildPathBad::ColumnWoodNew,
            .type = BuildType::Column,
            .model = "Column",
            .solids = {post},
            .cuts = {{{0.4f, WallHeight, 0.4f}, post.center}},
            .volume = post,
            .supports = {{{0, 0.1f, 0}, 0}},
            .supportDirections = {Down},
            .rules = {MakeRule("AnchorWall", {0, 0, 0})},
            .deltaRot = 90};
}

// The volume is pitched by atan2(1.335, 2), about 33.7 degrees, which raises its -z end along the
// steps. An edge's +z points out of its floor, so the rule's half turn makes the stair climb away
// from that floor. The support ray starts 0.15 inside the foot and heads along +z into the floor's
// side. The anchor at the top is turned by 180, so its outward side faces on in the direction of
// the climb.
PieceKind Stair() {
    // It climbs towards -z, reaching the half height at z = -2; what carries it lies on its +z side.
    const float slope = glm::degrees(std::atan2(HalfWallHeight, CellSize));
    return {.path = BuildPathBad::StairWoodNew,
            .type = BuildType::Stair,
            .model = "Stair",
            .cuts = {{{CellSize, HalfWallHeight + 0.1f, CellSize}, {0, HalfWallHeight / 2, -Edge}}},
            .volume = {{1.8f, 0.35f, 2.2f}, {0, 0.45f, -Edge}},
            .volumePitch = slope,
            .anchors = {{"AnchorWall", {0, HalfWallHeight, -CellSize}, 180, {{1.6f, 0.1f, 0.6f}, {0, 0.05f, -0.3f}}}},
            .supports = {{{0, -0.125f, -0.15f}, 0}},
            .supportDirections = {Out, Down},
            .rules = {MakeRule("AnchorWall", {0, 0, 0}, {0, 180, 0})},
            .deltaRot = 180,
            .isSolidByMesh = true};
}

SceneObject& AddLook(SceneObject& parent, const std::string& name, const std::string& model) {
    SceneObject& look = parent.AddChild(name);
    AddModel(look, model);
    return look;
}

/// A piece made for placing has every body. One restored at `restoredAt` has only those of that level and above, and
/// of the others only an empty object in their place: it is raised only further, and never becomes a preview again.
void AddBodies(SceneObject& root, BuildUnit& piece, const PieceKind& kind, int restoredAt) {
    const std::string model = Format("Models/Builds/{0}_1", kind.model);
    SceneObject& preview = root.AddChild("Preview");
    // Zero stands for a piece made for placing. Of its preview looks only the floating one starts
    // visible; the steadiness looks are hidden until one is chosen by its range.
    if (restoredAt == 0) {
        auto& colors = root.Add<PreBuildColor>();
        colors._blueUnit = Tint(AddLook(preview, "Floating", model), Looks::Floating);
        for (const auto& [name, color, from, to] : Looks::Steadiness) {
            SceneObject& look = Tint(AddLook(preview, name, model), color);
            look.SetActive(false);
            colors._colorUnits.push_back({name, look, from, to});
        }
    }
    // Pushed even when the preview is empty, so that the index in _levels equals the level: 0 for
    // the preview, then 1 to 3.
    piece._levels.push_back({"Preview", preview, nullptr});

    for (int level = 1; level <= TopLevel; ++level) {
        const std::string path = Format("Models/Builds/{0}_{1}", kind.model, level);
        const std::string name = Format("Level{0}", level);
        SceneObject& body = level >= restoredAt ? AddLook(root, name, path) : root.AddChild(name);
        body.SetActive(false);
        Ref<SceneObject> rising;
        // A level can only be rising if the piece is still below it. Restored at 2, a piece gets
        // bodies for 2 and 3 and a rising look for 3, three models in all, against ten for a piece
        // made for placing.
        if (level > restoredAt) {
            rising = AsPreBuild(AddLook(root, Format("Rising{0}", level), path));
            rising->SetActive(false);
        }
        piece._levels.push_back({Format("Level {0}", level), body, rising});
    }
}

void AddColliders(SceneObject& root, BuildUnit& piece, const PieceKind& kind) {
    // The surface comes from the first level's model and serves all levels, so the higher levels'
    // steps should keep the same shape.
    if (kind.isSolidByMesh) {
        auto& steps = root.Add<MeshCollider>(SurfaceOf(Format("Models/Builds/{0}_1", kind.model)));
        steps.SetTrigger(true);
        piece._colls.emplace_back(&steps);
    }
    // Solids start as triggers and cuts start disabled, so a preview neither blocks anything nor
    // changes the navigation. The colliders are listed in _colls so that the unit can reach them.
    for (const Box& solid : kind.solids) {
        auto& box = root.Add<BoxCollider>(solid.size, solid.center);
        box.SetTrigger(true);
        piece._colls.emplace_back(&box);
    }
    for (const Box& cut : kind.cuts)
        root.Add<NavCut>(cut.size, cut.center).SetEnabled(false);

    // What must be free for it: a box that never collides.
    SceneObject& space = root.AddChild("Volume", kind.volume.center);
    space.SetLocalEulerAngles({kind.volumePitch, 0, 0});
    auto& volume = space.Add<BoxCollider>(kind.volume.size);
    volume.SetEnabled(false);
    // Copied on purpose: `kind` is shared by every piece of its template, while the collider
    // belongs to this one. All rules of a piece use the same volume.
    for (Rule rule : kind.rules) {
        rule._colliders = {volume};
        piece._preBuilding._builds.push_back(std::move(rule));
    }
}

void AddAnchors(SceneObject& root, BuildUnit& piece, const PieceKind& kind) {
    for (const AnchorPlace& place : kind.anchors) {
        SceneObject& anchor = root.AddChild(place.tag, place.position);
        anchor.SetLocalEulerAngles({0, place.yaw, 0});
        anchor.SetTag(place.tag);
        anchor.SetLayer(Layers::Anchor);
        auto& box = anchor.Add<BoxCollider>(place.box.size, place.box.center);
        box.SetTrigger(true);
        piece._colls.emplace_back(&box);
    }
    if (kind.carriesFurniture) {
        // AddFurnitureAnchor makes the box itself, so it is fetched back here to become a trigger
        // in _colls like the other anchors' boxes.
        auto& box = AddFurnitureAnchor(root, FurnAnchorType::SmallFound, Layers::FurnAnchor, {0, 0, 0})
                        .Object()
                        .Require<BoxCollider>();
        box.SetTrigger(true);
        piece._colls.emplace_back(&box);
    }

    // The origins and directions are separate lists: a floor has five origins and two directions,
    // down and out, and the yaw of each origin decides where its "out" points.
    StabilityUnit& support = piece._stability;
    support._stabilityGain = StabilityGain;
    support._buildingLayers = MaskOf(Layers::Building);
    support._stabilityDirections = kind.supportDirections;
    for (const SupportPlace& place : kind.supports) {
        SceneObject& origin = root.AddChild("Support", place.position);
        origin.SetLocalEulerAngles({0, place.yaw, 0});
        support._anchorTrans.emplace_back(&origin);
    }
}

void BuildPiece(SceneObject& root, const PieceKind& kind, int restoredAt) {
    root.SetLayer(Layers::Building);
    auto& piece = root.Add<BuildUnit>();
    piece._pathEnum = kind.path;
    // Names the template for placing even on a restored piece, so the path is the same whatever
    // level it was restored at.
    piece._path = PieceTemplate(NameOf(kind.path));
    PreBuildingUnit& placing = piece._preBuilding;
    // The field _buildingLayers means anchors here, while the one of the stability unit, set in
    // AddAnchors, means the bodies of pieces.
    placing._buildingLayers = MaskOf(Layers::Anchor);
    placing._placingLayer = MaskOf(Layers::Anchor, Layers::Ground, Layers::Building, Layers::Default);
    placing._buildDistance = Reach;
    placing._deltaRot = kind.deltaRot;

    AddBodies(root, piece, kind, restoredAt);
    AddColliders(root, piece, kind);
    AddAnchors(root, piece, kind);
    root.Add<BuildUpgradeInteraction>()._buildType = kind.type;
    root.Add<BuildRemoveInteraction>()._buildType = kind.type;
}

}  // namespace

void RegisterPieces() {
    // A restored piece has a half or less of the models, which tells in a house of thousands of pieces.
    for (const PieceKind& kind : {Floor(), Wall(), Window(), Door(), HalfWall(), Stair(), Column()}) {
        // The kind is captured by value because the list in the loop's head is gone once the loop
        // ends, and the builders run later. Each of the seven kinds gets four templates: one for
        // placing and one for each level it can be restored at.
        Templates::Register(PieceTemplate(NameOf(kind.path)), [kind](SceneObject& root) { BuildPiece(root, kind, 0); });
        for (int level = 1; level <= TopLevel; ++level)
            Templates::Register(RestoredPieceTemplate(NameOf(kind.path), level),
                                [kind, level](SceneObject& root) { BuildPiece(root, kind, level); });
    }
}

}  // namespace Content
