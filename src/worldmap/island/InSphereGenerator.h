#pragma once

#include "engine/render/Texture.h"
#include "player/objects/IIslandObject.h"

namespace IslandGeneration {

/// What a marker stands for.
class IslandObjectsConfig : public Component {
public:
    /// Copy between `Objects` and its stored form, the two lists.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    std::vector<std::pair<std::string, std::string>> Objects;  ///< definition and drop; only the first pair counts
    bool IsRenewable = false;
    int64_t TimeToRenew = 100'000;  ///< milliseconds
    std::vector<std::string> _keys;
    std::vector<std::string> _values;
};

/// A marker that stands for one entry of an island map, for laying an island out by hand.
class InSphereGenerator : public Component {
public:
    static Pixel GizmoColorFromID(std::string_view id);

    void SetData(const IslandObjectConfig& objectData);
    /// Raises when the marker names no definition.
    IslandObjectConfig GetData() const;
    void DrawGizmos() const;

    int IndexOfSphere = -1;
    Color _gizmoColor{0, 1, 0, 1};
};

}  // namespace IslandGeneration
