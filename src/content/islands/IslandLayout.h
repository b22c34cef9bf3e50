#pragma once

#include <map>

#include "content/Content.h"
#include "content/world/Outdoors.h"

namespace Content {

struct Placement {
    Vec3 position{0};
    Quat rotation = NoRotation;
    float scale = 1;

    /// A new, empty child of `parent` that stands here.
    SceneObject& AddTo(SceneObject& parent, std::string name) const;
};

/// A closed line on the ground, as (x, z).
using Loop = std::vector<Vec2>;

/// What stands on an island for good, from the resource "Islands/<scene>". docs/art.md describes the file.
struct IslandLayout {
    struct Landmark {
        std::string model;
        Placement at;
        bool isSolid = false;
    };

    /// Raises, naming the file, when it is missing or malformed.
    static IslandLayout Load(const std::string& scene);

    Mood mood;
    std::map<std::string, Placement> markers;
    std::vector<Placement> hunterPoints;
    std::map<std::string, Loop> borders;
    std::vector<Loop> barrier;
    std::vector<Landmark> landmarks;
    std::map<std::string, std::vector<Placement>> decor;  ///< by model
};

}  // namespace Content
