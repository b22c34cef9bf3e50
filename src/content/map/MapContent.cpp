/*
 * Builds the world map scene: the sea with its islands, fog, raft, camera and travel controller.
 * ReadChart joins the island definitions with their charted places, and AddIsland makes a node for
 * each, which then becomes either a regular island or one that comes and goes. TravelManager
 * receives all of these in its list. The screen is made first and its places are passed to
 * onMapBuilt at the very end, when the whole map stands.
 */
#include "content/map/MapContent.h"

#include <map>
#include <nlohmann/json.hpp>

#include "content/map/MapScreens.h"
#include "content/map/TerrainScene.h"
#include "content/theme/Theme.h"
#include "content/world/Outdoors.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelInstance.h"
#include "rules/definitions/Definitions.h"
#include "shell/ShellHooks.h"
#include "shell/boot/SceneNames.h"
#include "shell/minimap/MiniMap.h"
#include "worldmap/markers/MapPointers.h"
#include "worldmap/regions/AreaManager.h"
#include "worldmap/regions/EventIslands.h"
#include "worldmap/travel/CameraMover.h"
#include "worldmap/travel/RaftMover.h"
#include "worldmap/travel/TravelManager.h"

namespace Content {
namespace {

// This id ties two things together: the island that gets the LightHouseIsland component, and the
// lighthouse that the second region needs.
constexpr const char* Lighthouse = "region1_lighthouse";

/// The graph ends with every scene, so it can be loaded only once this one is active.
class SeaGraph : public Component {
    void OnCreate() override {
        const std::string graph = Resources::LoadText("Map/sea", ".graph");
        Resources::Reading("Map/sea", ".graph", [&] { Navigation::Load(graph); });
    }
};

/// Where an island lies on the map.
struct ChartedIsland {
    Vec3 position;
    float radius = 0;
    Vec3 mooring;  ///< where the raft stops
};

// A charted pair is (x, z) at sea level: [12, -30] becomes (12, 0, -30).
Vec3 OnSea(const nlohmann::json& place) {
    return {place.at(0).get<float>(), 0, place.at(1).get<float>()};
}

/// Every island of the game, by id, as "Map/chart" places it.
std::map<std::string, ChartedIsland> ReadChart() {
    const std::string text = Resources::LoadText("Map/chart");
    return Resources::Reading("Map/chart", ".json", [&] {
        const nlohmann::json chart = nlohmann::json::parse(text);
        std::map<std::string, ChartedIsland> islands;
        // The definitions lead, not the chart: a defined island that the chart lacks throws, while
        // a charted place with no definition is passed over.
        for (const Island* island : Definitions::GetAll<Island>()) {
            const nlohmann::json& charted = chart.at("Islands").at(island->Id);
            islands[island->Id] = {OnSea(charted.at("Position")), charted.at("Radius"), OnSea(charted.at("Mooring"))};
        }
        return islands;
    });
}

// The arrow hangs on the holder and its modifier on the node. An event island passes its model as
// the holder, so the arrow is switched off along with the model; the home island passes its node
// for both.
void AddArrow(SceneObject& node, SceneObject& holder, const char* icon) {
    holder.AddChild("Arrow").Add<GlobalMapPointerReciever>()._icon = MiniMapReceiver::GetMiniMapSprite(icon);
    node.Add<IslandPointerModifier>();
}

AreaIsland& MakeEventIsland(SceneObject& node, SceneObject& model, const Island& island, Vec3 plateOffset) {
    const bool trader = island.IslandType == IslandType::TraderIsland;
    auto& area = node.Add<AreaIslandRandom>();
    area._hidePos = {0, -3.5f, 0};
    auto& timer = model.Add<RandomIslandTimer>();
    timer._timerTemplate = IslandTimerTemplate(island, trader ? "pin_trade" : "pin_event");
    timer._timerOffsetPos = plateOffset - Vec3(0, 10.8f, 0);
    AddArrow(node, model, trader ? "trader" : "quest");
    // Only the model starts switched off. The node stays active, and with it the area component
    // that is to bring the island up.
    model.SetActive(false);
    return area;
}

AreaIsland& MakeRegularIsland(SceneObject& node, const Island& island, Vec3 plateOffset) {
    const bool home = island.SceneName == SceneNames::HomeScene;
    const bool lighthouse = island.Id == Lighthouse;
    auto& area = node.Add<AreaIsland>();
    area._onIslandIcon = IslandIconTemplate(island, home ? "pin_home" : lighthouse ? "pin_lighthouse" : "");
    area._onIslandIconOffsetPos = plateOffset + Vec3(0, 10, 0);
    if (home)
        AddArrow(node, node, "home");
    if (lighthouse)
        node.Add<LightHouseIsland>();
    return area;
}

AreaIsland& AddIsland(SceneObject& parent, const Island& island, const ChartedIsland& charted) {
    const float radius = charted.radius;
    SceneObject& node = parent.AddChild(island.Id, charted.position);
    node.SetTag(std::string(AreaIsland::Tag));
    // The box is narrower than the island's full width: a radius of 5 gives sides of 8, which is 4
    // each way from the centre.
    node.Add<BoxCollider>(Vec3(radius * 1.6f, 3, radius * 1.6f));
    SceneObject& model = AddModel(node, "Models/Map/" + island.Id);
    model.SetName(island.Id + "_model");

    // A little south of the shore, since south is towards negative z: a radius of 5 puts it at z =
    // -6.5.
    const Vec3 plateOffset(0, 0, -radius - 1.5f);
    // A row in RandomIslandConfig that names the island is what makes it an event island. Its
    // IslandType only chooses between the trader's signs and the quest's afterwards.
    const bool comesAndGoes =
        Definitions::Get<RandomIslandConfig>([&](const auto& row) { return row.IslandName == island.Id; });
    AreaIsland& area =
        comesAndGoes ? MakeEventIsland(node, model, island, plateOffset) : MakeRegularIsland(node, island, plateOffset);
    area.nameKey = island.Id;
    area._region = ParseEnum<Areas>(island.Region);
    area._islandModel = model;
    area._onIslandIconOffset = {0, 3.6f, 0};
    // The chart gives the mooring in map coordinates, while a child is placed relative to its
    // node. With the island at (10, 0, -25), a mooring at (14, 0, -20) becomes (4, 0, 5).
    area._swimToPoint = node.AddChild("Mooring", charted.mooring - node.LocalPosition());
    return area;
}

/// A sheet of fog over the north, which thins out towards its southern edge.
MeshPtr FogSheet() {
    const auto mesh = std::make_shared<Mesh>();
    // From south to north. The thickness becomes the alpha of the row's two vertices, so the fog
    // is clear at z = 12, more than half thick at 19 and full from 27 on.
    const struct {
        float z;
        float thickness;
    } rows[] = {{12, 0}, {19, 0.62f}, {27, 1}, {150, 1}};
    for (const auto& [z, thickness] : rows) {
        for (const float x : {-150.0f, 150.0f}) {
            mesh->vertices.emplace_back(x, 0, z);
            mesh->colors.push_back(ToPixel({1, 1, 1, thickness}));
        }
    }
    // A row has two vertices, so a step of 2 moves on by one row. Four rows make 8 vertices, and i
    // = 0, 2 and 4 give three strips of two triangles.
    for (uint32_t i = 0; i + 3 < mesh->vertices.size(); i += 2)
        mesh->triangles.insert(mesh->triangles.end(), {i, i + 2, i + 3, i, i + 3, i + 1});
    mesh->RecalculateNormals();
    return mesh;
}

// Changes the region it is given, so it has to run before that region is handed to the
// AreaManager.
void AddFog(SceneObject& root, AreaModel& region) {
    region._regionMaterial = Material::Create(Shader::RegionFog);
    region._fog = root.AddChild("Fog");
    region._fog->AddChild("Sheet", {0, 3.2f, 0}).Add<MeshRenderer>(FogSheet(), region._regionMaterial).castsShadows =
        false;
}

void AddRegions(SceneObject& root) {
    AreaModel first(Areas::FirstRegion, 24, -22, 10, -42);
    // The first region is enabled from the start; the second names a lighthouse instead.
    first.AreaEnabled = true;
    first.LookPoint = {0, 0, -20};

    AreaModel second(Areas::SecondRegion, 24, -22, 50, 10);
    second.NeededLighthouse = Lighthouse;
    second.LookPoint = {1, 0, 34};
    AddFog(root, second);

    root.AddChild("Regions").Add<AreaManager>()._areas = {first, second};
}

LineRenderer& AddRouteLine(SceneObject& object) {
    auto& line = object.Add<LineRenderer>();
    line.width = 0.75f;
    line.repeatLength = 1.3f;
    line.SharedMaterial()->SetTexture("_MainTex", LineRenderer::Dashes());
    line.SharedMaterial()->SetColor("_Color", Palette::Cream);
    return line;
}

void AddRaft(SceneObject& root) {
    SceneObject& object = root.AddChild("Raft");
    object.SetLocalEulerAngles({0, 215, 0});
    auto& raft = object.Add<RaftMover>();
    // The raft has a seeker and a route line of its own, apart from those that TravelManager gets
    // in BuildWorldMap.
    raft._seeker = object.Add<PathSeeker>();
    // The line sits under the root and not under the raft, so it does not move and turn with it.
    raft._renderer = AddRouteLine(root.AddChild("Route"));
    AddModel(object, "Models/Landmarks/raft").SetLocalScale(Vec3(0.7f));
}

void AddCamera(SceneObject& root) {
    SceneObject& eye = root.AddChild("MapCamera");
    eye.SetTag("MainCamera");
    // Comes before the placing of the eye, because the offset and the field of view are taken from
    // the mover's own values.
    const auto& mover = eye.Add<GlobalMap::CameraMover>();
    eye.SetLocalPosition(mover._camOffset);
    // Looking back along the offset points the camera at the spot it is offset from.
    eye.SetLocalRotation(LookRotation(-mover._camOffset));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = mover._currentFov;
    camera.nearClipPlane = 60;
    camera.farClipPlane = 400;
}

void BuildWorldMap(SceneObject& root) {
    // First, because what stands on the sea puts widgets on it as soon as it is enabled.
    const MapPlaces places = AddMapScreen(root);
    AddCamera(root);
    AddMapOutdoors(root);
    AddModel(root, "Models/Map/skerries").Add<SeaGraph>();
    AddRegions(root);
    AddRaft(root);

    SceneObject& controller = root.AddChild("Travel");
    auto& travel = controller.Add<TravelManager>();
    travel._seeker = controller.Add<PathSeeker>();
    travel._lineRenderer = AddRouteLine(controller);
    // The right side of an assignment is evaluated first, so the generator is added before the
    // controller that refers to it.
    controller.Add<GlobalMapEventsController>()._randomIslandGenerator = controller.Add<RandomIslandGenerator>();

    const std::map<std::string, ChartedIsland> chart = ReadChart();
    SceneObject& islands = root.AddChild("Islands");
    // ReadChart went through the same definitions, so the chart has an entry for each id asked for
    // here.
    for (const Island* island : Definitions::GetAll<Island>())
        travel._allIslands.emplace_back(AddIsland(islands, *island, chart.at(island->Id)));

    (*onMapBuilt)(places);
}

}  // namespace

void RegisterMap() {
    Scenes::Register(SceneNames::WorldMap, BuildWorldMap);
    RegisterMapScreens();
    RegisterTerrainScene();
    shellHooks->IslandSpawned.Add(MiniMapReceiver::AddViewer);
}

}  // namespace Content
