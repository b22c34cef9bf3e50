#pragma once

#include "worldmap/regions/AreaIsland.h"

namespace Core {

/// One region of the world map.
struct AreaModel {
    AreaModel() = default;
    AreaModel(Areas name, float top, float bottom, float right, float left)
        : AreaName(name), MaxX(top), MinX(bottom), MaxZ(right), MinZ(left) {}

    Areas AreaName = Areas::Default;
    bool AreaEnabled = false;      ///< counts only for a region that the save does not know yet
    std::string NeededLighthouse;  ///< the island whose reaching opens it
    float MaxX = 0, MinX = 0, MaxZ = 0, MinZ = 0;
    Vec3 LookPoint{0};                          ///< where the camera goes when it opens
    std::shared_ptr<Material> _regionMaterial;  ///< of its fog, whose "_blend" is 1 when closed; may be none
    Ref<SceneObject> _fog;                      ///< switched off once it has cleared; may be none
};

/// Opens the regions of the world map as their lighthouses are reached, and keeps the camera within the open ones.
class AreaManager : public Component {
public:
    /// Always holds the origin, and never shrinks.
    struct MoveAreaClass {
        float maxX = 0, maxZ = 0, minX = 0, minZ = 0;
    };

    static inline Global<Ref<AreaManager>> instance;
    /// Raises outside the world map.
    static AreaManager& Get() { return **instance; }

    /// The nearest point of the move area, at height 0.
    Vec3 GetClampedVector3(Vec3 position) const;
    /// Whether a look point is within the move area and its margin.
    bool CanMoveCam(Vec3 camPos) const;
    /// Shows the region while its fog clears, and then stores it as open. `area` is one of `_areas`.
    void EnableArea(AreaModel& area);
    /// Marks the regions' corners and look points for this frame.
    void DrawGizmos() const;

    std::vector<AreaModel> _areas;
    float _camMoveDelta = 10;  ///< the margin

private:
    void OnStart() override;

    void OnIslandReached(std::string_view island);
    void CalculateMoveArea();
    Routine ClearFog(size_t index);

    MoveAreaClass _moveArea;
};

}  // namespace Core
