#pragma once

#include <map>

#include "base/Rng.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws thousands of models that never move, without an object for each. Places are in the world, whatever its own
/// object's pose. Ground cover (anything under a metre or so) throws no shadow, is thinned on the lower quality levels
/// and sinks away with distance; bigger things are drawn as any renderer is, far version included.
class DecorBatch : public Renderer {
public:
    void Add(std::string_view modelPath, Vec3 position, Quat rotation = NoRotation, Vec3 scale = Vec3(1));
    void Add(const ModelPtr& model, const Mat4& matrix);
    /// Takes away the ground cover inside `box`, as under a new floor.
    void ClearCover(const Bounds& box);
    size_t Count() const;

    Bounds WorldBounds() const override;
    void Collect(Collector& collector) override;

private:
    struct Part {
        const Model::Node* node;
        Mat4 matrix;
        bool isFar;
    };

    struct Kind {
        ModelPtr model;
        std::vector<Part> parts;
        Sphere sphere;
        bool hasFar = false;
    };

    struct Piece {
        const Kind* kind;
        Mat4 matrix;
        Sphere sphere;
        float rank;  ///< 0 to 1; cover is drawn when the density is above it
    };

    struct Cell {
        Sphere sphere;
        std::vector<Piece> cover;
        std::vector<Piece> standing;
    };

    const Kind& KindOf(const ModelPtr& model);
    static void CollectCover(const Piece& piece, Collector& collector);
    static void CollectParts(const Piece& piece, const Mat4& matrix, bool isCover, Collector& collector);

    std::map<const Model*, Kind> _kinds;
    std::map<std::pair<int, int>, Cell> _cells;
    Rng _ranks;
};

}  // namespace Engine
