#pragma once

#include <array>
#include <deque>

#include "engine/render/Display.h"
#include "engine/render/Quality.h"
#include "engine/render/frame/ViewPlan.h"

namespace Engine {

class Camera;
class Renderer;

/// Turns the scene into one camera's `ViewPlan`: takes meshes from the renderers, culls them, and fills the quality
/// level's budgets with the most conspicuous first.
class Collector {
public:
    enum class Role {
        Thing,    ///< something to play with
        Scenery,  ///< yields to things when the budget is short
        Cover,    ///< yields to scenery, and throws no shadow
        Vital,    ///< is never left out
    };

    /// `spent` is the part of the frame's budgets that others need.
    static ViewPlan Plan(const Camera& camera, FrameStatistics spent = {});

    /// The last material serves further submeshes.
    void Add(const MeshPtr& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix,
             Role role = Role::Thing);
    void AddSkinned(const MeshPtr& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix,
                    std::vector<Mat4> joints);

    /// The finest of a mesh and its lighter versions that leaves room in the level's budget for what stands on it.
    const MeshPtr& Fitting(const MeshPtr& mesh, const std::vector<MeshPtr>& lighter) const;

    const QualityLevel& Level() const { return _level; }
    Vec3 Eye() const { return _plan.eye; }
    Quat EyeRotation() const;
    bool IsForScreen() const { return !_plan.target; }
    bool IsInView(const Sphere& sphere) const;
    /// Whether anything inside, moving limbs allowed for, could be seen or throw a shadow that is.
    bool MightShow(Sphere sphere) const;
    /// The distance from which a 60 degree view would show things at that point as big as this one does.
    float ApparentDistance(Vec3 point) const;
    /// The sphere's share of the screen's height, as levels of detail are chosen by.
    float LodHeight(const Sphere& sphere) const;

private:
    struct Item {
        MeshPtr mesh;
        MaterialPtr material;
        size_t submesh;
        Mat4 matrix;
        Sphere sphere;
        float importance;
        bool receivesShadows;
        bool inFront;
        const std::vector<Mat4>* joints;
        size_t taken;  ///< counts the submeshes taken, so that a surface and its shadow share it
    };

    class Batcher;

    explicit Collector(const Camera& camera);

    void PlaceShadows();
    void CollectScene();
    void Take(const MeshPtr& mesh, const std::vector<MaterialPtr>& materials, const Mat4& matrix, Role role,
              const std::vector<Mat4>* joints);
    float ScreenHeight(const Sphere& sphere) const;
    bool ShadowShows(const Sphere& sphere) const;

    void PlanSky(FrameStatistics& left);
    void PlanSurfaces(FrameStatistics& left);

    const Camera& _camera;
    const QualityLevel& _level = Quality::Current();
    ViewPlan _plan;
    std::array<Vec4, 6> _planes;
    float _zoom;  ///< below 1 for a narrow view
    Vec3 _sun;
    Sphere _shadowed;
    MaterialPtr _replacement;

    const Renderer* _renderer = nullptr;  ///< the one being asked
    std::vector<Item> _seen;
    std::vector<Item> _casters;
    size_t _taken = 0;
    std::deque<std::vector<Mat4>> _joints;
};

}  // namespace Engine
