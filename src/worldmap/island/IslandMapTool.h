#pragma once

#include <map>

#include "engine/render/Material.h"
#include "player/objects/IIslandObject.h"

namespace ConcreteSharedLogic {
class IslandObjectsModule;
}

namespace IslandGeneration {

/// Spawns the objects of the scene's island map on its first frame, and hands each its entry and its saved record.
/// They are filed under it by kind and by definition: "IslandTemplates_parent" / "tree_palm_parent".
class IslandMapTool : public Component {
public:
    /// The one material of each name that this scene's objects draw with. Emptied between scenes.
    static inline Global<std::map<std::string, MaterialPtr>> Materials;

    /// Raises for an unknown definition. One whose template is missing is logged and passed over.
    void SpawnIslandObject(const IslandObjectConfig& data, SceneObject* spawnRoot = nullptr);
    /// A record from an earlier visit wins over the map.
    static std::shared_ptr<IslandObject> RegisterSpawnedIslandObject(IslandObjectsModule& module, int32_t islandMapHash,
                                                                     const IslandObjectConfig& data,
                                                                     const std::string& sceneName);
    SceneObject& GetRootForSphere(const std::string& configID);
    static SceneObject& GetOrCreateRoot(const std::string& rootName, SceneObject& rootParent);
    /// Shares the object's materials by name, but for those that can take an outline.
    static void SetRends(SceneObject& obj);
    const std::string& SceneName() const;

    LayerMask _groundLayers = MaskOf(11);

protected:
    void OnStart() override;
    /// After the graph, and before those who list the island's objects when they start.
    int Order() const override { return -100; }
};

}  // namespace IslandGeneration
