#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "shell/Shell.h"

namespace Engine {
class LineRenderer;
class PathSeeker;
}  // namespace Engine

namespace Core {

/// A guide line on the ground, along the walkable graph from one place to another. It grows a point a frame, its
/// texture runs along it, and after a while it fades: a looping line then draws itself again, any other removes its
/// object. Each user makes its own from the template "WayNotifier".
class WayNotifier : public Component {
public:
    /// `timer` is the seconds before the fade. Without a way between the two, no new line is drawn. The way may wade
    /// through the shallows and step off ledges, as the player can. On the house's floors and furniture, which the
    /// graph leaves out, the line starts at `positionStart` itself and leads off the house as the player walks, out
    /// through a doorway and down the stairs. Over water it floats on the surface.
    void ShowWay(Vec3 positionStart, Vec3 positionEnd, float timer, float samplePositionMaxDistance, bool loop);
    /// A fixed route through the middle of the scene.
    void ShowRoute();

    const std::vector<Vec3>& Path() const { return _path; }

    Ref<LineRenderer> _trailRenderer;
    Ref<PathSeeker> _seeker;
    float _yOffset = 0.25f;         ///< metres above the ground
    float _yOffsetOnWater = 0.15f;  ///< metres above the water's surface, over its swell
    float _waterLevel = -Infinity;  ///< the height of the surface of the scene's sea
    float _sampleStep = 1;          ///< metres between the points of the line
    bool _isLooping = true;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void OnPathComplete(const std::vector<Vec3>& corners);
    Routine Draw();

    MaterialPtr _routeMaterial;
    std::vector<Vec3> _path;
    float _fadeTimer = 0;
    float _currentTimer = 0;
    std::vector<Vec3> _lead;  ///< the corners of where the line runs off the graph, before its way
};

}  // namespace Core
