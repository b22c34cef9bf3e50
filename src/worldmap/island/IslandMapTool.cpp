/*
 * Fills the current scene with the objects of its island map. OnStart hands each entry to
 * SpawnIslandObject, which finds the template, places the object under a parent for its kind and
 * definition, and requests a foam update. It then fetches or creates the object's record, adjusts
 * the materials and passes entry and record to the new object. The map is found by scene name, a
 * record by scene name and object id.
 */
#include "worldmap/island/IslandMapTool.h"

#include "engine/render/Renderer.h"
#include "rules/definitions/Definitions.h"
#include "rules/islands/IslandObjectsModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "worldmap/environment/foamCamera.h"

namespace IslandGeneration {

namespace {

// The result becomes part of a parent's name in GetRootForSphere. Whatever is neither a chest nor
// a mob counts as IslandTemplates.
std::string KindOf(const IIslandSpawnable& definition) {
    if (definition.AsKind<IslandChests>())
        return "IslandChests";
    return definition.AsKind<MobsDef>() ? "MobsDef" : "IslandTemplates";
}

}  // namespace

void IslandMapTool::OnStart() {
    for (const auto& [id, entry] : InslandsMapping::GetMap(SceneName()).Objects)
        SpawnIslandObject(entry);
}

const std::string& IslandMapTool::SceneName() const {
    return SceneNames::CurrentScene();
}

void IslandMapTool::SpawnIslandObject(const IslandObjectConfig& data, SceneObject* spawnRoot) {
    // An inactive entry gets neither an object nor a record.
    if (!data.IsActive)
        return;
    const std::string& path = Definitions::GetIIslandSpawnable(data.ConfigID)->GetTemplateName();
    const Template<> recipe = Templates::Find(path);
    // A missing template costs only this entry; the loop in OnStart goes on with the next.
    if (!recipe) {
        Log::Warning("{0} is left out: there is no template {1}", data.ConfigID, path);
        return;
    }
    SceneObject& object = recipe.Instantiate(data.SpawnPosition.ToVector3(), Euler(data.SpawnRotation.ToVector3()),
                                             spawnRoot ? spawnRoot : &GetRootForSphere(data.ConfigID));
    // The new object changes what the foam camera sees.
    foamCamera::NeedUpdate = true;

    const auto record = RegisterSpawnedIslandObject(GetModule<IslandObjectsModule>(),
                                                    InslandsMapping::GetMap(SceneName()).Hash, data, SceneName());
    SetRends(object);
    object.Require<IIslandObject>().SetState(data, record);
}

std::shared_ptr<IslandObject> IslandMapTool::RegisterSpawnedIslandObject(IslandObjectsModule& module,
                                                                         int32_t islandMapHash,
                                                                         const IslandObjectConfig& data,
                                                                         const std::string& sceneName) {
    // An existing record is kept, so what it holds about the object carries over. Only an unknown
    // id gets a new one, which is made with the entry's hash and registered with the hash of the
    // whole map.
    auto record = module.GetIslandObjectInfo(sceneName, data.ObjectID);
    if (!record) {
        record = IslandObject::CreateById(data.ObjectID, data.ComputeHash());
        module.RegisterObjectInfo(sceneName, data.ObjectID, record, islandMapHash);
    }
    return record;
}

// Builds two levels of parents: a chest definition called oak goes under IslandChests_parent and,
// within that, oak_parent.
SceneObject& IslandMapTool::GetRootForSphere(const std::string& configID) {
    SceneObject& kind = GetOrCreateRoot(KindOf(*Definitions::GetIIslandSpawnable(configID)) + "_parent", Object());
    return GetOrCreateRoot(configID + "_parent", kind);
}

// Compares direct children only, by exact name, so repeated calls share one root and equal names
// under different parents stay apart.
SceneObject& IslandMapTool::GetOrCreateRoot(const std::string& rootName, SceneObject& rootParent) {
    for (SceneObject* child : rootParent.Children())
        if (child->Name() == rootName)
            return *child;
    return rootParent.AddChild(rootName);
}

void IslandMapTool::SetRends(SceneObject& obj) {
    for (MeshRenderer* renderer : obj.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        std::vector<MaterialPtr> materials = renderer->SharedMaterials();
        // Also guards the branch below, which reads the first material.
        if (!renderer->SharedMaterial()) {
            Log::Warning("found rend with null material {0}", obj.Name());
        } else if (!materials.front()->HasProperty("_outlineColor")) {
            // Drops the instance mark, so "Rock (Instance)" and "Rock" give the same key.
            const std::string key(Trim(Replace(materials.front()->name, "(Instance)", "")));
            // The first material stored under a key stays there, and try_emplace returns it for
            // later ones, so renderers whose first materials share a name end up sharing one
            // material. Other slots are left as they are.
            materials.front() = Materials->try_emplace(key, materials.front()).first->second;
            renderer->SetSharedMaterials(std::move(materials));
        }
    }
}

}  // namespace IslandGeneration
