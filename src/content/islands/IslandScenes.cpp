/*
 * Registers a scene for each island that has files and builds it when it is set up. BuildIsland
 * loads the layout first, then passes it to helpers that add the camera, the land with its shore
 * fence, the scenery and the markers. Objects that depend on markers, such as the trader and the
 * home island's building site and tutorial, come after these. AddFence is shared with other code
 * and turns a ground loop into a wall of collision triangles.
 */
#include <set>

#include "content/building/BuildingContent.h"
#include "content/islands/Islands.h"
#include "content/tutorial/TutorialContent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/DecorBatch.h"
#include "engine/render/ModelInstance.h"
#include "player/objects/InteractableIslandObject.h"
#include "player/sound/ObjectSounds.h"
#include "screens/hud/HUDView.h"
#include "shell/Layers.h"
#include "shell/ShellHooks.h"
#include "shell/boot/SceneNames.h"
#include "worldmap/environment/foamCamera.h"
#include "worldmap/island/IslandMapTool.h"
#include "worldmap/island/PathUpdater.h"

namespace Content {

namespace {

using IslandGeneration::IslandMapTool;

// From the sea bed to above the highest ground.
constexpr float FenceBottom = 8;
constexpr float FenceTop = 60;

// The surface is returned shared, so that several colliders can hold the same one.
std::shared_ptr<const CollisionMesh> SurfaceOf(const Model& model) {
    const MeshPtr mesh = model.NearMesh();
    return std::make_shared<CollisionMesh>(mesh->vertices, mesh->triangles);
}

void AddCamera(SceneObject& root, const Placement& at) {
    SceneObject& object = at.AddTo(root, "Main Camera");
    object.SetTag("MainCamera");
    auto& camera = object.Add<Camera>();
    // The player takes it over, and then has a tenth of the one and half of the other.
    camera.nearClipPlane = 1.2f;
    camera.farClipPlane = 2400;
}

// One loaded model serves three ends here: the ground's collision, its drawing, and the bounds
// handed to the outdoors.
void AddLand(SceneObject& root, const std::string& scene, const IslandLayout& layout) {
    const ModelPtr model = Model::Load("Models/Islands/" + scene);
    SceneObject& ground = root.AddChild("Ground");
    ground.SetLayer(Layers::Ground);
    ground.Add<MeshCollider>(SurfaceOf(*model));
    AddModel(ground, model);
    AddIslandOutdoors(root, layout.mood, model->NearMesh()->Measure().box);

    SceneObject& barrier = root.AddChild("Barrier");
    for (const Loop& loop : layout.barrier)
        AddFence(barrier, "Shore", loop);
}

void AddScenery(SceneObject& root, const IslandLayout& layout) {
    SceneObject& landmarks = root.AddChild("Landmarks");
    // Keyed by model path, so that landmarks which repeat a model share one collision surface
    // instead of building it again.
    std::map<std::string, std::shared_ptr<const CollisionMesh>> surfaces;
    for (const IslandLayout::Landmark& landmark : layout.landmarks) {
        const ModelPtr model = Model::Load(landmark.model);
        SceneObject& object = landmark.at.AddTo(landmarks, landmark.model);
        AddModel(object, model);
        if (!landmark.isSolid)
            continue;
        // Looking up a new path inserts an empty pointer, which is what shows that the surface is
        // still to be built.
        auto& surface = surfaces[landmark.model];
        if (!surface)
            surface = SurfaceOf(*model);
        object.Add<MeshCollider>(surface);
    }

    // Decor goes into a single batch as model and matrix. It gets neither a scene object nor a
    // collider for each piece, so whatever must block the player belongs among the solid
    // landmarks.
    auto& decor = root.AddChild("Decor").Add<DecorBatch>();
    for (const auto& [path, placements] : layout.decor) {
        const ModelPtr model = Model::Load(path);
        for (const Placement& at : placements)
            decor.Add(model, Compose(at.position, at.rotation, Vec3(at.scale)));
    }
}

SceneObject& AddMarkers(SceneObject& root, const IslandLayout& layout) {
    SceneObject& markers = root.AddChild("Markers");
    for (const auto& [name, at] : layout.markers) {
        SceneObject& marker = at.AddTo(markers, name);
        // These two are tagged with their own names. Other markers are told apart by object name
        // alone, as BuildIsland does with "Trader".
        if (name == "PlayerSpawn" || name == "RaftSpawn")
            marker.SetTag(name);
    }
    // Hunter points all share one name, so the tag is what identifies them.
    for (const Placement& at : layout.hunterPoints)
        at.AddTo(markers, "HunterPoint").SetTag("AggroMobPoint");
    return markers;
}

void BuildIsland(SceneObject& root, const std::string& scene) {
    const IslandLayout layout = IslandLayout::Load(scene);
    // Every layout needs this marker: at() throws without it, and the set-up ends before anything
    // is added.
    AddCamera(root, layout.markers.at("PlayerSpawn"));
    AddLand(root, scene, layout);
    AddScenery(root, layout);
    SceneObject& markers = AddMarkers(root, layout);
    auto& paths = root.AddChild("Paths").Add<PathUpdater>();
    paths.file = "Islands/" + scene + ".graph";
    paths.graph = Resources::LoadText("Islands/" + scene, ".graph");
    root.AddChild("Objects").Add<IslandMapTool>();
    root.AddChild("Ambience").Add<IslandPlaylistController>();
    root.AddChild("Hud").Add<LevelUiInitializer>();

    // What only some islands have.
    if (const SceneObject* stall = markers.FindChild("Trader"))
        Templates::Load("Mobs/Trader").Instantiate(stall->Position(), stall->Rotation(), &root);
    // Both calls look to the markers, so they must stay after AddMarkers.
    if (scene == SceneNames::HomeScene) {
        AddBuildingSite(root, markers);
        AddTutorial(root, layout, markers);
    }
}

}  // namespace

SceneObject& AddFence(SceneObject& parent, std::string name, const Loop& loop) {
    std::vector<Vec3> corners;
    std::vector<uint32_t> triangles;
    const auto count = static_cast<uint32_t>(loop.size());
    for (uint32_t i = 0; i < count; ++i) {
        // Each corner gives two vertices, the lower at index 2i and the upper at 2i + 1. The
        // loop's y is the world's z.
        corners.insert(corners.end(), {{loop[i].x, FenceBottom, loop[i].y}, {loop[i].x, FenceTop, loop[i].y}});
        const uint32_t here = 2 * i;
        // The remainder joins the last corner to the first: with four corners, side 3 runs from
        // vertex 6 back to vertex 0. The loop therefore needs no repeated end point.
        const uint32_t next = 2 * ((i + 1) % count);
        triangles.insert(triangles.end(), {here, here + 1, next, next, here + 1, next + 1});
    }
    SceneObject& fence = parent.AddChild(std::move(name));
    // The corners already hold the loop's own coordinates, so the fence must add no offset or turn
    // to them.
    fence.SetPose({}, NoRotation);
    fence.SetLayer(Layers::Border);
    fence.Add<MeshCollider>(std::move(corners), std::move(triangles));
    return fence;
}

void RegisterIslands() {
    RegisterIslandObjects();
    RegisterIslandRaft();
    // Each island is three files, so that an install that has lost one of them still knows the island, and its
    // set-up names the file that is missing.
    std::set<std::string> scenes;
    // The set merges the three listings, so an island with all its files is still registered only
    // once.
    for (const auto& [folder, extension] :
         {std::pair{"Islands", ".json"}, {"Islands", ".graph"}, {"Models/Islands", ".glb"}})
        for (std::string& scene : Resources::List(folder, extension))
            scenes.insert(std::move(scene));
    // The name is captured by value because the set is gone once this function returns, long
    // before a scene is built.
    for (const std::string& scene : scenes)
        Scenes::Register(scene, [scene](SceneObject& root) { BuildIsland(root, scene); });

    InteractableIslandObject::OnVanished->Add([] { foamCamera::NeedUpdate = true; });
    // The materials belong to the class and not to one map tool, so they are emptied at each
    // activation lest they pile up from scene to scene.
    shellHooks->SceneActivated.Add([] { IslandMapTool::Materials->clear(); });
}

}  // namespace Content
